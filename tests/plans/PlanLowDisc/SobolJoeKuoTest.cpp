// The Sobol sequence and its direction numbers, read from the table this library carries (the
// test program embeds the same resources as the plan).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "plans/sobol/clSobolJoeKuo.h"
#include "platform/Resources.h"
#include "platform/ThisModule.h"

using namespace PlanLowDisc;

namespace {

std::string_view TabelaJoeKuo() {
  std::optional<std::string_view> tabela = platform::FindResource(HInstance(), "data", "JoeKuoTable");
  return tabela ? *tabela : std::string_view();
}

}  // namespace

// scipy's unscrambled points 1 to 1024 in 10 dimensions, as numerators over 2048: the sequence's
// 32-bit fractions are those numerators times 2^21.
TEST(SobolJoeKuo, GivesScipysUnscrambledPoints) {
  std::ifstream arquivo(ORV_SOBOL_SCIPY);
  ASSERT_TRUE(arquivo) << ORV_SOBOL_SCIPY;
  std::string linha;
  std::getline(arquivo, linha);  // the header
  TSequenciaSobol sequencia(LerDirecoesJoeKuo(TabelaJoeKuo(), 10));
  ASSERT_EQ(sequencia.Dimensoes(), 10);
  int pontos = 0;
  while (std::getline(arquivo, linha)) {
    ++pontos;
    const std::uint32_t* x = sequencia.Proximo();
    std::istringstream numeradores(linha);
    for (int i = 0; i < 10; ++i) {
      std::uint64_t numerador = 0;
      ASSERT_TRUE(numeradores >> numerador);
      ASSERT_EQ(x[i], numerador << 21) << "point " << pontos << ", dimension " << i + 1;
    }
  }
  EXPECT_EQ(pontos, 1024);
  EXPECT_EQ(sequencia.Contador(), 1024u);
}

TEST(SobolJoeKuo, ReadsAsManyDimensionsAsTheTableHolds) {
  EXPECT_EQ(LerDirecoesJoeKuo(TabelaJoeKuo(), kMaxDimensoesJoeKuo).size(), 21201u);
  EXPECT_EQ(LerDirecoesJoeKuo(TabelaJoeKuo(), kMaxDimensoesJoeKuo + 1).size(), 21201u);
  EXPECT_TRUE(LerDirecoesJoeKuo(TabelaJoeKuo(), 0).empty());
  // Header, blank lines, line ends with carriage returns; a gap in the dimensions ends the table.
  const std::vector<TDirecoesSobol> lidas =
      LerDirecoesJoeKuo("d s a m_i\r\n\r\n2\t1\t0\t1 \r\n3  2  1  1 3\r\n5 3 2 1 1 1\n", 5);
  ASSERT_EQ(lidas.size(), 3u);
  EXPECT_EQ(lidas[0][0], 1u << 31);
  EXPECT_EQ(lidas[0][31], 1u);
  EXPECT_EQ(lidas[1][1], 3u << 30);  // m_2 = m_1 xor (m_1 shl 1) = 3 for x + 1
  EXPECT_EQ(lidas[2][1], 3u << 30);  // m_2 = 3 as given
  EXPECT_EQ(lidas[2], LerDirecoesJoeKuo(TabelaJoeKuo(), 3)[2]);
}
