// The network itself: activation, capacity, scaling, the training loop and its reports, and the
// weights file.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/Random.h"
#include "framework/clFileVetorStr.h"
#include "framework/clRegional.h"
#include "plans/surface/clObjetoRedeNeural.h"
#include "tests/plans/support/DadosRede.h"
#include "tests/support/TestEnvironment.h"

using dadosrede::Par;

TEST(RedeNeural, ActivationIsLogisticCutToExactlyZeroAndOneFromTen) {
  const TObjetoRedeNeural rede(1, 0, 1, 1, 1);
  EXPECT_EQ(rede.FuncaoAtivacao(10, 0), 1.0);
  EXPECT_EQ(rede.FuncaoAtivacao(7, 3), 1.0);
  EXPECT_EQ(rede.FuncaoAtivacao(-10, 0), 0.0);
  EXPECT_EQ(rede.FuncaoAtivacao(0, 0), 0.5);
  EXPECT_DOUBLE_EQ(rede.FuncaoAtivacao(1, 0.5), 1 / (1 + std::exp(-1.5)));
}

TEST(RedeNeural, SizesBeyondTheCapacityAreRefused) {
  const struct {
    int entradas, saidas, ocultas, neuronios;
    bool aceita;
  } casos[] = {
      {2, 1, 18, 51, true},  {51, 51, 0, 0, true}, {2, 1, 19, 8, false}, {2, 1, 2, 52, false},
      {52, 1, 1, 8, false},  {2, 52, 1, 8, false}, {0, 1, 1, 8, false},  {2, 0, 1, 8, false},
      {2, 1, 1, 0, false},   {2, 1, -1, 8, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.entradas << " " << c.saidas << " " << c.ocultas << " " << c.neuronios);
    if (c.aceita) EXPECT_NO_THROW(TObjetoRedeNeural(c.entradas, 0, c.saidas, c.ocultas, c.neuronios));
    else EXPECT_THROW(TObjetoRedeNeural(c.entradas, 0, c.saidas, c.ocultas, c.neuronios), ERedeNeural);
  }
}

TEST(RedeNeural, TrainingRunsOneEpochPastTheLimitAndReportsEveryFiveHundred) {
  TObjetoRedeNeural rede(1, 0, 1, 1, 2);
  rede.AdicionarLimitesExtremos(TVetor{0}, TVetor{1});
  for (double x : {0.0, 0.5, 1.0}) rede.AdicionarPar(Par({x}, {x * x}));
  std::vector<double> progresso;
  int graficos = 0;
  rede.fOnPlotarBarraProgresso = [&](double v) { progresso.push_back(v); };
  rede.fOnPlotarAderencia = [&](const TMatriz& reais, const TMatriz& previstos) {
    ++graficos;
    ASSERT_EQ(reais.Length(), 3);
    ASSERT_EQ(previstos.Length(), 3);
    EXPECT_EQ(reais[1][0], 0.5);
    EXPECT_EQ(reais[1][1], 0.25);
    EXPECT_EQ(previstos[1][0], 0.5);  // the inputs stay, the output is the prediction
  };
  rede.ResetaConstantes = true;
  rede.CiclosLimite = 1000;
  rede.ErroLimite = 0;  // never reached
  rede.AdmensionalisaPares();
  rede.Treinamento();
  ASSERT_EQ(progresso.size(), 3u);
  EXPECT_DOUBLE_EQ(progresso[0], 0.5);
  EXPECT_DOUBLE_EQ(progresso[1], 1.0);
  EXPECT_EQ(progresso[2], 0.0);
  EXPECT_EQ(graficos, 3);
}

