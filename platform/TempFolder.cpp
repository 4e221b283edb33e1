/*
 * Picks per-user folders for temporary and cached data and returns their paths with a trailing
 * slash. Candidates pass through one ownership and mode check, and the cache folder falls back to
 * the temporary one when it cannot be prepared. The temporary path is kept between calls under a
 * mutex, with the base it was made for.
 */
#include "platform/TempFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>

#include "platform/Paths.h"

namespace platform {

namespace {

bool IsOurPrivateFolder(const std::string& path) {
  struct stat st {};
  // lstat does not follow links, so a symbolic link holding the name fails the directory test
  // below.
  if (::lstat(path.c_str(), &st) != 0) return false;
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return false;
  if ((st.st_mode & 077) != 0 && ::chmod(path.c_str(), 0700) != 0) return false;
  return true;
}

std::string TempBase() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp && *tmp ? tmp : "/tmp";
}

std::string MakePrivateFolder(std::string base) {
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  std::string path = base + "/Orvalis-" + std::to_string(::getuid());
  ::mkdir(path.c_str(), 0700);
  // The result of mkdir is ignored because the folder often exists already; this check decides in
  // both cases.
  if (IsOurPrivateFolder(path)) return path + "/";
  std::string pattern = path + "-XXXXXX";
  if (::mkdtemp(pattern.data())) return pattern + "/";
  return path + "/";  // nothing better exists; callers' file operations will report failures
}

}  // namespace

std::string PrivateTempFolder() {
  static std::mutex mutex;
  static std::string folder, madeFor;
  std::lock_guard lock(mutex);
  // Checked again on every call: the folder may have been removed by a cleaner meanwhile, and
  // TMPDIR may have changed.
  std::string base = TempBase();
  // The trailing slash is cut off first, since with it lstat would follow a symbolic link.
  if (folder.empty() || base != madeFor || !IsOurPrivateFolder(folder.substr(0, folder.size() - 1))) {
    folder = MakePrivateFolder(base);
    madeFor = base;
  }
  return folder;
}

std::string UserCacheFolder() {
  std::string base;
  // Relative values are ignored, as they would depend on the current directory.
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/') base = cache;
  else if (const char* home = std::getenv("HOME"); home && *home == '/') base = std::string(home) + "/.cache";
  if (base.empty()) return PrivateTempFolder();
  const std::string folder = base + "/Orvalis";
  if (!ForceDirectories(base) || (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) || !IsOurPrivateFolder(folder))
    return PrivateTempFolder();
  return folder + "/";
}

}  // namespace platform
