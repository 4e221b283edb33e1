// The host's adapters of the solver contract and of the variables element, on the real formula
// solver and variables element: a configured solver as an evaluation step, and relative
// variables given their final values before the steps run.
#include "host/hostcore/EtapaSolver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/hostcore/AjusteVariaveis.h"
#include "host/hostcore/AvaliadorEstudo.h"
#include "solvers/base/intSolver.h"
#include "tests/host/EstudoBox.h"
#include "tests/support/AlertResponder.h"

using namespace hostcore;

namespace {

// The formula tool's item as registered, configured with an equation and its lines.
TSetupItem Formula(const std::string& equacao, TVetorStr entradas, TVetorStr saidas) {
  TSetupItem item = CriarPlugin("Solver\\EvalFormula.dll", {})->Setup().GetItem(0);
  item.SetPropriedadeValor("Input", TVetorStr{equacao});
  item.SetPropriedadeValor("Entrada", entradas);
  item.SetPropriedadeValor("Saida", saidas);
  return item;
}

TSolucaoItem Projeto(TVetor x, TVetor v = {}) {
  TSolucaoItem s;
  s.X = x;
  s.V = v;
  s.W = v;
  return s;
}

}  // namespace

TEST(EtapaSolver, RunsTheConfiguredSolverOneDesignAtATime) {
  std::vector<std::string> log;
  TEtapaSolver etapa(Formula("a/b", {"X1 > a", "X2 > b"}, {"Y2 > q", "M1 > r"}),
                     [&](const std::string& linha) { log.push_back(linha); });
  EXPECT_EQ(etapa.Nome(), "EvalAlgebra");
  EXPECT_EQ(std::vector<std::string>(etapa.SimbolosSaida().begin(), etapa.SimbolosSaida().end()),
            (std::vector<std::string>{"Y2", "M1"}));
  TVetor resultados;
  ASSERT_TRUE(etapa.Avaliar(Projeto({6, 3}), resultados));
  EXPECT_EQ(std::vector<double>(resultados.begin(), resultados.end()), (std::vector<double>{2, 2}));
  // A design the solver reports in error is a failed step; the next design is not affected.
  EXPECT_FALSE(etapa.Avaliar(Projeto({6, 0}), resultados));
  EXPECT_EQ(log.size(), 1u);
  ASSERT_TRUE(etapa.Avaliar(Projeto({1, 4}), resultados));
  EXPECT_EQ(resultados[0], 0.25);
}

// A design that comes already marked as failed (the simplex optimiser's answer when its linear
// programme has no solution) fails the step, and the reason says where the mark came from: the
// solver reported nothing. A failure of the solver's own on such a design is still the solver's.
TEST(EtapaSolver, ADesignMarkedAsFailedBeforeItsEvaluationIsNotTheSolversFailure) {
  const struct {
    const char* caso;
    TVetor x;
    const char* motivo;
  } casos[] = {{"a design the solver evaluates", {6, 3}, "the optimiser sent the design marked as failed"},
               {"a design the solver fails", {6, 0}, "Divisão por zero ignorada"}};
  TEtapaSolver etapa(Formula("a/b", {"X1 > a", "X2 > b"}, {"Y1 > q"}));
  for (const auto& c : casos) {
    TSolucaoItem projeto = Projeto(c.x);
    projeto.Modelo().OcorreuErro = true;
    TVetor resultados;
    EXPECT_FALSE(etapa.Avaliar(projeto, resultados)) << c.caso;
    EXPECT_EQ(etapa.MotivoFalha(), c.motivo) << c.caso;
  }
}

TEST(EtapaSolver, TheSolversCopyOfADesignGoesOnceItsAnswerIsRead) {
  // A study of thousands of variables and hundreds of solvers would otherwise keep a copy of
  // every design's values in each solver until the next design.
  TEtapaSolver etapa(Formula("a/b", {"X1 > a", "X2 > b"}, {"Y1 > q"}));
  const struct {
    const char* caso;
    TVetor x;
    bool avaliado;
  } casos[] = {{"evaluated", {6, 3}, true}, {"failed (a division by zero)", {6, 0}, false}};
  for (const auto& c : casos) {
    TVetor resultados;
    EXPECT_EQ(etapa.Avaliar(Projeto(c.x, {1}), resultados), c.avaliado) << c.caso;
    ASSERT_EQ(etapa.Solver().AnaliseSolucao.Length(), 1) << c.caso;
    const TSolucaoItem& copia = etapa.Solver().AnaliseSolucao[0].Solucao;
    EXPECT_EQ(copia.X.Length() + copia.V.Length() + copia.W.Length() + copia.K.Length(), 0) << c.caso;
  }
}

