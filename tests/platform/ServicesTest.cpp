// Temporary folder, registry store, alerts and the system services.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <optional>

#include "platform/Alerts.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/System.h"
#include "platform/TempFolder.h"
#include "tests/support/AlertResponder.h"

using namespace platform;

TEST(TempFolder, IsPrivateAndOurs) {
  std::string folder = PrivateTempFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_NE(folder.find("Orvalis-" + std::to_string(::getuid())), std::string::npos);
  struct stat st {};
  ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(st.st_uid, ::getuid());
}

TEST(TempFolder, ALinkPlantedUnderTheNameIsNotFollowed) {
  std::string saved = ::getenv("TMPDIR") ? ::getenv("TMPDIR") : "";
  std::string base = PrivateTempFolder() + "fake-tmp-" + std::to_string(::getpid());
  RemoveTree(base);  // a killed run may have left one under the process id this run has again
  ForceDirectories(base + "/elsewhere");
  std::string planted = base + "/Orvalis-" + std::to_string(::getuid());
  ASSERT_EQ(::symlink((base + "/elsewhere").c_str(), planted.c_str()), 0);
  ::setenv("TMPDIR", base.c_str(), 1);
  std::string chosen = PrivateTempFolder();
  EXPECT_NE(chosen, planted + "/");
  EXPECT_EQ(chosen.rfind(planted + "-", 0), 0u) << chosen;
  if (saved.empty()) ::unsetenv("TMPDIR");
  else ::setenv("TMPDIR", saved.c_str(), 1);
  RemoveTree(chosen);
  RemoveTree(base);
  EXPECT_TRUE(DirectoryExists(PrivateTempFolder()));
}

// The store's folder comes from absolute folders only: a relative XDG_CONFIG_HOME or HOME would
// have put it, and the recent-files list beside it, in the folder the program was started from.
// Without an absolute HOME it is in the home folder the user's account names, never in a folder
// other users can write first (it was /tmp/.config, where another user could set the update server).
TEST(Registry, TheStoreLivesInAnAbsoluteFolder) {
  struct Caso {
    const char* config;
    const char* home;
    std::string store;
  };
  const passwd* conta = ::getpwuid(::getuid());
  ASSERT_TRUE(conta && conta->pw_dir && *conta->pw_dir == '/');
  const std::string daConta = std::string(conta->pw_dir) + "/.config/Orvalis/registry.reg";
  const Caso casos[] = {
      {"/c", "/h", "/c/Orvalis/registry.reg"},
      {"", "/h", "/h/.config/Orvalis/registry.reg"},
      {"rel/c", "/h", "/h/.config/Orvalis/registry.reg"},
      {"rel/c", "rel/h", daConta},
      {"", "", daConta},
  };
  auto antes = [](const char* nome) {
    const char* valor = std::getenv(nome);
    return valor ? std::optional<std::string>(valor) : std::nullopt;
  };
  const std::optional<std::string> config = antes("XDG_CONFIG_HOME"), home = antes("HOME");
  for (const Caso& caso : casos) {
    ::setenv("XDG_CONFIG_HOME", caso.config, 1);
    ::setenv("HOME", caso.home, 1);
    EXPECT_EQ(RegistryFile(), caso.store) << caso.config << " " << caso.home;
  }
  for (const auto& [nome, valor] : {std::pair{"XDG_CONFIG_HOME", config}, std::pair{"HOME", home}}) {
    if (valor) ::setenv(nome, valor->c_str(), 1);
    else ::unsetenv(nome);
  }
}

TEST(Registry, WritesAndReadsKeysIgnoringLetterCase) {
  EXPECT_EQ(ReadRegistryValue(RegistryRoot::ClassesRoot, "NoSuch\\Key"), std::nullopt);
  const std::string command = "\"/opt/solver/bin/run\" \"%1\" C:\\data";
  ASSERT_TRUE(WriteRegistryValue(RegistryRoot::ClassesRoot, "Solver\\shell\\open\\command", "", command));
  ASSERT_TRUE(WriteRegistryValue(RegistryRoot::ClassesRoot, "Solver\\shell\\open\\command", "Version", "2"));
  ASSERT_TRUE(WriteRegistryValue(RegistryRoot::CurrentUser, "Solver\\shell\\open\\command", "", "other root"));
  EXPECT_EQ(ReadRegistryValue(RegistryRoot::ClassesRoot, "solver\\SHELL\\open\\command"), command);
  EXPECT_EQ(ReadRegistryValue(RegistryRoot::ClassesRoot, "Solver/shell/open/command", "version"), "2");
  EXPECT_EQ(ReadRegistryValue(RegistryRoot::CurrentUser, "Solver\\shell\\open\\command"), "other root");
  ASSERT_TRUE(WriteRegistryValue(RegistryRoot::ClassesRoot, "Solver\\shell\\open\\command", "", "new"));
  EXPECT_EQ(ReadRegistryValue(RegistryRoot::ClassesRoot, "Solver\\shell\\open\\command"), "new");
  EXPECT_EQ(ReadRegistryValue(RegistryRoot::ClassesRoot, "Solver\\shell\\open\\command", "Version"), "2");
}

