// TopDock loaded from the program folder through TUpperBandDll and driven through its contract on
// a form off screen: the shortcuts through the window system and the process's keyboard monitor,
// the project's part of the menu, the editor boxes, the recent files and the gallery pictures.
#include <gtest/gtest.h>

#include <fstream>

#include "bars/contracts/intUpperBand.h"
#include "framework/clHookTeclado.h"
#include "framework/controls/clControleBase.h"
#include "framework/controls/clMegaTPanel.h"
#include "optimisers/core/tpOtimizacao.h"
#include "platform/InputSimulation.h"
#include "platform/Paths.h"
#include "platform/StdCtrls.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/bars/support/MenuTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/TestEnvironment.h"

using namespace platform;

namespace {

std::string ArquivoRecentes() { return std::string(std::getenv("XDG_CONFIG_HOME")) + "/Orvalis/RecentFiles.lst"; }

TProblema Problema(int nDisciplinas) {
  TProblema p;
  p.D.SetLength(nDisciplinas);
  return p;
}

class TopDockTeste : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    DeleteFile(ArquivoRecentes());
    form->SetBounds(40, 40, 720, 560);
    monitor = new THookTeclado;
    monitor->OnTeclaMonitoradaPressionada = [](void* c, int tecla, bool ctrl) {
      static_cast<TControleBase*>(c)->TeclaMonitoradaPressionada(tecla, ctrl);
    };
    Application->ProcessMessages();
    Criar();
  }
  void TearDown() override {
    wrapper.reset();
    delete monitor;
    FormularioTeste::TearDown();
  }
  void Criar() {
    wrapper.reset();
    wrapper = std::make_unique<TUpperBandDll>(form.get(), 0, 0, 720, 30);
    ASSERT_NE(wrapper->DllUpperBand, nullptr);
    TintUpperBand& b = Barra();
    b.fOnAtivarOpcaoMenu = [this](const std::string& pMenu, const std::string& pItem) {
      log.push_back(pMenu + " " + pItem);
    };
    b.fOnModificarEditor = [this](const std::string& pID, tpEditor::TEditorSetupItem pItem, bool pValor) {
      log.push_back("editor " + pID + " " + std::to_string(int(pItem)) + " " + (pValor ? "1" : "0"));
    };
    b.Preparar();
    b.Mostrar();
    form->SetFocus();
    Application->ProcessMessages();
  }
  TintUpperBand& Barra() { return *wrapper->DllUpperBand; }
  void Tecla(std::uint16_t vk, bool ctrl) {
    SimulateKeyPress(vk, ctrl ? TShiftState(ssCtrl) : TShiftState(0));
    Application->ProcessMessages();
  }
  static TControl* Procurar(TWinControl& pJanela, const std::string& pNome) { return menuteste::Procurar(pJanela, pNome); }
  int Contar(const std::string& pNome) {
    int n = 0;
    menuteste::Procurar(*form, pNome, &n);
    return n;
  }
  // The main menu's bar: the window inside the menu's window.
  TWinControl& BarraMenu() {
    for (int i = 0; i < form->ControlCount(); ++i)
      if (auto* janela = dynamic_cast<TWinControl*>(form->Controls(i)); janela && janela->Top() == 0 && janela->Height() == 30)
        for (int j = 0; j < janela->ControlCount(); ++j)
          if (auto* barra = dynamic_cast<TMegaTPanel*>(janela->Controls(j))) return *barra;
    throw std::runtime_error("no menu bar");
  }
  int Largura(const std::string& pTexto) { return menuteste::LarguraTexto(pTexto); }
  // Opens the drop-down under bar item n (0 to 4) of the Portuguese titles.
  TWinControl* Abrir(int n, const std::string& pID) {
    static const char* titulos[] = {"Problema", "Editar", "Superfícies de Resposta", "Executar", "Opções"};
    int x = 0;
    for (int i = 0; i < n; ++i) x += 20 + Largura(titulos[i]);
    SimulateMouseMove(BarraMenu(), x + 12, 15);
    Application->ProcessMessages();
    SimulateMouseDown(BarraMenu(), x + 12, 15);
    SimulateMouseUp(BarraMenu(), x + 12, 15);
    Application->ProcessMessages();
    return dynamic_cast<TWinControl*>(Procurar(*form, "pa" + pID));
  }

  THookTeclado* monitor = nullptr;
  std::unique_ptr<TUpperBandDll> wrapper;
};

