// The workbench's files: the project file read and written, the recovery copy's place and the
// window title.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/Exceptions.h"
#include "host/desk/ArquivoProjeto.h"
#include "host/desk/ArquivoRecuperacao.h"
#include "host/desk/TituloJanela.h"
#include "platform/Language.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "tests/support/TestEnvironment.h"

namespace {

std::vector<std::string> Linhas(const TVetorStr& v) { return std::vector<std::string>(v.begin(), v.end()); }

// The reader's reasons are checked in English here; the language test sees them in each language.
constexpr int kIngles = platform::kLanguageEnglish;

}  // namespace

// The flowchart block that makes a text a project; the cases put their lines inside it.
const std::string kAbre = "<Fluxograma = Entrada>", kFecha = "</Fluxograma = Entrada>";

TEST(ArquivoProjeto, ReadsLfOrCrLfLinesWithOrWithoutAByteOrderMark) {
  struct Caso { const char* nome; std::string conteudo; std::vector<std::string> linhas; };
  const Caso casos[] = {
      {"lf", kAbre + "\na\nb c\n" + kFecha + "\n", {kAbre, "a", "b c", kFecha}},
      {"crlf", kAbre + "\r\na\r\nb c\r\n" + kFecha + "\r\n", {kAbre, "a", "b c", kFecha}},
      {"bom", "\xEF\xBB\xBF" + kAbre + "\r\na\n" + kFecha + "\n", {kAbre, "a", kFecha}},
      {"sem fim", kAbre + "\na\n" + kFecha, {kAbre, "a", kFecha}},
      {"linhas vazias", "\n\n" + kAbre + "\n\n" + kFecha + "\n\n", {"", "", kAbre, "", kFecha, ""}},
      {"utf-8", kAbre + "\nÓtimo ≤ 6\n" + kFecha + "\n", {kAbre, "Ótimo ≤ 6", kFecha}},
      {"cr no meio", kAbre + "\na\rb\n" + kFecha + "\n", {kAbre, "a\rb", kFecha}},
  };
  testsupport::ScratchFolder dir;
  for (const Caso& c : casos) {
    const std::string arquivo = dir.Write(std::string(c.nome) + ".orv", c.conteudo);
    EXPECT_EQ(Linhas(hostdesk::LerArquivoProjeto(arquivo, kIngles)), c.linhas) << c.nome;
    EXPECT_NO_THROW(ChecarArquivoProjeto(arquivo, kIngles)) << c.nome;
  }
  for (const std::string& arquivo : {dir.Path() + "nenhum.orv", dir.Write("binario.orv", std::string("PK\x03\x04\0\x01", 6))}) {
    EXPECT_THROW(hostdesk::LerArquivoProjeto(arquivo, kIngles), EFOpenError);
    EXPECT_THROW(ChecarArquivoProjeto(arquivo, kIngles), EFOpenError);
  }
}

