// Box's constrained problem drawn on a fresh flowchart with the verbs a command script uses:
// the model check finds nothing, the tab's settings written as a study file are a study that
// orvalis runs to the known optimum f = 1 at (3, sqrt(3)); the project block read into a fresh
// flowchart gives the same study.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "flowchart/contract/intFluxograma.h"
#include "framework/clFileVetorStr.h"
#include "framework/unitStrings.h"
#include "platform/Forms.h"
#include "platform/Paths.h"
#include "tests/flowchart/plugin/FlowBoardCliente.h"
#include "tests/host/ProgramaOrvalis.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/TestEnvironment.h"

namespace {

// One node of the drawing: its tool, place and the settings the study gives it.
struct No {
  const char* ferramenta;
  int x, y;
  std::vector<std::pair<std::string, std::string>> propriedades;
};

// Nodes are numbered from 0 in this order.
const std::vector<No> kNos = {
    {"Disciplina", 620, 60, {}},
    {"Otimizacao", 480, 60, {}},
    {"SeekTheta", 340, 60,
     {{"NPontosComplexoPadrao", "Não"}, {"NPontosComplexo", "6"}, {"NComplexosIniciais", "5"},
      {"CiclosConvergencia", "1000"}}},
    {"PlanLowDisc", 200, 60, {}},
    {"VariavelComum", 60, 200, {{"Descricao", "x1"}, {"Minimo", "0"}, {"Maximo", "6"}, {"Resolucao", "0.0001"}}},
    {"VariavelComum", 60, 320, {{"Descricao", "x2"}, {"Minimo", "0"}, {"Maximo", "3.4641"}, {"Resolucao", "0.0001"}}},
    {"EvalAlgebra", 220, 160, {{"Input", "(9 - (x1 - 3)^2) * x2^3 / (27 * 3^0.5)"}, {"Resultado", "f"}}},
    {"EvalAlgebra", 220, 260, {{"Input", "x2 - x1 / 3^0.5"}, {"Resultado", "g1"}}},
    {"EvalAlgebra", 220, 360, {{"Input", "x1 + 3^0.5 * x2"}, {"Resultado", "g2"}}},
    {"AtributoPassagem", 380, 160, {{"Descricao", "f"}}},
    {"AtributoPassagem", 380, 260, {{"Descricao", "g1"}}},
    {"AtributoPassagem", 380, 360, {{"Descricao", "g2"}}},
    {"Objetivo", 540, 160, {{"Descricao", "f"}, {"Sinal", "Maximizar"}}},
    {"Restricao", 540, 260, {{"Descricao", "g1"}, {"Sinal", "Menor que"}, {"Limite", "0"}}},
    {"Restricao", 540, 360, {{"Descricao", "g2"}, {"Sinal", "Menor que"}, {"Limite", "6"}}},
};

// Links from a node's right port (2) to another's left port (4), as the wizards link them.
const std::vector<std::pair<int, int>> kLigacoes = {
    {3, 2}, {2, 1}, {1, 0},                          // plan -> optimiser -> process -> discipline
    {4, 6}, {5, 6}, {4, 7}, {5, 7}, {4, 8}, {5, 8},  // variables -> solvers
    {6, 9}, {7, 10}, {8, 11},                        // solvers -> attributes
    {9, 12}, {10, 13}, {11, 14},                     // attributes -> objective and constraints
};

// The name each solver line gives its input or output, by the line's symbol.
const std::map<std::string, std::string> kNomes = {{"X1", "x1"}, {"X2", "x2"}, {"Y1", "f"}, {"Y2", "g1"}, {"Y3", "g2"}};

std::vector<std::string> Linhas(const TVetorStr& v) { return std::vector<std::string>(v.begin(), v.end()); }

std::map<std::string, double> PrimeiraLinha(const std::string& csv) {
  const TVetorStr linhas = SepararCampos(csv, "\n");
  std::map<std::string, double> valores;
  if (linhas.Length() < 2) return valores;
  const TVetorStr nomes = SepararCampos(linhas[0], ","), numeros = SepararCampos(linhas[1], ",");
  for (int i = 0; i < nomes.Length() && i < numeros.Length(); ++i) valores[nomes[i]] = std::atof(numeros[i].c_str());
  return valores;
}

class FlowBoardBoxStudy : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    form = std::make_unique<platform::TForm>(nullptr);
    form->SetBounds(20, 20, 1000, 640);
    platform::Application->SetMainForm(form.get());
    testsupport::ShowForm(*form);
    dll = std::make_unique<TFluxogramaDll>(form.get(), 0, 0, 1000, 640);
    flowboardteste::PrepararComoMainDesk(F());
  }
  void TearDown() override {
    dll.reset();
    platform::Application->SetMainForm(nullptr);
    form.reset();
    GuiTest::TearDown();
  }
  TintFluxograma& F() { return *dll->DllFluxograma; }
  TVetorStr Comando(const TMatrizStr& c) { return F().ProcessaComando("Entrada", c); }
  void Editar(int n, const std::string& id, const TVetorStr& valor) {
    TMatrizStr c{{"EditarPropriedade"}, {std::to_string(n)}, {id}};
    c.Append(valor);
    Comando(c);
  }

  std::unique_ptr<platform::TForm> form;
  std::unique_ptr<TFluxogramaDll> dll;
};

