// The loaders of the six plug-ins that the main interface composes (one implementation,
// TControleDll, under six thin classes): how each makes and starts its object, the order in
// which freeing it stops and frees the object and unloads the library, two loaders of one
// library, and libraries that fail. The order is read from a recording stand-in installed under
// each plug-in's file name in a scratch program folder; the real plug-ins are loaded from the
// program folder with the current folder elsewhere.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bars/contracts/intLowerBand.h"
#include "bars/contracts/intUpperBand.h"
#include "flowchart/contract/intFluxograma.h"
#include "maininterface/intEditor.h"
#include "monitors/contracts/intOutcomeBay.h"
#include "platform/Paths.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/TestEnvironment.h"
#include "wizards/contracts/intNovoProjeto.h"

namespace fs = std::filesystem;
using Linhas = std::vector<std::string>;

namespace {

// One of the six loaders: its library's name, how to make it, the object it holds, its contract,
// and whether the object is a base control built by its class's constructor.
struct Carregador {
  const char* nome;
  std::function<std::unique_ptr<TControleDll>(platform::TWinControl*, int, int, int, int)> criar;
  std::function<TObject*(TControleDll&)> objeto;
  TClass contrato;
  bool controleBase;
};

template <class Loader, class Objeto>
Carregador Tipo(const char* nome, Objeto* Loader::*campo, bool controleBase) {
  return {nome,
          [](platform::TWinControl* p, int l, int t, int w, int h) -> std::unique_ptr<TControleDll> {
            return std::make_unique<Loader>(p, l, t, w, h);
          },
          [campo](TControleDll& c) -> TObject* { return static_cast<Loader&>(c).*campo; }, Objeto::ClassInfo(),
          controleBase};
}

const std::vector<Carregador>& Carregadores() {
  static const std::vector<Carregador> todos = {
      Tipo("FlowBoard", &TFluxogramaDll::DllFluxograma, false),
      Tipo("StartSheet", &TNovoProjetoDll::DllNovoProjeto, false),
      Tipo("StatusDock", &TLowerBandDll::DllLowerBand, false),
      Tipo("TopDock", &TUpperBandDll::DllUpperBand, false),
      Tipo("OutcomeDeck", &TOutcomeBayDll::DllOutcomeBay, true),
      Tipo("TextPad", &TEditorDll::DllEditor, true),
  };
  return todos;
}

// A scratch program folder whose "Objetos" holds the recording stand-in under the six names.
class Loaders : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    pasta = std::make_unique<testsupport::ScratchFolder>();
    const fs::path dist = testsupport::DistFolder();
    programa = pasta->Path();
    fs::create_directory_symlink(dist / "lib", programa / "lib");
    fs::create_directory(programa / "Objetos");
    for (const Carregador& c : Carregadores())
      fs::copy_file(dist / "Testes" / "ControleGravador.dll", programa / "Objetos" / (std::string(c.nome) + ".dll"));
    platform::SetProgramFolder(pasta->Path());
  }
  void TearDown() override {
    unsetenv("ORV_GRAVADOR_FALHAR");
    platform::SetProgramFolder(testsupport::DistFolder());
    pasta.reset();
    FormularioTeste::TearDown();
  }
  // The calls recorded since the last read.
  Linhas Registro() { return logs.Take("ControleGravador.log"); }

  std::unique_ptr<testsupport::ScratchFolder> pasta;
  fs::path programa;
  testsupport::RecorderLogs logs;
};

