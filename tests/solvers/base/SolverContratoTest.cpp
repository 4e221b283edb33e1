// The solver contract's shared behaviour, on a small solver of the test's own: the reading of
// the input and output lines, the values that input symbols name, and how Executar (and the
// host's entry for one design) prepares the batch and ends a failed analysis.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/RttiRegistro.h"
#include "solvers/base/intSolver.h"
#include "tests/solvers/support/EventosSolver.h"

namespace {

// Records what Executar hands to Analisar; fails or throws on request.
class TSolverTeste : public TDllSolver {
  ORV_CLASSE(TSolverTeste)
  void Analisar() override {
    ++analises;
    IniciarAnalise();
    if (lancar) throw std::runtime_error("modelo indisponível");
    ConcluirAnalise(falhar);
  }
  bool AntesDeExecutar(const TVetorSolucaoItem&) override { return false; }

  int analises = 0;
  bool falhar = false;
  bool lancar = false;
};

TClass TSolverTeste::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TSolverTeste, TDllSolver>("TSolverTeste").Montar();
  return &info;
}

TSolucaoItem Solucao() {
  TSolucaoItem s;
  s.ID = 7;
  s.X = TVetor{1, 2};
  s.V = TVetor{10, 20, 30};
  s.W = TVetor{100, 200, 300};
  s.K = TVetor{5};
  s.Models = TVetorSolucaoSolver{TSolucaoSolver{}, TSolucaoSolver{}};
  s.Models[1].Y = TVetor{0.5, 0.25};
  s.Atual = 1;
  return s;
}

}  // namespace

TEST(SolverContrato, ReadsSymbolAndModelNameOfEachLine) {
  TSolverTeste solver;
  solver.DefinirEntradas(TVetorStr{"X1 (Comprimento) > L", "  V3>Plan1!B2  ", "K2 > a>b", "Y1", ""});
  EXPECT_EQ(std::vector<std::string>(solver.ValorSimbolicoIn.begin(), solver.ValorSimbolicoIn.end()),
            (std::vector<std::string>{"X1", "V3", "K2", "Y1", ""}));
  // Only the first '>' separates; a line without one names no model value.
  EXPECT_EQ(std::vector<std::string>(solver.ValorRealIn.begin(), solver.ValorRealIn.end()),
            (std::vector<std::string>{"L", "Plan1!B2", "a>b", "", ""}));
  solver.DefinirSaidas(TVetorStr{"M2 (Tensão) > s", "Y1 > d"});
  EXPECT_EQ(solver.ValorSimbolicoOut[0], "M2");
  EXPECT_EQ(solver.ValorRealOut[1], "d");
}

TEST(SolverContrato, InputSymbolsNameTheDesignsValues) {
  const TSolucaoItem s = Solucao();
  struct Caso {
    const char* simbolo;
    std::optional<double> valor;
  } casos[] = {
      {"X2", 2},          {"V3", 300},  // a relative variable's final value W, not V
      {"Y2", 0.25},       {"K1", 5},          {"x1", std::nullopt},  // the letter is case-sensitive
      {"Z1", std::nullopt}, {"X3", std::nullopt}, {"X0", std::nullopt}, {"K", std::nullopt},
      {"X1.5", std::nullopt}, {"", std::nullopt},
  };
  for (const Caso& c : casos) EXPECT_EQ(ValorEntrada(s, c.simbolo), c.valor) << c.simbolo;
}