TEST_F(FlowBoardBoxStudy, ADrawnBoxStudyPassesTheCheckAndRunsToItsOptimum) {
  for (std::size_t n = 0; n < kNos.size(); ++n) {
    Comando(TMatrizStr{{"AdicionarControle"}, {kNos[n].ferramenta}, {std::to_string(kNos[n].x)}, {std::to_string(kNos[n].y)}});
    for (const auto& [id, valor] : kNos[n].propriedades) Editar(int(n), id, TVetorStr{valor});
  }
  for (const auto& [origem, destino] : kLigacoes)
    Comando(TMatrizStr{{"AdicionarLigacao"}, {std::to_string(origem)}, {std::to_string(destino)}, {"2"}, {"4"}});
  // Every link passes the registered rules.
  ASSERT_EQ(flowboardteste::LerDesenho(F().ExportarFluxogramas()).ligacoes.size(), kLigacoes.size());

  // The links give each solver its input and output lines; the user names them.
  for (int n = 6; n <= 8; ++n) {
    const TSetupItem solver = F().GetDadosControles("Entrada").GetItem(n);
    for (const char* id : {"Entrada", "Saida"}) {
      TVetorStr linhas;
      for (const std::string& linha : solver.GetPropriedadeValor(id)) {
        const std::string chave = ExtrairCampo(linha, ">", 0);
        linhas.Append(chave + ">" + kNomes.at(Trim(ExtrairCampo(chave, "(", 0))));
      }
      EXPECT_GT(linhas.Length(), 0) << n << " " << id;
      Editar(n, id, linhas);
    }
  }
  Comando(TMatrizStr{{"AtivarChecagemErro"}});
  const TVetorStr erros = Comando(TMatrizStr{{"GetErrosModelo"}});
  std::string achados;
  for (const std::string& e : erros) achados += e + "\n";
  EXPECT_EQ(erros.Length(), 0) << achados;
  testsupport::SaveScreen(*form, "FlowBoard", "box-study");

  // The project block read into a fresh flowchart gives the same study.
  const std::vector<std::string> estudoDesenhado = Linhas(F().GetDadosControles("Entrada").ExportToVetorStr());
  {
    TFluxogramaDll outro(form.get(), 0, 0, 1000, 640);
    flowboardteste::PrepararComoMainDesk(*outro.DllFluxograma);
    outro.DllFluxograma->ImportarFluxograma(F().ExportarFluxogramas());
    EXPECT_EQ(Linhas(outro.DllFluxograma->GetDadosControles("Entrada").ExportToVetorStr()), estudoDesenhado);
  }

  testsupport::ScratchFolder dir;
  const std::string estudo = dir.Path() + "drawn.study";
  SalvarVetorStr(F().GetDadosControles("Entrada").ExportToVetorStr(), estudo, true);
  std::string texto;
  ASSERT_EQ(programa_orvalis::Executar({"run", estudo, "--out", dir.Path() + "out", "--seed", "1", "--quiet"}, texto), 0) << texto;
  const std::string csv = programa_orvalis::Ler(dir.Path() + "out/optimum.csv");
  std::map<std::string, double> otimo = PrimeiraLinha(csv);
  EXPECT_NEAR(otimo["x1"], 3, 1e-3) << csv;
  EXPECT_NEAR(otimo["x2"], 1.732, 1e-3) << csv;
  EXPECT_NEAR(otimo["f (objective)"], 1, 1e-3) << csv;
}

}  // namespace
