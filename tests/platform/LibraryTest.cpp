/*
 * Checks how plug-in libraries are found, loaded and released: which paths are accepted, which
 * symbols a library exposes and what is reported on failure. The tests use a sample plug-in in the
 * program folder, which is state shared by the whole process.
 */
#include "platform/Library.h"

#include <gtest/gtest.h>

#include "platform/Paths.h"
#include "platform/Resources.h"
#include "tests/support/TestEnvironment.h"

using namespace platform;

namespace {
// Laid over the memory that Dllfunc returns, so the order and types of the fields must match the
// plug-in's own record.
struct SampleClass {
  const char* name;
  void (*extract)(const char* file);
};
}  // namespace

TEST(Library, LoadsAPlugInByRelativePathAndExportsOnlyDllfunc) {
  std::string error;
  LibraryHandle lib = LoadLibrary("Testes\\SamplePlugin.dll", &error);
  ASSERT_NE(lib, nullptr) << error;
  using Dllfunc = const void* (*)();
  auto dllfunc = reinterpret_cast<Dllfunc>(GetProcAddress(lib, "Dllfunc"));
  ASSERT_NE(dllfunc, nullptr);
  EXPECT_STREQ(static_cast<const SampleClass*>(dllfunc())->name, "TSamplePlugin");
  // A C++ function is exported under its mangled name, so the plain name alone would be missing
  // even if the helper were visible.
  EXPECT_EQ(GetProcAddress(lib, "_ZN12SamplePlugin12HiddenHelperEv"), nullptr);
  EXPECT_EQ(GetProcAddress(lib, "HiddenHelper"), nullptr);
  FreeLibrary(lib);
}

TEST(Library, RefusesPathsThatLeaveTheProgramFolder) {
  // The second path goes down one folder and up two, so it ends outside although it starts inside.
  const char* refused[] = {"..\\lib\\evil.dll", "Objetos/../../evil.dll", "/usr/lib/evil.so", ""};
  for (const char* path : refused) {
    std::string error;
    EXPECT_EQ(LoadLibrary(path, &error), nullptr) << path;
    EXPECT_FALSE(error.empty()) << path;
  }
}

TEST(Library, AbsolutePathInsideTheProgramFolderIsAccepted) {
  std::string full = ProgramFolder() + "Testes/SamplePlugin.dll";
  EXPECT_EQ(ResolveLibraryPath(full), full);
  EXPECT_EQ(ResolveLibraryPath("Testes\\SAMPLEPLUGIN.dll"), full);
}

TEST(Library, MissingLibraryReportsTheLoaderError) {
  std::string error;
  EXPECT_EQ(LoadLibrary("Objetos\\Missing.dll", &error), nullptr);
  EXPECT_NE(error.find("Missing.dll"), std::string::npos);
}

// A library loaded again while held is found by its name, and only in the program folder it was
// loaded from: another program folder without it loads nothing.
TEST(Library, AHeldLibraryIsFoundAgainOnlyInItsProgramFolder) {
  std::string error;
  LibraryHandle lib = LoadLibrary("Testes\\SamplePlugin.dll", &error);
  ASSERT_NE(lib, nullptr) << error;
  LibraryHandle again = LoadLibrary("Testes/SamplePlugin.dll", &error);
  EXPECT_EQ(again, lib);
  std::string folder = ProgramFolder();
  testsupport::ScratchFolder empty;
  SetProgramFolder(empty.Path());
  EXPECT_EQ(LoadLibrary("Testes\\SamplePlugin.dll", &error), nullptr);
  // Restored before the last load and for the tests that follow, which need the real folder.
  SetProgramFolder(folder);
  // Both loads gave the same handle, yet each one is released once.
  FreeLibrary(again);
  FreeLibrary(lib);
  // Refused although the path ends inside the program folder.
  EXPECT_EQ(LoadLibrary("Testes\\..\\Testes\\SamplePlugin.dll", &error), nullptr);
}
