#pragma once
// What the system's process table (/proc) says of the processes running now and of the local
// sockets they hold: read by whoever must end a program together with what it started, and
// clean up the socket files those programs leave behind.

#include <set>
#include <string>
#include <vector>

namespace platform {

struct ProcessEntry {
  long pid = 0;
  char state = 0;  // 'R', 'S', 'T' (stopped), 'Z' (ended, not yet reaped), ...
  long parent = 0, group = 0, session = 0;
};

// The entry of process `pid`; false when it is gone.
bool ReadProcessEntry(long pid, ProcessEntry& entry);

// Every process listed now, those that ended and are not yet reaped among them.
std::vector<ProcessEntry> ListProcesses();

// The inodes of the local sockets that process `pid` holds open.
std::set<std::string> SocketInodesOf(long pid);

// The files of the local sockets among `inodes` that are bound or listening (not connections).
// A socket's file outlives the process that made it.
std::vector<std::string> SocketFilesOf(const std::set<std::string>& inodes);

// Removes a socket file, only when it is a socket of this user.
void RemoveSocketFile(const std::string& path);

}  // namespace platform
