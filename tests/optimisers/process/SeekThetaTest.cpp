// The modified complex optimiser run by the optimisation process against a test host.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/optimisers/support/EstudoOtimizador.h"
#include "tests/optimisers/support/ProcessoOtimizacao.h"

using hostteste::TAvaliador;

namespace {

// Settings an engineer would give Box's problem: complexes of 2n + 2 points, five complexes
// (written as the settings store keeps real values), patience for slow progress along the two
// active constraints.
TSetupItem SeekThetaBox() {
  return hostteste::ItemOtimizador("Otimizador\\SeekTheta.dll", {{"NPontosComplexoPadrao", "Não"},
                                                                 {"NPontosComplexo", "6"},
                                                                 {"NComplexosIniciais", "5.0"},
                                                                 {"CiclosConvergencia", "1000"}});
}

// A run of Box's problem through the optimisation process: the host, the process, and the
// optimum that the optimiser shows last.
struct TRodadaBox {
  // One seed for every run, so that a run repeats: over 1000 seeds the optimum found lay at most
  // 3.9e-4 from Box's 1.0, 3.7e-4 from x1 = 3 and 2.3e-4 from x2 = sqrt(3), inside the checks below.
  TRodadaBox() : host(problemas::Box()) { host.semente = 1; }
  void Preparar(const TSetupItem& otimizador) {
    processo.Preparar(host, TVetorDisciplina{hostteste::Disciplina(problemas::Box(), otimizador)});
  }
  void Executar(bool pResume) { processo.Executar(pResume); }
  TVetorSolucaoItem Otimo() const { return hostteste::UltimoGrafico(host, "SolucaoOtimaAtual"); }
  TAvaliador host;
  hostteste::TRunImprove processo;
};

void EsperarOtimoDeBox(const TVetorSolucaoItem& otimo) {
  ASSERT_EQ(otimo.Length(), 1);
  const TSolucaoItem& s = otimo[0];
  EXPECT_TRUE(s.Modelo().Viavel);
  EXPECT_NEAR(s.Modelo().G[0], 1.0, 1e-3);
  EXPECT_NEAR(s.X[0], 3.0, 1e-2);
  EXPECT_NEAR(s.X[1], std::sqrt(3.0), 1e-2);
}

// Runs until the first cycle of the long search (the first state naming a complex), then stops.
void ExecutarAtePrimeiroCiclo(TRodadaBox& rodada) {
  rodada.Preparar(SeekThetaBox());
  rodada.processo.Processo().fOnAtualizarOptStatus = [&host = rodada.host](const TOptStatus& s) {
    CopiarOptStatus(host.ultimoStatus, s);
    if (s.DadosGerais[1] != "-1") host.pararQuando = [](const TAvaliador&) { return true; };
  };
  rodada.Executar(false);
}

}  // namespace

TEST(SeekTheta, ReachesTheOptimumOfBoxsProblem) {
  TRodadaBox rodada;
  rodada.Preparar(SeekThetaBox());
  rodada.Executar(false);
  EsperarOtimoDeBox(rodada.Otimo());
  EXPECT_EQ(rodada.host.log.front(), "");
  EXPECT_EQ(rodada.host.log[1], "Algoritmo MBA iniciado com 5 complexos com 6 pontos");
  EXPECT_TRUE(rodada.host.Registrou("Iniciando a otimização do complexo mais promissor"));
  // Only the long search says why it stopped.
  EXPECT_EQ(rodada.host.ContarLinhas("Critério de parada: "), 1);
  EXPECT_EQ(rodada.host.log.back().rfind("Algoritmo MBA encerrado após ", 0), 0u);
  // The start pool in one batch, then one design per request.
  EXPECT_EQ(rodada.host.lotes.front().Length(), 30);
  EXPECT_TRUE(std::all_of(rodada.host.lotes.begin() + 1, rodada.host.lotes.end(), [](const TVetorSolucaoItem& lote) {
    return lote.Length() == 1 && lote[0].Tag == "seekTheta";
  }));
  ASSERT_FALSE(rodada.host.iteracoes.empty());
  EXPECT_EQ(hostteste::Textos(rodada.host.iteracoes.back().PontosLabel),
            (std::vector<std::string>{"Centróide", "Ponto 1", "Ponto 2", "Ponto 3", "Ponto 4", "Ponto 5", "Ponto 6"}));
}

