// The desktop program started as a user starts it, drawn off screen: its start, and the
// update switch.
#include <gtest/gtest.h>

#include <string>

#include "host/desk/CartaoInicio.h"
#include "host/desk/Workbench.h"
#include "maininterface/intInterface.h"
#include "platform/Library.h"
#include "platform/Registry.h"
#include "splash/update/clUpdate.h"
#include "splash/update/unitVersion.h"
#include "tests/host/ProgramaOrvalis.h"
#include "tests/splash/support/ServidorLocal.h"
#include "tests/splash/support/TmpdirProprio.h"
#include "tests/support/TestEnvironment.h"

// Bare and with a project; the project file is left as it was.
TEST(OrvalisWorkbench, StartsAndEndsWhenAskedOnceTheWindowIsUsable) {
  testsupport::ScratchFolder dir;
  const std::string original = programa_orvalis::Ler(programa_orvalis::kExemplos + "box.orv");
  const std::string projeto = dir.Write("box.orv", original);
  for (std::vector<std::string> argumentos : {std::vector<std::string>{"--exit-when-ready"},
                                              {"--exit-when-ready", projeto}}) {
    std::string texto;
    EXPECT_EQ(programa_orvalis::Executar(argumentos, texto), 0) << texto;
  }
  EXPECT_EQ(programa_orvalis::Ler(projeto), original);
}

// A file that is not a whole project is refused with the reason on standard error (in the
// workbench's language, Portuguese at the start), and the start that was asked to end once ready
// says so by its status; the file is left as it was.
TEST(OrvalisWorkbench, AProjectThatCannotBeOpenedIsSaidAndEndsWithStatus1) {
  testsupport::ScratchFolder dir;
  const std::string lixo = dir.Write("g.orv", "garbage\n");
  std::string texto;
  EXPECT_EQ(programa_orvalis::Executar({"--exit-when-ready", lixo}, texto), 1) << texto;
  EXPECT_NE(texto.find("Erro ao abrir o projeto"), std::string::npos) << texto;
  EXPECT_NE(texto.find("linha 1: \"garbage\""), std::string::npos) << texto;
  EXPECT_EQ(programa_orvalis::Ler(lixo), "garbage\n");
}

// "-NoUpdate", wherever it stands, keeps the start-up card from asking the update server; without
// it the same start asks once. The program's temporary folder is the test's own: a copy of the
// program checking for an update beside it holds the update lock there, and the start then asks
// nothing.
TEST(OrvalisWorkbench, NoUpdateKeepsTheStartFromAskingTheUpdateServer) {
  const testsupport::TmpdirProprio temporaria;
  testsupport::ServidorLocal servidor;
  ASSERT_TRUE(platform::WriteRegistryValue(platform::RegistryRoot::CurrentUser, kChaveUpdate, kValorServidor,
                                           servidor.Base() + "/"));
  for (std::vector<std::string> argumentos :
       {std::vector<std::string>{"-NoUpdate", "--exit-when-ready"}, {"--exit-when-ready", "-NoUpdate"}}) {
    std::string texto;
    EXPECT_EQ(programa_orvalis::Executar(argumentos, texto), 0) << texto;
  }
  EXPECT_TRUE(servidor.Pedidos().empty());
  std::string texto;
  EXPECT_EQ(programa_orvalis::Executar({"--exit-when-ready"}, texto), 0) << texto;
  EXPECT_EQ(servidor.Pedidos().size(), 1u);
  platform::WriteRegistryValue(platform::RegistryRoot::CurrentUser, kChaveUpdate, kValorServidor, "");
}

// The program's version is one text: what `orvalis --version` prints, what the workbench shows on
// its start-up card and what the update-link library gives the update check.
TEST(OrvalisWorkbench, TheVersionIsTheSameOnTheCommandLineTheCardAndTheUpdateCheck) {
  const std::string versao = GetUpdateSetup(hostdesk::kBibliotecaVersao).Version;
  ASSERT_FALSE(versao.empty());
  std::string texto;
  EXPECT_EQ(programa_orvalis::Executar({"--version"}, texto), 0);
  EXPECT_EQ(texto, "orvalis " + versao + "\n");
  EXPECT_EQ(hostdesk::TOpcoesWorkbench().versao, versao);
}

// Without its content the workbench says so as every loader of the system says it: the resolved
// path, " não foi lida corretamente", and the reason (in the interface language, Portuguese here).
TEST(OrvalisWorkbench, AMissingContentIsToldAsTheLoadersTellIt) {
  testsupport::ProgramFolderWithout semMainDesk({"Objetos/MainDesk.dll"});
  testing::internal::CaptureStderr();
  EXPECT_EQ(hostdesk::ExecutarWorkbench(hostdesk::TOpcoesWorkbench(), true), 1);
  const std::string texto = testing::internal::GetCapturedStderr();
  const std::string caminho = platform::ResolveLibraryPath(kArquivoMainDesk);
  EXPECT_EQ(texto.rfind("orvalis: " + caminho + " não foi lida corretamente: não há esse arquivo na pasta do programa", 0), 0u)
      << texto;
}

// A library the content cannot do without that is missing, damaged or a plug-in of another kind:
// the loader's message, then the start ends with status 1 and that message on standard error (it
// ended in an uncaught exception, an abort with a core dump).
TEST(OrvalisWorkbench, ALibraryTheContentNeedsThatCannotBeLoadedEndsTheStartWithItsMessage) {
  struct Caso {
    const char* biblioteca;
    std::string conteudo;  // empty: the library is missing
  };
  const Caso casos[] = {
      {"Objetos/TopDock.dll", ""},
      {"Objetos/FlowBoard.dll", "garbage\n"},
      {"Objetos/StatusDock.dll", programa_orvalis::Ler(testsupport::DistFolder() + "Basico/Disciplina.dll")},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.biblioteca);
    testsupport::ProgramFolderWithout pasta({caso.biblioteca});
    const std::string caminho = platform::ProgramFolder() + caso.biblioteca;
    // The copy's files are links to the build's: a new file takes the name, the build's stays.
    if (!caso.conteudo.empty()) {
      ASSERT_TRUE(platform::WriteFileAtomic(caminho, caso.conteudo, false));
    }
    std::string texto;
    EXPECT_EQ(programa_orvalis::Executar({"--exit-when-ready"}, texto, platform::ProgramFolder()), 1) << texto;
    EXPECT_NE(texto.find("orvalis: " + caminho + " não foi lida corretamente"), std::string::npos) << texto;
  }
}
