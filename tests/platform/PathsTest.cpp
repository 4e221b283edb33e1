#include "platform/Paths.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "tests/support/TestEnvironment.h"

using namespace platform;
using testsupport::ScratchFolder;

TEST(Paths, BackslashesAndLetterCaseFindTheStoredFile) {
  ScratchFolder dir;
  dir.Write("Models/Beam.XLSX", "x");
  std::string windowsStyle = dir.Path() + "models\\beam.xlsx";
  EXPECT_EQ(NativePath(windowsStyle), dir.Path() + "Models/Beam.XLSX");
  EXPECT_TRUE(FileExists(windowsStyle));
  // A missing component keeps the letters given, and so does everything after it.
  EXPECT_EQ(NativePath(dir.Path() + "missing\\Beam.xlsx"), dir.Path() + "missing/Beam.xlsx");
}

// A relative path is joined to the current folder; an absolute or empty one stays as given.
TEST(Paths, WholePathJoinsARelativePathToTheCurrentFolder) {
  char current[4096];
  ASSERT_NE(getcwd(current, sizeof current), nullptr);
  const std::string here = current;
  const struct {
    const char* path;
    std::string whole;
  } cases[] = {{"", ""}, {"/a/b.m", "/a/b.m"}, {"b.m", here + "/b.m"}, {"modelo\\b.m", here + "/modelo/b.m"}};
  for (const auto& c : cases) EXPECT_EQ(platform::WholePath(c.path), c.whole) << c.path;
}

TEST(Paths, FileNameParts) {
  EXPECT_EQ(ExtractFilePath("Objetos\\GridSheet.dll"), "Objetos\\");
  EXPECT_EQ(ExtractFileName("a/b\\c.txt"), "c.txt");
  EXPECT_EQ(ExtractFilePath("c.txt"), "");
  EXPECT_EQ(IncludeTrailingSlash("/tmp"), "/tmp/");
  EXPECT_EQ(IncludeTrailingSlash(""), "");
}

TEST(Paths, WildcardMasksIgnoreLetterCase) {
  struct Case { const char* name; const char* mask; bool match; };
  const Case cases[] = {
      {"a.txt", "*.txt", true},   {"A.TXT", "*.txt", true},   {"c.dat", "*.txt", false},
      {"noext", "*.*", true},     {"ab", "a?", true},         {"abc", "a?", false},
      {"run12.log", "run*.log", true}, {"run.log.bak", "*.log", false}, {"x", "*", true},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchesMask(c.name, c.mask), c.match) << c.name << " " << c.mask;
}

TEST(Paths, ListFolderSortsAndMarksFolders) {
  ScratchFolder dir;
  dir.Write("b.txt", "1");
  dir.Write("a.TXT", "1");
  dir.Write("c.dat", "1");
  dir.Write("sub/x", "1");
  auto entries = ListFolder(dir.Path(), "*");
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].name, "a.TXT");
  EXPECT_TRUE(entries[3].isFolder);
  EXPECT_EQ(ListFolder(dir.Path(), "*.txt").size(), 2u);
  EXPECT_TRUE(ListFolder(dir.Path() + "none", "*").empty());
}

TEST(Paths, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
  ScratchFolder dir;
  std::string file = dir.Path() + "project.txt";
  ASSERT_TRUE(WriteFileAtomic(file, "first"));
  ASSERT_TRUE(WriteFileAtomic(file, "second version"));
  std::string content;
  ASSERT_TRUE(ReadFile(file, content));
  EXPECT_EQ(content, "second version");
  EXPECT_EQ(ListFolder(dir.Path()).size(), 1u);
  EXPECT_FALSE(WriteFileAtomic(dir.Path() + "no/such/folder/x", "y"));
}

// Any name the file system takes can be written: the temporary file beside the target carries
// the name too, and at the longest names (255 bytes, 127 letters of an accented alphabet) it was
// longer than the system allows, so such a file could not be saved at all ("File name too long").
TEST(Paths, AtomicWriteTakesEveryNameTheFileSystemTakes) {
  ScratchFolder dir;
  std::string acentos;
  for (int i = 0; i < 125; ++i) acentos += "\xC3\xA9";  // "é", two bytes
  const std::string names[] = {std::string(255, 'a'), acentos + ".orv", std::string(247, 'b') + ".orv",
                               "-leading dash.orv", "with 'quotes' and \"double\".orv", "  blanks  "};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::string file = dir.Path() + name;
    for (const char* text : {"first", "second"}) {
      errno = 0;
      ASSERT_TRUE(WriteFileAtomic(file, text)) << std::strerror(errno);
      std::string content;
      ASSERT_TRUE(ReadFile(file, content));
      EXPECT_EQ(content, text);
    }
    ASSERT_EQ(ListFolder(dir.Path()).size(), 1u);
    ASSERT_TRUE(DeleteFile(file));
  }
}