// The training ends once its epoch count passes the limit, for every limit the setting takes: the
// count of a training whose limit is the largest int reaches one past it and ends there, where an
// int count wrapped to the least int and trained for ever.
TEST(RedeNeural, TheEpochCountPassesEveryLimitAnIntHolds) {
  constexpr int kMaior = std::numeric_limits<int>::max();
  const struct {
    int limite;
    TObjetoRedeNeural::TCiclos ciclos;
    bool esgotados;
  } casos[] = {{1000, 1000, false}, {1000, 1001, true}, {1, 2, true}, {kMaior, kMaior, false}};
  for (const auto& c : casos) EXPECT_EQ(CiclosEsgotados(c.ciclos, c.limite), c.esgotados) << c.limite << " " << c.ciclos;
  // The count as the loop makes it: one epoch after the largest int.
  TObjetoRedeNeural::TCiclos e = kMaior;
  ++e;
  EXPECT_GT(e, 0);
  EXPECT_TRUE(CiclosEsgotados(e, kMaior));
}

// A stop is asked after every epoch that does not end the training, and a yes ends it there, told
// as unfinished, with the end's reports made as after any training; a training that its limit ends
// is not asked after its last epoch and is told as finished.
TEST(RedeNeural, AStopAskedBetweenEpochsEndsTheTraining) {
  const struct {
    const char* oque;
    int limite;
    int pararNa;  // the question answered yes, from 1; 0: none
    int perguntas;
    bool interrompido;
  } casos[] = {{"a stop at the seventh epoch of 20000", 20000, 7, 7, true},
               {"a stop at the epoch a progress is reported", 20000, 500, 500, true},
               {"no stop: the limit of 10 ends the eleventh epoch", 10, 0, 10, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.oque);
    TObjetoRedeNeural rede(1, 0, 1, 1, 2);
    rede.AdicionarLimitesExtremos(TVetor{0}, TVetor{1});
    for (double x : {0.0, 0.5, 1.0}) rede.AdicionarPar(Par({x}, {x * x}));
    int perguntas = 0;
    std::vector<double> progresso;
    rede.fOnChecaPararByUser = [&] { return ++perguntas == c.pararNa; };
    rede.fOnPlotarBarraProgresso = [&](double v) { progresso.push_back(v); };
    rede.ResetaConstantes = true;
    rede.CiclosLimite = c.limite;
    rede.ErroLimite = 0;  // never reached
    rede.AdmensionalisaPares();
    rede.Treinamento();
    EXPECT_EQ(perguntas, c.perguntas);
    EXPECT_EQ(rede.TreinamentoInterrompido(), c.interrompido);
    ASSERT_FALSE(progresso.empty());
    EXPECT_EQ(progresso.back(), 0.0);
  }
}

TEST(RedeNeural, TrainingWithoutPairsEndsAtOnce) {
  TObjetoRedeNeural rede(1, 0, 1, 1, 2);
  int eventos = 0;
  rede.fOnPlotarBarraProgresso = [&](double) { ++eventos; };
  rede.AdmensionalisaPares();
  rede.CiclosLimite = 100000;
  EXPECT_THROW(rede.Treinamento(), ERedeNeural);
  EXPECT_EQ(eventos, 0);
  // Nothing was learnt, so nothing is predicted.
  EXPECT_THROW(rede.AvaliarPonto(TVetor{0.5}), ERedeNeural);
}

TEST(RedeNeural, AFirstTrainingThatKeepsTheConstantsStillStartsFromInitialisedWeights) {
  // Training starts from random weights; a fixed sequence makes the run repeat. Over 2000 seeds
  // the two predictions lay at most 0.034 from the line, inside the 0.05 checked.
  FixarSemente(1);
  TObjetoRedeNeural rede(1, 0, 1, 1, 3);
  rede.AdicionarLimitesExtremos(TVetor{0}, TVetor{1});
  for (int i = 0; i <= 20; ++i) rede.AdicionarPar(Par({i / 20.0}, {i / 20.0}));
  rede.AdmensionalisaPares();
  rede.ResetaConstantes = false;
  rede.CiclosLimite = 2000;
  rede.ErroLimite = 0.0005;
  rede.Treinamento();
  rede.AvaliarPonto(TVetor{0.25});
  EXPECT_NEAR(rede.Resultado[0], 0.25, 0.05);
  rede.AvaliarPonto(TVetor{0.75});
  EXPECT_NEAR(rede.Resultado[0], 0.75, 0.05);
}

