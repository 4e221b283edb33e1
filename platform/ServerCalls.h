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

// While an object of this class lives, a call that waits handling the window's events (see
// CallServer) runs `tick` once it is found still under way (the helper thread has had it a
// moment) and again after each time it has handled those events: its owner can then end the
// program the call waits on (a stop asked before the call began, or during an event the wait
// handled), which makes the call come back. Made and destroyed on the thread that handles the
// window's events; objects nest, the newest one's `tick` applies.
class ServerCallsWaitHook {
 public:
  explicit ServerCallsWaitHook(std::function<void()> tick);
  ~ServerCallsWaitHook();
  ServerCallsWaitHook(const ServerCallsWaitHook&) = delete;
  ServerCallsWaitHook& operator=(const ServerCallsWaitHook&) = delete;

 private:
  std::function<void()> tick_;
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
