// Reading a results file in blocks: every byte handed over in order across the blocks, the
// unfinished last line left over, and no more of the file read once the reader has what it needs.
#include <gtest/gtest.h>

#include <algorithm>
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

// A reader that gives a bound on a line holds no more than about twice that of a longer line
// (damage, of any length: here 16 MiB without a line end): the largest text it is handed says so.
// Every line before it is handed over; the rest of the file is read only to tell whether the
// line ends, and the error keeps the line's first bytes. Lines up to the bound are read as
// without one.
TEST(ResultsFolder, ALineLongerThanTheReadersBoundIsNotHeld) {
  testsupport::ScratchFolder dir;
  const std::string pasta = dir.Path() + "run/";
  TPastaResultados resultados(pasta, {"history.csv"});
  std::string linhas;
  for (int i = 0; linhas.size() < (300u << 10); ++i) linhas += std::to_string(i) + ",0.5,0.25,True\n";
  constexpr std::size_t kLimite = std::size_t{1} << 18;
  // Whole lines consumed, the largest text handed over kept.
  std::string lido;
  std::size_t maior = 0;
  const auto consumir = [&](std::string_view bloco) {
    maior = std::max(maior, bloco.size());
    const std::size_t fim = bloco.rfind('\n') + 1;
    lido += bloco.substr(0, fim);
    return fim;
  };
  const struct {
    const char* nome;
    std::string depois;  // after the long line
    bool terminada;
  } casos[] = {{"up to the end of the file", "", false}, {"a line end, then more lines", "\n1,2,3\n4,5,6", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    ASSERT_TRUE(platform::WriteFileAtomic(pasta + "history.csv", linhas + std::string(16u << 20, 'x') + c.depois));
    lido.clear();
    maior = 0;
    try {
      resultados.LerEmBlocos("history.csv", consumir, kLimite);
      ADD_FAILURE() << "the long line was read";
    } catch (const hostcore::ELinhaLonga& longa) {
      EXPECT_EQ(longa.Terminada(), c.terminada);
      EXPECT_EQ(longa.Inicio(), std::string(hostcore::ELinhaLonga::kBytesInicio, 'x'));
    }
    EXPECT_TRUE(lido == linhas) << "the lines before the long one, " << lido.size() << " bytes of " << linhas.size();
    EXPECT_LE(maior, 2 * kLimite);
    EXPECT_THROW(resultados.Ler("history.csv", kLimite), hostcore::ELinhaLonga);
  }
  const std::string inteiro = linhas + std::string(kLimite, 'y') + "\n" + "resto";
  ASSERT_TRUE(platform::WriteFileAtomic(pasta + "history.csv", inteiro));
  lido.clear();
  EXPECT_EQ(resultados.LerEmBlocos("history.csv", consumir, kLimite), "resto");
  EXPECT_EQ(lido + "resto", inteiro);
  EXPECT_EQ(resultados.Ler("history.csv", kLimite), inteiro);
}
