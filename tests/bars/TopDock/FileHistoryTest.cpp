// The recent-files list: the order of the paths, the file's format, hand-edited and unwritable
// files, and a writer killed at random moments.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include "bars/TopDock/clFileHistory.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "tests/support/TestEnvironment.h"

using TopDock::TFileHistory;

namespace {

std::vector<std::string> Lista(const TFileHistory& h) {
  std::vector<std::string> v;
  for (int i = 0; i < h.ReOpenFileNames.Length(); ++i) v.push_back(h.ReOpenFileNames[i]);
  return v;
}

std::string Conteudo(const std::string& pArquivo) {
  std::string texto;
  platform::ReadFile(pArquivo, texto);
  return texto;
}

class FileHistoryTeste : public testing::Test {
 protected:
  TFileHistory Aberto() {
    TFileHistory h;
    h.AbrirLista(pasta.Path(), "RecentFiles.lst", "Orvalis");
    return h;
  }
  std::string Arquivo() const { return pasta.Path() + "/Orvalis/RecentFiles.lst"; }
  testsupport::ScratchFolder pasta;
};

TEST_F(FileHistoryTeste, StartsInTheSettingsStoresFolder) {
  TFileHistory h;
  h.AbrirLista("Orvalis");
  EXPECT_EQ(h.ArquivoLista(), platform::ExtractFilePath(platform::RegistryFile()) + "RecentFiles.lst");
}

TEST_F(FileHistoryTeste, ARecordedPathMovesToTheFrontIgnoringLetterCase) {
  TFileHistory h = Aberto();
  for (const char* p : {"c", "B", "a"}) h.Add2ReOpenFilesList(p);
  ASSERT_EQ(Lista(h), (std::vector<std::string>{"a", "B", "c"}));
  EXPECT_TRUE(h.Add2ReOpenFilesList("b"));
  EXPECT_EQ(Lista(h), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(Conteudo(Arquivo()), "b\r\na\r\nc\r\n");
  // The empty path and the default name change nothing and leave the file alone.
  h.DefaultFileName = "Sem Nome";
  h.Add2ReOpenFilesList("");
  h.Add2ReOpenFilesList("sem nome");
  EXPECT_EQ(Lista(h), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(Lista(Aberto()), (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(FileHistoryTeste, AnEleventhPathDropsTheOldestAndTheFileHasTenLines) {
  TFileHistory h = Aberto();
  for (int i = 0; i < 11; ++i) h.Add2ReOpenFilesList("/p/" + std::to_string(i));
  ASSERT_EQ(h.ReOpenFileNames.Length(), 10);
  EXPECT_EQ(h.ReOpenFileNames[0], "/p/10");
  EXPECT_EQ(h.ReOpenFileNames[9], "/p/1");
  std::string esperado;
  for (int i = 10; i >= 1; --i) esperado += "/p/" + std::to_string(i) + "\r\n";
  EXPECT_EQ(Conteudo(Arquivo()), esperado);
}

TEST_F(FileHistoryTeste, AHandEditedFileLoadsItsFirstTenLinesWhateverTheyHold) {
  platform::ForceDirectories(pasta.Path() + "/Orvalis");
  const std::string longa(100000, 'x');
  std::string binaria = "a\x01\xff\xfe";
  binaria.push_back('\0');
  binaria += "b";
  std::string texto = longa + "\r\n" + binaria + "\n\r\n\n";
  for (int i = 0; i < 12; ++i) texto += "/l/" + std::to_string(i) + "\r\n";
  platform::WriteFileAtomic(Arquivo(), texto);
  TFileHistory h = Aberto();
  ASSERT_EQ(h.ReOpenFileNames.Length(), 10);
  EXPECT_EQ(h.ReOpenFileNames[0], longa.substr(0, TFileHistory::kTamanhoMaximoLinha));
  EXPECT_EQ(h.ReOpenFileNames[1], binaria);
  EXPECT_EQ(h.ReOpenFileNames[2], "");
  EXPECT_EQ(h.ReOpenFileNames[3], "");
  EXPECT_EQ(h.ReOpenFileNames[9], "/l/5");
}

// The list's folder cannot be made: a file stands where it should be.
TEST_F(FileHistoryTeste, AnUnwritableFolderKeepsTheListInMemory) {
  std::ofstream(pasta.Path() + "/Orvalis") << "not a folder";
  TFileHistory h = Aberto();
  EXPECT_TRUE(h.ReOpenFileNames.Length() == 0);
  EXPECT_FALSE(h.Add2ReOpenFilesList("/x"));
  EXPECT_FALSE(h.Add2ReOpenFilesList("/y"));
  EXPECT_EQ(Lista(h), (std::vector<std::string>{"/y", "/x"}));
}

// A list that exists but cannot be read (here: no file could be opened any more when it was, as in
// a program that ran out of them; the tests run with rights that read any file) loads as an empty
// list and is never written over, so its paths are there for the next run (the first recorded
// path replaced them all).
TEST_F(FileHistoryTeste, AListThatCouldNotBeReadIsNotWrittenOver) {
  platform::ForceDirectories(pasta.Path() + "/Orvalis");
  ASSERT_TRUE(platform::WriteFileAtomic(Arquivo(), "/a\r\n/b\r\n"));
  rlimit antes{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &antes), 0);
  const int livre = ::dup(0);  // the lowest descriptor free: with the limit there, no open succeeds
  ASSERT_GE(livre, 0);
  ::close(livre);
  rlimit limite = antes;
  limite.rlim_cur = static_cast<rlim_t>(livre);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limite), 0);
  TFileHistory h;
  const bool lida = h.AbrirLista(pasta.Path(), "RecentFiles.lst", "Orvalis");
  ::setrlimit(RLIMIT_NOFILE, &antes);
  EXPECT_FALSE(lida);
  EXPECT_EQ(h.ReOpenFileNames.Length(), 0);
  EXPECT_FALSE(h.Add2ReOpenFilesList("/c"));
  EXPECT_EQ(Lista(h), std::vector<std::string>{"/c"});
  EXPECT_EQ(Conteudo(Arquivo()), "/a\r\n/b\r\n");
  EXPECT_EQ(Lista(Aberto()), (std::vector<std::string>{"/a", "/b"}));
}

// A list kept elsewhere behind a symbolic link is written where the link points, and the link
// stays (the rename into place put a file in its place, and the list it pointed at aged).
TEST_F(FileHistoryTeste, AListBehindASymbolicLinkIsWrittenWhereTheLinkPoints) {
  platform::ForceDirectories(pasta.Path() + "/Orvalis");
  platform::ForceDirectories(pasta.Path() + "/guardadas");
  const std::string guardada = pasta.Path() + "/guardadas/recentes.lst";
  ASSERT_TRUE(platform::WriteFileAtomic(guardada, "/a\r\n"));
  ASSERT_EQ(::symlink("../guardadas/recentes.lst", Arquivo().c_str()), 0);
  TFileHistory h = Aberto();
  ASSERT_EQ(Lista(h), std::vector<std::string>{"/a"});
  EXPECT_TRUE(h.Add2ReOpenFilesList("/b"));
  EXPECT_TRUE(platform::IsSymbolicLink(Arquivo()));
  EXPECT_EQ(Conteudo(guardada), "/b\r\n/a\r\n");
  EXPECT_EQ(Lista(Aberto()), (std::vector<std::string>{"/b", "/a"}));
}

// Two workbenches open at once share the list: each one's recorded paths stay in it when the
// other records one. Each wrote the list it had read at its start with its own paths in front,
// so the paths the other window had recorded since were lost.
TEST_F(FileHistoryTeste, TwoWindowsKeepEachOthersPaths) {
  TFileHistory primeira = Aberto(), segunda = Aberto();
  EXPECT_TRUE(primeira.Add2ReOpenFilesList("/a"));
  EXPECT_TRUE(segunda.Add2ReOpenFilesList("/b"));
  EXPECT_TRUE(primeira.Add2ReOpenFilesList("/c"));
  EXPECT_TRUE(segunda.Add2ReOpenFilesList("/a"));
  const std::vector<std::string> esperada{"/a", "/c", "/b"};
  EXPECT_EQ(Lista(Aberto()), esperada);
  EXPECT_EQ(Lista(segunda), esperada);
  EXPECT_EQ(Lista(primeira), (std::vector<std::string>{"/c", "/b", "/a"}));
}

TEST_F(FileHistoryTeste, AWriterKilledAtRandomMomentsAlwaysLeavesAWholeList) {
  // The writer is a forked copy of this process, which must have no other thread to copy.
  ASSERT_EQ(platform::ListFolder("/proc/self/task").size(), 1u);
  std::mt19937 gerador(12345);
  std::uniform_int_distribution<int> espera(0, 3000);
  // The file's identity changes with every rename into place.
  auto identidade = [&] {
    struct stat s {};
    return ::stat(Arquivo().c_str(), &s) == 0 ? s.st_ino : ino_t(0);
  };
  int vistos = 0;
  for (int k = 0; k < 200; ++k) {
    const ino_t antes = identidade();
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
      TFileHistory h = Aberto();
      for (unsigned i = 0;; ++i) h.Add2ReOpenFilesList("/caminho/numero " + std::to_string(i % 37));
    }
    // Once the writer is writing, it is killed at a random moment of its next few writes.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (identidade() == antes && std::chrono::steady_clock::now() < limite)
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    std::this_thread::sleep_for(std::chrono::microseconds(espera(gerador)));
    ::kill(filho, SIGKILL);
    int estado = 0;
    ::waitpid(filho, &estado, 0);
    if (!platform::FileExists(Arquivo())) continue;
    ++vistos;
    const std::string texto = Conteudo(Arquivo());
    ASSERT_FALSE(texto.empty()) << k;
    ASSERT_EQ(texto.substr(texto.size() - 2), "\r\n") << k;
    TFileHistory h = Aberto();
    ASSERT_GE(h.ReOpenFileNames.Length(), 1) << k;
    ASSERT_LE(h.ReOpenFileNames.Length(), 10) << k;
    for (int i = 0; i < h.ReOpenFileNames.Length(); ++i)
      ASSERT_EQ(h.ReOpenFileNames[i].rfind("/caminho/numero ", 0), 0u) << k << ": " << h.ReOpenFileNames[i];
  }
  EXPECT_GT(vistos, 150);
}

}  // namespace