// A disk that fills up during the write: the write fails with the disk's own reason in errno (the
// callers show it), a file that was there keeps its content, and no temporary file is left. A new
// file used to be told "No such file or directory", the look-up of the mode of the file it would
// replace, which is not there.
TEST(Paths, AtomicWriteOnAFullDiskFailsWithThatReasonAndKeepsTheOldFile) {
  testsupport::SmallDisk disk(64 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << "mounting a small file system takes the administrator";
  const std::string large(256 * 1024, 'x');
  const struct {
    const char* name;
    const char* before;  // nullptr: no file there
    bool durable;
  } cases[] = {{"new", nullptr, true}, {"replaced", "before", true}, {"new, not synced", nullptr, false},
               {"replaced, not synced", "before", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = disk.Path() + "file";
    DeleteFile(file);
    if (c.before) {
      ASSERT_TRUE(WriteFileAtomic(file, c.before));
    }
    errno = 0;
    EXPECT_FALSE(WriteFileAtomic(file, large, c.durable));
    EXPECT_EQ(errno, ENOSPC) << std::strerror(errno);
    std::string content;
    EXPECT_EQ(ReadFile(file, content), c.before != nullptr);
    if (c.before) {
      EXPECT_EQ(content, c.before);
    }
    EXPECT_EQ(ListFolder(disk.Path()).size(), c.before ? 1u : 0u);
  }
}

// A replaced file keeps its permissions (a private file stays private) and, where the process
// may set it, its owner; a new file gets the usual mode of a new file. So whether the program
// writes the file itself or renames one that another program (the office) finished beside it.
TEST(Paths, AReplacementKeepsTheReplacedFilesModeAndOwner) {
  ScratchFolder dir;
  struct Escritor {
    const char* nome;
    std::function<bool(const std::string&, const std::string&)> escrever;
  };
  const Escritor escritores[] = {
      {"atomic write", [](const std::string& file, const std::string& text) { return WriteFileAtomic(file, text); }},
      {"finished file", [](const std::string& file, const std::string& text) {
         const std::string pronto = file + ".finished";
         { std::ofstream(pronto) << text; }  // 0666 less the umask, as the office makes it
         ::chmod(pronto.c_str(), 0664);
         return ReplaceWithFinishedFile(pronto, file) && !PathExists(pronto);
       }},
  };
  for (const Escritor& e : escritores) {
    SCOPED_TRACE(e.nome);
    const std::string base = dir.Path() + e.nome;
    for (mode_t modo : {0600, 0640, 0644, 0755, 0400}) {
      SCOPED_TRACE(modo);
      const std::string file = base + " kept";
      ASSERT_TRUE(e.escrever(file, "before"));
      ASSERT_EQ(::chmod(file.c_str(), modo), 0);
      ASSERT_TRUE(e.escrever(file, "after"));
      struct stat info;
      ASSERT_EQ(::stat(file.c_str(), &info), 0);
      EXPECT_EQ(info.st_mode & 07777, modo);
      std::string content;
      EXPECT_TRUE(ReadFile(file, content));
      EXPECT_EQ(content, "after");
    }
    const mode_t mask = ::umask(022);
    const std::string fresh = base + " fresh";
    ASSERT_TRUE(e.escrever(fresh, "x"));
    ::umask(mask);
    struct stat info;
    ASSERT_EQ(::stat(fresh.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
    if (::geteuid() != 0) continue;  // only the administrator may give a file to another user
    const std::string given = base + " given";
    ASSERT_TRUE(e.escrever(given, "before"));
    ASSERT_EQ(::chown(given.c_str(), 4321, 4322), 0);
    ASSERT_TRUE(e.escrever(given, "after"));
    ASSERT_EQ(::stat(given.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 4322u);
  }
}

// A symbolic link in the target's place is replaced by the file (nothing is written through it),
// and the file is no more open to others than the file the link pointed at: a project kept
// private (0600) behind a link became readable by every user (0644) at its first save.
TEST(Paths, AFileThatReplacesALinkIsNoMoreOpenThanWhatTheLinkPointedAt) {
  ScratchFolder dir;
  const struct {
    mode_t pointed;  // 0: the link points at nothing
    mode_t expected;
  } cases[] = {{0600, 0600}, {0640, 0640}, {0644, 0644}, {0666, 0644}, {0, 0644}};
  const mode_t mask = ::umask(022);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pointed);
    for (bool finished : {false, true}) {
      SCOPED_TRACE(finished ? "finished file" : "atomic write");
      const std::string pointed = dir.Path() + "private.orv", link = dir.Path() + "link.orv";
      DeleteFile(pointed);
      DeleteFile(link);
      if (c.pointed) {
        ASSERT_TRUE(WriteFileAtomic(pointed, "before"));
        ASSERT_EQ(::chmod(pointed.c_str(), c.pointed), 0);
      }
      ASSERT_EQ(::symlink("private.orv", link.c_str()), 0);
      if (finished) {
        const std::string pronto = dir.Path() + "finished";
        { std::ofstream(pronto) << "after"; }
        ASSERT_TRUE(ReplaceWithFinishedFile(pronto, link));
      } else {
        ASSERT_TRUE(WriteFileAtomic(link, "after"));
      }
      struct stat info;
      ASSERT_EQ(::lstat(link.c_str(), &info), 0);
      EXPECT_TRUE(S_ISREG(info.st_mode));
      EXPECT_EQ(info.st_mode & 07777, c.expected);
    }
  }
  ::umask(mask);
}

// A folder opens as a stream too: reading one fails instead of answering an empty file (a caller
// would write that emptiness over a real file) or throwing. A named pipe is no file either: its
// open waited for a writer for ever (the settings store as a pipe held the workbench's start), and
// whatever a writer sent would have been taken for the file. A writer here sends "x" as soon as the
// pipe has a reader, so a read that still opened it would answer instead of failing; none waits.
TEST(Paths, ReadingAFolderAPipeOrAMissingFileFails) {
  ScratchFolder dir;
  dir.Write("pasta.txt/dentro", "x");
  const std::string tubo = dir.Path() + "tubo.txt";
  ASSERT_EQ(::mkfifo(tubo.c_str(), 0600), 0);
  std::atomic<bool> lido{false};
  std::thread escritor([&] {
    while (!lido) {
      const int fd = ::open(tubo.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        (void)!::write(fd, "x", 1);
        ::close(fd);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  for (const std::string& caminho : {dir.Path() + "pasta.txt", dir.Path() + "nenhum.txt", tubo}) {
    std::string content = "antes";
    EXPECT_FALSE(ReadFile(caminho, content)) << caminho;
  }
  lido = true;
  escritor.join();
}

TEST(Paths, SizesCopiesAndDeletion) {
  ScratchFolder dir;
  std::string file = dir.Write("f.bin", std::string(1000, 'x'));
  EXPECT_EQ(FileSize(file), 1000);
  EXPECT_EQ(FileSize(dir.Path() + "missing"), -1);
  EXPECT_TRUE(CopyFile(file, dir.Path() + "g.bin", true));
  EXPECT_FALSE(CopyFile(file, dir.Path() + "g.bin", true));
  EXPECT_TRUE(CopyFile(file, dir.Path() + "g.bin", false));
  EXPECT_TRUE(DeleteFile(dir.Path() + "g.bin"));
  EXPECT_FALSE(DeleteFile(dir.Path()));  // never a folder
  EXPECT_TRUE(ForceDirectories(dir.Path() + "x/y/z"));
  EXPECT_TRUE(DirectoryExists(dir.Path() + "x/y/z"));
}

TEST(Paths, RemoveTreeRefusesDangerousPathsAndKeepsLinkTargets) {
  ScratchFolder dir, outside;
  std::string kept = outside.Write("keep/me.txt", "precious");
  dir.Write("tree/a/b.txt", "1");
  ASSERT_EQ(::symlink((outside.Path() + "keep").c_str(), (dir.Path() + "tree/link").c_str()), 0);
  EXPECT_TRUE(RemoveTree(dir.Path() + "tree"));
  EXPECT_FALSE(PathExists(dir.Path() + "tree"));
  EXPECT_TRUE(FileExists(kept));
  for (const char* refused : {"", "/", "relative/folder", "//"}) EXPECT_FALSE(RemoveTree(refused)) << refused;
}

TEST(Paths, LocalFoldersAreNotRemote) {
  ScratchFolder dir;
  EXPECT_FALSE(IsRemoteFileSystem(dir.Path()));
  EXPECT_FALSE(IsRemoteFileSystem(dir.Path() + "not/yet/created"));
}
