#include "platform/ProcessTable.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform {

bool ReadProcessEntry(long pid, ProcessEntry& entry) {
  // Read with one call into a buffer: a stop reads every process's entry several times, and the
  // fields wanted are in the line's first hundred bytes (the name is at most 15 characters).
  char path[40], content[512];
  std::snprintf(path, sizeof path, "/proc/%ld/stat", pid);
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const ssize_t n = ::read(fd, content, sizeof content - 1);
  ::close(fd);
  if (n <= 0) return false;
  content[n] = '\0';
  // After the name in parentheses (which may hold anything, parentheses too): state, parent,
  // group, session.
  const char* close = std::strrchr(content, ')');
  entry.pid = pid;
  return close && std::sscanf(close + 1, " %c %ld %ld %ld", &entry.state, &entry.parent, &entry.group, &entry.session) == 4;
}

std::vector<ProcessEntry> ListProcesses() {
  std::vector<ProcessEntry> entries;
  DIR* folder = ::opendir("/proc");
  if (!folder) return entries;
  while (const dirent* e = ::readdir(folder)) {
    char* end = nullptr;
    const long pid = std::strtol(e->d_name, &end, 10);
    ProcessEntry entry;
    if (pid > 0 && *end == '\0' && ReadProcessEntry(pid, entry)) entries.push_back(entry);
  }
  ::closedir(folder);
  return entries;
}

std::set<std::string> SocketInodesOf(long pid) {
  std::set<std::string> inodes;
  const std::string fds = "/proc/" + std::to_string(pid) + "/fd/";
  if (DIR* folder = ::opendir(fds.c_str())) {
    while (const dirent* fd = ::readdir(folder)) {
      char target[64];
      const ssize_t n = ::readlink((fds + fd->d_name).c_str(), target, sizeof target - 1);
      if (n <= 8) continue;
      const std::string text(target, static_cast<std::size_t>(n));
      if (text.rfind("socket:[", 0) == 0) inodes.insert(text.substr(8, text.size() - 9));
    }
    ::closedir(folder);
  }
  return inodes;
}

std::vector<std::string> SocketFilesOf(const std::set<std::string>& inodes) {
  std::vector<std::string> files;
  if (inodes.empty()) return files;
  // Num RefCount Protocol Flags Type St Inode Path; state 01 is a socket that is not a connection
  // (bound, or listening with flag 0x10000). A connection accepted on a listener shows the
  // listener's file too, and one made to another program's socket shows none.
  std::ifstream table("/proc/net/unix");
  std::string line;
  std::getline(table, line);
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string num, refs, protocol, flags, type, state, inode, path;
    if (!(fields >> num >> refs >> protocol >> flags >> type >> state >> inode >> path)) continue;
    if (!path.empty() && path[0] == '/' && state == "01" && inodes.count(inode)) files.push_back(path);
  }
  return files;
}

void RemoveSocketFile(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::getuid()) ::unlink(path.c_str());
}

}  // namespace platform
