// StartSheet loaded from the program folder through TNovoProjetoDll, as the main interface opens
// it: the list of wizards with "Novo" selected, OK and a double click running GuideFresh at once,
// Cancel, GuideStandard's own window answered inside the dialog's OK, and files in "Wizard" that
// are no wizards, or none at all.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "framework/unitSistema.h"
#include "panels/contracts/intJanelaOK.h"
#include "platform/Forms.h"
#include "platform/Keys.h"
#include "platform/Paths.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/wizards/support/TesteWizard.h"
#include "wizards/contracts/intNovoProjeto.h"
#include "wizards/contracts/intWizard.h"

using testewizard::Clicar;
using testewizard::Modal;
using testewizard::ObjetoPublicado;

namespace {

using Linhas = std::vector<std::vector<std::string>>;

const Linhas kDoisWizards = {{"GuideFresh.dll", "Novo", "Problema novo"},
                             {"GuideStandard.dll", "Clássico", "Clássico problema de otimização"}};

class StartSheet : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    form->SetBounds(40, 40, 700, 500);
  }
  void TearDown() override {
    wrapper.reset();
    FormularioTeste::TearDown();
  }
  // As the main interface opens it: centred in its area, 500 x 370.
  void Abrir() {
    wrapper = std::make_unique<TNovoProjetoDll>(form.get(), 100, 65, 500, 370);
    dialogo = wrapper->DllNovoProjeto;
  }
  TintGridSheet& Lista() {
    return *static_cast<TGridSheetDll*>(ObjetoPublicado(*dialogo, "GridSheet"))->DllGridSheet;
  }
  TControleGeral& Janela() { return *dialogo->ControleGeralAtual(); }
  // The window of the wizard that the dialog runs at the moment, once it shows.
  TControleGeral* JanelaWizard() {
    auto* wizard = static_cast<TWizardDll*>(ObjetoPublicado(*dialogo, "WizardTemp"));
    TControleGeral* janela = wizard && wizard->DllWizard ? wizard->DllWizard->ControleGeralAtual() : nullptr;
    return janela && janela->getJanela() && janela->getJanela()->Showing() ? janela : nullptr;
  }
  // The script as the single elements of each command's rows.
  std::vector<std::vector<std::string>> Comandos() {
    std::vector<std::vector<std::string>> r;
    for (const TMatrizStr& c : dialogo->Resultado) {
      r.emplace_back();
      for (const TVetorStr& linha : c) r.back().push_back(linha.Length() ? linha[0] : "");
    }
    return r;
  }

  std::unique_ptr<TNovoProjetoDll> wrapper;
  TintNovoProjeto* dialogo = nullptr;
};

TEST_F(StartSheet, ListsTheWizardsAndSelectsNovo) {
  Abrir();
  EXPECT_EQ(testewizard::Linhas(Lista()), kDoisWizards);
  ASSERT_EQ(Lista().getSelecionado(), 0);
  EXPECT_EQ(Lista().getItemSelecionado()[1], "GuideFresh.dll");
  EXPECT_EQ((std::vector<int>{Janela().getEsquerda(), Janela().getSuperior(), Janela().getLargura(), Janela().getAltura()}),
            (std::vector<int>{100, 65, 500, 370}));
  dialogo->CorrigirPosicao();
  EXPECT_TRUE(dialogo->Resultado.Length() == 0);
  testsupport::SaveScreen(*Janela().getJanela(), "StartSheet", "list");
}

