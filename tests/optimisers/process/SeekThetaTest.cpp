// The modified complex optimiser run by the optimisation process against a test host.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/optimisers/process/HostProcesso.h"

using hostteste::THostProcesso;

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

// A host running Box's problem, keeping the optimum that the optimiser shows last.
struct THostBox : THostProcesso {
  THostBox() : THostProcesso(problemas::Box()) {}
  void Preparar(const TSetupItem& otimizador) {
    THostProcesso::Preparar(TVetorDisciplina{hostteste::Disciplina(problemas::Box(), otimizador)});
    Processo().fOnPlotarGrafico = [this](const std::string& id, const TVetorSolucaoItem& s) {
      if (id == "SolucaoOtimaAtual") CopiarVetorSolucaoItem(Otimo, s);
    };
  }
  TVetorSolucaoItem Otimo;
};

void EsperarOtimoDeBox(const TVetorSolucaoItem& otimo) {
  ASSERT_EQ(otimo.Length(), 1);
  const TSolucaoItem& s = otimo[0];
  EXPECT_TRUE(s.Modelo().Viavel);
  EXPECT_NEAR(s.Modelo().G[0], 1.0, 1e-3);
  EXPECT_NEAR(s.X[0], 3.0, 1e-2);
  EXPECT_NEAR(s.X[1], std::sqrt(3.0), 1e-2);
}

}  // namespace

TEST(SeekTheta, ReachesTheOptimumOfBoxsProblem) {
  THostBox host;
  host.Preparar(SeekThetaBox());
  host.Executar(false);
  EsperarOtimoDeBox(host.Otimo);
  EXPECT_EQ(host.Log.front(), "");
  EXPECT_EQ(host.Log[1], "Algoritmo MBA iniciado com 5 complexos com 6 pontos");
  EXPECT_TRUE(host.Registrou("Iniciando a otimização do complexo mais promissor"));
  // Only the long search says why it stopped.
  EXPECT_EQ(host.ContarLinhas("Critério de parada: "), 1);
  EXPECT_EQ(host.Log.back().rfind("Algoritmo MBA encerrado após ", 0), 0u);
  // The start pool in one batch, then one design per request.
  EXPECT_EQ(host.TamanhoLotes.front(), 30);
  EXPECT_TRUE(std::all_of(host.TamanhoLotes.begin() + 1, host.TamanhoLotes.end(), [](int n) { return n == 1; }));
}

TEST(SeekTheta, ResumesTheLongSearchFromTheSavedState) {
  THostBox host;
  host.Preparar(SeekThetaBox());
  // Interrupt the run after the first cycle of the long search (the first state naming a complex).
  host.Processo().fOnAtualizarOptStatus = [&](const TOptStatus& s) {
    CopiarOptStatus(host.UltimoStatus, s);
    if (s.DadosGerais[1] != "-1") host.PararApos = 0;
  };
  host.Executar(false);
  ASSERT_EQ(host.UltimoStatus.DadosGerais.Length(), 2);
  EXPECT_GE(TextoToInt(host.UltimoStatus.DadosGerais[1]), 0);
  EXPECT_EQ(host.UltimoStatus.PontosGerais.Length(), 6);
  EXPECT_EQ(host.UltimoStatus.PontosEspeciais.Length(), 1);
  EXPECT_EQ(host.ContarLinhas("Critério de parada: "), 0);  // a stop from outside gives no reason

  THostBox retomada;
  retomada.Preparar(SeekThetaBox());
  retomada.UltimoStatus = host.UltimoStatus;
  retomada.Executar(true);
  EXPECT_TRUE(retomada.Registrou("Algoritmo MBA reiniciado"));
  EXPECT_FALSE(retomada.Registrou("Busca inicial ao longo de 5 complexos iniciada"));
  EXPECT_EQ(retomada.TamanhoLotes.front(), 1);  // no new start pool
  EXPECT_GT(TextoToInt(retomada.UltimoStatus.DadosGerais[0]), TextoToInt(host.UltimoStatus.DadosGerais[0]));
  EsperarOtimoDeBox(retomada.Otimo);
}
