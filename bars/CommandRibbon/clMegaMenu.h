#pragma once
// TMegaMenu: the main menu. A bar of items (TMenuBarra) fills the menu's window; under each item
// a drop-down opens: a command list (TMenuTask) or a box list of option panels (TMenuBox). A
// panel may nest further box lists (inner menus), and a list item may own a fly-out list that
// opens beside it while the mouse rests on the item. The menu has no content of its own: the
// owner builds it and hears the user's choices through the four events.
//
// Drop-downs and fly-outs are children of the menu's parent window, so they open over whatever
// lies below the bar. A drop-down stays open until its bar item is pressed again, a command is
// chosen, DeSelecionar, or its 850 ms hide timer finds the mouse away from it and from its bar
// item.
//
// The code by job: construction, building and the forwarded operations (clMegaMenu.cpp); opening,
// closing and the fly-outs (clMegaMenuAbertura.cpp); inner menus (clMegaMenuInterno.cpp).

#include <string>
#include <vector>

#include "bars/menu/clMenuBox.h"
#include "bars/menu/clMenuTask.h"
#include "bars/menu/tpMegaMenu.h"
#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"

namespace CommandRibbon {

class TMenuBarra;

class TMegaMenu : public TControleBase {
  ORV_CLASSE(TMegaMenu)
  using S = const std::string&;
  struct TSubMenu {
    std::string ID;
    TTipoSubMenu Tipo = tsmLista;
    TMenuTask* Lista = nullptr;  // tsmLista
    TMenuBox* Painel = nullptr;  // tsmPainel
  };
  // Identified by (ID, IDBoxOwer, IDMenuOwer): the sub-panel's ID, the owner's box in whose
  // panel it sits, and the owner (a drop-down's ID or another inner menu's ID).
  struct TMenuInterno {
    std::string ID;
    std::string IDBoxOwer;
    std::string IDMenuOwer;
    TMenuBox* Menu = nullptr;
    TMenuBox* Hospedeiro = nullptr;  // the box list whose panel shows it; null once that is gone
  };
  struct TMenuFlutuante {
    std::string ID;
    std::string IDItemOwner;
    std::string IDMenuOwner;
    TMenuTask* Menu = nullptr;
  };
  using EOnAtivarOpcao = TEvento<void(const std::string& pID, const std::string& pIDItem)>;
  using EOnModificarItem = TEvento<void(const std::string& pID, const std::string& pIDBox, const std::string& pIDItem)>;
  using EOnAtualizarMenuFlutuante = TEvento<void(const std::string& pID, const std::string& pIDItem)>;
  using EOnBeforeExibirItem = TEvento<void(const std::string& pID)>;

