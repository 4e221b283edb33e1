// The workbench's files: the project file read and written, the recovery copy's place and the
// window title.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "framework/Exceptions.h"
#include "host/desk/ArquivoProjeto.h"
#include "host/desk/ArquivoRecuperacao.h"
#include "host/desk/TituloJanela.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "tests/support/TestEnvironment.h"

namespace {

std::vector<std::string> Linhas(const TVetorStr& v) { return std::vector<std::string>(v.begin(), v.end()); }

}  // namespace

TEST(ArquivoProjeto, ReadsLfOrCrLfLinesWithOrWithoutAByteOrderMark) {
  struct Caso { const char* nome; std::string conteudo; std::vector<std::string> linhas; };
  const Caso casos[] = {
      {"lf", "a\nb c\n", {"a", "b c"}},
      {"crlf", "a\r\nb c\r\n", {"a", "b c"}},
      {"bom", "\xEF\xBB\xBF" "a\r\nb\n", {"a", "b"}},
      {"sem fim", "a\nb", {"a", "b"}},
      {"linhas vazias", "\n\na\n\n", {"", "", "a", ""}},
      {"utf-8", "Ótimo ≤ 6\n", {"Ótimo ≤ 6"}},
      {"cr no meio", "a\rb\n", {"a\rb"}},
      {"vazio", "", {}},
  };
  testsupport::ScratchFolder dir;
  for (const Caso& c : casos) {
    const std::string arquivo = dir.Write(std::string(c.nome) + ".orv", c.conteudo);
    EXPECT_EQ(Linhas(hostdesk::LerArquivoProjeto(arquivo)), c.linhas) << c.nome;
  }
  EXPECT_THROW(hostdesk::LerArquivoProjeto(dir.Path() + "nenhum.orv"), EFOpenError);
  EXPECT_THROW(hostdesk::LerArquivoProjeto(dir.Write("binario.orv", std::string("PK\x03\x04\0\x01", 6))), EFOpenError);
}

TEST(ArquivoProjeto, WritesUtf8LinesEndedByLfThatReadBackTheSame) {
  testsupport::ScratchFolder dir;
  const std::string arquivo = dir.Path() + "p.orv";
  const TVetorStr linhas{"<Fluxograma>", "", "Ótimo", "fim"};
  hostdesk::GravarArquivoProjeto(arquivo, linhas);
  std::string bytes;
  ASSERT_TRUE(platform::ReadFile(arquivo, bytes));
  EXPECT_EQ(bytes, "<Fluxograma>\n\nÓtimo\nfim\n");
  EXPECT_EQ(Linhas(hostdesk::LerArquivoProjeto(arquivo)), Linhas(linhas));
}

TEST(ArquivoProjeto, AFailedWriteThrowsAndLeavesTheFileAsItWas) {
  testsupport::ScratchFolder dir;
  const std::string texto = dir.Write("texto.txt", "x");
  for (const std::string& arquivo : {texto + "/p.orv", dir.Path() + "sem/pasta/p.orv"})
    EXPECT_THROW(hostdesk::GravarArquivoProjeto(arquivo, TVetorStr{"a"}), EFCreateError) << arquivo;
  if (::geteuid() == 0) return;  // root writes into read-only folders
  const std::string arquivo = dir.Write("fechada/p.orv", "antes\n");
  ASSERT_EQ(::chmod((dir.Path() + "fechada").c_str(), 0555), 0);
  EXPECT_THROW(hostdesk::GravarArquivoProjeto(arquivo, TVetorStr{"depois"}), EFCreateError);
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
