// StatusDock loaded from the program folder through TLowerBandDll, built by the main interface's
// sequence (fields, default settings, shown) on a form off screen and driven through its contract:
// the status text's timer on the real clock, the language menu, the run states, the keys through
// the window system and the process's keyboard monitor, the panels, and the gallery pictures.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bars/StatusDock/clBarraStatus.h"
#include "bars/StatusDock/clLowerBand.h"
#include "bars/StatusDock/clMemoryPanel.h"
#include "bars/contracts/intLowerBand.h"
#include "bars/menu/clMenuTask.h"
#include "framework/clHookTeclado.h"
#include "framework/controls/clControleBase.h"
#include "platform/InputSimulation.h"
#include "splash/controls/clBarraProgresso.h"
#include "tests/bars/support/MenuTeste.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/TestEnvironment.h"

using namespace platform;
using namespace tpStatusBar;

namespace {

class StatusDockTeste : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    form->SetBounds(40, 40, 720, 200);
    monitor = new THookTeclado;
    monitor->OnTeclaMonitoradaPressionada = [](void* c, int tecla, bool ctrl) {
      static_cast<TControleBase*>(c)->TeclaMonitoradaPressionada(tecla, ctrl);
    };
    Application->ProcessMessages();
  }
  void TearDown() override {
    wrapper.reset();
    delete monitor;
    FormularioTeste::TearDown();
  }
  // The main interface's sequence: events, Preparar, the eight fields, the defaults, shown.
  void Criar() {
    wrapper = std::make_unique<TLowerBandDll>(form.get(), 0, form->ClientHeight() - 23, form->ClientWidth(), 23);
    ASSERT_NE(wrapper->DllLowerBand, nullptr);
    TintLowerBand& b = Barra();
    b.fOnIniciarProcessoLongo = [this] { log.push_back("iniciar"); };
    b.fOnPararProcessoLongo = [this] { log.push_back("parar"); };
    b.fOnStopProcess = [this] { log.push_back("stop"); };
    b.fOnResumeProcess = [this] { log.push_back("resume"); };
    b.fOnTrocarIdioma = [this](int n) { log.push_back("idioma " + std::to_string(n)); };
    b.fOnTrocarInterfaceCentral = [this](const std::string& pID) { log.push_back("central " + pID); };
    b.fOnSalvarProjeto = [this] {
      log.push_back("salvar");
      return TVetorStr();
    };
    b.fOnProtegerProjeto = [this](bool v) { log.push_back(std::string("proteger ") + (v ? "1" : "0")); };
    b.Preparar();
    b.AdicionarCampoIdioma();
    b.AdicionarCampoTexto();
    b.AdicionarBarraAbas();
    b.AdicionarBarraProgresso();
    b.AdicionarCampoModificado();
    b.AdicionarCampoProtegido();
    b.AdicionarCampoInternet();
    b.AdicionarCampoMemoria();
    b.ConfiguracaoPadrao();
    b.Mostrar();
    form->SetFocus();
    Application->ProcessMessages();
  }
  TintLowerBand& Barra() { return *wrapper->DllLowerBand; }
  StatusDock::TLowerBand& Banda() { return *static_cast<StatusDock::TLowerBand*>(Barra().ControleAtual()); }
  StatusDock::TBarraStatus& Status() { return *Banda().BarraStatus; }
  const TStatusCampo& Campo(const std::string& pID) {
    for (const TStatusCampo& c : Status().Campos)
      if (c.ID == pID) return c;
    throw std::runtime_error("no field " + pID);
  }
  std::vector<std::string> Legendas() {
    std::vector<std::string> r;
    for (const TStatusBarAba& a : Campo("Abas").Abas) r.push_back(a.Texto);
    return r;
  }
  bool BarraVisivel() { return Campo("Progresso").BarraProgresso->Visivel(); }
  void Tecla(std::uint16_t vk) {
    SimulateKeyPress(vk, TShiftState(ssCtrl));
    Application->ProcessMessages();
  }
  void Clicar(TControl& janela, int x, int y) {
    SimulateMouseDown(janela, x, y);
    SimulateMouseUp(janela, x, y);
    Application->ProcessMessages();
  }
  void ClicarCampo(const std::string& pID) {
    const TStatusCampo& c = Campo(pID);
    Clicar(*Status().Janela(), (c.Xi + c.Xf) / 2, 10);
  }
  TWinControl* Janela(const std::string& pNome) {
    return dynamic_cast<TWinControl*>(menuteste::Procurar(*form, pNome));
  }

  THookTeclado* monitor = nullptr;
  std::unique_ptr<TLowerBandDll> wrapper;
};