TEST_F(TopDockTeste, ShortcutsRaiseTheirCommandOnlyWhileItsItemIsActive) {
  Tecla(VK_F5, false);
  Tecla('S', true);
  Tecla('N', true);
  Tecla('Q', true);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Problema Novo", "Problema Sair"}));

  Barra().CriarInterfaceProblema(Problema(1));
  Tecla(VK_F5, false);
  Tecla(VK_F5, true);  // "Resume" stays off until a run was stopped by the user
  Tecla('S', true);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Executar Executar", "Problema Salvar"}));

  Barra().PrepararOtimizacao(false);
  Tecla(VK_F5, false);
  Tecla('N', true);
  EXPECT_TRUE(Log().empty());
  Barra().FinalizarOtimizacao(false);
  Tecla(VK_F5, true);
  EXPECT_TRUE(Log().empty());
  Barra().PrepararOtimizacao(true);
  Barra().FinalizarOtimizacao(true);
  Tecla(VK_F5, true);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Executar Resume"}));

  // Switched off: the end of a run does not bring the menu back.
  Barra().setDesativado(true);
  Barra().PrepararOtimizacao(false);
  Barra().FinalizarOtimizacao(false);
  Tecla(VK_F5, false);
  EXPECT_TRUE(Log().empty());
  Barra().setDesativado(false);
  Tecla(VK_F5, false);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Executar Executar"}));

  // A locked bar takes no shortcut.
  Barra().setTravado(true);
  Tecla('N', true);
  EXPECT_TRUE(Log().empty());
}

// A command chosen in a drop-down while the bar is locked or disabled does nothing and closes the
// drop-down, as its shortcut does nothing. Disabling the bar leaves a drop-down that was open then
// on screen; locking closes it, and a click that still reaches it passes nothing either.
TEST_F(TopDockTeste, ADropDownLeftOpenWhenTheBarIsLockedPassesOnNoCommand) {
  const int linha = 8 + menuteste::AlturaTexto();
  struct Caso {
    const char* nome;
    void (*trancar)(TintUpperBand&, bool);
    bool fecha;  // the drop-down closes when the bar turns off
  };
  for (const Caso caso : {Caso{"locked", [](TintUpperBand& b, bool v) { b.setTravado(v); }, true},
                          Caso{"disabled", [](TintUpperBand& b, bool v) { b.setAtivado(!v); }, false}}) {
    SCOPED_TRACE(caso.nome);
    for (const bool trancada : {true, false}) {
      TWinControl* problema = Abrir(0, "Problema");
      ASSERT_TRUE(problema && problema->Visible());
      caso.trancar(Barra(), trancada);
      ASSERT_EQ(problema->Visible(), !(trancada && caso.fecha));
      SimulateMouseMove(*problema, 40, 2 + linha / 2);
      SimulateClick(*problema, 40, 2 + linha / 2);
      Application->ProcessMessages();
      EXPECT_FALSE(problema->Visible());
      EXPECT_EQ(Log(), trancada ? std::vector<std::string>{} : std::vector<std::string>{"Problema Novo"});
      caso.trancar(Barra(), false);
    }
  }
}

// Turning the bar off closes at once the drop-down and the fly-out open then: a lock (a node's
// editor opened by a double click while the drop-down showed), a run's start, the switch. They
// showed commands that did nothing until the menu's hide timer. Turned on again, the menu opens
// and passes its commands as before.
TEST_F(TopDockTeste, TurningTheBarOffClosesTheDropDownAndFlyOutOpenThen) {
  testsupport::ScratchFolder pasta;
  const std::string existente = pasta.Path() + "/estudo.orv";
  std::ofstream(existente) << "x";
  Barra().AdicionarArquivoNaListaRecentes(existente);
  const int linha = 8 + menuteste::AlturaTexto();
  struct Caso {
    const char* nome;
    void (*desligar)(TintUpperBand&);
    void (*religar)(TintUpperBand&);
  };
  for (const Caso caso : {Caso{"locked", [](TintUpperBand& b) { b.setTravado(true); },
                               [](TintUpperBand& b) { b.setTravado(false); }},
                          Caso{"run", [](TintUpperBand& b) { b.PrepararOtimizacao(false); },
                               [](TintUpperBand& b) { b.FinalizarOtimizacao(false); }},
                          Caso{"switched off", [](TintUpperBand& b) { b.setDesativado(true); },
                               [](TintUpperBand& b) { b.setDesativado(false); }}}) {
    SCOPED_TRACE(caso.nome);
    TWinControl* problema = Abrir(0, "Problema");
    ASSERT_TRUE(problema && problema->Visible());
    SimulateMouseMove(*problema, 40, 2 + linha + linha / 2);  // "Abrir": its fly-out of recent files
    Application->ProcessMessages();
    auto* voo = dynamic_cast<TWinControl*>(Procurar(*form, "paArquivoRecente"));
    ASSERT_TRUE(voo && voo->Visible());
    caso.desligar(Barra());
    EXPECT_FALSE(problema->Visible());
    EXPECT_FALSE(voo->Visible());
    caso.religar(Barra());
    problema = Abrir(0, "Problema");
    ASSERT_TRUE(problema && problema->Visible());
    SimulateMouseMove(*problema, 40, 2 + linha / 2);
    SimulateClick(*problema, 40, 2 + linha / 2);
    Application->ProcessMessages();
    EXPECT_EQ(Log(), (std::vector<std::string>{"Problema Novo"}));
  }
}

