// Server calls made from the thread that handles the window's events: while asked to, such a
// call keeps the events handled until it ends and gives back its exception; a call made from
// inside it runs in place; the call's program counts as awaited while it lasts; a hook installed
// runs while such a call waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/ServerCalls.h"
#include "platform/Timers.h"
#include "tests/support/GuiTestSupport.h"

using namespace platform;

namespace {

class ServerCallsTest : public testsupport::GuiTest {};

bool Awaited(int pid) {
  const std::vector<int> awaited = AwaitedPrograms();
  return std::find(awaited.begin(), awaited.end(), pid) != awaited.end();
}

}  // namespace

TEST_F(ServerCallsTest, ACallHandlesTheWindowsEventsOnlyWhileAsked) {
  struct {
    bool handleEvents;
  } cases[] = {{true}, {false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.handleEvents);
    TTimer timer(nullptr);
    timer.SetInterval(1);
    int ticks = 0;
    timer.OnTimer = [&](TObject*) { ++ticks; };
    timer.SetEnabled(true);
    std::optional<ServerCallsHandleEvents> handling;
    if (c.handleEvents) handling.emplace();
    bool awaited = false;
    std::thread::id caller;
    CallServer(4242, [&] {
      caller = std::this_thread::get_id();
      awaited = Awaited(4242);
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    const int ticksInCall = ticks;
    timer.SetEnabled(false);
    EXPECT_TRUE(awaited);
    EXPECT_FALSE(Awaited(4242));
    EXPECT_EQ(caller != std::this_thread::get_id(), c.handleEvents);
    if (c.handleEvents) EXPECT_GE(ticksInCall, 5);
    else EXPECT_EQ(ticksInCall, 0);
  }
}

TEST_F(ServerCallsTest, ACallsExceptionReachesTheCallerAndACallInsideItRunsInPlace) {
  ServerCallsHandleEvents handling;
  std::thread::id outer, inner;
  EXPECT_THROW(CallServer(-1,
                          [&] {
                            outer = std::this_thread::get_id();
                            CallServer(-1, [&] { inner = std::this_thread::get_id(); });
                            throw std::runtime_error("the server failed");
                          }),
               std::runtime_error);
  EXPECT_NE(outer, std::this_thread::get_id());
  EXPECT_EQ(inner, outer);
}

// The hook runs as a call that handles the events is found waiting, before any event is handled,
// and again after each time the events are handled; a call it lets end comes back. Once the hook
// is gone, a wait no longer runs it.
TEST_F(ServerCallsTest, AWaitRunsTheHookAsItStartsWaitingAndAfterEachHandlingOfTheEvents) {
  ServerCallsHandleEvents handling;
  TTimer timer(nullptr);
  timer.SetInterval(1);
  int ticks = 0;
  timer.OnTimer = [&](TObject*) { ++ticks; };
  timer.SetEnabled(true);
  std::atomic<bool> released{false};
  std::vector<int> ticksAtHook;
  {
    ServerCallsWaitHook hook([&] {
      ticksAtHook.push_back(ticks);
      if (ticksAtHook.size() == 3u) released = true;
    });
    CallServer(4242, [&] {
      while (!released.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
  }
  EXPECT_EQ(ticksAtHook.size(), 3u);
  ASSERT_FALSE(ticksAtHook.empty());
  EXPECT_EQ(ticksAtHook[0], 0);
  EXPECT_TRUE(std::is_sorted(ticksAtHook.begin(), ticksAtHook.end()));
  EXPECT_GT(ticksAtHook.back(), ticksAtHook.front());

  CallServer(4242, [] { std::this_thread::sleep_for(std::chrono::milliseconds(30)); });
  timer.SetEnabled(false);
  EXPECT_EQ(ticksAtHook.size(), 3u);
}
