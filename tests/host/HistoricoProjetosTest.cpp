#include "host/hostcore/HistoricoProjetos.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

using namespace hostcore;

namespace {

// A design whose eight parts (X, V, W, K, Y, M, R, G) have the lengths given, each value telling
// its part and place apart.
TSolucaoItem Projeto(const std::array<int, 8>& tamanhos, double base) {
  TSolucaoItem s;
  s.Models = TVetorSolucaoSolver{TSolucaoSolver{}};
  TSolucaoSolver& m = s.Modelo();
  TVetor* partes[] = {&s.X, &s.V, &s.W, &s.K, &m.Y, &m.M, &m.R, &m.G};
  for (std::size_t p = 0; p < 8; ++p) {
    partes[p]->SetLength(tamanhos[p]);
    for (int i = 0; i < tamanhos[p]; ++i) (*partes[p])[i] = base + 10.0 * static_cast<double>(p) + i;
  }
  m.NivelInviabilidade = base;
  m.Viavel = true;
  return s;
}

}  // namespace

TEST(DesignHistory, DesignsOfLayoutsThatDifferInAnyOnePartAreRebuiltAsStored) {
  // Each layout differs from the first in one part only, and the designs alternate with it, so
  // the store tells every part's length apart from the layout of the design stored before. The
  // first layouts have values in every part, or in a study's few parts only (the others empty);
  // the designs are stored over and over, so that some cross from one block of values to the next.
  for (const std::array<int, 8>& comum : {std::array<int, 8>{2, 1, 1, 1, 3, 1, 1, 1}, std::array<int, 8>{2, 0, 0, 0, 1, 0, 0, 1}}) {
    SCOPED_TRACE(::testing::PrintToString(comum));
    std::vector<TSolucaoItem> projetos;
    for (int vez = 0; vez < 200; ++vez)
      for (std::size_t p = 0; p < 8; ++p) {
        std::array<int, 8> outro = comum;
        outro[p] += 1;
        projetos.push_back(Projeto(comum, 1000.0 * static_cast<double>(projetos.size())));
        projetos.push_back(Projeto(outro, 1000.0 * static_cast<double>(projetos.size())));
      }
    // Stored as design objects, and as a record's line gives them: their lengths, their values one
    // after another, their flags and level.
    THistoricoProjetos historico, historicoCampos;
    for (const TSolucaoItem& s : projetos) {
      historico.Adicionar(s);
      const TSolucaoSolver& m = s.Modelo();
      std::array<std::uint32_t, 8> tamanhos{};
      std::vector<double> valores;
      std::size_t p = 0;
      for (const TVetor* v : {&s.X, &s.V, &s.W, &s.K, &m.Y, &m.M, &m.R, &m.G}) {
        tamanhos[p++] = static_cast<std::uint32_t>(v->Length());
        for (double x : *v) valores.push_back(x);
      }
      historicoCampos.Adicionar(tamanhos, valores.data(), 4, m.NivelInviabilidade);
    }
    for (const THistoricoProjetos* h : {&historico, &historicoCampos}) {
      ASSERT_EQ(h->Tamanho(), static_cast<int>(projetos.size()));
      for (std::size_t i = 0; i < projetos.size(); ++i) {
        const TSolucaoItem lido = h->Projeto(static_cast<int>(i));
        const TSolucaoItem& s = projetos[i];
        const TSolucaoSolver &m = s.Modelo(), &ml = lido.Modelo();
        ASSERT_TRUE(IsVetorIgual(lido.X, s.X) && IsVetorIgual(lido.V, s.V) && IsVetorIgual(lido.W, s.W) && IsVetorIgual(lido.K, s.K) &&
                    IsVetorIgual(ml.Y, m.Y) && IsVetorIgual(ml.M, m.M) && IsVetorIgual(ml.R, m.R) && IsVetorIgual(ml.G, m.G))
            << "design " << i;
        ASSERT_EQ(ml.NivelInviabilidade, m.NivelInviabilidade) << "design " << i;
        ASSERT_TRUE(ml.Viavel && !ml.OcorreuErro && !ml.Descartada && !ml.Otimo) << "design " << i;
      }
    }
  }
}

TEST(DesignHistory, TheInputsOfTheDesignsAreGivenInOrderUpToTheFirstOfOtherParameters) {
  // 5,000 designs of seven numbers each (X of 2, V, K, Y, G and the level), so that some cross
  // from one block of values into the next; design 4,000 (index 3,999) has other parameters.
  std::vector<TSolucaoItem> projetos;
  THistoricoProjetos historico;
  for (int i = 0; i < 5000; ++i) {
    projetos.push_back(Projeto({2, 1, 0, 1, 1, 0, 0, 1}, 1000.0 * i));
    projetos.back().K[0] = i == 3999 ? 8 : 7;
    historico.Adicionar(projetos.back());
  }
  const struct {
    int numX, numV;
    double k;
    int esperados;
  } casos[] = {{2, 1, 7, 3999}, {2, 1, 8, 0}, {2, 0, 7, 0}, {1, 1, 7, 0}};
  for (const auto& caso : casos) {
    std::vector<double> entradas{-1};  // what was there before stays
    const int n = historico.AcrescentarEntradas(caso.numX, caso.numV, TVetor{caso.k}, entradas);
    ASSERT_EQ(n, caso.esperados) << caso.numX << " " << caso.numV << " " << caso.k;
    ASSERT_EQ(entradas.size(), 1u + 3u * static_cast<std::size_t>(n));
    EXPECT_EQ(entradas[0], -1);
    for (int i = 0; i < n; ++i) {
      const TSolucaoItem& s = projetos[static_cast<std::size_t>(i)];
      ASSERT_EQ(entradas[1 + 3 * i], s.X[0]) << "design " << i;
      ASSERT_EQ(entradas[2 + 3 * i], s.X[1]) << "design " << i;
      ASSERT_EQ(entradas[3 + 3 * i], s.V[0]) << "design " << i;
    }
  }
  // Designs of the same inputs and parameters whose other parts change length from one run of
  // designs to the next (and whose values cross blocks) are given all, each its own inputs.
  THistoricoProjetos alternados;
  std::vector<TSolucaoItem> projetosAlternados;
  for (int i = 0; i < 5000; ++i) {
    projetosAlternados.push_back(Projeto({2, 1, i % 7 == 0 ? 3 : 0, 1, 1 + (i / 3) % 2, 0, 0, 1}, 1000.0 * i));
    projetosAlternados.back().K[0] = 7;
    alternados.Adicionar(projetosAlternados.back());
  }
  std::vector<double> entradas;
  ASSERT_EQ(alternados.AcrescentarEntradas(2, 1, TVetor{7}, entradas), 5000);
  for (int i = 0; i < 5000; ++i) {
    const TSolucaoItem& s = projetosAlternados[static_cast<std::size_t>(i)];
    ASSERT_EQ(entradas[3 * i], s.X[0]) << "design " << i;
    ASSERT_EQ(entradas[1 + 3 * i], s.X[1]) << "design " << i;
    ASSERT_EQ(entradas[2 + 3 * i], s.V[0]) << "design " << i;
  }
}
