/*
 * Prepares the disk and process state that tests run in, and puts them back: constructors make a
 * change and destructors undo it. The program folder and the recorder variable are process-wide,
 * so objects that change the same one must end in the reverse order of their creation.
 */
#include "tests/support/TestEnvironment.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "tests/support/plugins/RecorderLog.h"

namespace testsupport {

ScratchFolder::ScratchFolder() {
  // mkdtemp writes the final name over the X characters, so the pattern must be a writable string.
  std::string pattern = platform::PrivateTempFolder() + "test-XXXXXX";
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
  path_ = pattern + "/";
}

ScratchFolder::~ScratchFolder() { platform::RemoveTree(path_); }

std::string ScratchFolder::Write(const std::string& relative, const std::string& content) const {
  std::string full = path_ + relative;
  platform::ForceDirectories(platform::ExtractFilePath(full));
  if (!platform::WriteFileAtomic(full, content)) throw std::runtime_error("cannot write " + full);
  return full;
}

SmallDisk::SmallDisk(std::size_t bytes) {
  // Mounting needs root. Neither this return nor a failed mount throws; mounted_ tells whether the
  // disk exists.
  if (::geteuid() != 0) return;
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
  mounted_ = ::mount("tmpfs", folder_.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
  // Detached: a file a failed test left open does not keep the disk mounted.
  if (mounted_) ::umount2(folder_.Path().c_str(), MNT_DETACH);
}

void SmallDisk::Fill(std::size_t pLeft) const {
  struct statvfs livre {};
  if (::statvfs(Path().c_str(), &livre) != 0) throw std::runtime_error("cannot measure " + Path());
  // Free blocks are counted in units of f_frsize: 256 blocks of 4096 give 1048576 bytes, and with
  // pLeft at 4096 the file takes 1044480.
  const std::size_t bytes = static_cast<std::size_t>(livre.f_bavail) * livre.f_frsize;
  if (bytes <= pLeft) return;
  const std::string name = Path() + "fill-" + std::to_string(bytes);
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("cannot fill " + Path());
  // Reserves real blocks, where merely setting the length would leave the space free. The error
  // comes back as the result, not in errno.
  const int erro = ::posix_fallocate(fd, 0, static_cast<off_t>(bytes - pLeft));
  ::close(fd);
  if (erro != 0) throw std::runtime_error("cannot fill " + Path());
}

std::string DistFolder() {
  // The variable wins at run time; unset or empty, it gives way to the path compiled in.
  const char* fromEnvironment = std::getenv("ORV_DIST_DIR");
  return platform::IncludeTrailingSlash(fromEnvironment && *fromEnvironment ? fromEnvironment
                                                                            : ORV_DIST_DIR);
}

ProgramFolderWithout::ProgramFolderWithout(std::initializer_list<std::string> missing)
    : previous_(platform::ProgramFolder()) {
  namespace fs = std::filesystem;
  // Checked before copying, so a misspelt name fails instead of yielding a complete folder.
  for (const std::string& name : missing)
    if (!fs::is_regular_file(previous_ + name)) throw std::runtime_error("no file " + name + " to leave out");
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(previous_)) {
    // Names are compared in this form, relative with forward slashes, as in "sub/file.txt". A
    // folder is visited before its contents, so the target folder exists when its files arrive.
    const std::string relative = entry.path().generic_string().substr(previous_.size());
    const fs::path target = copy_.Path() + relative;
    if (entry.is_directory()) {
      fs::create_directories(target);
    } else if (std::find(missing.begin(), missing.end(), relative) == missing.end()) {
      std::error_code linked;
      // A link shares its data with the original, so changing a file in place here changes the
      // real one too. Where linking fails, as across file systems, the file is copied.
      fs::create_hard_link(entry.path(), target, linked);
      // A file another test program removes meanwhile is not missed.
      if (linked && fs::exists(entry.path())) fs::copy_file(entry.path(), target);
    }
  }
  // Last, so that an exception above leaves the program folder setting untouched; the destructor
  // would not run then.
  platform::SetProgramFolder(copy_.Path());
}

ProgramFolderWithout::~ProgramFolderWithout() { platform::SetProgramFolder(previous_); }

RecorderLogs::RecorderLogs() {
  if (const char* previous = std::getenv(kRecorderFolderVariable)) {
    // Copied before setenv, which may invalidate the pointer from getenv. The flag keeps a
    // variable set to empty apart from an unset one.
    previous_ = previous;
    hadPrevious_ = true;
  }
  ::setenv(kRecorderFolderVariable, folder_.Path().c_str(), 1);
}

RecorderLogs::~RecorderLogs() {
  if (hadPrevious_) ::setenv(kRecorderFolderVariable, previous_.c_str(), 1);
  else ::unsetenv(kRecorderFolderVariable);
}

std::vector<std::string> RecorderLogs::Take(const std::string& file) {
  const std::string path = folder_.Path() + file;
  std::vector<std::string> lines;
  {
    std::ifstream input(path);
    for (std::string line; std::getline(input, line);) lines.push_back(line);
  }
  // Removing the file makes the next call return just what was written since; a file that does not
  // exist gives no lines.
  platform::DeleteFile(path);
  return lines;
}

}  // namespace testsupport