TEST_F(StatusDockTeste, TheClientSequenceBuildsTheFieldsAtRest) {
  Criar();
  std::vector<std::string> ids;
  for (const TStatusCampo& c : Status().Campos) ids.push_back(c.ID);
  EXPECT_EQ(ids, (std::vector<std::string>{"Idioma", "Texto", "Abas", "Progresso", "Modificado", "Protegido",
                                           "Internet", "Memoria"}));
  EXPECT_EQ(Legendas(), (std::vector<std::string>{"Fluxograma", "Entrada", "Resultados"}));
  for (const TStatusBarAba& a : Campo("Abas").Abas) EXPECT_FALSE(a.Ativo) << a.IDAba;
  for (const char* id : {"Modificado", "Protegido", "Internet"}) EXPECT_FALSE(Campo(id).Ativo) << id;
  EXPECT_EQ(Campo("Idioma").Hint, "Portuguese (Brazil)");
  EXPECT_FALSE(Campo("Idioma").IconeAtivo->Empty());
  EXPECT_EQ(Campo("Memoria").Xf, form->ClientWidth() - 2);  // the text field takes the spare width
  EXPECT_FALSE(BarraVisivel());
  Barra().CriarInterfaceProblema();
  EXPECT_EQ(Log(), (std::vector<std::string>{"central Fluxograma"}));
  Barra().AtualizaStatusTexto("Projeto aberto");
  testsupport::SaveScreen(*form, "StatusDock", "rest");
}

// A language change whose handler fails still releases the long process it announced, so the host
// does not stay locked; the failure reaches the caller.
TEST_F(StatusDockTeste, AFailingLanguageChangeStillEndsItsLongProcess) {
  Criar();
  Log();
  Banda().fOnTrocarIdioma = [this](int n) {
    log.push_back("idioma " + std::to_string(n));
    throw std::runtime_error("idioma");
  };
  EXPECT_THROW(Banda().menuIdioma->fOnAtivarOpcao("TrocarIdioma", "EUA"), std::runtime_error);
  EXPECT_EQ(Log(), (std::vector<std::string>{"iniciar", "idioma 3", "parar"}));
}

TEST_F(StatusDockTeste, AStatusTextStays2500msAfterItsLastChange) {
  Criar();
  Barra().AtualizaStatusTexto("primeiro");
  testsupport::ProcessEventsFor(1000);
  Barra().AtualizaStatusTexto("segundo");
  testsupport::ProcessEventsFor(2000);  // 3000 ms after the first
  EXPECT_EQ(Campo("Texto").Texto, "segundo");
  testsupport::ProcessEventsFor(900);
  EXPECT_EQ(Campo("Texto").Texto, "");

  // An empty text clears at once.
  Barra().AtualizaStatusTexto("terceiro");
  Barra().AtualizaStatusTexto("");
  EXPECT_EQ(Campo("Texto").Texto, "");
}

TEST_F(StatusDockTeste, ChoosingALanguageInTheMenu) {
  Criar();
  Barra().CriarInterfaceProblema();
  Log();
  ClicarCampo("Idioma");
  TWinControl* menu = Janela("paTrocarIdioma");
  ASSERT_TRUE(menu && menu->Visible());
  testsupport::SaveScreen(*form, "StatusDock", "idioma");
  const TMenuTaskItem& franca = Banda().menuIdioma->Itens[1];
  EXPECT_EQ(franca.ID, "Franca");
  EXPECT_EQ(franca.Texto, "French (France)");
  SimulateMouseMove(*menu, 40, (franca.Yi + franca.Yf) / 2);
  Clicar(*menu, 40, (franca.Yi + franca.Yf) / 2);
  EXPECT_EQ(Log(), (std::vector<std::string>{"iniciar", "idioma 2", "parar"}));
  EXPECT_EQ(Legendas(), (std::vector<std::string>{"Organigramme", "Entrée", "Résultats"}));
  EXPECT_EQ(Campo("Idioma").Hint, "French (France)");
  EXPECT_FALSE(menu->Visible());
}