TEST(SeekTheta, ResumesTheLongSearchFromTheSavedState) {
  TRodadaBox rodada;
  ExecutarAtePrimeiroCiclo(rodada);
  ASSERT_EQ(rodada.host.ultimoStatus.DadosGerais.Length(), 4);
  EXPECT_GE(TextoToInt(rodada.host.ultimoStatus.DadosGerais[1]), 0);
  EXPECT_EQ(rodada.host.ultimoStatus.PontosGerais.Length(), 6);
  EXPECT_EQ(rodada.host.ultimoStatus.PontosEspeciais.Length(), 1);
  EXPECT_EQ(rodada.host.ContarLinhas("Critério de parada: "), 0);  // a stop from outside gives no reason

  TRodadaBox retomada;
  retomada.Preparar(SeekThetaBox());
  retomada.host.ultimoStatus = rodada.host.ultimoStatus;
  retomada.Executar(true);
  EXPECT_TRUE(retomada.host.Registrou("Algoritmo MBA reiniciado"));
  EXPECT_FALSE(retomada.host.Registrou("Busca inicial ao longo de 5 complexos iniciada"));
  // No new start pool.
  EXPECT_TRUE(std::all_of(retomada.host.lotes.begin(), retomada.host.lotes.end(),
                          [](const TVetorSolucaoItem& lote) { return lote.Length() == 1; }));
  EXPECT_GE(TextoToInt(retomada.host.ultimoStatus.DadosGerais[0]), TextoToInt(rodada.host.ultimoStatus.DadosGerais[0]));
  EsperarOtimoDeBox(retomada.Otimo());
}

namespace {

// The cycle counts of the states a run saves, in order; with pParada, the run stops once it saved
// the state of that cycle.
std::vector<int> CiclosSalvos(TRodadaBox& rodada, bool pResume, int pParada = 0) {
  std::vector<int> ciclos;
  rodada.processo.Processo().fOnAtualizarOptStatus = [&](const TOptStatus& s) {
    CopiarOptStatus(rodada.host.ultimoStatus, s);
    ciclos.push_back(TextoToInt(s.DadosGerais[0]));
    if (ciclos.back() == pParada) rodada.host.pararQuando = [](const TAvaliador&) { return true; };
  };
  rodada.Executar(pResume);
  return ciclos;
}

}  // namespace

// A run stopped during the initial search starts that search again when resumed, drawing the same
// pool: its cycles are counted once, and the states the stopped run saved are not saved again, so
// the resumed run saves the states of the unbroken run after the one it resumed from.
TEST(SeekTheta, AResumedInitialSearchCountsTheCyclesOfAnUnbrokenRun) {
  TRodadaBox inteira;
  inteira.Preparar(SeekThetaBox());
  const std::vector<int> todos = CiclosSalvos(inteira, false);
  ASSERT_GT(todos.size(), 300u);
  for (int parada : {1, 17, 250}) {
    SCOPED_TRACE(parada);
    TRodadaBox rodada;
    rodada.Preparar(SeekThetaBox());
    ASSERT_EQ(CiclosSalvos(rodada, false, parada).back(), parada);
    ASSERT_EQ(rodada.host.ultimoStatus.DadosGerais[1], "-1");  // still in the initial search

    TRodadaBox retomada;
    retomada.Preparar(SeekThetaBox());
    retomada.host.ultimoStatus = rodada.host.ultimoStatus;
    EXPECT_EQ(CiclosSalvos(retomada, true), std::vector<int>(todos.begin() + parada, todos.end()));
    EXPECT_EQ(retomada.host.log.back(), inteira.host.log.back());  // "... encerrado após N iterações"
    EsperarOtimoDeBox(retomada.Otimo());
  }
}

// A run stopped during its long search goes on, resumed, with the cycles of the unbroken run:
// its run of cycles keeps its count and convergence counter, and a state saved after the last
// cycle (whose stop test ends the run) ends the resumed run without another cycle.
TEST(SeekTheta, AResumedLongSearchGoesOnWithTheCyclesOfAnUnbrokenRun) {
  // A lower convergence count, so that the long search lasts several cycles and ends on it.
  auto configuracao = [] {
    return hostteste::ItemOtimizador("Otimizador\\SeekTheta.dll", {{"NPontosComplexoPadrao", "Não"},
                                                                   {"NPontosComplexo", "6"},
                                                                   {"NComplexosIniciais", "5.0"},
                                                                   {"CiclosConvergencia", "4"}});
  };
  TRodadaBox inteira;
  inteira.Preparar(configuracao());
  std::vector<TOptStatus> estados;
  inteira.processo.Processo().fOnAtualizarOptStatus = [&](const TOptStatus& s) {
    estados.push_back(TOptStatus());
    CopiarOptStatus(estados.back(), s);
  };
  inteira.Executar(false);
  std::vector<int> todos;
  std::size_t primeiroLongo = 0;
  for (std::size_t i = 0; i < estados.size(); ++i) {
    todos.push_back(TextoToInt(estados[i].DadosGerais[0]));
    if (!primeiroLongo && estados[i].DadosGerais[1] != "-1") primeiroLongo = i;
  }
  ASSERT_GT(primeiroLongo, 0u);
  ASSERT_GT(estados.size() - primeiroLongo, 2u) << "the long search lasts one cycle";
  for (std::size_t parada : {primeiroLongo, primeiroLongo + 1, estados.size() - 1}) {
    SCOPED_TRACE(parada);
    TRodadaBox retomada;
    retomada.Preparar(configuracao());
    CopiarOptStatus(retomada.host.ultimoStatus, estados[parada]);
    EXPECT_EQ(CiclosSalvos(retomada, true), std::vector<int>(todos.begin() + parada + 1, todos.end()));
    EXPECT_EQ(retomada.host.log.back(), inteira.host.log.back());
    EXPECT_EQ(retomada.host.ContarLinhas("Critério de parada: "), 1);
  }
}

