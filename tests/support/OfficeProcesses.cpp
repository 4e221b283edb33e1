#include "tests/support/OfficeProcesses.h"

#include <unistd.h>

#include <set>

#include "platform/Paths.h"

namespace testsupport {

namespace {

bool IsOrvalisPipe(const std::string& pName) { return pName.rfind("OSL_PIPE_", 0) == 0 && pName.find("_orvalis_") != std::string::npos; }

// The program's pipe sockets that were in /tmp before this test program started: a program
// killed earlier leaves its office's socket behind, named after a process id that this test
// program or one it starts may have again, and such a socket is none of theirs.
const std::set<std::string> kPipesLeftBefore = [] {
  std::set<std::string> names;
  for (const platform::FolderEntry& e : platform::ListFolder("/tmp"))
    if (IsOrvalisPipe(e.name)) names.insert(e.name);
  return names;
}();

}  // namespace

std::vector<OfficeSeen> OfficesOf(int programPid) {
  std::vector<OfficeSeen> offices;
  const std::string mark = "orvalis_" + std::to_string(programPid) + "_";
  const std::string profileArgument = "-env:UserInstallation=file://";
  for (const platform::FolderEntry& e : platform::ListFolder("/proc")) {
    if (!e.isFolder || e.name.find_first_not_of("0123456789") != std::string::npos) continue;
    // A process that ends while its command line is read fails the read (the stream's buffer
    // throws then): ReadFile gives it as unreadable, and it is passed over.
    std::string text;
    if (!platform::ReadFile("/proc/" + e.name + "/cmdline", text)) continue;
    if (text.find(mark) == std::string::npos || text.find("soffice.bin") == std::string::npos) continue;
    OfficeSeen seen;
    seen.pid = std::stoi(e.name);
    std::size_t at = text.find(profileArgument);
    if (at != std::string::npos) {
      at += profileArgument.size();
      seen.profileFolder = text.substr(at, text.find('\0', at) - at);
    }
    offices.push_back(seen);
  }
  return offices;
}

std::vector<std::string> PipeSocketNamesOf(int programPid) {
  std::vector<std::string> names;
  const std::string mark = "_orvalis_" + std::to_string(programPid) + "_";
  for (const platform::FolderEntry& e : platform::ListFolder("/tmp"))
    if (IsOrvalisPipe(e.name) && e.name.find(mark) != std::string::npos && !kPipesLeftBefore.count(e.name))
      names.push_back(e.name);
  return names;
}

int PipeSocketsOf(int programPid) { return int(PipeSocketNamesOf(programPid).size()); }

}  // namespace testsupport
