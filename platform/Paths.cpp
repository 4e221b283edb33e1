#include "platform/Paths.h"
#include "platform/WriteAll.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <cctype>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {

namespace {

std::string programFolderOverride;

std::string ExecutableFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return IncludeTrailingSlash(fs::current_path(ec).string());
  return IncludeTrailingSlash(exe.parent_path().string());
}

struct stat StatOf(std::string_view path, bool follow, bool& ok) {
  struct stat st {};
  std::string native = NativePath(path);
  ok = (follow ? ::stat(native.c_str(), &st) : ::lstat(native.c_str(), &st)) == 0;
  return st;
}

// The entry of `folder` whose name equals `name` ignoring letter case, or empty.
std::string FindCaseTwin(const std::string& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return {};
  std::string found;
  while (dirent* entry = ::readdir(dir)) {
    if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

bool CaseFoldEqual(char a, char b) {
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

}  // namespace

std::string ProgramFolder() {
  if (!programFolderOverride.empty()) return programFolderOverride;
  static const std::string folder = ExecutableFolder();
  return folder;
}

void SetProgramFolder(const std::string& folder) {
  std::error_code ec;
  std::string absoluto = folder.empty() ? std::string() : fs::absolute(SlashPath(folder), ec).string();
  programFolderOverride = absoluto.empty() ? std::string() : IncludeTrailingSlash(absoluto);
}

std::string SlashPath(std::string_view path) {
  std::string result(path);
  std::replace(result.begin(), result.end(), '\\', '/');
  return result;
}

std::string NativePath(std::string_view path) {
  std::string slashed = SlashPath(path);
  struct stat st {};
  if (slashed.empty() || ::lstat(slashed.c_str(), &st) == 0) return slashed;
  // Walk the components, replacing each missing one by its case twin when there is one.
  std::string result;
  std::size_t pos = 0;
  if (slashed[0] == '/') {
    result = "/";
    pos = 1;
  }
  bool resolving = true;  // once a component is missing for good, the rest stays as given
  while (pos <= slashed.size()) {
    std::size_t next = slashed.find('/', pos);
    if (next == std::string::npos) next = slashed.size();
    std::string part = slashed.substr(pos, next - pos);
    if (!part.empty() && resolving && part != "." && part != "..") {
      std::string candidate = result + part;
      if (::lstat(candidate.c_str(), &st) != 0) {
        std::string twin = FindCaseTwin(result, part);
        if (twin.empty())
          resolving = false;
        else
          part = twin;
      }
    }
    result += part;
    if (next < slashed.size()) result += '/';
    pos = next + 1;
  }
  return result;
}

bool IsAbsolutePath(std::string_view path) { return !path.empty() && (path[0] == '/' || path[0] == '\\'); }

std::string WholePath(std::string_view path) {
  if (path.empty() || IsAbsolutePath(path)) return std::string(path);
  std::error_code ec;
  const fs::path current = fs::current_path(ec);
  if (ec) return std::string(path);
  return (current / SlashPath(path)).string();
}

std::string IncludeTrailingSlash(std::string_view path) {
  std::string result(path);
  if (!result.empty() && result.back() != '/' && result.back() != '\\') result += '/';
  return result;
}

std::string ExtractFilePath(std::string_view path) {
  std::size_t pos = path.find_last_of("/\\");
  return pos == std::string_view::npos ? std::string() : std::string(path.substr(0, pos + 1));
}

std::string ExtractFileName(std::string_view path) {
  std::size_t pos = path.find_last_of("/\\");
  return std::string(pos == std::string_view::npos ? path : path.substr(pos + 1));
}

bool FileExists(std::string_view path) {
  bool ok;
  struct stat st = StatOf(path, true, ok);
  return ok && S_ISREG(st.st_mode);
}

bool DirectoryExists(std::string_view path) {
  bool ok;
  struct stat st = StatOf(path, true, ok);
  return ok && S_ISDIR(st.st_mode);
}

bool PathExists(std::string_view path) {
  bool ok;
  StatOf(path, false, ok);
  return ok;
}

bool IsSymbolicLink(std::string_view path) {
  bool ok;
  struct stat st = StatOf(path, false, ok);
  return ok && S_ISLNK(st.st_mode);
}

bool CreateDir(std::string_view path) {
  std::string native = NativePath(path);
  while (native.size() > 1 && native.back() == '/') native.pop_back();
  return ::mkdir(native.c_str(), 0777) == 0 || DirectoryExists(native);
}

bool ForceDirectories(std::string_view path) {
  std::error_code ec;
  std::string native = NativePath(path);
  fs::create_directories(native, ec);
  if (DirectoryExists(native)) return true;
  // The caller reports errno: the creation's reason (a read-only file system, a denied folder),
  // not the look-up's "No such file or directory" that followed it.
  if (ec) errno = ec.value();
  return false;
}

bool DeleteFile(std::string_view path) {
  std::string native = NativePath(path);
  struct stat st {};
  if (::lstat(native.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return ::unlink(native.c_str()) == 0;
}

bool CopyFile(std::string_view from, std::string_view to, bool failIfExists) {
  std::error_code ec;
  auto options = failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
  return fs::copy_file(NativePath(from), NativePath(to), options, ec) && !ec;
}

bool RemoveTree(std::string_view path) {
  std::string native = NativePath(path);
  while (native.size() > 1 && native.back() == '/') native.pop_back();
  if (native.empty() || native[0] != '/' || native == "/") return false;
  std::error_code ec;
  // remove_all deletes a symbolic link itself, never what it points to.
  fs::remove_all(native, ec);
  return !PathExists(native);
}

std::int64_t FileSize(std::string_view path) {
  bool ok;
  struct stat st = StatOf(path, true, ok);
  if (!ok || !S_ISREG(st.st_mode)) return -1;
  return static_cast<std::int64_t>(st.st_size);
}

std::string TemporaryPathBeside(std::string_view target, std::string_view suffix) {
  std::string name = ExtractFileName(target);
  const std::size_t room = NAME_MAX > suffix.size() + 1 ? NAME_MAX - suffix.size() - 1 : 0;
  if (name.size() > room) {
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;  // inside a character
    name.resize(cut);
  }
  return ExtractFilePath(target) + "." + name + std::string(suffix);
}

bool WriteFileAtomic(std::string_view path, std::string_view content, bool durable) {
  std::string target = NativePath(path);
  std::string temp = TemporaryPathBeside(target, ".XXXXXX");
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  // The reason of the first failure, given back in errno: what runs after it (the look-up of the
  // replaced file's mode, which is missing for a new file) sets errno too, and the callers show
  // errno to the user.
  int error = WriteAll(fd, content.data(), content.size());
  if (!error && durable && ::fsync(fd) != 0) error = errno;
  // mkstemp creates the file 0600.
  GiveModeOfReplaced(fd, target);
  if (::close(fd) != 0 && !error) error = errno;
  if (!error && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (!error) return true;
  ::unlink(temp.c_str());
  errno = error;
  return false;
}

void GiveModeOfReplaced(int fd, std::string_view target) {
  struct stat old;
  if (::lstat(std::string(target).c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    // The owner first: a change of owner may clear the set-id bits, which the mode then restores.
    // A process that may not give the file away keeps at least the group when it belongs to it.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
      // Neither is allowed: the file stays the writer's own, with the old permissions.
    }
    ::fchmod(fd, old.st_mode & 07777);
    return;
  }
  mode_t mask = ::umask(0);
  ::umask(mask);
  mode_t mode = 0666 & ~mask;
  // A link in the target's place is replaced by the file: the file is no more open to others
  // than the file the link pointed at (a private project behind a link stays private).
  struct stat pointed;
  if (::lstat(std::string(target).c_str(), &old) == 0 && S_ISLNK(old.st_mode) &&
      ::stat(std::string(target).c_str(), &pointed) == 0 && S_ISREG(pointed.st_mode))
    mode &= pointed.st_mode & 0777;
  ::fchmod(fd, mode);
}

bool ReplaceWithFinishedFile(std::string_view finished, std::string_view target) {
  const std::string from = NativePath(finished), to = NativePath(target);
  const int fd = ::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  GiveModeOfReplaced(fd, to);
  ::close(fd);
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool ReadFile(std::string_view path, std::string& content) {
  // Only a regular file is read. A folder opens as a stream too (its first read fails, and the
  // stream's buffer throws then), and a named pipe's open waits for a writer for ever.
  if (!FileExists(path)) return false;
  std::ifstream in(NativePath(path), std::ios::binary);
  if (!in) return false;
  content.clear();
  std::error_code erro;
  const std::uintmax_t tamanho = std::filesystem::file_size(NativePath(path), erro);
  if (!erro) content.reserve(static_cast<std::size_t>(tamanho));
  try {
    // Block reads: a character at a time through stream iterators costs several times more on
    // files of megabytes (a large study's text).
    char bloco[65536];
    while (in.read(bloco, sizeof bloco) || in.gcount() > 0) content.append(bloco, static_cast<std::size_t>(in.gcount()));
  } catch (const std::ios_base::failure&) {
    return false;  // a read error: the file cannot be read
  }
  return !in.bad();
}

bool MatchesMask(std::string_view name, std::string_view mask) {
  if (mask == "*.*") return true;
  // Iterative wildcard match with one back-tracking point for the last "*".
  std::size_t n = 0, m = 0, starMask = std::string_view::npos, starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || CaseFoldEqual(mask[m], name[n]))) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == '*') {
      starMask = m++;
      starName = n;
    } else if (starMask != std::string_view::npos) {
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

std::vector<FolderEntry> ListFolder(std::string_view folder, std::string_view mask) {
  std::vector<FolderEntry> entries;
  std::string native = NativePath(folder);
  DIR* dir = ::opendir(native.empty() ? "." : native.c_str());
  if (!dir) return entries;
  int dirFd = ::dirfd(dir);
  while (dirent* entry = ::readdir(dir)) {
    std::string_view name = entry->d_name;
    if (name == "." || name == ".." || !MatchesMask(name, mask)) continue;
    struct stat st {};
    bool isFolder = ::fstatat(dirFd, entry->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
    entries.push_back({std::string(name), isFolder});
  }
  ::closedir(dir);
  std::sort(entries.begin(), entries.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return entries;
}

bool IsRemoteFileSystem(std::string_view path) {
  // File-system magic numbers of network file systems (see statfs(2)).
  constexpr long kNfs = 0x6969, kSmb = 0x517B, kCifs = 0xFF534D42, kSmb2 = 0xFE534D42,
                 kAfs = 0x5346414F, kCoda = 0x73757245, kNcp = 0x564C, kCeph = 0x00C36400,
                 kFuse = 0x65735546;
  std::string native = NativePath(path);
  // The nearest existing ancestor tells on which file system the path would lie.
  while (!native.empty() && !PathExists(native)) {
    std::size_t pos = native.find_last_of('/', native.size() > 1 ? native.size() - 2 : 0);
    native = pos == std::string::npos ? std::string() : native.substr(0, pos + 1);
  }
  struct statfs info {};
  if (native.empty() || ::statfs(native.c_str(), &info) != 0) return false;
  long type = static_cast<long>(info.f_type);
  if (type == kNfs || type == kSmb || type == kCifs || type == kSmb2 || type == kAfs ||
      type == kCoda || type == kNcp || type == kCeph)
    return true;
  if (type != kFuse) return false;
  // FUSE serves local and network file systems alike: ask the mount table which one this is.
  std::ifstream mounts("/proc/self/mountinfo");
  std::string line, best, bestType;
  std::error_code ec;
  std::string real = fs::canonical(native, ec).string();
  while (std::getline(mounts, line)) {
    // "id parent major:minor root mountpoint options ... - fstype source superoptions"
    std::size_t p1 = line.find(' '), p2 = line.find(' ', p1 + 1), p3 = line.find(' ', p2 + 1),
                p4 = line.find(' ', p3 + 1), p5 = line.find(' ', p4 + 1);
    std::size_t dash = line.find(" - ");
    if (p5 == std::string::npos || dash == std::string::npos) continue;
    std::string mountPoint = line.substr(p4 + 1, p5 - p4 - 1);
    std::size_t typeEnd = line.find(' ', dash + 3);
    std::string fsType = line.substr(dash + 3, typeEnd - dash - 3);
    bool covers = real == mountPoint ||
                  (real.rfind(mountPoint, 0) == 0 &&
                   (mountPoint == "/" || real[mountPoint.size()] == '/'));
    if (covers && mountPoint.size() >= best.size()) {
      best = mountPoint;
      bestType = fsType;
    }
  }
  for (const char* network : {"sshfs", "s3fs", "davfs", "gvfsd-fuse", "rclone", "smbnetfs", "curlftpfs"})
    if (bestType.find(network) != std::string::npos) return true;
  return false;
}

}  // namespace platform