TEST(SeekTheta, ASavedStateWithNumbersOutOfRangeStartsTheSearchAgain) {
  TRodadaBox rodada;
  ExecutarAtePrimeiroCiclo(rodada);
  // The cycle count and the complex, as a damaged or forged status file may hold them.
  const std::pair<const char*, const char*> casos[] = {{"2147483647", "0"}, {"-3", "0"}, {"nan", "0"},
                                                       {"1e300", "0"},      {"12", "5"}, {"12", "0.5"}};
  for (const auto& [total, complexo] : casos) {
    TRodadaBox retomada;
    retomada.Preparar(SeekThetaBox());
    CopiarOptStatus(retomada.host.ultimoStatus, rodada.host.ultimoStatus);
    retomada.host.ultimoStatus.DadosGerais = TVetorStr{total, complexo};
    retomada.Executar(true);
    EXPECT_TRUE(retomada.host.Registrou("Estado salvo incompleto: a busca inicial recomeça"))
        << total << " " << complexo;
    int ciclos = TextoToInt(retomada.host.ultimoStatus.DadosGerais[0]);
    EXPECT_GT(ciclos, 0);
    EXPECT_LT(ciclos, 1000000);
  }
}

TEST(SeekTheta, DegenerateSettingsEndTheRunWithAMessage) {
  struct Caso {
    std::pair<const char*, const char*> ajuste;
    const char* mensagem;
    int lotes;  // evaluation requests made
  };
  const Caso casos[] = {
      {{"NComplexosIniciais", "0"},
       "Algoritmo MBA precisa de pelo menos um complexo inicial (NComplexosIniciais = 0)",
       0},
      {{"NPontosComplexo", "1.0"}, "Algoritmo MBA precisa de pelo menos dois pontos por complexo (1 em uso)", 0},
      // A start pool beyond the Integer range, whatever the setting that makes it so.
      {{"NComplexosIniciais", "2147483647"},
       "Algoritmo MBA aceita no máximo 2147483647 pontos iniciais (2147483647 complexos de 3 pontos)",
       0},
      {{"NPontosComplexo", "1073741824"},
       "Algoritmo MBA aceita no máximo 2147483647 pontos iniciais (3 complexos de 1073741824 pontos)",
       0},
      // Without attempts to complete the plan the start pool stays empty.
      {{"MaxNTryingNewSinglePoints", "0"},
       "Algoritmo MBA encerrado: a busca inicial recebeu 0 pontos iniciais dos 9 necessários",
       1},
  };
  for (const Caso& c : casos) {
    TRodadaBox rodada;
    rodada.Preparar(hostteste::ItemOtimizador("Otimizador\\SeekTheta.dll",
                                              {{"NPontosComplexoPadrao", "Não"}, {"NPontosComplexo", "3"}, c.ajuste}));
    rodada.Executar(false);
    EXPECT_TRUE(rodada.host.Registrou(c.mensagem)) << c.mensagem;
    EXPECT_EQ(static_cast<int>(rodada.host.lotes.size()), c.lotes) << c.mensagem;
    EXPECT_EQ(rodada.Otimo().Length(), 0);
  }
}

TEST(SeekTheta, ModelCheck) {
  auto plugin = hostcore::CriarPlugin("Otimizador\\SeekTheta.dll", hostcore::TRespostasHost());
  TSetupGlobal estudo;
  problemas::Variavel(estudo, 0, 1, 0.5);  // 3 designs, fewer than 3 complexes of 2 points
  estudo::Item(estudo, "Objetivo", "Saida", {{"Sinal", "Minimizar"}});
  estudo::Item(estudo, "Objetivo", "Saida", {{"Sinal", "Minimizar"}});
  estudo.AdicionarItem(plugin->Setup().GetItem(0));
  TVetorStr mensagens = plugin->Objeto().VerificarViabilidade(3, estudo);
  EXPECT_EQ(hostteste::Textos(mensagens),
            (std::vector<std::string>{"Algoritmo MBA não permitido para problemas multiobjetivo",
                                      "O número de pontos iniciais definidos para o algoritmo MBA é maior do que o "
                                      "número de combinações existentes no espaço de variáveis"}));
  // The study check refuses a start pool beyond the Integer range as the run would.
  estudo.Item[3].SetPropriedadeValor("NComplexosIniciais", TVetorStr{"2147483647"});
  mensagens = plugin->Objeto().VerificarViabilidade(3, estudo);
  EXPECT_NE(std::find(mensagens.begin(), mensagens.end(),
                      "Algoritmo MBA aceita no máximo 2147483647 pontos iniciais (2147483647 complexos de 2 pontos)"),
            mensagens.end());
  TCuboStr regras = plugin->Objeto().GetRegrasEdicaoEspecial();
  ASSERT_EQ(regras.Length(), 5);
  EXPECT_EQ(regras[0][1][0], "NPontosComplexo");
}