TEST_F(Loaders, EachMakesItsObjectItsOwnWayAndFreeingStopsFreesThenUnloads) {
  for (const Carregador& c : Carregadores()) {
    SCOPED_TRACE(c.nome);
    const std::string n = c.nome;
    std::unique_ptr<TControleDll> carregador = c.criar(form.get(), 3, 4, 50, 60);
    TObject* objeto = c.objeto(*carregador);
    ASSERT_NE(objeto, nullptr);
    EXPECT_TRUE(objeto->ClassType()->InheritsFrom(c.contrato));
    // A base control is built by its class's constructor and started by the contract's own
    // Iniciar; the others by the basic constructor and TControleGeral's Iniciar. Both starts get
    // the rectangle the loader was given.
    EXPECT_EQ(Registro(), (Linhas{n + (c.controleBase ? " Criar 3 4 50 60" : " Create"), n + " Iniciar 3 4 50 60"}));
    carregador.reset();
    EXPECT_EQ(Registro(), (Linhas{n + " Finalizar", n + " Destroy", n + " Unload"}));
  }
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

TEST_F(Loaders, TwoLoadersOfOneLibraryHoldTwoObjectsAndTheLibraryStaysWhileEitherLives) {
  auto primeiro = std::make_unique<TOutcomeBayDll>(form.get(), 0, 0, 0, 0);
  auto segundo = std::make_unique<TOutcomeBayDll>(form.get(), 10, 10, 80, 40);
  EXPECT_NE(primeiro->DllOutcomeBay, segundo->DllOutcomeBay);
  Registro();
  primeiro.reset();
  EXPECT_EQ(Registro(), (Linhas{"OutcomeDeck Finalizar", "OutcomeDeck Destroy"}));
  // The second object's class lives in the library: still there.
  EXPECT_EQ(segundo->DllOutcomeBay->ClassName(), "TGravadorOutcomeBay");
  EXPECT_EQ(segundo->DllOutcomeBay->Janela()->Width(), 80);
  segundo.reset();
  EXPECT_EQ(Registro(), (Linhas{"OutcomeDeck Finalizar", "OutcomeDeck Destroy", "OutcomeDeck Unload"}));
}

// A library that cannot be used: the loader's message once, then EDllLoadError from the
// constructor; nothing is stopped that was never made.
TEST_F(Loaders, ALibraryThatCannotBeUsedIsReportedAndRaises) {
  fs::remove(programa / "Objetos" / "TopDock.dll");
  fs::copy_file(fs::path(testsupport::DistFolder()) / "Testes" / "SampleTexts.dll",
                programa / "Objetos" / "TextPad.dll", fs::copy_options::overwrite_existing);
  for (const Carregador& c : Carregadores()) {
    const std::string n = c.nome;
    if (n != "TopDock" && n != "TextPad") continue;
    SCOPED_TRACE(n == "TopDock" ? "missing" : "a library without Dllfunc");
    testsupport::Alerts().Clear();
    testsupport::Alerts().Expect();
    EXPECT_THROW(c.criar(form.get(), 0, 0, 0, 0), EDllLoadError);
    ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
    EXPECT_EQ(testsupport::Alerts().Shown()[0].text,
              (programa / "Objetos" / (n + ".dll")).string() + " não foi lida corretamente");
    EXPECT_TRUE(Registro().empty());
  }
}

// A start that throws reaches the caller with its message; the object, never started, is freed
// without being stopped, and the library is unloaded (the exception the caller gets holds no code
// of it).
TEST_F(Loaders, AStartThatFailsReachesTheCallerAndReleasesObjectAndLibrary) {
  setenv("ORV_GRAVADOR_FALHAR", "Iniciar", 1);
  for (const Carregador& c : Carregadores()) {
    SCOPED_TRACE(c.nome);
    const std::string n = c.nome;
    try {
      c.criar(form.get(), 1, 2, 3, 4);
      ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), "ControleGravador: Iniciar falhou");
    }
    EXPECT_EQ(Registro(), (Linhas{n + (c.controleBase ? " Criar 1 2 3 4" : " Create"), n + " Iniciar 1 2 3 4",
                                  n + " Destroy", n + " Unload"}));
  }
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

// The real plug-ins, from the program folder, whatever the current folder.
class LoadersReal : public FormularioTeste {};

TEST_F(LoadersReal, LoadEveryPluginFromTheProgramFolder) {
  testsupport::ScratchFolder vazia;
  char anterior[4096];
  ASSERT_NE(getcwd(anterior, sizeof anterior), nullptr);
  ASSERT_EQ(chdir(vazia.Path().c_str()), 0);
  for (const Carregador& c : Carregadores()) {
    SCOPED_TRACE(c.nome);
    std::unique_ptr<TControleDll> carregador = c.criar(form.get(), 0, 0, 300, 200);
    ASSERT_NE(c.objeto(*carregador), nullptr);
    EXPECT_TRUE(c.objeto(*carregador)->ClassType()->InheritsFrom(c.contrato));
    EXPECT_NE(carregador->ArquivoDLL, 0u);
  }
  EXPECT_EQ(chdir(anterior), 0);
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

}  // namespace