// GuideFresh wraps no control: its MostrarModal answers 1 inside the dialog's OK, so the only
// modal loop is the dialog's and the script is taken without a window.
TEST_F(StartSheet, OkRunsGuideFreshAtOnce) {
  Abrir();
  int tipos = 0;
  dialogo->fOnGetTiposControle = [&] {
    ++tipos;
    return TSetupGlobal();
  };
  EXPECT_EQ(Modal(*dialogo, {[&] { Clicar(Janela(), "OK"); }}), 1);
  EXPECT_EQ(Comandos(), (std::vector<std::vector<std::string>>{{"NovoProjeto"}}));
  EXPECT_EQ(tipos, 0);  // GuideFresh never asks for the tool types
  EXPECT_EQ(ObjetoPublicado(*dialogo, "WizardTemp"), nullptr);  // loaded for the run only
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

TEST_F(StartSheet, ADoubleClickOnARowActsAsOk) {
  Abrir();
  platform::TControl& tabela = testewizard::JanelaTabela(Lista());
  const platform::TRect r = Lista().GetItemScreenRect(0);
  EXPECT_EQ(Modal(*dialogo, {[&] { platform::SimulateDoubleClick(tabela, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }}),
            1);
  EXPECT_EQ(Comandos(), (std::vector<std::vector<std::string>>{{"NovoProjeto"}}));
}

TEST_F(StartSheet, CancelAnswersTwoWithoutScript) {
  Abrir();
  int cancelados = 0;
  dialogo->fOnCancelar = [&] { ++cancelados; };
  EXPECT_EQ(Modal(*dialogo, {[&] { Clicar(Janela(), "Cancelar"); }}), 2);
  EXPECT_EQ(dialogo->Resultado.Length(), 0);
  EXPECT_EQ(cancelados, 1);
}

// OK without a selected row closes the dialog with 1 and runs no wizard.
TEST_F(StartSheet, OkWithoutASelectedRowGivesNoScript) {
  Abrir();
  Lista().DesselecionarAllItens();
  EXPECT_EQ(Modal(*dialogo, {[&] { Clicar(Janela(), "OK"); }}), 1);
  EXPECT_EQ(dialogo->Resultado.Length(), 0);
}

// GuideStandard's window runs its own modal loop inside the dialog's OK, on the dialog's place,
// with the tool types the client gives. The client receives 1 either way; only OK in the wizard
// gives a script.
TEST_F(StartSheet, GuideStandardAnswersInsideTheDialogsOk) {
  struct Caso {
    const char* botao;
    std::size_t comandos;
  };
  for (const Caso& c : {Caso{"OK", 27}, Caso{"Cancelar", 0}}) {
    SCOPED_TRACE(c.botao);
    Abrir();
    int tipos = 0;
    dialogo->fOnGetTiposControle = [&] {
      ++tipos;
      return TSetupGlobal();
    };
    Lista().setSelecionado(1);
    std::vector<int> lugar;
    EXPECT_EQ(Modal(*dialogo, {[&] { Clicar(Janela(), "OK"); },
                               {[&] { return JanelaWizard() != nullptr; },
                                [&] {
                                  TControleGeral& w = *JanelaWizard();
                                  lugar = {w.getEsquerda(), w.getSuperior(), w.getLargura(), w.getAltura()};
                                  Clicar(w, c.botao);
                                }}}),
              1);
    EXPECT_EQ(Comandos().size(), c.comandos);
    EXPECT_EQ(lugar, (std::vector<int>{100, 65, 500, 370}));
    EXPECT_EQ(tipos, 1);
    wrapper.reset();
  }
}

// While the classic wizard shows, the hidden dialog's OK cannot be pressed again: not by Space
// typed into the wizard after the OK was clicked (the click gave the button the focus), nor by
// the dialog's own confirmation. One wizard runs, and once it is cancelled no window of either
// is left on the form.
TEST_F(StartSheet, WhileTheWizardShowsTheDialogsOkIsNotPressedAgain) {
  Abrir();
  Lista().setSelecionado(1);
  TObject* wizard = nullptr;
  int nivel = 0;
  bool segundoWizard = false;
  // A second wizard would run its loop inside the step: the user cancels it.
  platform::TTimer segundo(nullptr);
  segundo.SetEnabled(false);
  segundo.SetInterval(100);
  segundo.OnTimer = [&](platform::TObject*) {
    if (platform::Application->ModalLevel() <= nivel) return;
    segundo.SetEnabled(false);
    segundoWizard = true;
    if (TControleGeral* w = JanelaWizard()) Clicar(*w, "Cancelar");
  };
  EXPECT_EQ(Modal(*dialogo, {[&] { Clicar(Janela(), "OK"); },
                             {[&] { return JanelaWizard() != nullptr; },
                              [&] {
                                wizard = ObjetoPublicado(*dialogo, "WizardTemp");
                                nivel = platform::Application->ModalLevel();
                                segundo.SetEnabled(true);
                                platform::SimulateKeyPress(platform::VK_SPACE);
                                static_cast<TJanelaOKDll*>(ObjetoPublicado(*dialogo, "JanelaOK"))
                                    ->DllJanelaOK->ConfirmarOpcao();
                                segundo.SetEnabled(false);
                                EXPECT_EQ(ObjetoPublicado(*dialogo, "WizardTemp"), wizard);
                                if (platform::TButton* b = testewizard::BotaoVisivel(*form, "Cancelar"))
                                  platform::SimulateClick(*b, b->Width() / 2, b->Height() / 2);
                              }}}),
            1);
  EXPECT_NE(wizard, nullptr);
  EXPECT_EQ(nivel, 2);  // the dialog's loop and the wizard's
  EXPECT_FALSE(segundoWizard);
  EXPECT_EQ(testewizard::BotaoVisivel(*form, "Cancelar"), nullptr);
  EXPECT_EQ(testewizard::BotaoVisivel(*form, "OK"), nullptr);
}

// Files in "Wizard" that are no wizards: a text file named .dll (the loader says it could not
// read it), a library without Dllfunc and one whose class is no wizard (both quietly left out),
// a folder named .dll and a link that leads out of the program folder (never read). The wizards
// are listed all the same and nothing reaches the client. The files are put in a private copy
// of the program folder, which test programs running at the same time never see.
class StartSheetArquivosEstranhos : public StartSheet {
 protected:
  void SetUp() override {
    StartSheet::SetUp();
    copia = std::make_unique<testsupport::ProgramFolderWithout>(std::initializer_list<std::string>{});
    ASSERT_TRUE(platform::WriteFileAtomic(Wizard("X.dll"), "não é uma biblioteca\n"));
    ASSERT_TRUE(platform::CopyFile(platform::ProgramFolder() + "Testes/SampleTexts.dll", Wizard("SemDllfunc.dll"), false));
    ASSERT_TRUE(platform::CopyFile(platform::ProgramFolder() + "Testes/PainelTeste.dll", Wizard("OutraClasse.dll"), false));
    ASSERT_TRUE(platform::CreateDir(Wizard("Pasta.dll")));
    const std::string fora = foraDoPrograma.Write("fora.dll", "fora\n");
    ASSERT_EQ(::symlink(fora.c_str(), Wizard("Fora.dll").c_str()), 0);
  }
  void TearDown() override {
    StartSheet::TearDown();
    copia.reset();
  }
  static std::string Wizard(const std::string& pNome) { return platform::ProgramFolder() + "Wizard/" + pNome; }

  std::unique_ptr<testsupport::ProgramFolderWithout> copia;  // leaves nothing out
  testsupport::ScratchFolder foraDoPrograma;
};

TEST_F(StartSheetArquivosEstranhos, OnlyTheWizardsAreListed) {
  testsupport::Alerts().Expect();
  ASSERT_NO_THROW(Abrir());
  EXPECT_EQ(testewizard::Linhas(Lista()), kDoisWizards);
  EXPECT_EQ(Lista().getSelecionado(), 0);
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, ResolverCaminho(Wizard("X.dll")) + " não foi lida corretamente");
}

// A program folder whose "Wizard" folder is empty, or missing: the dialog opens with an empty
// list and no selection, nothing is shown or thrown, and OK closes it with 1 and no script.
TEST_F(StartSheet, WithoutWizardsTheListIsEmptyAndOkGivesNoScript) {
  namespace fs = std::filesystem;
  const fs::path dist = testsupport::DistFolder();
  for (const bool comPasta : {true, false}) {
    SCOPED_TRACE(comPasta ? "empty Wizard folder" : "no Wizard folder");
    testsupport::ScratchFolder programa;
    const fs::path raiz = programa.Path();
    // Plug-ins load only from inside the program folder, so the dialog's own are copied.
    fs::create_directory_symlink(dist / "lib", raiz / "lib");
    for (const char* nome : {"Objetos", "DLLs"}) fs::copy(dist / nome, raiz / nome, fs::copy_options::recursive);
    if (comPasta) fs::create_directory(raiz / "Wizard");
    platform::SetProgramFolder(programa.Path());
    struct Volta {
      std::string pasta;
      ~Volta() { platform::SetProgramFolder(pasta); }
    } volta{dist.string()};
    testsupport::Alerts().Clear();
    ASSERT_NO_THROW(Abrir());
    EXPECT_EQ(Lista().getTotalItens(), 0);
    EXPECT_EQ(Lista().getSelecionado(), -1);
    EXPECT_EQ(Modal(*dialogo, {[&] { Clicar(Janela(), "OK"); }}), 1);
    EXPECT_EQ(dialogo->Resultado.Length(), 0);
    EXPECT_TRUE(testsupport::Alerts().Shown().empty());
    wrapper.reset();
  }
}

}  // namespace