TEST(SolverContrato, ExecutarPreparesEveryRecordAndAnalysesOnce) {
  TSolverTeste solver;
  solver.DefinirSaidas(TVetorStr{"Y1 > a", "Y2 > b", "M1 > c"});
  solver.StopProcess();
  TSolucaoItem primeira = Solucao();
  solver.Executar(TVetorSolucaoItem{primeira, Solucao()});
  EXPECT_EQ(solver.analises, 1);  // AntesDeExecutar answering false does not stop it
  EXPECT_FALSE(solver.Interrompido);
  ASSERT_EQ(solver.AnaliseSolucao.Length(), 2);
  const TAnaliseSolucao& r = solver.AnaliseSolucao[0];
  EXPECT_EQ(std::vector<double>(r.Resultado.begin(), r.Resultado.end()), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(std::vector<bool>(r.IsAtual.begin(), r.IsAtual.end()), (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(r.Viavel);
  EXPECT_FALSE(r.OcorreuErro);
  EXPECT_EQ(r.Solucao.ID, 7);
  EXPECT_EQ(r.Solucao.Models[1].Y[1], 0.25);
  primeira.X[0] = -1;  // the record holds a copy of the design
  EXPECT_EQ(r.Solucao.X[0], 1);
}

TEST(SolverContrato, ASecondBatchResetsTheRecordsButKeepsDescartada) {
  TSolverTeste solver;
  solver.DefinirSaidas(TVetorStr{"Y1 > a"});
  solver.falhar = true;
  solver.Executar(TVetorSolucaoItem{Solucao()});
  TAnaliseSolucao& r = solver.AnaliseSolucao[0];
  r.Descartada = true;
  r.Viavel = false;
  r.Resultado[0] = 9;
  r.TagSolver = TVetorStr{"marca"};
  solver.falhar = false;
  solver.Executar(TVetorSolucaoItem{Solucao()});
  const TAnaliseSolucao& nova = solver.AnaliseSolucao[0];
  EXPECT_TRUE(nova.Descartada);
  EXPECT_TRUE(nova.Viavel);
  EXPECT_FALSE(nova.OcorreuErro);
  EXPECT_EQ(nova.Resultado[0], 0);
  EXPECT_EQ(nova.TagSolver.Length(), 0);
}

TEST(SolverContrato, AFailedAnalysisMarksTheRecordAndTheCurrentModel) {
  for (bool lancar : {false, true}) {
    TSolverTeste solver;
    std::vector<std::string> eventos;
    solvertest::GravarEventos(solver, eventos);
    solver.falhar = !lancar;
    solver.lancar = lancar;
    solver.Executar(TVetorSolucaoItem{Solucao()});
    const TAnaliseSolucao& r = solver.AnaliseSolucao[0];
    EXPECT_TRUE(r.OcorreuErro);
    EXPECT_TRUE(r.Solucao.Models[1].OcorreuErro);
    EXPECT_FALSE(r.Solucao.Models[0].OcorreuErro);
    std::vector<std::string> esperados{"iniciada 0", "erro 0"};
    if (lancar) esperados.insert(esperados.begin() + 1, "modelo indisponível");  // an escaping error is logged
    EXPECT_EQ(eventos, esperados);
  }
}

// The host's entry for one design: the record is prepared as Executar prepares it, but shares
// the design's vectors instead of copying them; its models are records of its own, so a failed
// analysis marks the record's model and not the design's.
TEST(SolverContrato, ExecutarCompartilhadoSharesTheDesignsValues) {
  for (bool falhar : {false, true}) {
    TSolverTeste solver;
    solver.DefinirSaidas(TVetorStr{"Y1 > a", "M1 > b"});
    solver.StopProcess();
    solver.falhar = falhar;
    const TSolucaoItem projeto = Solucao();
    solver.ExecutarCompartilhado(projeto);
    EXPECT_EQ(solver.analises, 1) << falhar;
    EXPECT_FALSE(solver.Interrompido) << falhar;
    ASSERT_EQ(solver.AnaliseSolucao.Length(), 1) << falhar;
    const TAnaliseSolucao& r = solver.AnaliseSolucao[0];
    EXPECT_EQ(std::vector<double>(r.Resultado.begin(), r.Resultado.end()), (std::vector<double>{0, 0})) << falhar;
    EXPECT_EQ(std::vector<bool>(r.IsAtual.begin(), r.IsAtual.end()), (std::vector<bool>{true, true})) << falhar;
    EXPECT_EQ(r.OcorreuErro, falhar);
    EXPECT_EQ(r.Solucao.ID, 7) << falhar;
    EXPECT_TRUE(r.Solucao.X.SameBlock(projeto.X) && r.Solucao.V.SameBlock(projeto.V) &&
                r.Solucao.W.SameBlock(projeto.W) && r.Solucao.K.SameBlock(projeto.K))
        << falhar;
    EXPECT_FALSE(r.Solucao.Models.SameBlock(projeto.Models)) << falhar;
    EXPECT_TRUE(r.Solucao.Models[1].Y.SameBlock(projeto.Models[1].Y)) << falhar;
    EXPECT_EQ(r.Solucao.Models[1].OcorreuErro, falhar);
    EXPECT_FALSE(projeto.Models[1].OcorreuErro) << falhar;
  }
}

TEST(SolverContrato, AnEmptyBatchAnalysesNothing) {
  TSolverTeste solver;
  solver.Executar(TVetorSolucaoItem{Solucao()});
  solver.Executar(TVetorSolucaoItem());
  EXPECT_EQ(solver.analises, 1);
  EXPECT_EQ(solver.AnaliseSolucao.Length(), 0);
}

TEST(SolverContrato, AbstractSlotsRaiseAndDefaultsAnswer) {
  TSolverTeste solver;
  EXPECT_THROW(solver.IniciarSolver(TSetupItem()), EAbstractError);
  EXPECT_THROW(solver.TDllSolver::Analisar(), EAbstractError);
  EXPECT_FALSE(solver.IsRunning());
  solver.setNumSolver(3);
  solver.setSlotAnalise(4);
  solver.setSlotSolver(5);
  EXPECT_EQ(solver.getNumSolver(), 3);
  EXPECT_EQ(solver.getSlotAnalise(), 4);
  EXPECT_EQ(solver.getSlotSolver(), 5);
  EXPECT_EQ(solver.GetResultadoAbaEspecial("Verificar").Length(), 1);
  EXPECT_EQ(solver.GetResultadoAbaEspecial("Verificar")[0], "Verificar");
  EXPECT_EQ(solver.GetResultadoAbaEspecial("Entrada").Length(), 0);
}

// Hosts and plug-ins meet the solver's events by name, so they stay exactly these, in contract
// order.
TEST(SolverContrato, PublishesItsThirteenEventsInContractOrder) {
  const std::vector<std::string> eventos = {
      "OnAtualizarLog", "OnAtualizarLogSpecial", "OnAtualizarStatusInternet", "OnAtualizarProgresso",
      "OnIniciarLoteAtualizacoesProgresso", "OnFinalizarLoteAtualizacoesProgresso", "OnAnaliseIniciada",
      "OnAnaliseFinalizada", "OnAnaliseNaoViavelFinalizada", "OnAnaliseComErroFinalizada",
      "OnGeraSolucaoViavelDominada", "OnGeraSolucaoNaoViavel", "OnCompletaSolucaoParcial"};
  std::vector<std::string> publicados;
  for (const TPropInfo& p : TDllSolver::ClassInfo()->Propriedades) publicados.push_back(p.Nome);
  EXPECT_EQ(publicados, eventos);
}
