#include <gtest/gtest.h>
#include <sys/stat.h>

#include "framework/Exceptions.h"
#include "framework/clFileVetorStr.h"
#include "framework/tpEscala.h"
#include "platform/Paths.h"
#include "tests/support/TestEnvironment.h"

namespace {
std::vector<std::string> Lines(const TVetorStr& v) { return std::vector<std::string>(v.begin(), v.end()); }
TVetorStr Lista(const std::vector<std::string>& linhas) {
  TVetorStr v;
  for (const std::string& l : linhas) v.Append(l);
  return v;
}
}  // namespace

TEST(Sections, BuildFindAndRead) {
  TVetorStr log = CriarBloco("LogGlobal", TVetorStr{"a", "b"});
  EXPECT_EQ(Lines(log), (std::vector<std::string>{"<LogGlobal> =", "a", "b", "</LogGlobal>"}));
  TVetorStr both = AdicionarBloco("Mensagens", log, TVetorStr{"m"});
  EXPECT_EQ(Lines(GetConteudoBloco("LogGlobal", both)), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Lines(GetConteudoBloco("Mensagens", both)), (std::vector<std::string>{"m"}));
  EXPECT_TRUE(ExisteBloco("Mensagens", both));
  EXPECT_FALSE(ExisteBloco("Mensagens", TVetorStr{"<Mensagens>"}));
  EXPECT_TRUE(GetConteudoBloco("LogGlobal", TVetorStr{"</LogGlobal>", "<LogGlobal> =", "x"}).Empty());
  EXPECT_EQ(Lines(GetConteudoBloco("T", TVetorStr{"<T> =", "x", "y"})), (std::vector<std::string>{"x", "y"}));
}

// From a list no other handle shares, a block's lines are moved out and the next block is still
// found after them; a shared list gives copies and keeps its lines.
TEST(Sections, TakingABlockMovesItsLinesOnlyOutOfAnUnsharedList) {
  auto TomarConteudoBloco = [](std::string_view tag, TVetorStr& linhas) {
    return std::move(TomarConteudosBlocos({tag}, linhas).front());
  };
  const std::vector<std::string> texto = {"<A> =", "uma linha longa demais para caber no texto", "</A>",
                                          "<B> =", "b", "</B>"};
  TVetorStr proprio = Lista(texto);
  EXPECT_EQ(Lines(TomarConteudoBloco("A", proprio)), (std::vector<std::string>{texto[1]}));
  EXPECT_EQ(proprio[1], "");
  EXPECT_EQ(Lines(TomarConteudoBloco("B", proprio)), (std::vector<std::string>{"b"}));

  TVetorStr partilhado = Lista(texto);
  const TVetorStr outroHandle = partilhado;
  EXPECT_EQ(Lines(TomarConteudoBloco("A", partilhado)), (std::vector<std::string>{texto[1]}));
  EXPECT_EQ(Lines(outroHandle), texto);
}

// Blocks taken together are each what GetConteudoBloco reads, also where they share lines (one
// not closed, or inside the other), and a list no other handle shares gives up the rest.
TEST(Sections, BlocksTakenTogetherEachReadTheirSharedLines) {
  const std::vector<std::string> texto = {"<A> =", "a", "<B> =", "uma linha longa demais para caber no texto", "</B>"};
  TVetorStr proprio = Lista(texto);
  const std::vector<TVetorStr> blocos = TomarConteudosBlocos({"A", "B", "C"}, proprio);
  ASSERT_EQ(blocos.size(), 3u);
  EXPECT_EQ(Lines(blocos[0]), Lines(GetConteudoBloco("A", Lista(texto))));
  EXPECT_EQ(Lines(blocos[1]), (std::vector<std::string>{texto[3]}));
  EXPECT_TRUE(blocos[2].Empty());
  EXPECT_EQ(proprio[1], "");  // read by A alone: moved
}