// A text that is not a whole project (any text file, a project cut short, a block whose end is
// missing or misspelt, a block that comes twice) is refused with the line and the block that are
// wrong.
TEST(ArquivoProjeto, ATextThatIsNotAWholeProjectIsRefusedWithItsLineAndBlock) {
  std::string box;
  ASSERT_TRUE(platform::ReadFile(std::string(ORV_SOURCE_DIR) + "/examples/box.orv", box));
  const std::size_t fim = box.rfind(kFecha);
  ASSERT_NE(fim, std::string::npos);
  const std::string historico = "<Historico = Disciplina0>\nx\n</Historico = Disciplina0>\n";
  struct Caso { const char* nome; std::string conteudo; std::string motivo; };
  const Caso casos[] = {
      {"a shopping list", "bread\nmilk\n", "line 1: \"bread\" stands outside every block of a project"},
      {"an empty file", "", "it holds no flowchart"},
      {"results without a flowchart", "<Historico = Entrada>\nx\n</Historico = Entrada>\n", "it holds no flowchart"},
      {"the end removed", box.substr(0, fim), "line 1: the block \"<Fluxograma = Entrada>\" has no end"},
      {"the end misspelt", box.substr(0, fim) + "</Fluxograma = Entrda>\n", "line 1: the block \"<Fluxograma = Entrada>\" has no end"},
      {"an end of no block", "</Historico = 1>\n" + box, "line 1: \"</Historico = 1>\" closes no block that is open"},
      {"text after the project", box + "notes\n", "\"notes\" stands outside every block"},
      // A block read twice replaces what the first gave, so the project opened without it.
      {"the flowchart twice", box + box,
       "line 2434: the block \"<Fluxograma = Entrada>\" comes twice: the first begins at line 1"},
      {"a history twice", box + historico + "\n" + historico,
       "line 2438: the block \"<Historico = Disciplina0>\" comes twice: the first begins at line 2434"},
  };
  testsupport::ScratchFolder dir;
  // The desk's check before an open refuses as the read does.
  const std::function<void(const std::string&)> leituras[] = {
      [](const std::string& a) { hostdesk::LerArquivoProjeto(a, kIngles); },
      [](const std::string& a) { ChecarArquivoProjeto(a, kIngles); }};
  for (const Caso& c : casos)
    for (const auto& ler : leituras) {
      SCOPED_TRACE(c.nome);
      const std::string arquivo = dir.Write("p.orv", c.conteudo);
      try {
        ler(arquivo);
        ADD_FAILURE() << "read as a project";
      } catch (const EFOpenError& erro) {
        EXPECT_NE(std::string(erro.what()).find(c.motivo), std::string::npos) << erro.what();
        EXPECT_NE(std::string(erro.what()).find("is not a whole project"), std::string::npos) << erro.what();
      }
    }
  // Two disciplines' charts share a tag (a chart is named by its number in its discipline): read.
  const std::string grafico = "<Grafico = G0>\ng\n</Grafico = G0>\n";
  EXPECT_NO_THROW(ChecarArquivoProjeto(dir.Write("graficos.orv", box + grafico + grafico), kIngles));
  // Box's project cut at 180 points: each cut is refused; the whole one reads.
  for (int corte = 0; corte < 180; ++corte) {
    const std::string arquivo = dir.Write("cortado.orv", box.substr(0, fim * static_cast<std::size_t>(corte) / 180));
    EXPECT_THROW(hostdesk::LerArquivoProjeto(arquivo, kIngles), EFOpenError) << corte;
  }
  EXPECT_GT(hostdesk::LerArquivoProjeto(dir.Write("inteiro.orv", box), kIngles).Length(), 2000);
}