TEST(RedeNeural, RangesComeFromTheLimitsAndThePairsAndAConstantOutputGetsAWidthOfOneHundredth) {
  TObjetoRedeNeural rede(2, 0, 1, 1, 2);
  rede.AdicionarLimitesExtremos(TVetor{-2, 0}, TVetor{2, 0.5});
  rede.AdicionarPar(Par({1, 3}, {7}));
  rede.AdicionarPar(Par({-1, -4}, {7}));
  rede.AdmensionalisaPares();
  EXPECT_EQ(rede.MinimoFaixa(0), -2);
  EXPECT_EQ(rede.MaximoFaixa(0), 2);
  EXPECT_EQ(rede.MinimoFaixa(1), -4);
  EXPECT_EQ(rede.MaximoFaixa(1), 3);
  EXPECT_EQ(rede.MinimoFaixa(2), 7);
  EXPECT_EQ(rede.MaximoFaixa(2), 7.01);
  rede.ResetaConstantes = true;
  rede.CiclosLimite = 50;
  rede.Treinamento();
  // A point outside the ranges is still evaluated; the prediction stays in the output range.
  for (const TVetor& x : {TVetor{0, 0}, TVetor{10, -10}}) {
    rede.AvaliarPonto(x);
    EXPECT_GE(rede.Resultado[0], 7);
    EXPECT_LE(rede.Resultado[0], 7.01);
  }
}

// An output range wider than any double (its ends near the lowest and the largest) is still a
// range: the pairs are scaled into [0, 1], and predictions come back finite and inside it.
TEST(RedeNeural, AnOutputRangeWiderThanAnyDoubleIsLearntAndPredictedFinite) {
  const double maior = std::numeric_limits<double>::max();
  const struct {
    const char* oque;
    double baixo, alto;
  } casos[] = {{"from -1.5e308 to 1.5e308", -1.5e308, 1.5e308}, {"from the lowest double to the largest", -maior, maior}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.oque);
    TObjetoRedeNeural rede(1, 0, 1, 1, 4);
    rede.AdicionarLimitesExtremos(TVetor{0}, TVetor{1});
    // y goes in a line from the low end at x = 0 to the high end at x = 1.
    auto linha = [&](double x) { return c.baixo + x * c.alto - x * c.baixo; };
    for (double x : {0.0, 0.25, 0.5, 0.75, 1.0}) rede.AdicionarPar(Par({x}, {linha(x)}));
    bool graficoFinito = true;
    rede.fOnPlotarAderencia = [&](const TMatriz&, const TMatriz& previstos) {
      for (const TVetor& p : previstos) graficoFinito = graficoFinito && std::isfinite(p[1]);
    };
    rede.ResetaConstantes = true;
    rede.CiclosLimite = 2000;
    rede.AdmensionalisaPares();
    rede.Treinamento();
    EXPECT_TRUE(graficoFinito);
    for (double x : {0.0, 0.25, 0.5, 0.75, 1.0}) {
      rede.AvaliarPonto(TVetor{x});
      const double previsto = rede.Resultado[0];
      ASSERT_TRUE(std::isfinite(previsto)) << x;
      EXPECT_GE(previsto, c.baixo);
      EXPECT_LE(previsto, c.alto);
      // Within a tenth of the range (taken in halves, which are finite) of the line.
      EXPECT_LE(std::fabs(previsto / 2 - linha(x) / 2), 0.1 * (c.alto / 2 - c.baixo / 2)) << x;
    }
  }
}