// A run and a lock each keep the menu off: a lock released during a run (a results filter opened
// and closed) leaves it off until the run ends, and a run that ends under a lock leaves it off
// until the lock is released. Only then does a drop-down open and pass its command.
TEST_F(TopDockTeste, TheMenuStaysOffUntilBothTheRunAndTheLockAreOver) {
  struct Caso {
    const char* nome;
    void (*primeiro)(TintUpperBand&);  // ends the first of the two
    void (*segundo)(TintUpperBand&);   // ends the other
  };
  for (const Caso caso : {Caso{"lock released during the run", [](TintUpperBand& b) { b.setTravado(false); },
                               [](TintUpperBand& b) { b.FinalizarOtimizacao(false); }},
                          Caso{"run ended under the lock", [](TintUpperBand& b) { b.FinalizarOtimizacao(false); },
                               [](TintUpperBand& b) { b.setTravado(false); }}}) {
    SCOPED_TRACE(caso.nome);
    Barra().PrepararOtimizacao(false);
    Barra().setTravado(true);
    caso.primeiro(Barra());
    TWinControl* problema = Abrir(0, "Problema");
    EXPECT_FALSE(problema && problema->Visible());
    caso.segundo(Barra());
    SimulateMouseMove(BarraMenu(), 600, 15);  // off the title, as a user's pointer comes back to it
    problema = Abrir(0, "Problema");
    ASSERT_TRUE(problema && problema->Visible());
    const int linha = 8 + menuteste::AlturaTexto();
    SimulateMouseMove(*problema, 40, 2 + linha / 2);
    SimulateClick(*problema, 40, 2 + linha / 2);
    Application->ProcessMessages();
    EXPECT_EQ(Log(), (std::vector<std::string>{"Problema Novo"}));
    Log().clear();
  }
}

TEST_F(TopDockTeste, EachProjectHasExactlyOneResponseSurfaceBoxPerDiscipline) {
  Barra().CriarInterfaceProblema(Problema(3));
  Barra().CriarInterfaceProblema(Problema(3));
  auto* superficie = dynamic_cast<TWinControl*>(Procurar(*form, "paSuperficie"));
  ASSERT_NE(superficie, nullptr);
  int paineis = 0;
  for (int i = 0; i < superficie->ControlCount(); ++i) paineis += dynamic_cast<TMegaTPanel*>(superficie->Controls(i)) != nullptr;
  EXPECT_EQ(paineis, 3);
  for (int i = 0; i < 3; ++i) {
    const std::string id = "Disciplina" + std::to_string(i);
    EXPECT_EQ(Contar(id + "ckSurface"), 1) << id;
    EXPECT_EQ(Contar("pa" + id + "subpaTopologia"), 1) << id;
  }
  EXPECT_EQ(Contar("Disciplina3ckSurface"), 0);

  Barra().DestruirInterfaceProblema();
  EXPECT_EQ(Contar("Disciplina0ckSurface"), 0);
  Tecla('S', true);
  EXPECT_TRUE(Log().empty());
}

