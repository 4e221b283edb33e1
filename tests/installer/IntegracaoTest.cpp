// The real installer, built with the whole program inside, installing into and uninstalling
// from a temporary home (tests/installer/CasaTemporaria.h): nothing reaches the real system.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "installer/ZipEscrita.h"
#include "installer/clInstalacao.h"
#include "installer/clPastasCriadas.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "tests/installer/CasaTemporaria.h"

namespace {

using Instalador::TEntradaZip;

struct TResultado {
  int codigo = -1;
  std::string saida;
};

// Runs a program to its end (at most two minutes) with the output of both streams.
TResultado Executar(const std::vector<std::string>& pArgumentos,
                    const std::string& pPastaTrabalho = "") {
  platform::Pipe saida;
  platform::ProcessOptions opcoes;
  opcoes.argv = pArgumentos;
  opcoes.workingFolder = pPastaTrabalho;
  opcoes.stdoutFd = saida.WriteFd();
  opcoes.stderrFd = saida.WriteFd();
  auto processo = platform::Process::Start(opcoes);
  TResultado r;
  if (!processo) return r;
  saida.CloseWrite();
  for (int i = 0; i < 1200 && !processo->Wait(100);) r.saida += saida.ReadAvailable(), ++i;
  if (processo->IsRunning()) processo->Terminate();
  processo->Wait(-1);
  r.saida += saida.ReadAvailable();
  r.codigo = processo->ExitCode();
  return r;
}

struct TFilho {
  int pid;
  std::string nome;        // the command name, kept by a process that has ended too
  std::string executavel;  // empty once it has ended
};

// This test's child processes: those the installer started become ours when it ends, since
// the test program adopts orphans (a child subreaper).
std::vector<TFilho> Filhos() {
  std::vector<TFilho> filhos;
  for (const auto& e : platform::ListFolder("/proc")) {
    char* fim = nullptr;
    long pid = std::strtol(e.name.c_str(), &fim, 10);
    if (*fim != '\0' || pid <= 0) continue;
    std::string stat;
    if (!platform::ReadFile("/proc/" + e.name + "/stat", stat)) continue;
    std::size_t abre = stat.find('('), fecha = stat.rfind(')');
    if (abre == std::string::npos || fecha == std::string::npos) continue;
    int pai = 0;
    char estado = 0;
    if (std::sscanf(stat.c_str() + fecha + 1, " %c %d", &estado, &pai) != 2 || pai != ::getpid())
      continue;
    char destino[PATH_MAX];
    ssize_t n = ::readlink(("/proc/" + e.name + "/exe").c_str(), destino, sizeof destino - 1);
    filhos.push_back({static_cast<int>(pid), stat.substr(abre + 1, fecha - abre - 1),
                      n > 0 ? std::string(destino, static_cast<std::size_t>(n)) : ""});
  }
  return filhos;
}

// Ends and reaps the children; returns them as they were found.
std::vector<TFilho> EncerrarFilhos() {
  std::vector<TFilho> filhos = Filhos();
  for (const TFilho& f : filhos) {
    ::kill(f.pid, SIGKILL);
    ::waitpid(f.pid, nullptr, 0);
  }
  return filhos;
}

// A running copy of a program that stays until a signal ends it: started and stopped right
// after the program was loaded (so its executable is that program), as a copy suspended in a
// terminal would be.
int IniciarCopiaParada(const std::string& pPrograma) {
  pid_t pid = ::fork();
  if (pid == 0) {
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::execl(pPrograma.c_str(), pPrograma.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int estado = 0;
  ::waitpid(pid, &estado, 0);  // stopped at the start of the new program
  ::ptrace(PTRACE_DETACH, pid, nullptr, reinterpret_cast<void*>(SIGSTOP));
  return pid;
}

std::string PastaDist() {
  const char* dist = std::getenv("ORV_DIST_DIR");
  return platform::IncludeTrailingSlash(dist ? dist : ORV_DIST_DIR);
}

// What an installation must hold: the program folder less "Testes", byte for byte and mode
// for mode, and the installer's list of files.
void EsperarArquivosDoPrograma(const std::string& pPasta) {
  std::vector<TEntradaZip> instalado = Instalador::LerArvore(pPasta);
  std::vector<TEntradaZip> programa = Instalador::LerArvore(PastaDist(), {"Testes"});
  ASSERT_FALSE(programa.empty());
  std::vector<std::string> nomesInstalados, nomesPrograma;
  auto doInstalador = [](const std::string& pNome) {
    return pNome == Instalador::kListaArquivos || pNome == Instalador::kListaPastas;
  };
  for (const auto& e : instalado)
    if (!doInstalador(e.Nome)) nomesInstalados.push_back(e.Nome);
  for (const auto& e : programa) nomesPrograma.push_back(e.Nome);
  ASSERT_EQ(nomesInstalados, nomesPrograma);
  EXPECT_TRUE(platform::FileExists(pPasta + Instalador::kListaArquivos));
  EXPECT_FALSE(platform::PathExists(pPasta + "Programa.zip"));
  std::size_t i = 0;
  for (const auto& e : instalado) {
    if (doInstalador(e.Nome)) continue;
    const TEntradaZip& esperado = programa[i++];
    EXPECT_EQ(e.Tipo, esperado.Tipo) << e.Nome;
    EXPECT_EQ(e.Modo, esperado.Modo) << e.Nome;
    EXPECT_TRUE(e.Conteudo == esperado.Conteudo) << e.Nome;
  }
}

void EsperarValida(const std::string& pAtalho) {
  ASSERT_TRUE(platform::FileExists(pAtalho)) << pAtalho;
  TResultado r = Executar({"desktop-file-validate", pAtalho});
  EXPECT_EQ(r.codigo, 0) << r.saida;
  EXPECT_EQ(r.saida.find("error"), std::string::npos) << r.saida;
}

bool TipoConhecido(const std::string& pDados) {
  std::string globs;
  return platform::ReadFile(pDados + "mime/globs2", globs) &&
         globs.find("application/x-orvalis-project:*.orv") != std::string::npos;
}

class IntegracaoTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { ::prctl(PR_SET_CHILD_SUBREAPER, 1); }
  void SetUp() override {
#if defined(ORV_SANITIZE)
    GTEST_SKIP() << "the sanitized build makes no installer (installer_build): the installer's code "
                    "runs sanitized in installer_tests and installer_gui_tests";
#endif
    ASSERT_TRUE(platform::FileExists(ORV_INSTALADOR));
    for (const char* ferramenta : {"desktop-file-validate", "update-mime-database"})
      ASSERT_FALSE(platform::FindProgram(ferramenta).empty()) << ferramenta << " (scripts/deps.sh)";
  }
  void TearDown() override { EncerrarFilhos(); }
};

TEST_F(IntegracaoTest, InstallsSilentlyForTheUserRunsTheProgramAndUninstalls) {
  testinstalador::CasaTemporaria casa(false);
  const std::string F = casa.PastaUsuario();
  TResultado r = Executar({ORV_INSTALADOR, F});
  ASSERT_EQ(r.codigo, 0) << r.saida;

  EsperarArquivosDoPrograma(F);
  const std::string menu = casa.Dados() + "applications/orvalis.desktop";
  const std::string area = casa.AreaTrabalho() + "orvalis.desktop";
  EsperarValida(menu);
  EsperarValida(area);
  std::string texto;
  platform::ReadFile(menu, texto);
  EXPECT_NE(texto.find("Exec=\"" + F + "orvalis\" %f\n"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Path=" + F + "\n"), std::string::npos) << texto;
  EXPECT_NE(texto.find("MimeType=application/x-orvalis-project;\n"), std::string::npos);
  EXPECT_TRUE(TipoConhecido(casa.Dados()));
  EXPECT_TRUE(platform::FileExists(casa.Dados() + "icons/hicolor/128x128/apps/orvalis.png"));

  // The program was started: F's own executable, or, when it already ended, a process of that
  // name that the installer left behind.
  bool iniciado = false;
  for (const TFilho& f : EncerrarFilhos())
    iniciado = iniciado || f.executavel == F + "orvalis" || f.nome == "orvalis";
  EXPECT_TRUE(iniciado);

  // The installed program runs a study.
  r = Executar({F + "orvalis", "run", std::string(ORV_SOURCE_DIR) + "/examples/box.study",
                "--out", casa.Raiz() + "resultados"});
  ASSERT_EQ(r.codigo, 0) << r.saida;
  // The optimum's lines: "  x1   3.00005...", "  x2   1.73199...", "  f (objective)   0.9999...".
  auto valor = [&](const std::string& pNome) {
    std::smatch m;
    EXPECT_TRUE(std::regex_search(r.saida, m, std::regex("\n +" + pNome + " +([-0-9.]+)\n")))
        << pNome << "\n" << r.saida;
    return m.empty() ? 0.0 : std::stod(m[1]);
  };
  EXPECT_NEAR(valor("x1"), 3.0, 0.01);
  EXPECT_NEAR(valor("x2"), 1.732, 0.01);
  EXPECT_NEAR(valor("f \\(objective\\)"), 1.0, 0.01);

  r = Executar({ORV_INSTALADOR, "--uninstall"});
  ASSERT_EQ(r.codigo, 0) << r.saida;
  EXPECT_FALSE(platform::PathExists(F));
  EXPECT_FALSE(platform::PathExists(casa.Dados() + "Orvalis")) << "the empty folder the installation created";
  EXPECT_FALSE(platform::PathExists(menu));
  EXPECT_FALSE(platform::PathExists(area));
  EXPECT_FALSE(platform::PathExists(casa.Dados() + "mime/packages/orvalis.xml"));
  EXPECT_FALSE(platform::PathExists(casa.Dados() + "icons/hicolor/128x128/apps/orvalis.png"));
  EXPECT_FALSE(TipoConhecido(casa.Dados()));
}

TEST_F(IntegracaoTest, ReplacesAnInstallationClosingItsRunningCopy) {
  testinstalador::CasaTemporaria casa(false);
  const std::string F = casa.PastaUsuario();
  ASSERT_EQ(Executar({ORV_INSTALADOR, F}).codigo, 0);
  EncerrarFilhos();
  ASSERT_TRUE(platform::WriteFileAtomic(F + "notas.txt", "do usuário"));
  const std::string menu = casa.Dados() + "applications/orvalis.desktop";
  ASSERT_TRUE(platform::WriteFileAtomic(menu, "[Desktop Entry]\nName=Antigo\n"));
  const int copia = IniciarCopiaParada(F + "orvalis");
  TResultado r = Executar({ORV_INSTALADOR, F});
  ASSERT_EQ(r.codigo, 0) << r.saida;
  int estado = 0;
  ASSERT_EQ(::waitpid(copia, &estado, WNOHANG), copia) << "the running copy was not closed";
  EXPECT_TRUE(WIFSIGNALED(estado));
  EsperarArquivosDoPrograma(F);
  std::string texto;
  platform::ReadFile(menu, texto);
  EXPECT_NE(texto.find("Path=" + F + "\n"), std::string::npos) << texto;
}

TEST_F(IntegracaoTest, LeavesAForeignFolderUntouchedAndStartsNothing) {
  testinstalador::CasaTemporaria casa(false);
  const std::string alheia = casa.Casa() + "Documentos/";
  ASSERT_TRUE(platform::ForceDirectories(alheia));
  ASSERT_TRUE(platform::WriteFileAtomic(alheia + "tese.doc", "meu trabalho"));
  TResultado r = Executar({ORV_INSTALADOR, alheia});
  EXPECT_NE(r.codigo, 0);
  EXPECT_NE(r.saida.find(Instalador::kMsgPastaRecusada), std::string::npos) << r.saida;
  ASSERT_EQ(platform::ListFolder(alheia).size(), 1u);
  EXPECT_TRUE(platform::FileExists(alheia + "tese.doc"));
  EXPECT_TRUE(Filhos().empty()) << "nothing may be started after a failure";
  EXPECT_FALSE(platform::PathExists(casa.Dados() + "applications/orvalis.desktop"));

  r = Executar({ORV_INSTALADOR, "--uninstall", alheia});
  EXPECT_NE(r.codigo, 0);
  EXPECT_TRUE(platform::FileExists(alheia + "tese.doc"));
}

TEST_F(IntegracaoTest, AnAdministratorInstallsForAllUsersAndUninstalls) {
  testinstalador::CasaTemporaria casa(true);
  const std::string F = casa.PastaTodos();
  const std::string menuTodos = casa.Sistema() + "usr/share/applications/orvalis.desktop";
  const std::string menuUsuario = casa.Dados() + "applications/orvalis.desktop";
  const std::string area = casa.AreaTrabalho() + "orvalis.desktop";
  ASSERT_TRUE(platform::ForceDirectories(platform::ExtractFilePath(menuUsuario)));
  ASSERT_TRUE(platform::WriteFileAtomic(menuUsuario, "[Desktop Entry]\nName=Antigo\n"));

  TResultado r = Executar({ORV_INSTALADOR, F});
  ASSERT_EQ(r.codigo, 0) << r.saida;
  EsperarArquivosDoPrograma(F);
  EsperarValida(menuTodos);
  EsperarValida(area);
  EXPECT_FALSE(platform::PathExists(menuUsuario)) << "replaced in both scopes";
  EXPECT_TRUE(TipoConhecido(casa.Sistema() + "usr/share/"));
  const std::string icone = casa.Sistema() + "usr/share/icons/hicolor/128x128/apps/orvalis.png";
  EXPECT_TRUE(platform::FileExists(icone));
  EncerrarFilhos();

  r = Executar({ORV_INSTALADOR, "--uninstall"});
  ASSERT_EQ(r.codigo, 0) << r.saida;
  EXPECT_FALSE(platform::PathExists(F));
  EXPECT_FALSE(platform::PathExists(casa.Sistema() + "opt/Orvalis")) << "the empty folder the installation created";
  EXPECT_FALSE(platform::PathExists(menuTodos));
  EXPECT_FALSE(platform::PathExists(area));
  EXPECT_FALSE(platform::PathExists(icone));
  EXPECT_FALSE(TipoConhecido(casa.Sistema() + "usr/share/"));
}

// Uninstalling removes the folders the installation created once they are empty again (the
// installation's parent, the shortcuts', the icon's and the file type's), and keeps every folder
// that was there before, empty or not.
TEST_F(IntegracaoTest, UninstallingRemovesTheEmptyFoldersItCreatedAndNothingElse) {
  struct Caso { const char* nome; std::vector<std::string> antes; };
  const Caso casos[] = {
      {"a fresh home", {}},
      {"folders there before, empty", {"Orvalis/", "icons/hicolor/128x128/apps/", "mime/packages/"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    testinstalador::CasaTemporaria casa(false);
    for (const std::string& pasta : c.antes) ASSERT_TRUE(platform::ForceDirectories(casa.Dados() + pasta));
    ASSERT_EQ(Executar({ORV_INSTALADOR, casa.PastaUsuario()}).codigo, 0);
    EncerrarFilhos();
    TResultado r = Executar({ORV_INSTALADOR, "--uninstall"});
    ASSERT_EQ(r.codigo, 0) << r.saida;
    EXPECT_FALSE(platform::PathExists(casa.PastaUsuario()));
    for (const std::string& pasta : {std::string("Orvalis/"), std::string("icons/hicolor/128x128/apps/"), std::string("mime/packages/")}) {
      const bool existia = std::find(c.antes.begin(), c.antes.end(), pasta) != c.antes.end();
      EXPECT_EQ(platform::DirectoryExists(casa.Dados() + pasta), existia) << pasta;
    }
    EXPECT_FALSE(platform::PathExists(casa.AreaTrabalho())) << "the desktop folder made for the shortcut";
    EXPECT_TRUE(platform::DirectoryExists(casa.Casa()));
  }
}

// Uninstalling a folder that holds no installation (empty, missing, already uninstalled) or an
// installation the shortcuts no longer point at leaves the installation they point at whole:
// its shortcuts, its file type and its icon.
TEST_F(IntegracaoTest, UninstallingWhatTheShortcutsDoNotPointAtLeavesTheirInstallationWhole) {
  testinstalador::CasaTemporaria casa(false);
  const std::string F = casa.PastaUsuario();
  const std::string outra = casa.Raiz() + "outra/Orvalis/";
  ASSERT_EQ(Executar({ORV_INSTALADOR, outra}).codigo, 0);
  ASSERT_EQ(Executar({ORV_INSTALADOR, F}).codigo, 0);  // the shortcuts now point at F
  EncerrarFilhos();
  ASSERT_TRUE(platform::ForceDirectories(casa.Raiz() + "vazia"));

  const std::string menu = casa.Dados() + "applications/orvalis.desktop";
  const std::string icone = casa.Dados() + "icons/hicolor/128x128/apps/orvalis.png";
  for (const std::string& alvo : {casa.Raiz() + "vazia/", casa.Raiz() + "nenhuma/", outra, outra}) {
    SCOPED_TRACE(alvo);
    TResultado r = Executar({ORV_INSTALADOR, "--uninstall", alvo});
    EXPECT_EQ(r.codigo, 0) << r.saida;
    EsperarArquivosDoPrograma(F);
    EsperarValida(menu);
    EsperarValida(casa.AreaTrabalho() + "orvalis.desktop");
    EXPECT_TRUE(TipoConhecido(casa.Dados()));
    EXPECT_TRUE(platform::FileExists(icone));
  }
  EXPECT_TRUE(platform::DirectoryExists(casa.Raiz() + "vazia"));
  EXPECT_FALSE(platform::PathExists(outra));
}

// The installer run in a child process that first applies pLimite to itself (what the installer
// then inherits); its output is left in pSaida, since the child's memory is not the test's.
int ExecutarEmFilho(const std::vector<std::string>& pArgumentos, const std::function<bool()>& pLimite,
                    const std::string& pSaida) {
  const pid_t filho = ::fork();
  if (filho == 0) {
    if (!pLimite()) ::_exit(testinstalador::kSemDiscoPequeno);
    TResultado r = Executar(pArgumentos);
    ::_exit(platform::WriteFileAtomic(pSaida, r.saida) ? r.codigo : 98);
  }
  int estado = 0;
  if (filho < 0 || ::waitpid(filho, &estado, 0) != filho || !WIFEXITED(estado)) return -1;
  return WEXITSTATUS(estado);
}

// The two ways a disk lacks room for the program: a small file system of its own that fills up,
// or the user's file size limit.
struct TFaltaDeEspaco {
  const char* nome;
  bool discoPequeno;  // a small file system of its own, else a file size limit
};
constexpr TFaltaDeEspaco kFaltasDeEspaco[] = {{"full disk", true}, {"file size limit", false}};

// The folder of the temporary home that stands for the disk (made here; empty).
std::string Disco(const testinstalador::CasaTemporaria& casa) {
  const std::string disco = casa.Raiz() + "disco/";
  EXPECT_TRUE(platform::ForceDirectories(disco));
  return disco;
}

// A disk that cannot take the program (full, or the user's file size limit reached) fails the
// installation with the installation's error, leaves nothing of it behind (no half installation
// that passes for one or refuses the next attempt, no shortcut, nothing started), and a later
// attempt with room installs.
TEST_F(IntegracaoTest, ADiskWithoutRoomFailsTheInstallationAndLeavesNothingOfIt) {
  constexpr int kDeixouAlgo = 97;
  for (const TFaltaDeEspaco& c : kFaltasDeEspaco) {
    SCOPED_TRACE(c.nome);
    testinstalador::CasaTemporaria casa(false);
    const std::string disco = Disco(casa), F = disco + "Orvalis/v2023r1/";
    const std::string saida = casa.Raiz() + "saida.txt";
    int codigo;
    if (c.discoPequeno) {
      // Room for the installer's archive, not for the program unpacked from it. What the
      // installer left is looked at inside, while the small file system exists.
      codigo = testinstalador::EmDiscoPequeno(disco, "40m", [&] {
        const int r = ExecutarEmFilho({ORV_INSTALADOR, F}, [] { return true; }, saida);
        return platform::ListFolder(disco).empty() ? r : kDeixouAlgo;
      });
      if (codigo == testinstalador::kSemDiscoPequeno) {
        std::printf("[ note ] %s: no small file system can be mounted here\n", c.nome);
        continue;
      }
    } else {
      codigo = ExecutarEmFilho({ORV_INSTALADOR, F}, [] {
        const rlimit limite{4 << 20, 4 << 20};
        return ::setrlimit(RLIMIT_FSIZE, &limite) == 0;
      }, saida);
    }
    std::string texto;
    platform::ReadFile(saida, texto);
    EXPECT_EQ(codigo, 1) << texto;
    EXPECT_NE(texto.find(Instalador::kMsgErroInstalacao), std::string::npos) << texto;
    EXPECT_NE(codigo, kDeixouAlgo) << "left behind in " << disco;
    EXPECT_TRUE(platform::ListFolder(disco).empty()) << "left behind in " << disco;
    EXPECT_FALSE(platform::PathExists(casa.Dados() + "applications/orvalis.desktop"));
    EXPECT_FALSE(platform::PathExists(casa.AreaTrabalho() + "orvalis.desktop"));
    EXPECT_TRUE(Filhos().empty()) << "nothing may be started after a failure";

    if (!c.discoPequeno) {
      TResultado r = Executar({ORV_INSTALADOR, F});
      ASSERT_EQ(r.codigo, 0) << r.saida;
      EsperarArquivosDoPrograma(F);
    }
  }
}

namespace {

// What went wrong in a reinstallation, as bits.
enum TFalhaReinstalacao {
  kNaoInstalou = 1,         // the first installation failed
  kCodigo = 2,              // the reinstallation without room did not end with status 1
  kSemMotivo = 4,           // nor told that it kept the earlier installation, and why
  kAnteriorMudou = 8,       // the earlier installation (with a file of the user's) changed
  kSobras = 16,             // something beside the installation's folder
  kSemAtalhos = 32,         // the earlier installation's desktop entries changed
  kNovaIncompleta = 64,     // the reinstallation with room did not install the program
  kRestouAnterior = 128,    // the file of the user's outlived a completed reinstallation
};

bool MesmaArvore(const std::vector<TEntradaZip>& a, const std::vector<TEntradaZip>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TEntradaZip& x, const TEntradaZip& y) {
    return x.Nome == y.Nome && x.Tipo == y.Tipo && x.Modo == y.Modo && x.Conteudo == y.Conteudo;
  });
}

// The folder holds the program folder less "Testes" and the installer's lists.
bool ProgramaInstalado(const std::string& pPasta) {
  std::vector<TEntradaZip> instalado;
  for (TEntradaZip& e : Instalador::LerArvore(pPasta))
    if (e.Nome != Instalador::kListaArquivos && e.Nome != Instalador::kListaPastas) instalado.push_back(std::move(e));
  return platform::FileExists(pPasta + Instalador::kListaArquivos) &&
         MesmaArvore(instalado, Instalador::LerArvore(PastaDist(), {"Testes"}));
}

// An earlier installation made by hand, smaller than this one: the program, the installer's list
// and a library.
bool InstalacaoPequena(const std::string& F) {
  return platform::ForceDirectories(F + "lib") && platform::WriteFileAtomic(F + "orvalis", "#!/bin/sh\nexit 0\n") &&
         ::chmod((F + "orvalis").c_str(), 0755) == 0 && platform::WriteFileAtomic(F + "lib/leia.txt", "lido\n") &&
         platform::WriteFileAtomic(F + Instalador::kListaArquivos, "Instalador.lst\nlib/leia.txt\norvalis\n");
}

// Makes an earlier installation in F (the real one, or a small one by hand), puts a file of the
// user's into it, installs again through pSemEspaco (a run without room, which gives its status
// and output), then with room. F's parent holds nothing else.
int Reinstalar(const testinstalador::CasaTemporaria& casa, const std::string& F, bool pAnteriorReal,
               const std::function<int(std::string&)>& pSemEspaco) {
  if (pAnteriorReal ? Executar({ORV_INSTALADOR, F}).codigo != 0 : !InstalacaoPequena(F)) return kNaoInstalou;
  EncerrarFilhos();
  if (!platform::WriteFileAtomic(F + "notas.txt", "do usuário")) return kNaoInstalou;
  const std::vector<TEntradaZip> anterior = Instalador::LerArvore(F);
  const std::string pai = platform::ExtractFilePath(F.substr(0, F.size() - 1));
  auto sobras = [&] { return platform::ListFolder(pai).size() != 1; };
  const std::vector<std::string> atalhos = {casa.Dados() + "applications/orvalis.desktop",
                                            casa.AreaTrabalho() + "orvalis.desktop"};
  std::string texto;
  int falhas = pSemEspaco(texto) == 1 ? 0 : kCodigo;
  if (texto.find(Instalador::kMsgErroInstalacao) == std::string::npos ||
      texto.find(Instalador::kMsgInstalacaoMantida) == std::string::npos)
    falhas |= kSemMotivo;
  if (!MesmaArvore(Instalador::LerArvore(F), anterior)) falhas |= kAnteriorMudou;
  if (sobras()) falhas |= kSobras;
  for (const std::string& atalho : atalhos)
    if (pAnteriorReal != platform::FileExists(atalho)) falhas |= kSemAtalhos;
  if (Executar({ORV_INSTALADOR, F}).codigo != 0) return falhas | kNovaIncompleta;
  EncerrarFilhos();
  if (platform::PathExists(F + "notas.txt")) falhas |= kRestouAnterior;
  if (!ProgramaInstalado(F)) falhas |= kNovaIncompleta;
  if (sobras()) falhas |= kSobras;
  return falhas;
}

}  // namespace

// A reinstallation that cannot unpack the program (the disk full, or the user's file size limit
// reached) leaves the earlier installation as it was, the files the user put there included, and
// usable, and says so with the reason; nothing of the attempt is left beside it. A reinstallation
// with room then replaces it whole. Before, the earlier installation was deleted before the new
// one was unpacked, and the failure left the user with no program.
TEST_F(IntegracaoTest, AReinstallationWithoutRoomKeepsTheEarlierInstallation) {
  for (const TFaltaDeEspaco& c : kFaltasDeEspaco) {
    SCOPED_TRACE(c.nome);
    testinstalador::CasaTemporaria casa(false);
    const std::string disco = Disco(casa), F = disco + "Orvalis/v2023r1/";
    int falhas;
    if (c.discoPequeno) {
      // A smaller earlier installation, and room for the installer's archive beside it, not for
      // the program unpacked from it.
      const std::string enchimento = disco + "enchimento";
      falhas = testinstalador::EmDiscoPequeno(disco, "200m", [&] {
        return Reinstalar(casa, F, false, [&](std::string& pTexto) {
          struct statvfs livre {};
          if (::statvfs(disco.c_str(), &livre) != 0) return -1;
          const off_t ocupar = static_cast<off_t>(livre.f_bavail * livre.f_frsize) - (40 << 20);
          const int fd = ::open(enchimento.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
          if (fd < 0 || ocupar <= 0 || ::posix_fallocate(fd, 0, ocupar) != 0) return -1;
          ::close(fd);
          TResultado r = Executar({ORV_INSTALADOR, F});
          pTexto = r.saida;
          ::unlink(enchimento.c_str());  // the parent folder then holds the installation alone
          return r.codigo;
        });
      });
      if (falhas == testinstalador::kSemDiscoPequeno) {
        std::printf("[ note ] %s: no small file system can be mounted here\n", c.nome);
        continue;
      }
    } else {
      const std::string saida = casa.Raiz() + "saida.txt";
      falhas = Reinstalar(casa, F, true, [&](std::string& pTexto) {
        const int codigo = ExecutarEmFilho({ORV_INSTALADOR, F}, [] {
          const rlimit limite{4 << 20, 4 << 20};
          return ::setrlimit(RLIMIT_FSIZE, &limite) == 0;
        }, saida);
        platform::ReadFile(saida, pTexto);
        ::unlink(saida.c_str());
        return codigo;
      });
    }
    EXPECT_EQ(falhas, 0) << "1 not installed, 2 exit code, 4 no reason told, 8 earlier installation changed, "
                            "16 left beside it, 32 its shortcuts changed, 64 new one incomplete, 128 earlier file kept";
  }
}

// A reinstallation into a folder whose name is as long as a name may be (255 bytes, 127 letters
// of an accented alphabet) replaces the earlier installation as into any other folder: the new
// one is unpacked beside it, in a folder named after it that must fit too. Its name was the
// folder's whole name with a suffix, too long for the file system, and such a reinstallation
// failed where deleting the earlier installation first had let it go through.
TEST_F(IntegracaoTest, AReinstallationIntoAFolderOfTheLongestNameReplacesTheEarlierOne) {
  std::string acentos;
  for (int i = 0; i < 127; ++i) acentos += "\xC3\xA9";  // "é", two bytes
  for (const std::string& nome : {std::string(255, 'v'), acentos}) {
    SCOPED_TRACE(nome);
    testinstalador::CasaTemporaria casa(false);
    const std::string disco = Disco(casa), F = disco + nome + "/";
    ASSERT_TRUE(InstalacaoPequena(F));
    ASSERT_TRUE(platform::WriteFileAtomic(F + "notas.txt", "do usuário"));
    const TResultado r = Executar({ORV_INSTALADOR, F});
    EncerrarFilhos();
    ASSERT_EQ(r.codigo, 0) << r.saida;
    EXPECT_TRUE(ProgramaInstalado(F));
    EXPECT_FALSE(platform::PathExists(F + "notas.txt")) << "the earlier installation was kept";
    EXPECT_EQ(platform::ListFolder(disco).size(), 1u) << "something was left beside the installation";
  }
}

// An uninstallation that cannot delete the installation (its file system read-only) fails and
// leaves the shortcuts, the file type and the icon to the installation that stays.
TEST_F(IntegracaoTest, AnUninstallationThatCannotDeleteTheFolderLeavesItsShortcuts) {
  testinstalador::CasaTemporaria casa(false);
  const std::string disco = casa.Raiz() + "disco/";
  ASSERT_TRUE(platform::ForceDirectories(disco));
  const std::string F = disco + "Orvalis/";
  const std::string saida = casa.Raiz() + "saida.txt";
  // Bits of what went wrong, looked at inside the child, where the file system exists.
  enum { kInstalou = 1, kApagou = 2, kSemAtalho = 4, kSemTipo = 8, kCodigo = 16 };
  const int codigo = testinstalador::EmDiscoPequeno(disco, "200m", [&]() -> int {
    if (Executar({ORV_INSTALADOR, F}).codigo != 0) return kInstalou;
    EncerrarFilhos();
    if (::mount(nullptr, disco.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
      return testinstalador::kSemDiscoPequeno;
    TResultado r = Executar({ORV_INSTALADOR, "--uninstall", F});
    platform::WriteFileAtomic(saida, r.saida);
    int erros = r.codigo == 1 ? 0 : kCodigo;
    if (!platform::FileExists(F + "orvalis")) erros |= kApagou;
    if (!platform::FileExists(casa.Dados() + "applications/orvalis.desktop") ||
        !platform::FileExists(casa.AreaTrabalho() + "orvalis.desktop"))
      erros |= kSemAtalho;
    if (!TipoConhecido(casa.Dados()) || !platform::FileExists(casa.Dados() + "icons/hicolor/128x128/apps/orvalis.png"))
      erros |= kSemTipo;
    return erros;
  });
  if (codigo == testinstalador::kSemDiscoPequeno) GTEST_SKIP() << "no small file system can be mounted here";
  std::string texto;
  platform::ReadFile(saida, texto);
  EXPECT_EQ(codigo, 0) << "1 not installed, 2 deleted, 4 shortcuts gone, 8 file type or icon gone, 16 exit code\n" << texto;
  EXPECT_NE(texto.find(Instalador::kMsgErroInstalacao), std::string::npos) << texto;
}

// An option the installer does not know (asking for help, a misspelt --uninstall) is no folder:
// it says how it is used and ends with status 2, installing nothing.
TEST_F(IntegracaoTest, AnUnknownOptionIsRefusedAndInstallsNothing) {
  testinstalador::CasaTemporaria casa(false);
  const std::string trabalho = casa.Raiz() + "trabalho/";
  ASSERT_TRUE(platform::ForceDirectories(trabalho));
  for (const char* opcao : {"--help", "-h", "--uninstal", "-uninstall"}) {
    SCOPED_TRACE(opcao);
    TResultado r = Executar({ORV_INSTALADOR, opcao}, trabalho);
    EXPECT_EQ(r.codigo, 2) << r.saida;
    EXPECT_NE(r.saida.find("Instalador --uninstall [FOLDER/]"), std::string::npos) << r.saida;
    EXPECT_TRUE(platform::ListFolder(trabalho).empty());
    EXPECT_FALSE(platform::PathExists(casa.Dados() + "applications/orvalis.desktop"));
    EXPECT_TRUE(Filhos().empty());
  }
}

// Without a display the window cannot be shown: the installer says how to install silently and
// ends at once with a non-zero status, instead of running unseen for ever.
TEST_F(IntegracaoTest, WithoutADisplayItSaysHowToInstallSilently) {
  testinstalador::CasaTemporaria casa(false);
  std::vector<std::pair<const char*, std::string>> guardados;
  for (const char* nome : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    if (const char* valor = std::getenv(nome)) guardados.emplace_back(nome, valor);
    ::unsetenv(nome);
  }
  TResultado r = Executar({ORV_INSTALADOR});
  for (const auto& [nome, valor] : guardados) ::setenv(nome, valor.c_str(), 1);
  EXPECT_EQ(r.codigo, 2) << r.saida;
  EXPECT_NE(r.saida.find("no display"), std::string::npos) << r.saida;
  EXPECT_NE(r.saida.find("Instalador FOLDER/ (for example " + casa.PastaUsuario() + ")"), std::string::npos) << r.saida;
  EXPECT_FALSE(platform::PathExists(casa.PastaUsuario()));
  EXPECT_TRUE(Filhos().empty());
}

}  // namespace
