#pragma once
// A plan alone in the workbench, one test per plan (the plans are the instances of the test): a
// new project drawn with the verbs a command script uses (the plan linked to the analysis
// procedure, the procedure to the discipline, two variables feeding a formula whose attribute is
// the objective) passes the model check, and F5 evaluates the plan's designs: the history holds
// them, the run log names the plan that made them, and a chart of the plan's graphic output ("DOE")
// shows them. Each plan's results are saved as build/screens/Orvalis-<plan>-results.png.
//
// Included by one test file of a program, which instantiates the suite WorkbenchPlano.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "examples/Desenho.h"
#include "tests/host/WorkbenchTeste.h"
#include "tests/maininterface/MainDesk/plugin/HistoricoTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/TestEnvironment.h"

namespace workbenchplano {

using TPropriedades = std::vector<std::pair<std::string, std::string>>;
using TPares = std::set<std::pair<double, double>>;

struct TCaso {
  std::string plano;
  // The plan's settings; a plan that reads a file writes it into the scratch folder given.
  std::function<TPropriedades(const std::string& pPasta)> propriedades;
  int pontos;       // the designs the plan makes
  TPares esperados;  // the designs (x, y), when the plan names them
};

inline std::string Nome(const testing::TestParamInfo<TCaso>& pInfo) { return pInfo.param.plano; }
inline void PrintTo(const TCaso& pCaso, std::ostream* pSaida) { *pSaida << pCaso.plano; }

// Node 2 is the plan; x and y in [0, 1] feed the formula f = (x - 0.3)^2 + (y - 0.7)^2, minimised.
inline TDesenho EstudoDoPlano(const std::string& pPlano, const TPropriedades& pPropriedades) {
  return {
      {
          {"Disciplina", 620, 60, {}},
          {"Analises", 480, 60, {}},
          {pPlano, 340, 60, pPropriedades},
          {"VariavelComum", 60, 200, {{"Descricao", "x"}, {"Minimo", "0"}, {"Maximo", "1"}, {"Resolucao", "0.01"}}},
          {"VariavelComum", 60, 320, {{"Descricao", "y"}, {"Minimo", "0"}, {"Maximo", "1"}, {"Resolucao", "0.01"}}},
          {"EvalAlgebra", 220, 260, {{"Input", "(x - 0.3)^2 + (y - 0.7)^2"}, {"Resultado", "f"}}},
          {"AtributoPassagem", 380, 260, {{"Descricao", "f"}}},
          {"Objetivo", 540, 260, {{"Descricao", "f"}, {"Sinal", "Minimizar"}}},
      },
      {{2, 1}, {1, 0}, {3, 5}, {4, 5}, {5, 6}, {6, 7}},
      {{"X1", "x"}, {"X2", "y"}, {"Y1", "f"}},
  };
}

// A design (x, y) to the millionth, as the project's text keeps a chart's numbers.
inline std::pair<double, double> Par(double x, double y) {
  return {std::nearbyint(x * 1e6) / 1e6, std::nearbyint(y * 1e6) / 1e6};
}

inline TPares Pares(const std::vector<TSolucaoItem>& pProjetos) {
  TPares p;
  for (const TSolucaoItem& s : pProjetos) p.insert(Par(s.X[0], s.X[1]));
  return p;
}

class WorkbenchPlano : public workbenchteste::WorkbenchTeste, public testing::WithParamInterface<TCaso> {
 protected:
  // A new project with the plan's study and a chart of x against y of the plan's graphic output
  // ("DOE"); the drawing throws with the model check's first finding.
  void Desenhar(const TDesenho& pDesenho) {
    Desk().ProcessaComando(TMatrizStr{{"EditarModelo"}});
    Desk().ProcessaComando(TMatrizStr{{"NovoProjeto"}});
    Desk().ProcessaComando(TMatrizStr{{"DesativarChecagemErro"}});
    ::Desenhar(pDesenho, [this](const TMatrizStr& c) { return Desk().ProcessaComando(c); },
               [this] { return Desk().GetDadosControles(); });
    AdicionarGraficoDePontos("DOE", "Projetos do plano",
                             {GerarEixo("Eixo1", "x", "VariavelComum 1", 0, 1, false, true, true),
                              GerarEixo("Eixo2", "y", "VariavelComum 2", 0, 1, false, true, true)});
    Desk().ProcessaComando(TMatrizStr{{"FinalizarModelo"}});
  }
  // Whether a line of the project text (the run log's messages among them) holds pTexto.
  bool NoProjeto(const std::string& pTexto) {
    const TVetorStr texto = Desk().ExportarProjeto();
    return std::any_of(texto.begin(), texto.end(), [&](const std::string& l) { return l.find(pTexto) != std::string::npos; });
  }

