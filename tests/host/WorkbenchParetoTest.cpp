// A two-objective study with the Pareto genetic optimiser in the workbench, stopped with the lower
// bar's stop and resumed with Ctrl+F5: the resumed run is the unbroken run, its designs and the
// best designs marked in the history alike.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "examples/Desenho.h"
#include "host/hostcore/RegistroExecucao.h"
#include "tests/host/WorkbenchTeste.h"
#include "tests/maininterface/MainDesk/plugin/HistoricoTeste.h"
#include "tests/support/AlertResponder.h"

namespace {

using hostdesk::kAbaDisciplina;

// x and y in [0, 1]; f = (x - 0.3)^2 + (y - 0.7)^2 and g = (x - 0.8)^2 + y^2 both minimised by
// the optimiser (node 2), which starts from a plan of 8 designs.
TDesenho EstudoPareto() {
  return {
      {
          {"Disciplina", 620, 60, {}},
          {"Otimizacao", 480, 60, {}},
          {"SeekParetoGen", 340, 60, {{"TamanhoPopulacao", "16"}, {"Geracoes", "6"}}},
          {"VariavelComum", 60, 200, {{"Descricao", "x"}, {"Minimo", "0"}, {"Maximo", "1"}, {"Resolucao", "0.01"}}},
          {"VariavelComum", 60, 320, {{"Descricao", "y"}, {"Minimo", "0"}, {"Maximo", "1"}, {"Resolucao", "0.01"}}},
          {"EvalAlgebra", 220, 160, {{"Input", "(x - 0.3)^2 + (y - 0.7)^2"}, {"Resultado", "f"}}},
          {"AtributoPassagem", 380, 160, {{"Descricao", "f"}}},
          {"Objetivo", 540, 160, {{"Descricao", "f"}, {"Sinal", "Minimizar"}}},
          {"EvalAlgebra", 220, 300, {{"Input", "(x - 0.8)^2 + y^2"}, {"Resultado", "g"}}},
          {"AtributoPassagem", 380, 300, {{"Descricao", "g"}}},
          {"Objetivo", 540, 300, {{"Descricao", "g"}, {"Sinal", "Minimizar"}}},
          {"PlanLowDisc", 200, 60, {{"NumeroPontos", "8"}}},
      },
      {{2, 1}, {1, 0}, {3, 5}, {4, 5}, {5, 6}, {6, 7}, {3, 8}, {4, 8}, {8, 9}, {9, 10}, {11, 2}},
      {{"X1", "x"}, {"X2", "y"}, {"Y1", "f"}, {"Y2", "g"}},
  };
}

class WorkbenchPareto : public workbenchteste::WorkbenchTeste {
 protected:
  void SetUp() override {
    WorkbenchTeste::SetUp();
    Desk().ProcessaComando(TMatrizStr{{"EditarModelo"}});
    Desk().ProcessaComando(TMatrizStr{{"NovoProjeto"}});
    Desk().ProcessaComando(TMatrizStr{{"DesativarChecagemErro"}});
    ASSERT_NO_THROW(::Desenhar(
        EstudoPareto(), [this](const TMatrizStr& c) { return Desk().ProcessaComando(c); },
        [this] { return Desk().GetDadosControles(); }));
    Desk().ProcessaComando(TMatrizStr{{"FinalizarModelo"}});
  }
  // The run's designs as the record writes them.
  std::vector<std::string> Linhas() {
    std::vector<std::string> linhas;
    for (const TSolucaoItem& s : Projetos()) linhas.push_back(hostcore::LinhaProjeto(s));
    return linhas;
  }
  std::set<int> Otimos() {
    return historicoteste::IDsMarcados(Desk().ProcessaComando(TMatrizStr{{"GetResultados", kAbaDisciplina}}), "Ótimo");
  }
};

// The optimiser hands the host one child at a time, and the window's messages (where the stop
// comes) are handled every 16 designs, so these stops fall in the first generation of children
// or at its end, before the optimiser's first saved state or after it. The stop, asked between two
// children, was taken by the optimiser alone, which went on with the rest of the generation ranked
// as if stopped: the record kept children the unbroken run never asks for, and the resume, which
// starts the optimiser again when it saved no state, added the unbroken run's own to them (125
// designs where the unbroken run has 111, and other best designs). In two analysis slots, which
// look at the stop only every 50 ms, a child mostly came back before they did, and the same
// happened.
TEST_F(WorkbenchPareto, AStoppedAndResumedRunEvaluatesTheUnbrokenRunsDesigns) {
  testsupport::Alerts().Expect(platform::mrNo);  // "Continuar sem salvar"
  Rodar(false);
  const std::vector<std::string> inteira = Linhas();
  const std::set<int> otimos = Otimos();
  ASSERT_GT(inteira.size(), 48u);
  ASSERT_FALSE(otimos.empty());
  // Each case: the analysis slots, and the designs recorded when the stop is asked.
  const std::vector<std::pair<int, std::size_t>> casos = {{1, 1},  {1, 3},  {1, 7},  {1, 9},  {1, 17}, {2, 1},
                                                          {2, 3},  {2, 5},  {2, 7},  {2, 9},  {2, 12}, {2, 17}};
  for (const auto& [slots, parada] : casos) {
    SCOPED_TRACE(std::to_string(slots) + " slot(s), stop at " + std::to_string(parada));
    Area().Execucao().SetNumSlots(slots);
    testsupport::Alerts().Clear();
    testsupport::Alerts().Expect(platform::mrNo);  // the finished run left the project modified
    ASSERT_TRUE(RodarParandoQuando([&] { return Area().Estado().emProcessamento && Projetos().size() >= parada; }));
    ASSERT_TRUE(Area().Execucao().ParadaPeloUsuario());
    testsupport::Alerts().Expect(platform::mrNo);
    Rodar(true);
    EXPECT_FALSE(Area().Execucao().ParadaPeloUsuario());
    EXPECT_EQ(Linhas(), inteira);
    EXPECT_EQ(Otimos(), otimos);
  }
  Desk().ProcessaComando(TMatrizStr{{"ShowAbaCentral", "Output"}});
  Foto("pareto-resumed");
}

}  // namespace
