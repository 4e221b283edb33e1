// Each genetic optimiser, run through the optimisation process with a fixed seed, sends the
// same designs in the same order as before: a digest of every design handed for evaluation
// (inputs and batch boundaries) is held here. Work that makes the optimisers faster must leave
// these digests unchanged; a change of what an optimiser breeds changes them on purpose, and
// the new value is then written here with the reason in the commit.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "tests/optimisers/support/ProcessoOtimizacao.h"
#include "tests/optimisers/support/EstudoOtimizador.h"

namespace {

// FNV-1a over the bytes of every input value, design after design, with a mark between batches.
std::uint64_t Resumo(const std::vector<TVetorSolucaoItem>& pLotes) {
  std::uint64_t h = 1469598103934665603ull;
  auto somar = [&h](const void* dados, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(dados);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  };
  for (const TVetorSolucaoItem& lote : pLotes) {
    for (const TSolucaoItem& s : lote) {
      for (double x : s.X) somar(&x, sizeof x);
      for (double v : s.V) somar(&v, sizeof v);
    }
    const char marca = '|';
    somar(&marca, 1);
  }
  return h;
}

struct TCaso {
  const char* biblioteca;
  int objetivos;
  std::uint64_t resumo;
  int projetos;  // designs sent for evaluation, all batches together
  // The study: variables on [0, 1] at 1e-3, 20 individuals, 15 generations, unless set; a fine
  // grid and a larger population take the paths that coarse grids leave out (few repeats).
  int variaveis = 6;
  problemas::TVariavel faixa{0, 1, 1e-3};
  const char* populacao = "20";
  int geracoes = 15;
};

}  // namespace

TEST(GeneticOptimisersWithAFixedSeed, SendTheSameDesignsInTheSameOrder) {
  const TCaso casos[] = {
      {"Otimizador\\SeekRankGen.dll", 2, 0xc1a7f66c28717b9full, 894},
      {"Otimizador\\SeekParetoGen.dll", 2, 0xb6d3d038361865b5ull, 320},
      {"Otimizador\\SeekHybrid.dll", 2, 0x3cd18b818104fb1full, 789},
      {"Otimizador\\SeekHybrid.dll", 1, 0x1144b2eebe89e983ull, 868},
      {"Otimizador\\SeekHybrid.dll", 1, 0x6fa8d90f012274f8ull, 6040, 10, {-5, 5, 1e-6}, "100", 20},
  };
  for (const TCaso& c : casos) {
    const std::string geracoes = std::to_string(c.geracoes);
    const TDisciplina d = hostteste::DisciplinaDoOtimizador(
        c.biblioteca, std::vector<problemas::TVariavel>(static_cast<std::size_t>(c.variaveis), c.faixa), c.objetivos,
        {{"TamanhoPopulacao", c.populacao},
         {"Geracoes", geracoes.c_str()},
         {"UsarNTryingsRank1", "Não"},
         {"UsarNTryingsEqualF", "Não"}});
    hostteste::TAvaliador host(c.objetivos == 1 ? problemas::Esfera : problemas::Zdt1);
    host.semente = 11;
    hostteste::TRunImprove().Executar(host, d, false);
    int projetos = 0;
    for (const TVetorSolucaoItem& lote : host.lotes) projetos += lote.Length();
    const std::string caso = std::string(c.biblioteca) + ", " + std::to_string(c.objetivos) + " objective(s)";
    EXPECT_EQ(static_cast<int>(host.iteracoes.size()), c.geracoes) << caso;
    EXPECT_EQ(projetos, c.projetos) << caso;
    EXPECT_EQ(Resumo(host.lotes), c.resumo) << caso << std::hex << ": 0x" << Resumo(host.lotes);
  }
}
