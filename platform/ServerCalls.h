#pragma once
// Calls that wait on another program's answer (a call of an automation server, which its own
// process serves): which programs are being waited on now, and a wait that can keep the window
// handling its events, so that a program that stops answering does not freeze the window and a
// stop can still be asked.

#include <functional>
#include <vector>

namespace platform {

// While an object of this class lives, a server call made from the thread that handles the
// window's events (see CallServer) waits handling those events. Objects nest; any thread may make
// them.
class ServerCallsHandleEvents {
 public:
  ServerCallsHandleEvents();
  ~ServerCallsHandleEvents();
  ServerCallsHandleEvents(const ServerCallsHandleEvents&) = delete;
  ServerCallsHandleEvents& operator=(const ServerCallsHandleEvents&) = delete;
};

// Runs `call`, which waits on the program `pid` (the server's process; -1 for none), and returns
// when it has ended, with its exception if it threw. The program counts as awaited meanwhile.
// From the thread that handles the window's events, while a ServerCallsHandleEvents lives, the
// call runs on a helper thread kept for the program's server calls and the window's events are
// handled every 10 ms until it ends (a call made meanwhile from an event runs after it); anywhere
// else, and calls made from inside a call, run in place.
void CallServer(int pid, const std::function<void()>& call);

// The programs that calls are waiting on now, one entry per call.
std::vector<int> AwaitedPrograms();

}  // namespace platform
