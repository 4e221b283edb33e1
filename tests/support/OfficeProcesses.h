#pragma once
// What the spreadsheet server of a program leaves running on the machine, seen from outside
// through /proc and /tmp: its LibreOffice processes (their pipe names carry the program's
// process id) and their pipe sockets.

#include <string>
#include <vector>

namespace testsupport {

struct OfficeSeen {
  int pid = 0;
  std::string profileFolder;  // the folder of its private profile
};

// The LibreOffice processes that the program with this process id started.
std::vector<OfficeSeen> OfficesOf(int programPid);
// The pipe sockets of those processes still present (their names, and how many), leaving out
// those already in /tmp when this test program started.
std::vector<std::string> PipeSocketNamesOf(int programPid);
int PipeSocketsOf(int programPid);

}  // namespace testsupport