TEST(Registry, ReadsAHandWrittenStore) {
  ASSERT_TRUE(ForceDirectories(ExtractFilePath(RegistryFile())));
  ASSERT_TRUE(WriteFileAtomic(RegistryFile(),
                              "; comment\r\n[HKEY_LOCAL_MACHINE\\Software\\Tool]\r\n@=\"C:\\\\Tool\"\r\n"
                              "\"Broken\"=unquoted\r\n"));
  EXPECT_EQ(ReadRegistryValue(RegistryRoot::LocalMachine, "Software\\Tool"), "C:\\Tool");
  EXPECT_EQ(ReadRegistryValue(RegistryRoot::LocalMachine, "Software\\Tool", "Broken"), std::nullopt);
}

// A store saved by a text editor with a byte-order mark reads its first key; a write keeps every
// line it does not change as it was, so a line that was no key (a header followed by two CRs)
// does not become one and the value under it stays unread.
TEST(Registry, AWriteLeavesTheOtherLinesOfAHandWrittenStoreAsTheyWere) {
  ASSERT_TRUE(ForceDirectories(ExtractFilePath(RegistryFile())));
  const std::string escrito =
      "\xEF\xBB\xBF[HKEY_CLASSES_ROOT\\.m]\r\n@=\"Octave.Script\"\r\n"
      "[HKEY_CURRENT_USER\\Software\\Orvalis\\Update]\r\r\n\"Servidor\"=\"https://u\"\r\n";
  ASSERT_TRUE(WriteFileAtomic(RegistryFile(), escrito));
  EXPECT_EQ(ReadRegistryValue(RegistryRoot::ClassesRoot, ".m"), "Octave.Script");
  EXPECT_EQ(ReadRegistryValue(RegistryRoot::CurrentUser, "Software\\Orvalis\\Update", "Servidor"), std::nullopt);
  ASSERT_TRUE(WriteRegistryValue(RegistryRoot::ClassesRoot, ".m", "Version", "2"));
  EXPECT_EQ(ReadRegistryValue(RegistryRoot::ClassesRoot, ".m", "Version"), "2");
  EXPECT_EQ(ReadRegistryValue(RegistryRoot::ClassesRoot, ".m"), "Octave.Script");
  EXPECT_EQ(ReadRegistryValue(RegistryRoot::CurrentUser, "Software\\Orvalis\\Update", "Servidor"), std::nullopt);
  std::string lido;
  ASSERT_TRUE(ReadFile(RegistryFile(), lido));
  EXPECT_EQ(lido, escrito + "\"Version\"=\"2\"\n");
}

// A store grown to millions of lines (a log written into it by mistake) is read line by line:
// under a limit of 256 MB more address space than the process has, a look-up of a 16 MB store
// finds the value after it (it kept every line and needed over a gigabyte, so that a start-up
// with a 100 MB store took minutes and gigabytes).
TEST(Registry, AStoreOfMillionsOfLinesIsReadWithinItsOwnSize) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's shadow memory fills the address space, so no limit can be set";
#endif
  ASSERT_TRUE(ForceDirectories(ExtractFilePath(RegistryFile())));
  std::string store;
  for (int i = 0; i < 8'000'000; ++i) store += "x\n";
  store += "[HKEY_CURRENT_USER\\Software\\Orvalis\\Update]\n\"Servidor\"=\"https://u\"\n";
  ASSERT_TRUE(WriteFileAtomic(RegistryFile(), store, false));
  store = std::string();
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  ASSERT_GT(pages, 0);
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_AS, &before), 0);
  rlimit limit = before;
  limit.rlim_cur = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (rlim_t{256} << 20);
  ASSERT_EQ(::setrlimit(RLIMIT_AS, &limit), 0);
  std::optional<std::string> value;
  std::string error;
  try {
    value = ReadRegistryValue(RegistryRoot::CurrentUser, "Software\\Orvalis\\Update", "Servidor");
  } catch (const std::exception& e) {
    error = e.what();
  }
  ::setrlimit(RLIMIT_AS, &before);
  DeleteFile(RegistryFile());
  EXPECT_EQ(error, "");
  EXPECT_EQ(value, "https://u");
}

TEST(Alerts, TestResponderRecordsAndAnswers) {
  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect(mrNo);
  AlertRequest request;
  request.caption = "Salvar";
  request.text = "Salvar alterações?";
  request.kind = AlertKind::Question;
  request.buttons = {{"Sim", mrYes}, {"Não", mrNo}};
  EXPECT_EQ(ShowAlert(request), mrNo);
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "Salvar alterações?");
  testsupport::Alerts().Clear();
}

TEST(Alerts, CommandLineServicePrintsAndTakesTheDefault) {
  CommandLineAlertService service;
  AlertRequest request;
  request.text = "Continuar?";
  request.buttons = {{"Sim", mrYes}, {"Não", mrNo}};
  request.defaultButton = 1;
  testing::internal::CaptureStderr();
  EXPECT_EQ(service.Show(request), mrNo);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Continuar? -> Não"), std::string::npos);
}

TEST(System, TicksAdvanceWithSleep) {
  auto start = GetTickCount64();
  Sleep(20);
  EXPECT_GE(GetTickCount64() - start, 19u);
  EXPECT_GT(GetCurrentProcessId(), 0);
  EXPECT_GE(GetProcessorCount(), 1);
}
