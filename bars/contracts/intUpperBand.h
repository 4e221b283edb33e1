#pragma once
// The contract of the upper bar TopDock ("Objetos\TopDock.dll") and its client wrapper.
//
// The bar is the strip at the top of the main window: it hosts the main menu, builds it from its
// menu model, keeps the recent-files list, turns the shortcuts F5, Ctrl+F5, Ctrl+Z, Ctrl+Y,
// Ctrl+N, Ctrl+O, Ctrl+S and Ctrl+Q into menu commands, and passes every command up as a
// (menu, item) pair. The owner assigns the three events, then calls Preparar; after changing the
// language with SetaIdioma it calls AplicarIdioma so the menu speaks the new one. The order of the
// virtual operations is the contract between the libraries; the comments number them from 0,
// with TControleGeral's visual Iniciar as 16.

#include <string>

#include "framework/Evento.h"
#include "framework/tpMatrix.h"
#include "framework/controls/clControleDll.h"
#include "framework/controls/clControleGeral.h"
#include "maininterface/tpEditor.h"

struct TProblema;

class TintUpperBand : public TControleGeral {
  ORV_CLASSE(TintUpperBand)
  using EOnAtivarOpcaoMenu = TEvento<void(const std::string& pIDMenu, const std::string& pIDItem)>;
  using EOnModificarEditor = TEvento<void(const std::string& pID, tpEditor::TEditorSetupItem pIDItem, bool pValor)>;
  using EOnBeforeExibirItemMenu = TEvento<void(const std::string& pIDMenu)>;

  EOnAtivarOpcaoMenu fOnAtivarOpcaoMenu;            // a command, from the menu or a shortcut
  EOnModificarEditor fOnModificarEditor;            // an editor option of file pID switched
  EOnBeforeExibirItemMenu fOnBeforeExibirItemMenu;  // drop-down pIDMenu is about to open

  using TControleGeral::Iniciar;
  virtual void BeginUpdate();                                                             // 17
  virtual void EndUpdate();                                                               // 18
  virtual void DeSelecionar();                                                            // 19
  virtual void AdicionarArquivo(const std::string& pID, const std::string& pTexto);       // 20
  virtual void RemoverArquivo(const std::string& pID);                                    // 21
  virtual void ConfigurarArquivo(const std::string& pID, bool pShowLinhas, bool pShowBlocos, bool pShowColors,
                                 bool pShowAjuda);                                        // 22
  virtual void CriarInterfaceProblema(const TProblema& pProblema);                        // 23
  virtual void DestruirInterfaceProblema();                                               // 24
  virtual void PrepararOtimizacao(bool pIsResume);                                        // 25
  virtual void FinalizarOtimizacao(bool pUserStop);                                       // 26
  virtual void AdicionarArquivoNaListaRecentes(const std::string& pFile);                 // 27
  virtual void ModificarItemMenuTexto(const std::string& pID, const std::string& pTexto);  // 28
  virtual void ModificarItemMenuStatus(const std::string& pID, bool pStatus);             // 29
  virtual void ModificarItemSubMenuTexto(const std::string& pID, const std::string& pIDBox, const std::string& pIDItem,
                                         const std::string& pTexto);                      // 30
  virtual void ModificarItemSubMenuStatus(const std::string& pID, const std::string& pIDBox,
                                          const std::string& pIDItem, bool pAtivo);       // 31
  virtual TVetorStr GetFileHistoryList();                                                 // 32: newest first
  virtual void setDesativado(bool pValor);                                                // 33
  // 34: every text of the bar and its menu again, in the language last given to SetaIdioma
  // (which, inherited from TControleGeral, only stores the number). A bar without it keeps its
  // texts.
  virtual void AplicarIdioma();
};

// Dllfunc of the upper bar's library: the plug-in's class reference.
using TDllGetUpperBand = TDllfunc;

// Where a client finds the upper bar, relative to the program folder.
inline constexpr const char* kArquivoTopDock = "Objetos\\TopDock.dll";

// The client wrapper (TControleDll): loads the bar below the program folder, creates the object
// with the basic constructor and starts it (Iniciar) in pParente at that rectangle; freeing it
// finalises the object, frees it, then frees the library.
class TUpperBandDll : public TControleDll {
  ORV_CLASSE(TUpperBandDll)
  TUpperBandDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  TintUpperBand* DllUpperBand = nullptr;  // the bar's object
};
