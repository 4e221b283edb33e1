// The flowchart plug-in's contract: the ten events are published by name in contract order, every
// operation after TControleGeral's is abstract, and the loader reports a missing plug-in and raises.
#include "flowchart/contract/intFluxograma.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/Rtti.h"
#include "framework/clClasseBaseDLL.h"
#include "framework/controls/unitControleGeralDll.h"
#include "platform/Paths.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Pins down what the plug-in and its host agree on, without loading a working plug-in. The event
// names come from the class's own property list, the operations are called on a bare
// TintFluxograma, and the loader is pointed at a folder without the library. The comparison covers
// order as well as names, so adding, renaming or moving an event fails here.
TEST(FluxogramaContract, PublishesTheTenEventsInContractOrder) {
  std::vector<std::string> nomes;
  for (const TPropInfo& p : TintFluxograma::ClassInfo()->Propriedades) nomes.push_back(p.Nome);
  const std::vector<std::string> esperados = {
      "OnIniciarProcessoLongo", "OnPararProcessoLongo", "OnGetProblemaFilename", "OnCanEditar",
      "OnProblemaModificado",   "OnExistemErrors",      "OnTravarInterface",     "OnLogarAcao",
      "OnLendoAdmin",           "OnExecutarScript"};
  EXPECT_EQ(nomes, esperados);
}

// The base class can be created because its operations are not pure virtual; each throws
// EAbstractError when called. A new operation in the contract needs its own entry in this table to
// be covered.
TEST(FluxogramaContract, EveryOperationIsAbstract) {
  TintFluxograma f;
  TVetorStr a, b;
  // The lambdas hold references to f, a and b, so these must be declared before the table and
  // outlive the loop.
  const std::vector<std::pair<const char*, std::function<void()>>> operacoes = {
      {"ConfiguraVisual", [&] { f.ConfiguraVisual(0, 0, 0, 0); }},
      {"ConfiguraAbaAtiva", [&] { f.ConfiguraAbaAtiva(0, 0); }},
      {"AdicionarAba", [&] { f.AdicionarAba("Entrada", "t"); }},
      {"RemoverAbas", [&] { f.RemoverAbas(); }},
      {"LimparAba", [&] { f.LimparAba("Entrada"); }},
      {"Novo", [&] { f.Novo("Entrada"); }},
      {"DesfazerAcao", [&] { f.DesfazerAcao("Entrada"); }},
      {"RefazerAcao", [&] { f.RefazerAcao("Entrada"); }},
      {"GetNumberAcoesDesfazer", [&] { f.GetNumberAcoesDesfazer("Entrada"); }},
      {"GetNumberAcoesRefazer", [&] { f.GetNumberAcoesRefazer("Entrada"); }},
      {"GetTiposControle", [&] { f.GetTiposControle("Entrada"); }},
      {"GetDadosControles", [&] { f.GetDadosControles("Entrada"); }},
      {"ExportarFluxogramas", [&] { f.ExportarFluxogramas(); }},
      {"ImportarFluxograma", [&] { f.ImportarFluxograma({}); }},
      {"ListarArquivosExternos", [&] { f.ListarArquivosExternos("Entrada", a, b); }},
      {"VerificarFluxograma", [&] { f.VerificarFluxograma("Entrada"); }},
      {"ConstruirFluxograma", [&] { f.ConstruirFluxograma({}, {}); }},
      {"TraduzirFluxograma", [&] { f.TraduzirFluxograma(); }},
      {"AtivarChecagemErro", [&] { f.AtivarChecagemErro(); }},
      {"DesativarChecagemErro", [&] { f.DesativarChecagemErro(); }},
      {"EditarEspecial", [&] { f.EditarEspecial("x", "y"); }},
      {"AtualizarSetupGrafico", [&] { f.AtualizarSetupGrafico("Entrada", "G0", "Eixos", {}); }},
      {"ProcessaComando", [&] { f.ProcessaComando("Entrada", {}); }},
  };
  for (const auto& [nome, chamar] : operacoes) {
    try {
      chamar();
      // Reached only if the call did not throw. The failure is recorded without leaving the loop,
      // so the operations after it are still tried.
      ADD_FAILURE() << nome << " returned";
    } catch (const EAbstractError& e) {
      // The message must end in the operation's own name, which catches a body copied from another
      // operation with its text unchanged.
      EXPECT_EQ(std::string(e.what()), std::string("Abstract error: TintFluxograma.") + nome);
    }
  }
}

// The scratch folder is empty, so the load fails inside the constructor: the user sees one message
// and the caller gets an exception instead of a half-built object.
TEST(FluxogramaContract, TheLoaderReportsAMissingPlugInAndRaises) {
  testsupport::ScratchFolder pasta;
  platform::SetProgramFolder(pasta.Path());
  // Earlier messages are dropped so that the count of one below belongs to this load alone.
  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect();
  EXPECT_THROW(TFluxogramaDll(nullptr, 0, 0, 0, 0), EDllLoadError);
  // Restored ahead of the ASSERT, which leaves the test at once on failure and would otherwise
  // keep later tests on the scratch folder.
  platform::SetProgramFolder(testsupport::DistFolder());
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_NE(testsupport::Alerts().Shown()[0].text.find("FlowBoard.dll não foi lida corretamente"), std::string::npos)
      << testsupport::Alerts().Shown()[0].text;
  testsupport::Alerts().Clear();
}

}  // namespace
