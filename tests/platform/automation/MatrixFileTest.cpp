// The scratch file Octave writes a variable into, read back: what Octave's fwrite makes reads as
// the matrix or the text, and a damaged file is refused before anything is sized by its header.
#include "platform/automation/octave/MatrixFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/TestEnvironment.h"

namespace {

// A file of the layout Octave writes: the header of three doubles, then the values.
std::string Arquivo(std::vector<double> valores) {
  return std::string(reinterpret_cast<const char*>(valores.data()), valores.size() * sizeof(double));
}

TEST(MatrixFile, ReadsWhatOctaveWritesAndRefusesADamagedFile) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  struct Caso {
    const char* nome;
    std::string conteudo;
    bool lido;
    int linhas, colunas;
  };
  const Caso casos[] = {
      {"a 2 x 3 matrix", Arquivo({0, 2, 3, 1, 2, 3, 4, 5, 6}), true, 2, 3},
      {"a text", Arquivo({1, 1, 2, 'o', 'k'}), true, 1, 2},
      {"an empty matrix", Arquivo({0, 0, 0}), true, 0, 0},
      {"no header", std::string(), false, 0, 0},
      {"a header cut short", Arquivo({0, 1}), false, 0, 0},
      {"values missing", Arquivo({0, 2, 2, 1, 2, 3}), false, 0, 0},
      {"values left over", Arquivo({0, 1, 1, 7, 8}), false, 0, 0},
      {"a value cut short", Arquivo({0, 1, 1, 7}).substr(0, 30), false, 0, 0},
      // Each of these sized the values from the header alone: a billion rows asked for 8 GB, and
      // a size beyond int (with no values, as rows of 0 times any columns have) was cast out of
      // range.
      {"a billion rows", Arquivo({0, 1e9, 1}), false, 0, 0},
      {"a size that is NaN", Arquivo({0, nan, 1}), false, 0, 0},
      {"an infinite size", Arquivo({0, 0, inf}), false, 0, 0},
      {"a size beyond int", Arquivo({0, 0, 1e100}), false, 0, 0},
      {"a negative size", Arquivo({0, -1, -1, 5}), false, 0, 0},
      {"a fractional size", Arquivo({0, 0.5, 2}), false, 0, 0},
      {"an unknown kind", Arquivo({7, 1, 1, 3}), false, 0, 0},
      {"a text code beyond a byte", Arquivo({1, 1, 1, 300}), false, 0, 0},
      {"a text code that is NaN", Arquivo({1, 1, 1, nan}), false, 0, 0},
  };
  testsupport::ScratchFolder pasta;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    octaveserver::MatrixData dados;
    ASSERT_EQ(octaveserver::ReadMatrixFile(pasta.Write("m.bin", c.conteudo), dados), c.lido);
    if (!c.lido) continue;
    EXPECT_EQ(dados.rows, c.linhas);
    EXPECT_EQ(dados.cols, c.colunas);
    EXPECT_EQ(dados.values.size(), static_cast<std::size_t>(c.linhas * c.colunas));
  }
  octaveserver::MatrixData dados;
  ASSERT_TRUE(octaveserver::ReadMatrixFile(pasta.Write("m.bin", Arquivo({0, 2, 3, 1, 2, 3, 4, 5, 6})), dados));
  EXPECT_FALSE(dados.isText);
  EXPECT_EQ(dados.values, (std::vector<double>{1, 2, 3, 4, 5, 6}));
  ASSERT_TRUE(octaveserver::ReadMatrixFile(pasta.Write("t.bin", Arquivo({1, 1, 2, 'o', 'k'})), dados));
  EXPECT_TRUE(dados.isText);
  EXPECT_FALSE(octaveserver::ReadMatrixFile(pasta.Path() + "missing.bin", dados));
}

}  // namespace
