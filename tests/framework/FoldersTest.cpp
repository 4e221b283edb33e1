/*
 * Exercises the helpers for folders, files, registry values and embedded resources against the
 * real file system. Most tests work in a ScratchFolder of their own and compare what a helper
 * returns with what is then on disk. The refusal tests also read the shared record of message
 * boxes, which they clear between steps. The resource test loads a sample plug-in and extracts
 * data from its module, first through the plug-in's own code and then directly.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "framework/Exceptions.h"
#include "framework/clRegistro.h"
#include "framework/clUseResource.h"
#include "framework/unitFolders.h"
#include "platform/Library.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/TempFolder.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/TestEnvironment.h"

using testsupport::ScratchFolder;

TEST(Folders, TemporaryFolders) {
  std::string base = platform::PrivateTempFolder();
  EXPECT_EQ(GetPastaTemporaria("", false), base);
  std::string program = GetPastaTemporariaPrograma("AnsysTest");
  EXPECT_EQ(program, base + "Orvalis/AnsysTest/");
  EXPECT_TRUE(platform::DirectoryExists(program));
  // Orvalis exists by now, made by the call for the program folder above, so two levels are
  // lacking here and the result is empty.
  EXPECT_EQ(GetPastaTemporaria("Orvalis\\missing\\deeper", true), "");  // only one level is made
}

// GetNomeRealArquivo corrects only the last name of the path, while GetCaminhoReal corrects each
// part. Both keep the separators as typed, and parts that do not exist, such as Nova/x.txt, stay
// as they were given.
TEST(Folders, StoredLetterCase) {
  ScratchFolder dir;
  dir.Write("Projetos/ONEDRIVE/Viga.prj", "x");
  std::string typed = dir.Path() + "projetos\\onedrive\\viga.PRJ";
  EXPECT_EQ(GetNomeRealArquivo(typed), dir.Path() + "projetos\\onedrive\\Viga.prj");
  EXPECT_EQ(GetCaminhoReal(typed), dir.Path() + "Projetos\\ONEDRIVE\\Viga.prj");
  EXPECT_EQ(GetCaminhoReal(dir.Path() + "projetos/Nova/x.txt"), dir.Path() + "Projetos/Nova/x.txt");
  EXPECT_EQ(GetNomeRealArquivo(dir.Path() + "projetos/"), dir.Path() + "Projetos/");
}

TEST(Folders, RefusedFoldersWarnOnce) {
  ScratchFolder dir;
  dir.Write("OneDrive/study.prj", "x");
  auto& alerts = testsupport::Alerts();
  alerts.Clear();
  alerts.Expect();
  // This path is both remote and named OneDrive; the remote message is the one shown, and no
  // second box follows.
  EXPECT_TRUE(IsPastaNaoPermitida("\\\\server\\OneDrive\\study", true));
  ASSERT_EQ(alerts.Shown().size(), 1u);
  EXPECT_EQ(alerts.Shown()[0].text, kMsgPastaRemota);
  alerts.Clear();
  alerts.Expect();
  EXPECT_TRUE(IsPastaNaoPermitida(dir.Path() + "onedrive\\study.prj", true));
  ASSERT_EQ(alerts.Shown().size(), 1u);
  EXPECT_EQ(alerts.Shown()[0].text, kMsgPastaOneDrive);
  alerts.Clear();
  EXPECT_TRUE(IsPastaOneDrive(dir.Path() + "ONEDRIVE", false));
  EXPECT_FALSE(IsPastaNaoPermitida(dir.Path(), true));
  // Covers both calls above: the first is asked not to warn, the second is asked to but finds
  // nothing to refuse.
  EXPECT_TRUE(alerts.Shown().empty());
}

// An empty file gives 0 and a missing one -1, so callers can tell them apart. The 5 GiB file,
// 5368709120 bytes, would come out as 1 GiB if the size were cut to 32 bits.
TEST(Folders, FileSizes) {
  ScratchFolder dir;
  EXPECT_EQ(GetTamanhoArquivo(dir.Write("empty", "")), 0);
  EXPECT_EQ(GetTamanhoArquivo(dir.Path() + "missing"), -1);
  std::string big = dir.Path() + "big.bin";
  ASSERT_EQ(::truncate(dir.Write("big.bin", "").c_str(), 5LL << 30), 0);  // sparse, 5 GiB
  EXPECT_EQ(GetTamanhoArquivo(big), 5.0 * (1LL << 30));
}

TEST(Folders, DeleteFilesExceptOne) {
  ScratchFolder dir;
  for (const char* name : {"a.txt", "b.txt", "c.dat"}) dir.Write(name, "x");
  // The name to keep is compared ignoring case, so A.TXT spares a.txt; c.dat stays because the
  // pattern does not match it.
  ApagarArquivosExceto(dir.Path(), "*.txt", "A.TXT");
  EXPECT_TRUE(platform::FileExists(dir.Path() + "a.txt"));
  EXPECT_FALSE(platform::FileExists(dir.Path() + "b.txt"));
  EXPECT_TRUE(platform::FileExists(dir.Path() + "c.dat"));
}

TEST(Folders, ForceAndClearFolders) {
  ScratchFolder dir, outside;
  std::string kept = outside.Write("keep.txt", "x");
  std::string folder = dir.Path() + "runs/001/";
  ForcarPasta(folder, false);
  EXPECT_TRUE(platform::DirectoryExists(folder));
  dir.Write("runs/001/out.txt", "x");
  // The link leads out of the folder about to be cleared: clearing has to remove the link itself
  // and leave keep.txt behind it untouched.
  ASSERT_EQ(::symlink(outside.Path().c_str(), (folder + "link").c_str()), 0);
  ForcarPasta(folder, true);
  EXPECT_TRUE(platform::DirectoryExists(folder));
  EXPECT_TRUE(platform::ListFolder(folder).empty());
  EXPECT_TRUE(platform::FileExists(kept));
  ForcarPasta("relative-folder-never-deleted", true);
  // An empty name and the root must delete nothing; that /tmp is still there afterwards is the
  // check.
  ApagarPasta("");
  ApagarPasta("/");
  EXPECT_TRUE(platform::DirectoryExists("/tmp"));
  platform::RemoveTree((std::filesystem::current_path() / "relative-folder-never-deleted").string());
}

// The empty value name stands for the key's default value. A missing key, a value of 261
// characters and a key name of 261 characters all read as empty text.
TEST(Registry, DefaultValueOfAKey) {
  EXPECT_EQ(LerValorRegistro(HKEY_CLASSES_ROOT, "NoSuchKey"), "");
  ASSERT_TRUE(platform::WriteRegistryValue(HKEY_CLASSES_ROOT, ".db\\shell\\open\\command", "", "/opt/fe/bin/run"));
  EXPECT_EQ(LerValorRegistro(HKEY_CLASSES_ROOT, ".db\\shell\\open\\command"), "/opt/fe/bin/run");
  ASSERT_TRUE(platform::WriteRegistryValue(HKEY_CURRENT_USER, "Long", "", std::string(261, 'x')));
  EXPECT_EQ(LerValorRegistro(HKEY_CURRENT_USER, "Long"), "");
  EXPECT_EQ(LerValorRegistro(HKEY_CURRENT_USER, std::string(261, 'k')), "");
}

namespace {
// The plug-in's Dllfunc returns an untyped pointer that is read through this layout, so the order
// and types of the fields must match the plug-in's own structure.
struct SampleClass {
  const char* name;
  void (*extract)(const char* file);
};
}  // namespace

TEST(Resources, ExtractWritesTheCallingLibrarysData) {
  ScratchFolder dir;
  platform::LibraryHandle lib = platform::LoadLibrary("Testes/SamplePlugin.dll");
  ASSERT_NE(lib, nullptr);
  auto dllfunc = reinterpret_cast<const void* (*)()>(platform::GetProcAddress(lib, "Dllfunc"));
  auto sample = static_cast<const SampleClass*>(dllfunc());
  std::string file = dir.Path() + "script.txt";
  sample->extract(file.c_str());  // the plug-in extracts with replacement
  std::string content;
  ASSERT_TRUE(platform::ReadFile(file, content));
  EXPECT_EQ(content, "line one\nline two\n");

  platform::ModuleHandle module = platform::ModuleOfLibrary(lib);
  // The edited text shows whether a later extraction wrote the file: without replacement it must
  // survive, with replacement the stored data must come back. The names script and SCRIPT both
  // find the resource, so case does not matter.
  platform::WriteFileAtomic(file, "edited");
  ExtrairRecursoDoModulo(module, "script", file, false);
  platform::ReadFile(file, content);
  EXPECT_EQ(content, "edited");
  ExtrairRecursoDoModulo(module, "SCRIPT", file, true);
  platform::ReadFile(file, content);
  EXPECT_EQ(content, "line one\nline two\n");

  // An unknown resource and a file that cannot be created, here because its folder does not exist,
  // raise different exceptions.
  EXPECT_THROW(ExtrairRecursoDoModulo(module, "Missing", dir.Path() + "m.txt", true), EResNotFound);
  EXPECT_THROW(ExtrairRecursoDoModulo(module, "Script", dir.Path() + "no/folder/m.txt", true), EFCreateError);
  // This test program carries no resources of its own.
  EXPECT_THROW(ExtrairRecurso("Script", dir.Path() + "own.txt", true), EResNotFound);
  // Released last, because both the sample structure and the module handle belong to the loaded
  // library.
  platform::FreeLibrary(lib);
}