  testsupport::ScratchFolder dir;
};

TEST_P(WorkbenchPlano, RunsAloneWithF5AndFillsTheResults) {
  const TCaso& caso = GetParam();
  ASSERT_NO_THROW(Desenhar(EstudoDoPlano(caso.plano, caso.propriedades(dir.Path()))));
  Foto((caso.plano + "-flowchart").c_str());
  // The new project was never saved: the question to save it first is answered "Continuar sem
  // salvar", and nothing else is shown.
  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect(platform::mrNo);
  Rodar(false);
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "É altamente recomendável salvar o projeto antes de executar o processo.");
  EXPECT_FALSE(Area().Execucao().ParadaPeloUsuario());

  // The history holds every design of the plan, once, with its objective.
  ASSERT_EQ(static_cast<int>(Projetos().size()), caso.pontos);
  EXPECT_EQ(Desk().GetTotalItensHistorico(hostdesk::kAbaDisciplina), caso.pontos);
  EXPECT_EQ(static_cast<int>(Pares(Projetos()).size()), caso.pontos);
  if (!caso.esperados.empty()) {
    EXPECT_EQ(Pares(Projetos()), caso.esperados);
  }
  for (const TSolucaoItem& s : Projetos()) {
    EXPECT_TRUE(s.X[0] >= 0 && s.X[0] <= 1 && s.X[1] >= 0 && s.X[1] <= 1) << s.X[0] << ", " << s.X[1];
    EXPECT_NEAR(s.Modelo().G[0], (s.X[0] - 0.3) * (s.X[0] - 0.3) + (s.X[1] - 0.7) * (s.X[1] - 0.7), 1e-9);
  }
  const historicoteste::TMelhor melhor = historicoteste::MelhorViavel(
      Desk().ProcessaComando(TMatrizStr{{"GetResultados", hostdesk::kAbaDisciplina}}), {"x", "y"}, "f");
  EXPECT_TRUE(melhor.existe);

  // The run log says which plan made how many designs, and that they were evaluated.
  const std::string tag = " (" + caso.plano + ")";
  EXPECT_TRUE(NoProjeto("Geração de DOE iniciada" + tag));
  EXPECT_TRUE(NoProjeto("DOE finalizou a geração de " + std::to_string(caso.pontos) + " pontos" + tag));
  EXPECT_TRUE(NoProjeto("Avaliação do plano concluída: " + std::to_string(caso.pontos) + " projetos avaliados" + tag));

  // The chart of the plan's graphic output holds the designs, and shows them.
  const TCubo serie = workbenchteste::PontosDaSerie(Desk().ExportarProjeto(), "G0");
  ASSERT_EQ(serie.Length(), 1);
  TPares noGrafico;
  for (const TVetor& linha : serie[0]) {
    ASSERT_GT(linha.Length(), 2);
    noGrafico.insert(Par(linha[1], linha[2]));
  }
  EXPECT_EQ(noGrafico, Pares(Projetos()));
  EXPECT_GT(MarcasNosGraficos(), 0);  // the designs inside the plot (not on its frame) are drawn
  Foto((caso.plano + "-results").c_str());
  platform::SimulateClick(Janela(), 277, 44);  // the results' "Historico" tab
  Foto((caso.plano + "-history").c_str());
}

}  // namespace workbenchplano