// The desk checks a file before it closes the open project and the host reads it then: the read
// takes the checked text without reading the file again, unless the file was replaced since
// (then it is read and checked again, and refused as any read refuses it) or the text was
// dropped.
TEST(ArquivoProjeto, TheReadAfterACheckTakesTheCheckedTextWhileTheFileIsTheSame) {
  testsupport::ScratchFolder dir;
  const auto projeto = [](const std::string& pLinha) { return kAbre + "\n" + pLinha + "\n" + kFecha + "\n"; };
  // meio: the line the read gives, or empty when the read refuses the file.
  struct Caso { const char* nome; std::function<void()> entre; std::string meio; long leituras; };
  const Caso casos[] = {
      {"unchanged", [] {}, "a", 1},
      {"dropped", [] { EsquecerArquivoProjetoChecado(); }, "a", 2},
      {"replaced, same size", [&] { dir.Write("p.orv", projeto("b")); }, "b", 2},
      {"replaced by a damaged file", [&] { dir.Write("p.orv", "bread\n"); }, "", 2},
      {"another file read", [&] { hostdesk::LerArquivoProjeto(dir.Write("q.orv", projeto("a")), kIngles); }, "a", 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::string arquivo = dir.Write("p.orv", projeto("a"));
    const long leituras = LeiturasArquivoProjeto();
    ChecarArquivoProjeto(arquivo, kIngles);
    c.entre();
    if (c.meio.empty())
      EXPECT_THROW(hostdesk::LerArquivoProjeto(arquivo, kIngles), EFOpenError);
    else
      EXPECT_EQ(Linhas(hostdesk::LerArquivoProjeto(arquivo, kIngles)), (std::vector<std::string>{kAbre, c.meio, kFecha}));
    EXPECT_EQ(LeiturasArquivoProjeto() - leituras, c.leituras);
  }
  // The text is taken once: a second read reads the file.
  const std::string arquivo = dir.Write("p.orv", projeto("a"));
  ChecarArquivoProjeto(arquivo, kIngles);
  const long leituras = LeiturasArquivoProjeto();
  hostdesk::LerArquivoProjeto(arquivo, kIngles);
  hostdesk::LerArquivoProjeto(arquivo, kIngles);
  EXPECT_EQ(LeiturasArquivoProjeto() - leituras, 1);
}

TEST(ArquivoProjeto, WritesUtf8LinesEndedByLfThatReadBackTheSame) {
  testsupport::ScratchFolder dir;
  const std::string arquivo = dir.Path() + "p.orv";
  const TVetorStr linhas{kAbre, "", "Ótimo", kFecha};
  hostdesk::GravarArquivoProjeto(arquivo, linhas);
  std::string bytes;
  ASSERT_TRUE(platform::ReadFile(arquivo, bytes));
  EXPECT_EQ(bytes, kAbre + "\n\nÓtimo\n" + kFecha + "\n");
  EXPECT_EQ(Linhas(hostdesk::LerArquivoProjeto(arquivo, kIngles)), Linhas(linhas));
}

TEST(ArquivoProjeto, AFailedWriteThrowsAndLeavesTheFileAsItWas) {
  testsupport::ScratchFolder dir;
  const std::string texto = dir.Write("texto.txt", "x");
  // A whole project, so that the write is what fails (a text that would not open again is refused
  // before it).
  const TVetorStr projeto{kAbre, kFecha};
  for (const std::string& arquivo : {texto + "/p.orv", dir.Path() + "sem/pasta/p.orv"})
    EXPECT_THROW(hostdesk::GravarArquivoProjeto(arquivo, projeto), EFCreateError) << arquivo;
  if (::geteuid() == 0) return;  // root writes into read-only folders
  const std::string arquivo = dir.Write("fechada/p.orv", "antes\n");
  ASSERT_EQ(::chmod((dir.Path() + "fechada").c_str(), 0555), 0);
  EXPECT_THROW(hostdesk::GravarArquivoProjeto(arquivo, projeto), EFCreateError);
  ::chmod((dir.Path() + "fechada").c_str(), 0755);
  std::string bytes;
  ASSERT_TRUE(platform::ReadFile(arquivo, bytes));
  EXPECT_EQ(bytes, "antes\n");
}

TEST(ArquivoRecuperacao, LivesInThePrivateFolderNamedAfterTheProcess) {
  const std::string nome = "Recuperacao-" + std::to_string(::getpid()) + ".orv";
  EXPECT_EQ(hostdesk::NomeArquivoRecuperacao(), nome);
  const std::string arquivo = hostdesk::ArquivoRecuperacao();
  const std::string privada = platform::PrivateTempFolder();
  EXPECT_EQ(arquivo.rfind(privada, 0), 0u) << arquivo;
  EXPECT_EQ(platform::ExtractFileName(arquivo), nome);
  EXPECT_NE(privada.find("/Orvalis-" + std::to_string(::getuid())), std::string::npos) << privada;
  struct stat info {};
  ASSERT_EQ(::stat(privada.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_TRUE(platform::DirectoryExists(platform::ExtractFilePath(arquivo)));
}

TEST(TituloJanela, NamesTheProjectAndMarksUnsavedChanges) {
  struct Caso { bool aberto; const char* arquivo; bool modificado; const char* titulo; };
  const Caso casos[] = {
      {false, "", false, "Orvalis"},
      {true, "/home/u/box.orv", false, "Orvalis - box.orv"},
      {true, "/home/u/box.orv", true, "Orvalis - box.orv *"},
      {true, "", true, "Orvalis - Novo projeto *"},
  };
  for (const Caso& c : casos) EXPECT_EQ(hostdesk::TituloJanela(c.aberto, c.arquivo, c.modificado), c.titulo) << c.titulo;
}
