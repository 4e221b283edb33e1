// The population records and their routines.
#include <gtest/gtest.h>

#include "optimisers/genetic/tpGenetico.h"
#include "tests/optimisers/genetic/PopulacaoTeste.h"

using roteiro::Valores;

namespace {

// An individual at x with that rank and marks that the routines must carry along.
TIndividuo Individuo(double x, int rank) { return roteiro::Individuo(x, {}, rank, 0.5, 1); }

}  // namespace

TEST(Population, CopiesAreIndependentAndRemovalsKeepOrder) {
  TPopulacao p;
  for (double x : {1, 2, 1, 3}) AdicionarIndividuo(p, Individuo(x, static_cast<int>(x)));
  TPopulacao copia;
  CopiarPopulacao(copia, p);
  copia[0].Dados.X[0] = 9;
  EXPECT_EQ(p[0].Dados.X[0], 1);
  EXPECT_EQ(copia[3].Rank, 3);

  TPopulacao parcial;
  CopiarPopulacaoParcial(parcial, p, 2);
  EXPECT_EQ(Valores(parcial), (std::vector<double>{1, 2}));
  CopiarPopulacaoParcial(parcial, p, 10);
  EXPECT_EQ(parcial.Length(), 4);

  for (int fora : {-1, 4}) {
    TPopulacao q = p;
    RemoverIndividuo(q, fora);
    EXPECT_EQ(Valores(q), (std::vector<double>{1, 2, 1, 3}));
  }
  TPopulacao q;
  CopiarPopulacao(q, p);
  RemoverIndividuo(q, 1);
  EXPECT_EQ(Valores(q), (std::vector<double>{1, 1, 3}));
  EXPECT_EQ(Valores(p), (std::vector<double>{1, 2, 1, 3}));

  TPopulacao unicos;
  RemoverIndividuosRepetidos(unicos, p);
  EXPECT_EQ(Valores(unicos), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(unicos[0].Rank, 1);  // the first of equal individuals stays
  RemoverIndividuosRepetidos(p, p);
  EXPECT_EQ(p.Length(), 3);
}

TEST(Population, DesignsBecomeUnrankedIndividualsAndBack) {
  TPopulacao p;
  AdicionarIndividuo(p, Individuo(4, 2));
  TVetorSolucaoItem designs = PopulacaoToVetorSolucaoItem(p);
  ASSERT_EQ(designs.Length(), 1);
  EXPECT_FALSE(designs[0].X.SameBlock(p[0].Dados.X));
  TPopulacao de_novo = VetorSolucaoItemToPopulacao(designs);
  EXPECT_EQ(de_novo[0].Dados.X[0], 4);
  EXPECT_EQ(de_novo[0].Rank, 0);
  EXPECT_EQ(de_novo[0].Delta, 0);
  EXPECT_EQ(de_novo[0].CrowIndex, 0);
  EXPECT_EQ(de_novo[0].Dados.Models.Length(), 1);
  LimparPopulacao(de_novo);
  EXPECT_TRUE(de_novo.Empty());
}

// Repeats of inputs go, the first of equal ones staying with its marks, whether the population's
// block is its own (shortened in place) or shared (the other handle keeps every individual); the
// same for a list of designs.
TEST(Population, RepeatedInputsDroppedInOrder) {
  auto valores = [](const TVetorSolucaoItem& projetos) {
    std::vector<double> v;
    for (const TSolucaoItem& s : projetos) v.push_back(s.X[0]);
    return v;
  };
  for (bool compartilhada : {false, true}) {
    TPopulacao p;
    for (double x : {1, 2, 1, 3, 2, 4}) AdicionarIndividuo(p, Individuo(x, static_cast<int>(10 * x)));
    p[2].Rank = 99;  // a repeat with other marks
    TVetorSolucaoItem projetos = ProjetosDaPopulacao(p);
    const TVetorSolucaoItem outrosProjetos = compartilhada ? projetos : TVetorSolucaoItem();
    RemoverEntradasRepetidas(projetos);
    EXPECT_EQ(valores(projetos), (std::vector<double>{1, 2, 3, 4})) << compartilhada;
    EXPECT_TRUE(projetos[2].X.SameBlock(p[3].Dados.X));  // the designs themselves, not copies
    if (compartilhada) {
      EXPECT_EQ(valores(outrosProjetos), (std::vector<double>{1, 2, 1, 3, 2, 4}));
    }
    const TPopulacao outra = compartilhada ? p : TPopulacao();
    RemoverEntradasRepetidas(p);
    EXPECT_EQ(Valores(p), (std::vector<double>{1, 2, 3, 4})) << compartilhada;
    EXPECT_EQ(p[0].Rank, 10);
    EXPECT_EQ(p[2].Rank, 30);
    EXPECT_EQ(p[3].Dados.X[0], 4);
    if (compartilhada) {
      EXPECT_EQ(Valores(outra), (std::vector<double>{1, 2, 1, 3, 2, 4}));
    }
  }
}