// A language chosen in the menu while the bar is locked or disabled changes nothing, as the bar's
// keys do nothing then. Locking the bar (a node's editor opened by a double click while the menu
// showed) closes the menu at once; disabling it leaves the menu to its hide timer. A click that
// still reaches it only closes it. Unlocked or enabled again, the menu changes the language.
TEST_F(StatusDockTeste, TheLanguageMenuLeftOpenWhenTheBarIsLockedChangesNothing) {
  Criar();
  Barra().CriarInterfaceProblema();
  struct Caso {
    const char* nome;
    void (*trancar)(TintLowerBand&, bool);
    bool fecha;  // the menu closes when the bar turns off
  };
  for (const Caso caso : {Caso{"locked", [](TintLowerBand& b, bool v) { b.setTravado(v); }, true},
                          Caso{"disabled", [](TintLowerBand& b, bool v) { b.setAtivado(!v); }, false}}) {
    SCOPED_TRACE(caso.nome);
    Log();
    ClicarCampo("Idioma");
    TWinControl* menu = Janela("paTrocarIdioma");
    ASSERT_TRUE(menu && menu->Visible());
    const std::string nome = Campo("Idioma").Hint;
    caso.trancar(Barra(), true);
    EXPECT_EQ(menu->Visible(), !caso.fecha);
    const TMenuTaskItem& franca = Banda().menuIdioma->Itens[1];
    SimulateMouseMove(*menu, 40, (franca.Yi + franca.Yf) / 2);
    Clicar(*menu, 40, (franca.Yi + franca.Yf) / 2);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(Campo("Idioma").Hint, nome);
    EXPECT_FALSE(menu->Visible());

    caso.trancar(Barra(), false);
    ClicarCampo("Idioma");
    ASSERT_TRUE(menu->Visible());
    SimulateMouseMove(*menu, 40, (franca.Yi + franca.Yf) / 2);
    Clicar(*menu, 40, (franca.Yi + franca.Yf) / 2);
    EXPECT_EQ(Log(), (std::vector<std::string>{"iniciar", "idioma 2", "parar"}));
    EXPECT_EQ(Campo("Idioma").Hint, "French (France)");
  }
}

TEST_F(StatusDockTeste, ARunBlocksTheFieldsAndEndsWithResumeOnlyAfterAUserStop) {
  Criar();
  Barra().CriarInterfaceProblema();
  Barra().ProjetoModificado();
  Log();
  Barra().ProcessoIniciado(false);
  EXPECT_EQ(Log(), (std::vector<std::string>{"central Output"}));
  EXPECT_TRUE(BarraVisivel());
  EXPECT_TRUE(Janela("paStopPanel")->Visible());
  // During a run the bar repaints at most every 2000 ms: the values painted are those of the
  // first report after that.
  Barra().AtualizaProgresso(0.1, clGreen, 2);
  Barra().AtualizaProgresso(0.3, clBlue, 3);
  testsupport::ProcessEventsFor(2050);
  Barra().AtualizaProgresso(0.6, clGreen, 2);
  testsupport::SaveScreen(*form, "StatusDock", "running");
  Tecla('S');
  Tecla('L');
  ClicarCampo("Modificado");
  EXPECT_TRUE(Log().empty());

  Barra().ProcessoFinalizado(false);
  EXPECT_FALSE(BarraVisivel());
  Barra().ProcessoIniciado(false);
  Barra().ProcessoFinalizado(true);
  EXPECT_TRUE(BarraVisivel());
  EXPECT_EQ(Campo("Progresso").BarraProgresso->ControlStyle(), csResume);
  Barra().ProjetoModificado();
  EXPECT_FALSE(BarraVisivel());
  Log();

  // At rest the keys act: Ctrl+S while modified, Ctrl+L always.
  Tecla('S');
  Tecla('L');
  EXPECT_EQ(Log(), (std::vector<std::string>{"salvar", "proteger 1"}));

  // Progress 0 over both parts hides the bar; over one part it stays.
  Barra().AtualizaProgresso(0, clGreen, 1);
  EXPECT_FALSE(BarraVisivel());
  Barra().AtualizaProgresso(0, clGreen, 2);
  EXPECT_TRUE(BarraVisivel());
}

