// Server calls made from the thread that handles the window's events: while asked to, such a
// call keeps the events handled until it ends and gives back its exception; a call made from
// inside it runs in place; the call's program counts as awaited while it lasts.
#include <gtest/gtest.h>

#include <algorithm>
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
