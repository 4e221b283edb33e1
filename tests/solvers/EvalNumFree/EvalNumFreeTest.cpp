// The OrcaFlex solver stub, loaded from the program folder: its tool, the editing rules of the
// vendor library's path, the placeholder answers it gives (saying so in the log), its message
// boxes of times and its checks of names and model file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "host/hostcore/PluginHost.h"
#include "solvers/base/intSolver.h"
#include "tests/solvers/support/EventosSolver.h"
#include "tests/solvers/support/GradePropriedades.h"
#include "tests/solvers/support/RegistroFerramenta.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/TestEnvironment.h"

using solvertest::Linhas;

namespace {

// A user data folder where an OrcaFlex installation holds its programming interface library.
class TInstalacaoOrcaFlex {
 public:
  // Writes a two-byte placeholder at the path where an installation keeps the library, then points
  // XDG_DATA_HOME at the scratch folder so that a search starting there finds it. The tests build
  // this object before TStub, because the path found shows up as the registered value of
  // DllExterna.
  TInstalacaoOrcaFlex() {
    biblioteca_ = pasta_.Write("Orcina/OrcaFlex/11.4/bin/OrcFxAPI.dll", "MZ");
    // The old value is copied into anterior_ before setenv, since the pointer from getenv may no
    // longer be valid afterwards. A null pointer cannot be turned into a std::string, so an unset
    // variable is kept as empty text.
    const char* anterior = std::getenv("XDG_DATA_HOME");
    anterior_ = anterior ? anterior : "";
    ::setenv("XDG_DATA_HOME", pasta_.Path().c_str(), 1);
  }
  ~TInstalacaoOrcaFlex() { ::setenv("XDG_DATA_HOME", anterior_.c_str(), 1); }
  const std::string& Biblioteca() const { return biblioteca_; }

 private:
  testsupport::ScratchFolder pasta_;
  std::string biblioteca_, anterior_;
};

// Loads the plugin and exposes its object through the solver contract. The order of the members
// matters: solver refers to the object held by plugin, so plugin must be initialised first. The
// cast to a reference throws if the object is no TDllSolver, which fails the test at once.
struct TStub {
  std::unique_ptr<hostcore::TPlugin> plugin = hostcore::CriarPlugin("Solver\\EvalNumFree.dll", {});
  TDllSolver& solver = dynamic_cast<TDllSolver&>(plugin->Objeto());

  // Hands each caller a separate setup with DllInterna set in item 0, "Sim" for the internal
  // library or "Não" for the external one, so further edits stay with that test.
  TSetupGlobal Dados(const char* dllInterna) const {
    TSetupGlobal dados = plugin->Setup();
    dados.SetPropriedadeValor(0, "DllInterna", TVetorStr{dllInterna});
    return dados;
  }
  // Looks the index up by identifier, so the editing tests do not depend on the registration
  // order.
  int Propriedade(const char* id) const { return plugin->Setup().GetPropriedadeIndex("EvalNumFree", id); }
};

// A design with a single X value; V, W and K are left as constructed.
TSolucaoItem Design(double x) {
  TSolucaoItem s;
  s.X = TVetor{x};
  return s;
}

}  // namespace

TEST(EvalNumFree, RegistersTheStubToolWithTheVendorLibraryFound) {
  TInstalacaoOrcaFlex instalacao;
  TStub stub;
  const TSetupGlobal& setup = stub.plugin->Setup();
  ASSERT_EQ(setup.GetTotalItens(), 1);
  const TSetupItem& item = setup.Item[0];
  solvertest::EsperarFerramenta(item, {"EvalNumFree", "EvalNumFree.dll", "Solver", "Disciplina", "Solver", "Solver",
                                       "SciLab", "Sim"});
  // The number is the index of the first property compared: Input sits at 8 and Entrada at 9,
  // while DllInterna and DllExterna take 15 and 16, the last two of the 17.
  solvertest::EsperarPropriedades(item, 8, {{"Input", "Modelo de simulação", itArquivo, {""}}});
  EXPECT_EQ(item.GetPropriedadeID(9), "Entrada");
  solvertest::EsperarPropriedades(
      item, 15,
      {{"DllInterna", "Utilizar versão do OrcaFlex interna", itEscolha, {"Sim"}, {"Sim", "Não"}},
       {"DllExterna", "Dll do OrcaFlex 32 bits", itAplicativo, {instalacao.Biblioteca()}}});
  EXPECT_EQ(item.GetNumeroPropriedades(), 17);
  EXPECT_EQ(Linhas(item.Regra[0].Parametros),
            (std::vector<std::string>{"AdicionarFerramenta", "EvalNumFree", "Edição do Solver", "25", "25"}));
  EXPECT_EQ(item.Regra.Length(), 14);
}

