#pragma once
// Helpers that give a test its own scratch folder and configuration folder.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace testsupport {

// How many times a promised time (a stop honoured within a second) a test allows: once in the
// normal build, four times under the sanitizers, whose run-time slows every process's start and
// end, and whose tests CI runs on a busy machine.
#if defined(ORV_SANITIZE)
constexpr int kTimeSlack = 4;
#else
constexpr int kTimeSlack = 1;
#endif

// A fresh folder, removed when the object goes away. Ends in "/".
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& Path() const { return path_; }
  // Writes a file below the folder (creating its parents) and returns its full path.
  std::string Write(const std::string& relative, const std::string& content) const;

 private:
  std::string path_;
};

// A small file system of its own (tmpfs) mounted on a scratch folder while the object lives, so
// that a test can fill a disk up without touching any other. Only the administrator may mount:
// Mounted() is false elsewhere (or where the system refuses), and the test skips.
class SmallDisk {
 public:
  explicit SmallDisk(std::size_t bytes);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  bool Mounted() const { return mounted_; }
  // The folder of the disk, ending in "/".
  const std::string& Path() const { return folder_.Path(); }
  // Fills the disk with a file of its own until at most pLeft bytes are free.
  void Fill(std::size_t pLeft) const;

 private:
  ScratchFolder folder_;
  bool mounted_ = false;
};

// The program folder as installed by the build (build/dist/).
std::string DistFolder();

// While it lives, the program folder is a private copy of the current one without the files
// named (paths relative to it, with "/"): how a test makes a library missing. Renaming the file
// in build/dist/ instead would take it from every other test program running at the same time.
// The copy's files are hard links where the file system allows, copies elsewhere; the previous
// program folder comes back, and the copy goes, with the object.
class ProgramFolderWithout {
 public:
  explicit ProgramFolderWithout(std::initializer_list<std::string> missing);
  ~ProgramFolderWithout();
  ProgramFolderWithout(const ProgramFolderWithout&) = delete;
  ProgramFolderWithout& operator=(const ProgramFolderWithout&) = delete;

 private:
  std::string previous_;
  ScratchFolder copy_;
};

// While it lives, the recording stand-ins under tests/ (tests/support/plugins/RecorderLog.h)
// write their logs into a scratch folder of its own, where Take reads them; before and after
// they record nothing. It names the folder in the environment (ORV_GRAVADOR_PASTA) and puts back
// what was there.
class RecorderLogs {
 public:
  RecorderLogs();
  ~RecorderLogs();
  RecorderLogs(const RecorderLogs&) = delete;
  RecorderLogs& operator=(const RecorderLogs&) = delete;
  // The lines of the log file written since the last Take of it, which empties it.
  std::vector<std::string> Take(const std::string& file);

 private:
  ScratchFolder folder_;
  std::string previous_;
  bool hadPrevious_ = false;
};

}  // namespace testsupport