// The processing panel that a run start opens is a pop-up like the others: the end of a run
// leaves it as it is, and it closes itself once its delay has passed with the pointer outside it,
// whether the run is still going, has ended, or was stopped by the user.
TEST_F(StatusDockTeste, TheProcessingPanelOfARunClosesItselfAfterItsDelay) {
  Criar();
  Barra().CriarInterfaceProblema();
  TWinControl* painel = Janela("paStopPanel");
  ASSERT_NE(painel, nullptr);
  const int espera = Banda().menuStopProcess->DelayPopup + 300;
  struct Caso {
    const char* nome;
    bool terminaAntes;  // the run ends before the delay has passed
    bool paradaPeloUsuario;
  };
  for (const Caso& caso : {Caso{"still running", false, false}, Caso{"ended", true, false},
                           Caso{"stopped by the user", true, true}}) {
    Barra().ProcessoIniciado(false);
    EXPECT_TRUE(painel->Visible()) << caso.nome;
    if (caso.terminaAntes) {
      Barra().ProcessoFinalizado(caso.paradaPeloUsuario);
      EXPECT_TRUE(painel->Visible()) << caso.nome;
    }
    testsupport::ProcessEventsFor(espera);
    EXPECT_FALSE(painel->Visible()) << caso.nome;
    if (!caso.terminaAntes) Barra().ProcessoFinalizado(false);
  }
}

TEST_F(StatusDockTeste, TheMemoryPanelOpensAboveItsFieldInsideTheHost) {
  Criar();
  ClicarCampo("Memoria");
  TWinControl* painel = Janela("paMemoria");
  ASSERT_TRUE(painel && painel->Visible());
  EXPECT_EQ(painel->Left() + painel->Width(), form->ClientWidth() - 2);
  EXPECT_EQ(painel->Top() + painel->Height(), form->ClientHeight() - 23);
  testsupport::SaveScreen(*form, "StatusDock", "memoria");
  ClicarCampo("Memoria");
  EXPECT_FALSE(painel->Visible());
}

TEST_F(StatusDockTeste, AnUnknownIDIsReportedOnceAndRaisesNothing) {
  Criar();
  Barra().CriarInterfaceProblema();
  Log();
  for (const char* id : {"Nada", "Outra"}) {
    testsupport::Alerts().Clear();
    testsupport::Alerts().Expect();
    if (std::string(id) == "Nada") Barra().SelecionarAbaCentral(id);
    else Barra().AtualizaStatus(id, true);
    ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u) << id;
    EXPECT_EQ(testsupport::Alerts().Shown()[0].text, std::string("Erro de Programação: ") + id);
  }
  EXPECT_TRUE(Log().empty());
  EXPECT_TRUE(Campo("Abas").Abas[0].Selecionado);
}

TEST_F(StatusDockTeste, WithoutItsTextLibraryTheBarStillWorks) {
  const testsupport::ProgramFolderWithout semTextos({"DLLs/LowerBand.DLL"});
  testsupport::Alerts().Expect();
  Criar();
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_NE(testsupport::Alerts().Shown()[0].text.find(" não foi lida corretamente"), std::string::npos);
  EXPECT_EQ(Legendas(), (std::vector<std::string>{"ERRO TRADUCAO", "ERRO TRADUCAO", "ERRO TRADUCAO"}));
  EXPECT_TRUE(Campo("Idioma").IconeAtivo->Empty());
  Barra().ProjetoModificado();
  Log();
  ClicarCampo("Modificado");
  EXPECT_EQ(Log(), (std::vector<std::string>{"salvar"}));
}

}  // namespace