TEST(Sections, TextFilesRoundTrip) {
  testsupport::ScratchFolder dir;
  std::string file = dir.Path() + "log.txt";
  SalvarVetorStr(TVetorStr{"Olá", "Descrição"}, file, true);
  std::string bytes;
  ASSERT_TRUE(platform::ReadFile(file, bytes));
  EXPECT_EQ(bytes, "\xEF\xBB\xBFOlá\r\nDescrição\r\n");
  EXPECT_EQ(Lines(CarregarVetorStr(file, true)), (std::vector<std::string>{"Olá", "Descrição"}));
  EXPECT_EQ(Lines(CarregarVetorStr(file, false)), (std::vector<std::string>{"Olá", "Descrição"}));

  struct Case { std::string bytes; std::vector<std::string> lines; };
  const Case cases[] = {
      {"a\nb\r\nc\rd", {"a", "b", "c", "d"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"N\xE3o \x80", {"Não €"}},                       // Windows-1252 without a mark
      {std::string("\xFF\xFE" "a\0\xE7\0\n\0", 8), {"aç"}},  // UTF-16 little-endian
      {"", {}},
  };
  for (const Case& c : cases) {
    dir.Write("in.txt", c.bytes);
    EXPECT_EQ(Lines(CarregarVetorStr(dir.Path() + "in.txt", false)), c.lines);
  }
  EXPECT_THROW(CarregarVetorStr(dir.Path() + "missing.txt", true), EFOpenError);
  EXPECT_THROW(SalvarVetorStr(TVetorStr{"x"}, dir.Path() + "no/folder/x.txt", true), EFCreateError);
}

// A file walked line by line in blocks splits as the whole file read at once, wherever a line
// break falls against the blocks (64 KB): a CR LF cut between two, a line longer than a block.
// Walked in runs of whole lines, the runs split into the same lines.
TEST(Sections, AFileWalkedInBlocksGivesTheLinesOfTheWholeFile) {
  testsupport::ScratchFolder dir;
  const std::string longa(200000, 'x'), bloco(65535, 'y');
  // Lines of every length up to 40 ended by CR LF, LF and a lone CR in turn: each kind of break
  // falls at every place of the sixteen bytes a text's lines are searched in at once.
  std::string curtas;
  std::vector<std::string> linhasCurtas;
  for (int k = 0; k <= 40; ++k)
    for (const char* quebra : {"\r\n", "\n", "\r"}) {
      curtas += std::string(static_cast<std::size_t>(k), 'm') + quebra;
      linhasCurtas.emplace_back(static_cast<std::size_t>(k), 'm');
    }
  struct Case { std::string bytes; std::vector<std::string> lines; };
  const Case cases[] = {
      {"\xEF\xBB\xBF" "a\nb\r\nc\rd", {"a", "b", "c", "d"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"a\r", {"a"}},
      {"\r\r\n", {"", ""}},
      {"", {}},
      {"\xEF\xBB", {"\xEF\xBB"}},
      {bloco + "\r\nz", {bloco, "z"}},
      {bloco + "\r", {bloco}},
      {bloco.substr(1) + "\r\n\r\nz", {bloco.substr(1), "", "z"}},
      {longa + "\n" + longa, {longa, longa}},
      {curtas, linhasCurtas},
      {curtas + "\r\r\nz\r", [&] { auto l = linhasCurtas; l.insert(l.end(), {"", "", "z"}); return l; }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.size());
    const std::string arquivo = dir.Write("in.txt", c.bytes);
    std::vector<std::string> lidas;
    TLinhasArquivo linhas(arquivo);
    for (std::string_view linha; linhas.Proxima(linha);) lidas.emplace_back(linha);
    EXPECT_EQ(lidas, c.lines);
    EXPECT_EQ(lidas, Lines(CarregarVetorStr(arquivo, true)));
    std::vector<std::string> dosTrechos;
    TLinhasArquivo trechos(arquivo);
    for (std::string_view trecho; trechos.ProximoTrecho(trecho);) {
      EXPECT_FALSE(trecho.empty());
      TLinhasTexto partes(trecho);
      for (std::string_view linha; partes.Proxima(linha);) dosTrechos.emplace_back(linha);
    }
    EXPECT_EQ(dosTrechos, c.lines);
  }
  EXPECT_THROW(TLinhasArquivo(dir.Path() + "missing.txt"), EFOpenError);
  EXPECT_THROW(TLinhasArquivo(dir.Path()), EFOpenError);
}

TEST(Sections, TextFileTest) {
  testsupport::ScratchFolder dir;
  EXPECT_TRUE(IsArquivoTexto(dir.Write("t.txt", "a\tb\r\nc\x1A")));
  EXPECT_TRUE(IsArquivoTexto(dir.Write("empty.txt", "")));
  EXPECT_FALSE(IsArquivoTexto(dir.Write("z.bin", std::string(3000, 'a') + std::string(1, '\0'))));
  EXPECT_FALSE(IsArquivoTexto(dir.Path() + "missing"));
  std::string readOnly = dir.Write("ro.txt", "text");
  ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
  EXPECT_TRUE(IsArquivoTexto(readOnly));
  // The same test on bytes already read.
  EXPECT_TRUE(IsTexto("a\tb\r\nc\x1A"));
  EXPECT_FALSE(IsTexto(std::string("a\0b", 3)));
  // Every byte value at every place of a text longer than the blocks the test reads at once, so
  // that a byte is tested inside a block, across its end and in the tail.
  for (int c = 0; c < 256; ++c) {
    const bool texto = c >= 32 || c == 9 || c == 10 || c == 13 || c == 26;
    for (int lugar = 0; lugar < 40; ++lugar) {
      std::string bytes(40, 'x');
      bytes[lugar] = static_cast<char>(c);
      EXPECT_EQ(IsTexto(bytes), texto) << "byte " << c << " at " << lugar;
    }
  }
}

TEST(Scales, Fields) {
  EXPECT_EQ(GetCampoEscala("5;0;10;1", 2), 10);
  EXPECT_EQ(GetCampoEscala("5;0;10;1", 7), 1);
  EXPECT_EQ(GetCampoEscala("5", 3), 5);
  EXPECT_EQ(GetCampoEscala("5;0;10;1", -1), 0);
  EXPECT_EQ(GetCampoEscala("", 0), 0);
  EXPECT_EQ(GetCampoEscala("5;;10", 1), 0);
  EXPECT_EQ(GetEscalaValorInteiro("2.5;0;10;1"), 2);
  EXPECT_EQ(GetEscalaValorInteiro("3.5;0;10;1"), 4);
  EXPECT_EQ(SetEscalaMaximo("5;0;10;1", 20), "5;0;20;1");
  EXPECT_EQ(SetEscalaValor("5;0;10;1", 0.25), "0.25;0;10;1");
  EXPECT_EQ(SetEscalaMinimo("5;0;10;1", -1), "5;-1;10;1");
  EXPECT_EQ(GetEscalaResolucao(MontarEscala(1, 2, 3, 0.5)), 0.5);
}