  TMegaMenu(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TMegaMenu() override;

  EOnAtivarOpcao fOnAtivarOpcao;
  EOnModificarItem fOnModificarItem;
  EOnAtualizarMenuFlutuante fOnAtualizarMenuFlutuante;
  EOnBeforeExibirItem fOnBeforeExibirItem;

  // Locks the menu and suspends the layout of every part (True); False lays each out again.
  void EditarControle(bool pValor);
  bool PermiteOcultarMenuTaskList();
  bool PermiteOcultarMenuFlutuante();

  void Desativar();
  void Ativar();
  void DeSelecionar();
  void AdicionarMenuFlutuante(S pIDFlutuante, S pIDMenuOwner, S pIDItemOwner);
  void AdicionarItemMenuFlutuante(S pIDFlutuante, S pIDItemFlutuante, S pTexto, bool pAtivo);
  void LimparMenuFlutuante(S pIDFlutuante);
  void LimparSubMenu(S pID);
  void AddItemMenu(S pID, TTipoSubMenu pTipo);
  void ModificarItemMenuTexto(S pID, S pTexto);
  void ModificarItemMenuStatus(S pID, bool pStatus);
  void AdicionarBoxSubMenu(S pID, S pIDBox, S pTexto);
  void ModificarBoxSubMenuTexto(S pID, S pIDBox, S pTexto);
  void RemoverBoxSubMenu(S pID, S pIDBox);
  void AddItemSubMenu(S pID, S pIDBox, S pIDItem, int pTipo, int pNivel, S pTexto, bool pAtivo);
  void AddSubPainelSubMenu(S pID, S pIDBox, S pIDPainel, int pNivel);
  void AddEspacoSubMenu(S pID, S pIDBox, int pDy);
  void ModificarItemSubMenuTexto(S pID, S pIDBox, S pIDItem, S pTexto);
  void ModificarItemSubMenuStatus(S pID, S pIDBox, S pIDItem, bool pAtivo);
  bool IsOpcaoMenuAtiva(S pID, S pIDBox, S pIDItem);
  bool DeselecionaSeInativo(S pID, S pIDBox, S pIDItem);
  void Put(S pID, S pIDBox, S pIDItem, S pTexto);
  void Put(S pID, S pIDBox, S pIDItem, int pTipo, bool pValor);
  std::string Get(S pID, S pIDBox, S pIDItem);
  bool Get(S pID, S pIDBox, S pIDItem, int pTipo);
  void LimparSubMenuInterno(S pID, S pIDBoxOwer, S pIDMenuOwer);
  void AdicionarBoxSubMenuInterno(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pTexto);
  void ModificarBoxSubMenuInternoTexto(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pTexto);
  void RemoverBoxSubMenuInternoTexto(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox);
  void AddItemSubMenuInterno(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem, int pTipo, int pNivel, S pTexto,
                             bool pAtivo);
  void AddSubPainelSubMenuInterno(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDPainel, int pNivel);
  void AddEspacoSubMenuInterno(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, int pDy);
  void ModificarItemSubMenuInternoTexto(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem, S pTexto);
  void ModificarItemSubMenuInternoStatus(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem, bool pAtivo);
  bool MenuInternoDeselecionaSeInativo(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem);
  void MenuInternoPut(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem, S pTexto);
  void MenuInternoPut(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem, int pTipo, bool pValor);
  std::string MenuInternoGet(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem);
  bool MenuInternoGet(S pID, S pIDBoxOwer, S pIDMenuOwer, S pIDBox, S pIDItem, int pTipo);
  void setDesativado(bool pValor);
  bool getDesativado() const { return fDesativado; }

  TMenuBarra* MenuBarra = nullptr;
  std::vector<TSubMenu> SubMenu;
  std::vector<TMenuInterno> MenuInterno;
  std::vector<TMenuFlutuante> MenuFlutuante;

 private:
  // Hides every drop-down and fly-out.
  void OcultarListas();
  // Look-ups that report a missing ID as a programming error; null when missing.
  TSubMenu* LocalizarSubMenu(S pID);
  TMenuBox* LocalizarPainel(S pID);  // a box drop-down; a list drop-down gives null silently
  TMenuFlutuante* LocalizarFlutuante(S pID);
  TMenuBox* LocalizarInterno(S pID, S pIDBoxOwer, S pIDMenuOwer);
  // The drop-down's control as a pop-up.
  static TControleBaseFlutuante* Controle(const TSubMenu& pSubMenu);

  // Opening and closing (clMegaMenuAbertura.cpp).
  void AtivarItem(S pID, int pXi, int pXf);
  void DesativarItem(S pID);
  void TimerSubMenu();
  void ItemSelecionado(S pID, S pIDItem);
  void OcultarFlutuantes();
  bool MouseEmFlutuanteVisivel();

  // Inner menus (clMegaMenuInterno.cpp).
  void CriarMenuInterno(TMenuBox* pDono, S pIDDono, S pIDBox, S pIDPainel, int pNivel);
  void RemoverMenuInterno(std::size_t n);

  bool fDesativado = false;
};

}  // namespace CommandRibbon
