#pragma once
// TUpperBand: the upper bar, a strip 30 pixels high at the top of the main window. It loads the
// main menu (CommandRibbon) into its parent window, builds it from its menu model (ScriptTotal),
// keeps the recent-files list and shows it as the fly-out "ArquivoRecente" beside "Abrir", turns
// eight shortcuts into menu commands, switches items on and off as the project opens, closes and
// runs, and passes every command up as a (menu, item) pair.
//
// The code by job: creation, the menu's events and the shortcuts (clUpperBand.cpp); the
// project's part of the menu, the editor boxes and the run states (clUpperBandProjeto.cpp).

#include <memory>
#include <string>

#include "bars/TopDock/clFileHistory.h"
#include "bars/TopDock/clScriptMenu.h"
#include "bars/contracts/intMegaMenu.h"
#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "maininterface/tpEditor.h"

struct TProblema;

namespace TopDock {

class TUpperBand : public TControleBase {
  ORV_CLASSE(TUpperBand)
  struct TDados {
    bool ProblemaAberto = false;  // the project's part of the menu exists
  };
  using EOnAtivarOpcaoMenu = TEvento<void(const std::string& pIDMenu, const std::string& pIDItem)>;
  using EOnModificarEditor = TEvento<void(const std::string& pID, tpEditor::TEditorSetupItem pIDItem, bool pValor)>;
  using EOnBeforeExibirItemMenu = TEvento<void(const std::string& pIDMenu)>;

  TUpperBand(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TUpperBand() override;

  EOnAtivarOpcaoMenu fOnAtivarOpcaoMenu;
  EOnModificarEditor fOnModificarEditor;
  EOnBeforeExibirItemMenu fOnBeforeExibirItemMenu;

  // The language step: the menu's and the model's language, then every text again.
  void SetaIdioma(int nIdioma);
  // The language step with the language stored last: the owner sets the number through the
  // plug-in object, which reaches only the stored number, and asks for the texts with this.
  void AplicarIdioma();

  // Batches of menu changes nest: the menu lays itself out once, when the outermost batch ends.
  void BeginUpdate();
  void EndUpdate();
  void DeSelecionar();
  void AdicionarArquivo(const std::string& pID, const std::string& pTexto);
  void RemoverArquivo(const std::string& pID);
  void ConfigurarArquivo(const std::string& pID, bool pShowLinhas, bool pShowBlocos, bool pShowColors, bool pShowAjuda);
  void CriarInterfaceProblema(const TProblema& pProblema);
  void DestruirInterfaceProblema();
  void PrepararOtimizacao(bool pIsResume);
  void FinalizarOtimizacao(bool pUserStop);
  void AdicionarArquivoNaListaRecentes(const std::string& pFile);
  TVetorStr GetFileHistoryList() const;
  bool Desativado() const { return fDesativado; }
  void setDesativado(bool pValor);

  TintMegaMenu& Menu() { return *MenuSuperior->DllMegaMenu; }

  std::unique_ptr<TMegaMenuDll> MenuSuperior;
  std::unique_ptr<TScriptMenu> ScriptTotal;
  std::unique_ptr<TFileHistory> FileHistory;
  TDados Dados;
  bool Atualizando = false;  // option changes are not reported meanwhile

 private:
  std::string Texto(int nTexto) const { return GetTextoPorIdioma(nTexto); }
  // A temporary script with one new block is built into the menu and appended to ScriptTotal.
  void AdicionarBloco(const TScriptMenu& pBloco);
  void PreencherArquivosRecentes();
  void AtivarOpcao(const std::string& pID, const std::string& pIDItem);
  void ModificarItem(const std::string& pID, const std::string& pIDBox, const std::string& pIDItem);
  void TeclaMonitorada(int pVK_Key, bool pCtrl);

  // Turns the menu on again once neither a run nor a lock keeps it off.
  void ReativarMenu();

  bool fDesativado = false;
  bool fEmOtimizacao = false;  // a run keeps the menu off from its start to its end
  int ProfundidadeUpdate = 0;  // open batches
};

}  // namespace TopDock
