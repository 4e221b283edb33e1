// The response-surface plug-in loaded from the program folder and driven as the host drives it:
// limits, pairs, training, then predictions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "framework/Random.h"
#include "framework/clRegional.h"
#include "host/hostcore/PluginHost.h"
#include "plans/surface/clDllSurface.h"
#include "platform/automation/AutomationServer.h"
#include "tests/plans/support/DadosRede.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/RecordingAutomationServer.h"

namespace {

class Superficie : public testing::Test {
 protected:
  // Training starts from random weights, and a few starts of a small network settle in a poor
  // fit: a fixed sequence keeps the thresholds below meaningful and the tests repeatable.
  void SetUp() override {
    FixarSemente(20261213);
    plugin_ = hostcore::CriarPlugin("Surface\\LayeredFit.dll", {});
    CopiarSetupItem(registrado_, plugin_->Setup().Item[0]);
  }

  TDllSurface& S() const { return dynamic_cast<TDllSurface&>(plugin_->Objeto()); }
  // The tool's item as the host keeps it, with some settings changed.
  TSetupItem Configurado(const std::vector<std::pair<std::string, std::string>>& valores) const {
    TSetupItem item;
    CopiarSetupItem(item, registrado_);
    for (const auto& [id, valor] : valores) item.SetPropriedadeValor(id, TVetorStr{valor});
    return item;
  }
  void Treinar(const std::vector<TSolucaoItem>& pares, bool resetar = true) {
    S().AdicionarLimitesExtremos(TVetor{-1, -1}, TVetor{1, 1});
    S().LimparPontos();
    for (const TSolucaoItem& par : pares) S().AdicionarPar(par);
    S().Treinar(50, 0.5, resetar);
  }
  double Prever(const std::vector<double>& x, int saida = 1) {
    S().AdicionarPonto(dadosrede::Par(x, {}));
    S().Analisar();
    return S().GetResultado(saida);
  }
  // The fit of the surface at these designs.
  double R2(const std::vector<TSolucaoItem>& pontos) {
    std::vector<double> observados, previstos;
    for (const TSolucaoItem& p : pontos) {
      observados.push_back(p.Modelo().G[0]);
      previstos.push_back(Prever({p.X[0], p.X[1]}));
    }
    return dadosrede::R2(observados, previstos);
  }

  std::unique_ptr<hostcore::TPlugin> plugin_;
  TSetupItem registrado_;  // the tool's item as Padrao registered it
};

}  // namespace

TEST_F(Superficie, RegistersTheToolWithItsSettingsAndRules) {
  const TSetupItem& item = plugin_->Setup().Item[0];
  EXPECT_EQ(item.GetPropriedadeValorItem("FolderDLL", 0), "Surface");
  EXPECT_EQ(item.GetPropriedadeValorItem("NomeDLL", 0), "LayeredFit.dll");
  EXPECT_EQ(item.GetPropriedadeValorItem("Grupo", 0), "Acelerador");
  const struct {
    const char* id;
    const char* padrao;
    TInfoTipo tipo;
  } proprias[] = {{"ProbabilidadeUso", "1", itInteiro},        {"NumeroEntradas", "1", itInteiro},
                  {"NumeroSaidas", "1", itInteiro},            {"NumeroCamadas", "2", itInteiro},
                  {"NumeroNeuroniosPorCamada", "8", itInteiro}, {"LimiteCiclosTreinamento", "10000", itInteiro},
                  {"LimiteErroMaximo", "0.001", itReal},        {"ExportExcel", "", itTexto},
                  {"ResetarConstantes", "Sim", itEscolha},      {"AderenciaSuperficie", "AderenciaSuperficie", itSaidaGrafica}};
  ASSERT_EQ(item.Propriedade.Length(), 8 + 10);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(proprias[i].id);
    EXPECT_EQ(item.Propriedade[8 + i].ID, proprias[i].id);
    EXPECT_EQ(item.Propriedade[8 + i].Valor[0], proprias[i].padrao);
    EXPECT_EQ(item.Propriedade[8 + i].Tipo, proprias[i].tipo);
  }
  EXPECT_EQ(dadosrede::Textos(item.Propriedade[16].Opcoes), (std::vector<std::string>{"Sim", "Não"}));
  ASSERT_EQ(item.Regra.Length(), 5);
  EXPECT_EQ(dadosrede::Textos(item.Regra[0].Parametros), (std::vector<std::string>{"AdicionarFerramenta", "Rede Neural", "Edição do Acelerador", "25", "25"}));
  EXPECT_EQ(dadosrede::Textos(item.Regra[2].Parametros), (std::vector<std::string>{"ConfigurarTipoNos", "ntInativo", "ntInativo", "ntInativo", "ntSaida"}));
  EXPECT_EQ(dadosrede::Textos(item.Regra[4].Parametros), (std::vector<std::string>{"ConfigurarNo", "poInferior", "neUnica"}));
}

TEST_F(Superficie, LearnsTheSurfaceFromAThousandPairsAndPredictsNewPoints) {
  int progresso = 0, graficos = 0;
  S().fOnPlotarBarraProgresso = [&](double) { ++progresso; };
  S().fOnPlotarAderencia = [&](const TMatriz&, const TMatriz&) { ++graficos; };
  S().Iniciar(Configurado({{"NumeroEntradas", "2"}, {"LimiteCiclosTreinamento", "3000"}}));
  const std::vector<TSolucaoItem> pares = dadosrede::ParesSuperficie(1000);
  Treinar(pares);
  const double ajuste = R2(pares), novos = R2(dadosrede::ParesSuperficie(200, 5000));
  std::printf("R^2 on the 1000 training pairs: %.4f; on 200 new points: %.4f\n", ajuste, novos);
  EXPECT_GT(ajuste, 0.95);
  EXPECT_GT(novos, 0.95);
  // The handlers assigned before Iniciar reach the network: the last report and chart at least.
  EXPECT_GE(progresso, 1);
  EXPECT_GE(graficos, 1);
}

