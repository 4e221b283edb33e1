#pragma once
// The contract of the main menu CommandRibbon ("Objetos\CommandRibbon.dll") and its client
// wrapper.
//
// The menu has no content of its own: its owner builds it through the operations below (bar
// items with their drop-downs, each a command list or a box list of option panels; inner box
// lists nested in panels; fly-out lists beside list items) and receives the user's choices as
// events. The owner assigns the events, then calls Preparar, which hands them to the menu.
// The order of the virtual operations is the contract between the libraries; the comments
// number them from 0, with TControleGeral's visual Iniciar as 16.
//
// Drop-downs, fly-outs and inner menus are found by ID (an inner menu by its triple: its own ID,
// the box of its owner and the owner's ID); items by ID within their list or panel. A missing
// one is reported as "Erro de Programação: <ID>" and nothing changes.

#include <string>

#include "bars/menu/tpMegaMenu.h"
#include "framework/Evento.h"
#include "framework/controls/clControleDll.h"
#include "framework/controls/clControleGeral.h"

class TintMegaMenu : public TControleGeral {
  ORV_CLASSE(TintMegaMenu)
  using S = const std::string&;
  using EOnAtivarOpcao = TEvento<void(const std::string& pID, const std::string& pIDItem)>;
  using EOnModificarItem = TEvento<void(const std::string& pID, const std::string& pIDBox, const std::string& pIDItem)>;
  using EOnAtualizarMenuFlutuante = TEvento<void(const std::string& pID, const std::string& pIDItem)>;
  using EOnBeforeExibirItem = TEvento<void(const std::string& pID)>;

  EOnAtivarOpcao fOnAtivarOpcao;                      // a command (list pID, item pIDItem) was chosen
  EOnModificarItem fOnModificarItem;                  // a check box or radio button of a box drop-down
  EOnAtualizarMenuFlutuante fOnAtualizarMenuFlutuante;  // fly-out pID is about to open beside pIDItem
  EOnBeforeExibirItem fOnBeforeExibirItem;            // drop-down pID is about to open

  using TControleGeral::Iniciar;
  virtual void BeginUpdate();                                                             // 17
  virtual void EndUpdate();                                                               // 18
  virtual void Desativar();                                                               // 19
  virtual void Ativar();                                                                  // 20: not while switched off
  virtual void DeSelecionar();                                                            // 21
  virtual void AdicionarMenuFlutuante(S pIDFlutuante, S pIDMenuOwner, S pIDItemOwner);     // 22
  virtual void AdicionarItemMenuFlutuante(S pIDFlutuante, S pIDItemFlutuante, S pTexto, bool pAtivo);  // 23
  virtual void LimparMenuFlutuante(S pIDFlutuante);                                       // 24
  virtual void LimparSubMenu(S pID);                                                      // 25
  virtual void AddItemMenu(S pID, TTipoSubMenu pTipo);                                    // 26
  virtual void ModificarItemMenuTexto(S pID, S pTexto);                                   // 27
  virtual void ModificarItemMenuStatus(S pID, bool pStatus);                              // 28
  virtual void AdicionarBoxSubMenu(S pID, S pIDBox, S pTexto);                            // 29
  virtual void ModificarBoxSubMenuTexto(S pID, S pIDBox, S pTexto);                       // 30
  virtual void RemoverBoxSubMenu(S pID, S pIDBox);                                        // 31
  virtual void AddItemSubMenu(S pID, S pIDBox, S pIDItem, int pTipo, int pNivel, S pTexto, bool pAtivo);  // 32
  virtual void AddSubPainelSubMenu(S pID, S pIDBox, S pIDPainel, int pNivel);             // 33
  virtual void AddEspacoSubMenu(S pID, S pIDBox, int pDy);                                // 34
  virtual void ModificarItemSubMenuTexto(S pID, S pIDBox, S pIDItem, S pTexto);           // 35
  virtual void ModificarItemSubMenuStatus(S pID, S pIDBox, S pIDItem, bool pAtivo);       // 36
  virtual bool IsOpcaoMenuAtiva(S pID, S pIDBox, S pIDItem);                              // 37
  virtual bool DeselecionaSeInativo(S pID, S pIDBox, S pIDItem);                          // 38
  virtual void Put(S pID, S pIDBox, S pIDItem, S pTexto);                                 // 39
  virtual void Put(S pID, S pIDBox, S pIDItem, int pTipo, bool pValor);                   // 40
  virtual std::string Get(S pID, S pIDBox, S pIDItem);                                    // 41
  virtual bool Get(S pID, S pIDBox, S pIDItem, int pTipo);                                // 42
  virtual void LimparSubMenuInterno(S pID, S pIDBoxOwer, S pIDMenuOwer);                  // 43
  virtual void AdicionarBoxSubMenuInterno(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pTexto);  // 44
  virtual void ModificarBoxSubMenuInternoTexto(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pTexto);  // 45
  virtual void RemoverBoxSubMenuInternoTexto(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox);  // 46
  virtual void AddItemSubMenuInterno(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem, int pTipo, int pNivel,
                                     S pTexto, bool pAtivo);                              // 47
  virtual void AddSubPainelSubMenuInterno(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDPainel,
                                          int pNivel);                                    // 48
  virtual void AddEspacoSubMenuInterno(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, int pDy);  // 49
  virtual void ModificarItemSubMenuInternoTexto(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem,
                                                S pTexto);                                // 50
  virtual void ModificarItemSubMenuInternoStatus(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem,
                                                 bool pAtivo);                            // 51
  virtual bool MenuInternoDeselecionaSeInativo(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem);  // 52
  virtual void MenuInternoPut(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem, S pTexto);  // 53
  virtual void MenuInternoPut(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem, int pTipo,
                              bool pValor);                                               // 54
  virtual std::string MenuInternoGet(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem);  // 55
  virtual bool MenuInternoGet(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem, int pTipo);  // 56
  virtual void setDesativado(bool pValor);                                                // 57
  virtual bool getDesativado();                                                           // 58
};

// Dllfunc of the menu's library: the plug-in's class reference.
using TDllGetMegaMenu = TDllfunc;

// Where a client finds the menu, relative to the program folder.
inline constexpr const char* kArquivoCommandRibbon = "Objetos\\CommandRibbon.dll";

// The client wrapper (TControleDll): loads the menu below the program folder, creates the object
// and starts it in pParente at that rectangle. The destructor finalises the object, frees it, then
// frees the library. A library that cannot be loaded is reported (" não foi lida corretamente") and
// raises EDllLoadError, so no client works on a missing menu.
class TMegaMenuDll : public TControleDll {
  ORV_CLASSE(TMegaMenuDll)
  TMegaMenuDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  TintMegaMenu* DllMegaMenu = nullptr;  // the menu's object
};
