/*
 * Wraps standard library and POSIX calls for time, sleeping, process and processor facts, the file
 * size signal and display detection.
 */
#include "platform/System.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace platform {

std::uint64_t GetTickCount64() {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::uint32_t GetTickCount() { return static_cast<std::uint32_t>(GetTickCount64()); }

void Sleep(std::uint32_t milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

int GetCurrentProcessId() { return static_cast<int>(::getpid()); }

void FailWritesPastFileSizeLimit() {
  struct sigaction limite {};
  limite.sa_handler = [](int) {};
  sigemptyset(&limite.sa_mask);
  sigaction(SIGXFSZ, &limite, nullptr);
}

int GetProcessorCount() {
  // The library returns 0 when it cannot tell; callers then get 1.
  unsigned n = std::thread::hardware_concurrency();
  return n ? static_cast<int>(n) : 1;
}

namespace {

bool Defined(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to an empty text counts as not set.
  return value && *value;
}

}  // namespace

bool HasDisplay() { return Defined("DISPLAY") || Defined("WAYLAND_DISPLAY") || Defined("QT_QPA_PLATFORM"); }

}  // namespace platform
