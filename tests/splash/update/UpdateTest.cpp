// The update client against a local server that records every request: the description's rules,
// the download's progress per 1024-byte block, the installer started only when its size and
// SHA-256 are those described, HTTPS with an untrusted certificate refused, and the installer's
// name and the command-line switch.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/Paths.h"
#include "platform/Registry.h"
#include "splash/update/clUpdate.h"
#include "splash/update/unitCommandLine.h"
#include "splash/update/unitDownload.h"
#include "splash/update/unitVersion.h"
#include "tests/splash/support/ServidorLocal.h"
#include "tests/splash/support/TmpdirProprio.h"
#include "tests/support/TestEnvironment.h"

using testsupport::ServidorLocal;

namespace {

const char* kLink = "linux/DadosUpdate.txt";
// The link is relative to "/releases/" on the server, so this is the path under which a request
// for the description is recorded.
const std::string kCaminhoDados = std::string("/releases/") + kLink;

std::string Linhas(const std::vector<std::string>& linhas) {
  std::string texto;
  for (const std::string& l : linhas) texto += l + "\r\n";
  return texto;
}

// Sha256Arquivo hashes a file, so the content is first written to a scratch one.
std::string Sha256(const std::string& conteudo) {
  testsupport::ScratchFolder pasta;
  return Sha256Arquivo(pasta.Write("x", conteudo));
}

// A file that cannot be opened gives an empty text, not an error, so a caller that must tell the
// two apart checks that it exists first.
std::string LerArquivo(const std::string& caminho) {
  std::ifstream in(caminho);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Gives each test its own server, temporary folder and client. The members are built in the order
// declared, so TMPDIR already points at the fresh folder when the client is made, and it is put
// back after the others are gone.
class Update : public testing::Test {
 protected:
  void SetUp() override {
    // The client finds its server through this registry value, so it has to be written before a
    // test calls ExisteUpdate.
    ASSERT_TRUE(platform::WriteRegistryValue(platform::RegistryRoot::CurrentUser, kChaveUpdate, kValorServidor,
                                             servidor.Base() + "/"));
    update.SetUpdateSetup({"1.0", kLink, "Instalador.exe"});
  }
  void TearDown() override {
    // The registry value is not a member that goes away with the fixture, so it is emptied by
    // hand; otherwise it would keep naming a server that has stopped.
    platform::WriteRegistryValue(platform::RegistryRoot::CurrentUser, kChaveUpdate, kValorServidor, "");
  }
  // A description offering version 2.0 of an installer with this content.
  void Oferecer(const std::string& instalador, const std::string& versao = "2.0") {
    // The order of the lines is the format: the fixed first line, version, hash, size in bytes,
    // then the description between its tags. Hash and size are taken from the content given, so a
    // test makes a mismatch by serving something else.
    servidor.Servir(kCaminhoDados, Linhas({"Orvalis Update", versao, Sha256(instalador),
                                           std::to_string(instalador.size()), "<Descricao> =", "new",
                                           "</Descricao>"}));
  }
  // An installer that writes its first argument into a file of the test.
  std::string Instalador() {
    // The mark is written under another name and then moved, so EsperarMarca cannot read it half
    // written. printf adds no line end, which lets the tests compare the argument exactly.
    return "#!/bin/sh\nprintf '%s' \"$1\" > " + marcas.Path() + "marca.tmp && mv " + marcas.Path() +
           "marca.tmp " + marcas.Path() + "marca\n";
  }
  std::string EsperarMarca() {
    // The installer is a process of its own and may still be running when EfetivarUpdate returns,
    // so its mark is awaited for up to 250 x 20 ms = 5 s.
    for (int i = 0; i < 250; ++i) {
      if (platform::FileExists(marcas.Path() + "marca")) return LerArquivo(marcas.Path() + "marca");
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return "(nothing ran)";
  }

  testsupport::TmpdirProprio tmpdir;
  ServidorLocal servidor;
  testsupport::ScratchFolder marcas;
  TUpdate update;
};

TEST_F(Update, ASoundDescriptionOfAnotherVersionIsOffered) {
  // The hash only has to look right, 64 hexadecimal digits: a check reads the description and does
  // not fetch the installer, as the single request recorded below confirms.
  servidor.Servir(kCaminhoDados, Linhas({"Orvalis Update", "2.0", std::string(64, 'a'), "1234", "<Descricao> =",
                                         "new", "</Descricao>"}));
  EXPECT_TRUE(update.ExisteUpdate());
  ASSERT_EQ(update.UpdateDescricao.Length(), 1);
  EXPECT_EQ(update.UpdateDescricao[0], "new");
  EXPECT_EQ(update.UpdateSize(), 1234);
  EXPECT_EQ(update.VersaoToInstall(), "2.0");
  EXPECT_EQ(servidor.Pedidos(), std::vector<std::string>{kCaminhoDados});
  EXPECT_FALSE(servidor.Agentes()[0].empty());
  EXPECT_TRUE(platform::FileExists(GetPastaUpdate() + "DadosUpdate.txt"));
}

TEST_F(Update, DescriptionsThatBreakARuleOfferNothing) {
  const std::string hash(64, 'b');
  struct Caso {
    const char* nome;
    std::vector<std::string> linhas;
  };
  // Each row alters one of the first four lines or leaves one out. The version matters beyond its
  // comparison, since it becomes part of the installer's local file name, where a slash would lead
  // into another folder.
  const Caso casos[] = {
      {"same version", {"Orvalis Update", "1.0", hash, "99"}},
      {"first line in other letter case", {"orvalis update", "2.0", hash, "99"}},
      {"three lines", {"Orvalis Update", "2.0", hash}},
      {"version with a blank", {"Orvalis Update", "2.0 beta", hash, "99"}},
      {"version with a slash", {"Orvalis Update", "../2.0", hash, "99"}},
      {"no hash on line 3", {"Orvalis Update", "2.0", "", "99"}},
      {"hash too short", {"Orvalis Update", "2.0", hash.substr(1), "99"}},
      {"hash not hexadecimal", {"Orvalis Update", "2.0", std::string(64, 'g'), "99"}},
      {"size with decimals", {"Orvalis Update", "2.0", hash, "99.5"}},
      {"size not a number", {"Orvalis Update", "2.0", hash, "many"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    servidor.Servir(kCaminhoDados, Linhas(caso.linhas));
    EXPECT_FALSE(update.ExisteUpdate());
  }
  servidor.Servir(kCaminhoDados, "");
  // No content is registered under this link, so the server answers 404, and the body of that
  // answer must not be kept as a description.
  update.SetUpdateSetup({"1.0", "missing.txt", "Instalador"});
  EXPECT_FALSE(update.ExisteUpdate());  // an error answer
  EXPECT_FALSE(platform::FileExists(GetPastaUpdate() + "DadosUpdate.txt"));
}

// 3000 bytes arrive as blocks of 1024, 1024 and 952, then a read that finds nothing: each counts
// 1024 towards the size.
TEST_F(Update, ProgressFollowsEachBlockOf1024BytesThenTheFinalEmptyRead) {
  const std::string instalador(3000, 'x');
  Oferecer(instalador);
  servidor.Servir("/releases/Instalador.exe", instalador);
  ASSERT_TRUE(update.ExisteUpdate());
  std::vector<double> progresso;
  update.fOnUpdateProgress = [&](double p) { progresso.push_back(p); };
  const std::string destino = GetPastaUpdate() + "baixado";
  ASSERT_TRUE(update.BaixarArquivo(servidor.Base() + "/releases/Instalador.exe", destino, true, 3000));
  ASSERT_EQ(progresso.size(), 4u);
  EXPECT_DOUBLE_EQ(progresso[0], 1024.0 / 3000);
  EXPECT_DOUBLE_EQ(progresso[1], 2048.0 / 3000);
  // Three blocks count as 3072 of 3000 bytes and the empty read as 4096, so both are held at 1.
  EXPECT_DOUBLE_EQ(progresso[2], 1);
  EXPECT_DOUBLE_EQ(progresso[3], 1);
  EXPECT_EQ(LerArquivo(destino), instalador);
  // More than the limit is never written.
  EXPECT_FALSE(update.BaixarArquivo(servidor.Base() + "/releases/Instalador.exe", destino + "2", false, 2999));
  // The limit of 2999 is one byte below what the server sends, so the download fails and leaves no
  // file under the final name.
  EXPECT_FALSE(platform::FileExists(destino + "2"));
}

TEST_F(Update, TheInstallerDescribedRunsWithTheProgramFolder) {
  const std::string instalador = Instalador();
  Oferecer(instalador);
  servidor.Servir("/releases/Instalador.exe", instalador);
  ASSERT_TRUE(update.ExisteUpdate());
  ASSERT_TRUE(update.EfetivarUpdate()) << update.UltimoErro();
  EXPECT_EQ(EsperarMarca(), platform::ProgramFolder());
  // The local name drops ".exe" from the configured one and adds the version offered.
  const std::string salvo = GetPastaUpdate() + "Instalador_2.0";
  struct stat st {};
  ASSERT_EQ(::stat(salvo.c_str(), &st), 0);
  // The mask leaves the permission bits alone: the owner may read, write and run the file, and
  // others may do nothing with it.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // The next check empties the update folder.
  ASSERT_TRUE(update.ExisteUpdate());
  EXPECT_FALSE(platform::FileExists(salvo));
}

TEST_F(Update, AnInstallerOfAnotherHashOrSizeNeverRuns) {
  const std::string instalador = Instalador();
  struct Caso {
    const char* nome;
    std::string servido;
  };
  // The first case keeps the size, so the hash alone can give it away; the other two differ in
  // both size and hash.
  const Caso casos[] = {
      {"other content, same size", std::string(instalador.size(), '#')},
      {"shorter", instalador.substr(0, instalador.size() - 3)},
      {"longer", instalador + "echo\n"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Oferecer(instalador);
    servidor.Servir("/releases/Instalador.exe", caso.servido);
    // The check still succeeds, because the description is sound; the refusal has to come from
    // EfetivarUpdate once the file has been fetched.
    ASSERT_TRUE(update.ExisteUpdate());
    EXPECT_FALSE(update.EfetivarUpdate());
    EXPECT_FALSE(platform::FileExists(GetPastaUpdate() + "Instalador_2.0"));
  }
  // A script started by mistake would need a moment to leave its mark, so its absence means
  // something only after a wait. One wait serves the three cases, which share the same mark.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(platform::FileExists(marcas.Path() + "marca"));
}

// Two programs share the update folder: a second program's start-up check while the first one
// downloads its installer offers nothing and leaves the folder alone, so the first installer
// arrives whole and runs (the check emptied the folder under the download, whose file then could
// not be put in place).
TEST_F(Update, AnotherProgramsCheckLeavesADownloadUnderWayAlone) {
  // Four blocks of 64 KB, 100 ms apart: the download lasts long enough for the other check.
  const std::string instalador = Instalador() + "#" + std::string(4 * 65536, 'x') + "\n";
  // The padding follows a "#", so the shell takes it for a comment and the script still runs and
  // leaves its mark.
  Oferecer(instalador);
  servidor.Servir("/releases/Instalador.exe", instalador, 100);
  ASSERT_TRUE(update.ExisteUpdate());
  // Written by the download's thread and read only after the join, so it needs no lock.
  bool instalado = false;
  std::thread baixar([&] { instalado = update.EfetivarUpdate(); });
  const std::string parcial = GetPastaUpdate() + "Instalador_2.0.parcial";
  // The partial file shows that the download is under way. The wait ends after 2500 x 4 ms = 10 s
  // at most, so a download that fails early cannot hang the test.
  for (int i = 0; i < 2500 && !platform::FileExists(parcial); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(4));
  // A second client in the same process sees the same TMPDIR and so the same update folder, as a
  // second program would.
  TUpdate outro;
  outro.SetUpdateSetup({"1.0", kLink, "Instalador.exe"});
  // This has to run before the join, while the first client is still downloading.
  const bool oferecido = outro.ExisteUpdate();
  baixar.join();
  EXPECT_FALSE(oferecido);
  EXPECT_TRUE(instalado) << update.UltimoErro();
  EXPECT_EQ(EsperarMarca(), platform::ProgramFolder());
  // Once the first program is done, a check works again.
  EXPECT_TRUE(outro.ExisteUpdate()) << outro.UltimoErro();
}

TEST_F(Update, AFilenameThatNamesAFolderIsRefusedBeforeAnyDownload) {
  update.SetUpdateSetup({"1.0", kLink, "../Instalador"});
  Oferecer("x");
  // The check does not look at the installer's name, so it still offers the update; EfetivarUpdate
  // refuses the name, and the description stays the only request.
  ASSERT_TRUE(update.ExisteUpdate());
  EXPECT_FALSE(update.EfetivarUpdate());
  EXPECT_EQ(servidor.Pedidos().size(), 1u);
}

TEST(UpdateTls, AnUntrustedCertificateGivesNoUpdateAndWritesNothing) {
  testsupport::TmpdirProprio tmpdir;
  // The fixture's server speaks plain HTTP, so this test makes its own with TLS and does the
  // registry steps itself.
  ServidorLocal servidor(true);
  servidor.Servir(kCaminhoDados, Linhas({"Orvalis Update", "2.0", std::string(64, 'a'), "1", "x"}));
  ASSERT_TRUE(platform::WriteRegistryValue(platform::RegistryRoot::CurrentUser, kChaveUpdate, kValorServidor,
                                           servidor.Base()));
  TUpdate update;
  update.SetUpdateSetup({"1.0", kLink, "Instalador"});
  EXPECT_FALSE(update.ExisteUpdate());
  // At least one connection shows that the client did reach the server, so the empty request list
  // means that it gave up during the handshake.
  EXPECT_GE(servidor.Conexoes(), 1);
  EXPECT_TRUE(servidor.Pedidos().empty());
  EXPECT_FALSE(platform::FileExists(GetPastaUpdate() + "DadosUpdate.txt"));
  EXPECT_FALSE(platform::FileExists(GetPastaUpdate() + "DadosUpdate.txt.parcial"));
  platform::WriteRegistryValue(platform::RegistryRoot::CurrentUser, kChaveUpdate, kValorServidor, "");
  EXPECT_FALSE(IsInternetConectada());
}

TEST(UpdateUrl, PlainHttpOnlyReachesThisMachine) {
  EXPECT_TRUE(IsUrlPermitida("https://updates.example.org/releases/x"));
  EXPECT_TRUE(IsUrlPermitida("http://127.0.0.1:8080/releases/x"));
  EXPECT_TRUE(IsUrlPermitida("http://localhost/releases/x"));
  EXPECT_TRUE(IsUrlPermitida("http://[::1]:99/x"));
  EXPECT_FALSE(IsUrlPermitida("http://updates.example.org/releases/x"));
  // The host is compared as a whole: this one begins with the loopback address but names another
  // machine.
  EXPECT_FALSE(IsUrlPermitida("http://127.0.0.1.example.org/x"));
  // Being on this machine does not help a scheme other than http or https.
  EXPECT_FALSE(IsUrlPermitida("ftp://127.0.0.1/x"));
  EXPECT_FALSE(IsUrlPermitida("file:///etc/passwd"));
  EXPECT_FALSE(IsUrlPermitida("/releases/x"));
}

TEST(UpdateNomes, InstallerNameAndCommandLineSwitch) {
  EXPECT_EQ(NomeInstaladorLocal("Instalador.EXE", "2.0"), "Instalador_2.0");
  // The ending is removed as often as it occurs, in any letter case: "Setup.exe.Exe" becomes
  // "Setup", then "Setup_3".
  EXPECT_EQ(NomeInstaladorLocal("Setup.exe.Exe", "3"), "Setup_3");
  EXPECT_EQ(NomeInstaladorLocal("Instalador", "2.0"), "Instalador_2.0");
  // An empty result means that the name is refused. That covers an empty name, both kinds of slash
  // and "..", so a name cannot lead out of the update folder.
  EXPECT_EQ(NomeInstaladorLocal("", "2.0"), "");
  EXPECT_EQ(NomeInstaladorLocal("a/b", "2.0"), "");
  EXPECT_EQ(NomeInstaladorLocal("a\\b", "2.0"), "");
  EXPECT_EQ(NomeInstaladorLocal("..", "2.0"), "");
  const std::vector<std::string> argumentos = {"/opt/orvalis/orvalis", "-NoUpdate"};
  EXPECT_TRUE(ExisteParametro("-NoUpdate", argumentos));
  // Letter case counts for a switch, and the whole list is searched, including the program's own
  // path in first place.
  EXPECT_FALSE(ExisteParametro("-noupdate", argumentos));
  EXPECT_TRUE(ExisteParametro("/opt/orvalis/orvalis", argumentos));
  EXPECT_FALSE(GetArgumentosPrograma().empty());
}

// The update-link library of this build, and what is read when there is none.
TEST(UpdateSetup, ReleaseDeskGivesTheBuildsVersionLinkAndInstaller) {
  TUpdateSetup setup = GetUpdateSetup("DLLs\\ReleaseDesk.dll");
  EXPECT_EQ(setup.Version, ORV_VERSAO_PROGRAMA);
  EXPECT_EQ(setup.Link, "linux-x86_64/DadosUpdate.txt");
  EXPECT_EQ(setup.Filename, "Instalador");
  // A library that does not exist, a path through the parent folder and an empty name each give a
  // setup with its three fields empty, so a caller can tell by them that there is no update link.
  for (const char* ausente : {"DLLs\\Nenhuma.dll", "../DLLs/ReleaseDesk.dll", ""}) {
    SCOPED_TRACE(ausente);
    TUpdateSetup vazio = GetUpdateSetup(ausente);
    EXPECT_TRUE(vazio.Version.empty() && vazio.Link.empty() && vazio.Filename.empty());
  }
}

}  // namespace