TEST(EtapaSolver, TheSolverReadsTheDesignsOwnValuesWithoutACopy) {
  // With hundreds of solvers, a copy of a design of thousands of values for each would make a
  // design cost more per variable the more variables it has.
  TEtapaSolver etapa(Formula("a+b", {"X1 > a", "V1 > b"}, {"Y1 > q"}));
  TSolucaoItem projeto = Projeto({6, 3}, {1});
  projeto.Modelo().Y = TVetor{0};
  bool compartilhado = false;
  etapa.Solver().fOnAnaliseIniciada = [&](int) {
    const TSolucaoItem& registro = etapa.Solver().AnaliseSolucao[0].Solucao;
    compartilhado = registro.X.SameBlock(projeto.X) && registro.V.SameBlock(projeto.V) &&
                    registro.W.SameBlock(projeto.W) && registro.Modelo().Y.SameBlock(projeto.Modelo().Y);
  };
  const int maosX = projeto.X.RefCount(), maosW = projeto.W.RefCount(), maosY = projeto.Modelo().Y.RefCount();
  TVetor resultados;
  ASSERT_TRUE(etapa.Avaliar(projeto, resultados));
  EXPECT_EQ(resultados[0], 7);
  EXPECT_TRUE(compartilhado);
  // Once the answer is read the solver holds none of the design's inputs.
  EXPECT_EQ(projeto.X.RefCount(), maosX);
  EXPECT_EQ(projeto.W.RefCount(), maosW);
  EXPECT_EQ(projeto.Modelo().Y.RefCount(), maosY);
}

TEST(EtapaSolver, RefusesALibraryThatIsMissingOrIsNoSolver) {
  TSetupItem ausente = Formula("a", {"X1 > a"}, {"Y1 > r"});
  ausente.SetPropriedadeValor("NomeDLL", TVetorStr{"Ausente.dll"});
  EXPECT_THROW(TEtapaSolver etapa(ausente), EDllLoadError);

  TSetupItem elemento = CriarPlugin("Basico\\CoreElements.dll", {})->Setup().GetItem(0);
  EXPECT_THROW(TEtapaSolver etapa(elemento), EDllLoadError);
}

// A study with a relative variable w = x + v (level 1) whose final value a formula solver
// passes to the objective.
TEST(AjusteVariaveis, RelativeVariablesReachTheSolversWithTheirFinalValues) {
  TSetupGlobal estudo;
  estudo_box::Item(estudo, "VariavelComum", "Variavel", {{"Minimo", "0"}, {"Maximo", "10"}, {"Resolucao", "1"}});
  estudo_box::Item(estudo, "VariavelRelativa", "Variavel",
                   {{"Minimo", "0"}, {"Maximo", "2"}, {"Resolucao", "1"}, {"Nivel", "1"}, {"Operacao", "Adição"},
                    {"NumeroVariavel", "1"}});
  estudo_box::Item(estudo, "AtributoPassagem", "Atributo", {});
  estudo_box::Item(estudo, "Objetivo", "Funcao", {{"Sinal", "Minimizar"}, {"NumeroAtributo", "1"}});
  TDisciplina disciplina;
  disciplina.AdicionarDisciplina(estudo);

  TAjusteVariaveisPlugin ajuste(disciplina);
  EXPECT_EQ(ajuste.ValorFinalMinimo(1), 0);
  EXPECT_EQ(ajuste.ValorFinalMaximo(1), 12);
  TAvaliadorEstudo avaliador(disciplina);
  avaliador.SetAjusteVariaveis(ajuste);
  avaliador.AdicionarEtapa(std::make_unique<TEtapaSolver>(Formula("10*w", {"V1 > w"}, {"Y1 > f"})));
  TSolucaoItem projeto;
  projeto.X = TVetor{3};
  projeto.V = TVetor{2};
  TVetorSolucaoItem avaliados = avaliador.Analisar(TVetorSolucaoItem{projeto});
  ASSERT_EQ(avaliados.Length(), 1);
  EXPECT_EQ(avaliados[0].W[0], 5);
  EXPECT_EQ(avaliados[0].Modelo().G[0], 50);
}