// The property grid shows the external library's path
// only while the internal one is not used; its check is skipped meanwhile, and the automatic
// correction proposes the library found.
TEST(EvalNumFree, TheExternalLibraryPathIsEditedOnlyWhenTheInternalOneIsOff) {
  TInstalacaoOrcaFlex instalacao;
  TStub stub;
  const int externa = stub.Propriedade("DllExterna");
  for (const char* interna : {"Sim", "Não"}) {
    const TSetupGlobal dados = stub.Dados(interna);
    const std::vector<std::string> exibidas =
        solvertest::TGradePropriedades(dados.Item[0], stub.solver.GetRegrasEdicaoEspecial()).Exibidas();
    const bool usarInterna = std::string(interna) == "Sim";
    // Counting, rather than searching, also fails if the path is listed twice.
    EXPECT_EQ(std::count(exibidas.begin(), exibidas.end(), "DllExterna"), usarInterna ? 0 : 1) << interna;
    EXPECT_EQ(std::count(exibidas.begin(), exibidas.end(), "Entrada"), 0);
    EXPECT_EQ(stub.solver.IgnorarChecagemParametro(0, externa, dados), usarInterna) << interna;
    // Input is checked under both settings; only the external path depends on DllInterna.
    EXPECT_FALSE(stub.solver.IgnorarChecagemParametro(0, stub.Propriedade("Input"), dados));
  }
  TSetupGlobal dados = stub.Dados("Não");
  // A path outside the installation must be replaced by the library found, while the correction of
  // Input below gives back "modelo.yml" unchanged.
  dados.SetPropriedadeValor(0, "DllExterna", TVetorStr{"/antigo/OrcFxAPI.dll"});
  dados.SetPropriedadeValor(0, "Input", TVetorStr{"modelo.yml"});
  EXPECT_EQ(Linhas(stub.solver.AutoCorrigirParametro(0, externa, dados)), std::vector<std::string>{instalacao.Biblioteca()});
  EXPECT_EQ(Linhas(stub.solver.AutoCorrigirParametro(0, stub.Propriedade("Input"), dados)),
            std::vector<std::string>{"modelo.yml"});
}

TEST(EvalNumFree, AnswersMinusOneForEveryOutputAndSaysNoRunTookPlace) {
  auto& alertas = testsupport::Alerts();
  alertas.Clear();
  // Declared outside the block because the solver's recorded events go into it; it must outlive
  // the stub, which is destroyed before the comparisons.
  std::vector<std::string> eventos;
  {
    TStub stub;
    solvertest::GravarEventos(stub.solver, eventos);
    TSetupItem item = stub.Dados("Não").GetItem(0);
    item.SetPropriedadeValor("Entrada", TVetorStr{"X1 > comprimento"});
    item.SetPropriedadeValor("Saida", TVetorStr{"Y1 > tensao", "M1 > deslocamento"});
    stub.solver.IniciarSolver(item);
    for (double x : {1.0, 2.0}) {
      // Each message box has to be announced before the call that shows it: one per Executar and
      // one more for the end.
      alertas.Expect();
      stub.solver.Executar(TVetorSolucaoItem{Design(x)});
      const TAnaliseSolucao& r = stub.solver.AnaliseSolucao[0];
      // One -1 per output, so two here. The design is not marked as failed, which leaves the log
      // line as the sign that the values are placeholders.
      EXPECT_EQ(std::vector<double>(r.Resultado.begin(), r.Resultado.end()), (std::vector<double>{-1, -1}));
      EXPECT_FALSE(r.OcorreuErro);
    }
    alertas.Expect();
    stub.solver.Finalizar();
  }
  const std::string semAnalise = "OrcaFlex não foi executado: nenhuma análise foi feita e as saídas receberam o valor -1 ...";
  // Both runs report design 0, because each Executar receives a new batch of one.
  EXPECT_EQ(eventos, (std::vector<std::string>{"iniciada 0", semAnalise, "finalizada 0", "iniciada 0", semAnalise,
                                               "finalizada 0"}));
  // One box per analysis, then the ten recorded times when the model object ends.
  ASSERT_EQ(alertas.Shown().size(), 3u);
  EXPECT_EQ(alertas.Shown()[0].text, "Tempo gasto: 0.00 segundos");
  EXPECT_EQ(alertas.Shown()[1].text, "Tempo gasto: 0.00 segundos");
  // The list has ten lines although only two designs ran, so its length does not follow the number
  // of runs.
  std::string tempos = "Tempos registrados:\r\n";
  for (int i = 0; i < 10; ++i) tempos += "0.00 segundos\r\n";
  EXPECT_EQ(alertas.Shown()[2].text, tempos);
}

TEST(EvalNumFree, ChecksTheParameterNamesAndTheModelFile) {
  testsupport::ScratchFolder pasta;
  TStub stub;
  // Both texts stop at the open parenthesis; the cases add the offending name and close it, as in
  // "a b)".
  const std::string semEspaco = "O solver OrcaFlex não permite o uso de espaços no nome dos parâmetros da rotina de análise (";
  const std::string caractere = " não pode ser utilizado pelo OrcaFlex para nomear parâmetros da rotina de análise (";
  struct Caso {
    std::string modelo;
    TVetorStr entradas;
    TVetorStr saidas;
    // The messages in the order expected, inputs before outputs; an empty list means that nothing
    // may be reported.
    std::vector<std::string> mensagens;
  } casos[] = {
      {pasta.Write("boa.yml", "%YAML 1.1\n---\n"), {"X1 > Comprimento_1"}, {"Y1 > tensao"}, {}},
      {pasta.Write("vazio.yml", ""), {"X1 > L"}, {"Y1 > s"}, {"O modelo do OrcaFlex está vazio"}},
      {pasta.Write("texto.dat", "General:\n"), {"X1 > L"}, {"Y1 > s"}, {"O arquivo não parece ser um modelo do OrcaFlex"}},
      {pasta.Path() + "ausente.yml", {"X1 > a b", "X2 > ç"}, {"Y1 > s-1"},
       {semEspaco + "a b)", "O caractere ç" + caractere + "ç)", "O caractere -" + caractere + "s-1)"}},
  };
  for (const Caso& c : casos) {
    // A new setup for each case keeps names and model from carrying over. The last case names a
    // file that was never written, yet expects only the three messages about names.
    TSetupGlobal dados = stub.Dados("Sim");
    dados.SetPropriedadeValor(0, "Input", TVetorStr{c.modelo});
    dados.SetPropriedadeValor(0, "Entrada", c.entradas);
    dados.SetPropriedadeValor(0, "Saida", c.saidas);
    EXPECT_EQ(Linhas(stub.solver.VerificarViabilidade(0, dados)), c.mensagens) << c.modelo;
  }
}