TEST(RedeNeural, PairsAndPointsWithoutEnoughValuesAreRefused) {
  TObjetoRedeNeural rede(2, 0, 2, 1, 2);
  EXPECT_THROW(rede.AdicionarPar(Par({1}, {1, 2})), ERedeNeural);
  EXPECT_THROW(rede.AdicionarPar(Par({1, 2}, {1})), ERedeNeural);
  EXPECT_THROW(rede.AdicionarLimitesExtremos(TVetor{0}, TVetor{1, 1}), ERedeNeural);
  EXPECT_EQ(rede.NumeroPares(), 0);
  rede.AdicionarPar(Par({1, 2, 9}, {1, 2, 9}));  // extra values are ignored
  EXPECT_EQ(rede.NumeroPares(), 1);
}

TEST(RedeNeural, WeightsFileHasOneNumberALineAndReadsBackToTheSamePredictions) {
  const TObjetoRedeNeural& treinada = dadosrede::RedePequena();
  testsupport::ScratchFolder pasta;
  const std::string arquivo = pasta.Path() + "pesos.txt";
  treinada.GravarPesos(arquivo);
  const TVetorStr linhas = CarregarVetorStr(arquivo, false);
  ASSERT_EQ(linhas.Length(), 23);  // 4 + 6 + 9 + 4
  EXPECT_EQ(linhas[0], "2");
  EXPECT_EQ(linhas[1], "1");
  EXPECT_EQ(linhas[2], "1");
  EXPECT_EQ(linhas[3], "3");
  EXPECT_EQ(linhas[4], "-1");
  EXPECT_EQ(linhas[5], "1");
  // The first weight is the one from hidden neuron 1 to the output; the last threshold is that
  // of hidden neuron 3.
  EXPECT_EQ(TextoToFloat(linhas[10]), treinada.Peso(2, 1, 1));
  EXPECT_EQ(TextoToFloat(linhas[22]), treinada.Limiar(2, 3));

  TObjetoRedeNeural lida(5, 0, 5, 3, 5);
  lida.LerPesos(arquivo);
  EXPECT_EQ(lida.NumeroEntradas(), 2);
  EXPECT_EQ(lida.CamadasOcultas(), 1);
  TObjetoRedeNeural& original = dadosrede::RedePequena();
  for (const TVetor& x : {TVetor{0.3, -0.7}, TVetor{-1, 1}, TVetor{2, 0}}) {
    original.AvaliarPonto(x);
    lida.AvaliarPonto(x);
    EXPECT_EQ(lida.Resultado[0], original.Resultado[0]);
  }
  // Written again, the file is the same.
  lida.GravarPesos(pasta.Path() + "de_novo.txt");
  EXPECT_EQ(dadosrede::Textos(CarregarVetorStr(pasta.Path() + "de_novo.txt", false)), dadosrede::Textos(linhas));
}

TEST(RedeNeural, AWeightsFileThatDoesNotFitIsRefusedAndTheNetworkKept) {
  testsupport::ScratchFolder pasta;
  const TObjetoRedeNeural& original = dadosrede::RedePequena();
  original.GravarPesos(pasta.Path() + "pesos.txt");
  TVetorStr completo = CarregarVetorStr(pasta.Path() + "pesos.txt", false);
  const auto alterado = [&](int linha, const std::string& texto) {
    TVetorStr l = completo.Clone();
    l[linha] = texto;
    return l;
  };
  TVetorStr curto = completo.Clone();
  curto.SetLength(22);
  const struct {
    const char* caso;
    TVetorStr linhas;
  } casos[] = {
      {"more neurons than a layer holds", alterado(3, "60")},
      {"more hidden layers than the capacity", alterado(2, "19")},
      {"a count that is no integer", alterado(0, "2.5")},
      {"a line missing", curto},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    SalvarVetorStr(c.linhas, pasta.Path() + "ruim.txt", false);
    TObjetoRedeNeural rede(1, 0, 1, 1, 2);
    EXPECT_THROW(rede.LerPesos(pasta.Path() + "ruim.txt"), ERedeNeural);
    EXPECT_EQ(rede.NumeroEntradas(), 1);
    EXPECT_EQ(rede.NumeroSaidas(), 1);
  }
}