TEST_F(Superficie, TrainingFollowsTheToolsSettingsAndContinuesFromTheLastWeights) {
  std::vector<double> progresso;
  S().fOnPlotarBarraProgresso = [&](double v) { progresso.push_back(v); };
  S().Iniciar(Configurado({{"NumeroEntradas", "2"}, {"LimiteCiclosTreinamento", "1000"}}));
  const std::vector<TSolucaoItem> pares = dadosrede::ParesSuperficie(300);
  // The settings rule, not the arguments (50 epochs): 1000 epochs report at 500, 1000, then 0.
  Treinar(pares);
  ASSERT_EQ(progresso.size(), 3u);
  EXPECT_EQ(progresso.back(), 0.0);
  const double aprendido = R2(pares);
  EXPECT_GT(aprendido, 0.5);
  // One more epoch without resetting goes on from what was learnt.
  S().Setup.Item[0].SetPropriedadeValor("LimiteCiclosTreinamento", TVetorStr{"0"});
  Treinar(pares, false);
  EXPECT_NEAR(R2(pares), aprendido, 0.05);
  // A new network's first training starts from initialised weights: one epoch learns little.
  S().Iniciar(Configurado({{"NumeroEntradas", "2"}, {"LimiteCiclosTreinamento", "0"}}));
  Treinar(pares, false);
  EXPECT_LT(R2(pares), aprendido - 0.2);
}

// The host's stop question, assigned before Iniciar, reaches the network, which asks it between
// epochs: a yes ends the training at once, and a training so ended is not exported to the
// workbook, which keeps the last complete training. One the limit ends is exported.
TEST_F(Superficie, AStopEndsTheTrainingAndLeavesTheWorkbookAsItWas) {
  const struct {
    const char* oque;
    const char* limite;
    int pararNa;  // the question answered yes, from 1; 0: none
    bool exportada;
  } casos[] = {{"stopped at the third epoch of 20000", "20000", 3, false}, {"ended by its limit of 10", "10", 0, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.oque);
    auto servidor = std::make_shared<testsupport::RecordingAutomationServer>();
    automation::ScopedAutomationServer usar("Excel.Application", servidor);
    int perguntas = 0;
    S().fOnChecaPararByUser = [&] { return ++perguntas == c.pararNa; };
    S().Iniciar(Configurado({{"NumeroEntradas", "2"}, {"LimiteCiclosTreinamento", c.limite}, {"LimiteErroMaximo", "0"},
                             {"ExportExcel", "/tmp/superficie.xlsx"}}));
    Treinar(dadosrede::ParesSuperficie(20));
    EXPECT_EQ(perguntas, c.pararNa ? c.pararNa : 10);
    EXPECT_EQ(!servidor->Calls().empty(), c.exportada);
  }
}

TEST_F(Superficie, PredictsEveryOutputAndRefusesOutputsItDoesNotHave) {
  S().Iniciar(Configurado({{"NumeroEntradas", "2"}, {"NumeroSaidas", "3"}, {"LimiteCiclosTreinamento", "1500"}}));
  std::vector<TSolucaoItem> pares;
  for (const TSolucaoItem& p : dadosrede::ParesSuperficie(200)) {
    const double x = p.X[0], y = p.X[1];
    pares.push_back(dadosrede::Par({x, y}, {x, 10 + y, -5}));
  }
  Treinar(pares);
  S().AdicionarPonto(dadosrede::Par({0.5, -0.5}, {}));
  S().Analisar();
  EXPECT_NEAR(S().GetResultado(1), 0.5, 0.1);
  EXPECT_NEAR(S().GetResultado(2), 9.5, 0.1);
  EXPECT_NEAR(S().GetResultado(3), -5, 0.01);
  for (int fora : {0, 4, -1}) EXPECT_TRUE(std::isnan(S().GetResultado(fora))) << fora;
}

TEST_F(Superficie, RefusalsOfTheNetworkAreShownAndNothingIsStarted) {
  auto servidor = std::make_shared<testsupport::RecordingAutomationServer>();
  automation::ScopedAutomationServer usar("Excel.Application", servidor);
  testsupport::Alerts().Clear();
  // Sizes beyond the capacity: no network, and every operation is then a no-op.
  testsupport::Alerts().Expect();
  S().Iniciar(Configurado({{"NumeroNeuroniosPorCamada", "60"}}));
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_NE(testsupport::Alerts().Shown()[0].text.find("não é suportada"), std::string::npos);
  S().Treinar(0, 0, true);
  EXPECT_TRUE(std::isnan(S().GetResultado(1)));
  // Training without pairs ends at once with a message, and the export is not made.
  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect();
  S().Iniciar(Configurado({{"ExportExcel", "/tmp/nunca.xlsx"}}));
  S().Treinar(0, 0, true);
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "Não há pares para treinar a rede neural");
  // With "ExportExcel" empty no spreadsheet application is started.
  S().Iniciar(Configurado({{"NumeroEntradas", "2"}, {"LimiteCiclosTreinamento", "10"}}));
  Treinar(dadosrede::ParesSuperficie(20));
  EXPECT_TRUE(servidor->Calls().empty());
}
