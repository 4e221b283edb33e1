// Reading a results file in blocks: every byte handed over in order across the blocks, the
// unfinished last line left over, and no more of the file read once the reader has what it needs.
#include <gtest/gtest.h>

#include <string>

#include "host/hostcore/PastaResultados.h"
#include "platform/Paths.h"
#include "tests/support/TestEnvironment.h"

using hostcore::TPastaResultados;

TEST(ResultsFolder, ReadsAFileInBlocksAndStopsWhenTheReaderHasEnough) {
  testsupport::ScratchFolder dir;
  const std::string pasta = dir.Path() + "run/";
  TPastaResultados resultados(pasta, {"history.csv"});
  // Lines over several of the reader's blocks (a block is 128 KB), the last without its end.
  std::string texto;
  for (int i = 0; texto.size() < (3u << 20); ++i) texto += std::to_string(i) + ",0.5,0.25,True\n";
  texto += "cut";
  ASSERT_TRUE(platform::WriteFileAtomic(pasta + "history.csv", texto));

  const struct {
    const char* nome;
    int linhasAntesDeParar;  // -1: reads to the end
  } casos[] = {{"to the end, a line at a time", -1}, {"stops in the first block", 10}, {"stops at once", 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    std::string lido;
    int linhas = 0, chamadas = 0;
    const std::string resto = resultados.LerEmBlocos("history.csv", [&](std::string_view bloco) {
      ++chamadas;
      std::size_t consumido = 0;
      for (std::size_t fim; (fim = bloco.find('\n', consumido)) != std::string_view::npos; consumido = fim + 1) {
        if (linhas == c.linhasAntesDeParar) return TPastaResultados::kParar;
        lido += bloco.substr(consumido, fim + 1 - consumido);
        ++linhas;
      }
      return consumido;
    });
    if (c.linhasAntesDeParar < 0) {
      EXPECT_EQ(lido + resto, texto);
      EXPECT_EQ(resto, "cut");
      EXPECT_GE(chamadas, 3);
    } else {
      EXPECT_EQ(linhas, c.linhasAntesDeParar);
      EXPECT_EQ(lido, texto.substr(0, lido.size()));
      EXPECT_EQ(resto, "");
      EXPECT_EQ(chamadas, 1);
    }
  }
  // A line longer than a block is read whole: the buffer grows to hold it.
  const std::string longa = std::string(5u << 19, 'x') + "\n" + "resto";
  ASSERT_TRUE(platform::WriteFileAtomic(pasta + "history.csv", longa));
  std::string lido;
  const std::string resto = resultados.LerEmBlocos("history.csv", [&](std::string_view bloco) {
    const std::size_t fim = bloco.find('\n');
    if (fim == std::string_view::npos) return std::size_t{0};
    lido += bloco.substr(0, fim + 1);
    return fim + 1;
  });
  EXPECT_EQ(lido + resto, longa);
  EXPECT_EQ(resto, "resto");
}