TEST_F(TopDockTeste, TheResponseSurfacePanelOfADiscipline) {
  Barra().CriarInterfaceProblema(Problema(1));
  Barra().ModificarItemMenuStatus("Superficie", true);  // only the owner can open it
  TWinControl* superficie = Abrir(2, "Superficie");
  ASSERT_TRUE(superficie && superficie->Visible());
  auto* filtro = dynamic_cast<TWinControl*>(Procurar(*form, "Disciplina0txtFiltroProx"));
  auto* ckFiltro = dynamic_cast<TWinControl*>(Procurar(*form, "Disciplina0ckFiltroProx"));
  ASSERT_TRUE(filtro && ckFiltro);
  // The edit box lies on the check box's row, over the bars of its caption.
  EXPECT_LT(ckFiltro->Top(), filtro->Top() + filtro->Height());
  EXPECT_GT(ckFiltro->Top() + ckFiltro->Height(), filtro->Top());
  EXPECT_GT(filtro->Left(), ckFiltro->Left() + Largura("Usar filtro proximidade "));
  testsupport::SaveScreen(*form, "TopDock", "superficie");
}

TEST_F(TopDockTeste, EditorBoxesComeOnceCheckedAndReportTheirOptions) {
  Barra().CriarInterfaceProblema(Problema(1));
  Log();
  Barra().AdicionarArquivo("Texto", "Arquivo do Fluxograma");
  Barra().AdicionarArquivo("Texto", "Arquivo do Fluxograma");
  EXPECT_EQ(Log(), (std::vector<std::string>{"editor Texto 2 1", "editor Texto 1 1", "editor Texto 3 1"}));
  EXPECT_EQ(Contar("TextockEditShowColors"), 1);

  TWinControl* opcoes = Abrir(4, "Opcoes");
  ASSERT_TRUE(opcoes && opcoes->Visible());
  testsupport::SaveScreen(*form, "TopDock", "opcoes");
  auto* cores = dynamic_cast<TCheckBox*>(Procurar(*form, "TextockEditShowColors"));
  ASSERT_NE(cores, nullptr);
  EXPECT_TRUE(cores->Checked());
  SimulateClick(*cores, 6, cores->Height() / 2);
  Application->ProcessMessages();
  EXPECT_EQ(Log(), (std::vector<std::string>{"editor Texto 3 0"}));

  Barra().ConfigurarArquivo("Texto", false, true, false, true);
  EXPECT_EQ(Log(), (std::vector<std::string>{"editor Texto 2 0"}));
  Barra().RemoverArquivo("Texto");
  EXPECT_EQ(Contar("TextockEditShowColors"), 0);
}

TEST_F(TopDockTeste, RecentFilesAreKeptOrderedShownAndChosen) {
  testsupport::ScratchFolder pasta;
  const std::string existente = pasta.Path() + "/estudo.orv";
  std::ofstream(existente) << "x";
  for (const std::string& p : {pasta.Path() + "/c", pasta.Path() + "/B", existente})
    Barra().AdicionarArquivoNaListaRecentes(p);
  Barra().AdicionarArquivoNaListaRecentes(pasta.Path() + "/b");
  const TVetorStr lista = Barra().GetFileHistoryList();
  ASSERT_EQ(lista.Length(), 3);
  EXPECT_EQ(lista[0], pasta.Path() + "/b");
  EXPECT_EQ(lista[1], existente);
  EXPECT_EQ(lista[2], pasta.Path() + "/c");

  // A new bar loads the list the last one wrote.
  Criar();
  ASSERT_EQ(Barra().GetFileHistoryList().Length(), 3);

  TWinControl* problema = Abrir(0, "Problema");
  ASSERT_TRUE(problema && problema->Visible());
  const int linha = 8 + menuteste::AlturaTexto();
  SimulateMouseMove(*problema, 40, 2 + linha + linha / 2);
  Application->ProcessMessages();
  auto* voo = dynamic_cast<TWinControl*>(Procurar(*form, "paArquivoRecente"));
  ASSERT_TRUE(voo && voo->Visible());
  // The missing file's row is disabled; the existing one is chosen.
  SimulateMouseMove(*voo, 40, 2 + linha / 2);
  SimulateClick(*voo, 40, 2 + linha / 2);
  Application->ProcessMessages();
  EXPECT_TRUE(Log().empty());
  SimulateMouseMove(*voo, 40, 2 + linha + linha / 2);
  SimulateClick(*voo, 40, 2 + linha + linha / 2);
  Application->ProcessMessages();
  EXPECT_EQ(Log(), (std::vector<std::string>{"ArquivoRecente " + existente}));
}

}  // namespace
