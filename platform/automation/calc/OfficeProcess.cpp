#include "OfficeProcess.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "OfficeInstallation.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/ProcessTable.h"

namespace calcserver {

namespace {

// LibreOffice exits with this code when it wants to be started again (first start of a profile).
constexpr int kRestartRequested = 81;

bool ListensOn(int pid, const std::string& pipeName) {
  std::string suffix = "_" + pipeName;
  for (const std::string& path : platform::SocketFilesOf(platform::SocketInodesOf(pid)))
    if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
      return true;
  return false;
}

}  // namespace

std::string UniquePipeName() {
  static std::atomic<unsigned> counter{0};
  std::random_device random;
  std::ostringstream name;
  name << "orvalis_" << ::getpid() << "_" << ++counter << "_" << std::hex << random();
  return name.str();
}

OfficeProcess::OfficeProcess(std::string profileFolder, std::string pipeName)
    : profileFolder_(std::move(profileFolder)), pipeName_(std::move(pipeName)) {
  // The object owns the profile from the start: a launch that fails (no pipe, no fork) would
  // otherwise leave it behind, as no destructor runs for an object whose constructor threw.
  try {
    Launch();
  } catch (...) {
    Stop(0);
    throw;
  }
}

OfficeProcess::~OfficeProcess() { Stop(0); }

void OfficeProcess::Launch() {
  std::string profileUrl = "file://" + platform::IncludeTrailingSlash(profileFolder_);
  profileUrl.pop_back();
  platform::ProcessOptions options;
  options.argv = {OfficeExecutable(),
                  "--headless",
                  "--invisible",
                  "--nologo",
                  "--norestore",
                  "--nodefault",
                  "--nolockcheck",
                  "-env:UserInstallation=" + profileUrl,
                  "--accept=pipe,name=" + pipeName_ + ";urp;StarOffice.ComponentContext"};
  // The office's own temporary files go into its profile, so that they go with it: an office
  // killed at the program's end would otherwise leave its folder ("lu*.tmp") in TMPDIR.
  platform::ForceDirectories(TempFolder());
  options.environment = {"TMPDIR=" + TempFolder()};
  int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  options.stdinFd = options.stdoutFd = options.stderrFd = devNull;
  std::string error;
  process_ = platform::Process::Start(options, &error);
  if (devNull >= 0) ::close(devNull);
  if (!process_) throw std::runtime_error("cannot start LibreOffice: " + error);
}

int OfficeProcess::Pid() const { return process_ ? process_->Pid() : -1; }

bool OfficeProcess::IsRunning() { return process_ && process_->IsRunning(); }

bool OfficeProcess::WaitUntilListening(int timeoutMs, std::string* reason) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  bool restarted = false;
  while (std::chrono::steady_clock::now() < deadline) {
    if (!process_->IsRunning()) {
      if (process_->ExitCode() == kRestartRequested && !restarted) {
        restarted = true;
        Launch();
        continue;
      }
      if (reason) *reason = "LibreOffice ended while starting (exit code " + std::to_string(process_->ExitCode()) + ")";
      return false;
    }
    if (ListensOn(process_->Pid(), pipeName_)) {
      RememberSockets();
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (reason) *reason = "LibreOffice did not answer within " + std::to_string(timeoutMs / 1000) + " s";
  return false;
}

void OfficeProcess::RememberSockets() {
  // Only the sockets named after LibreOffice's pipes; the process may hold others.
  std::string prefix = "OSL_PIPE_" + std::to_string(::getuid()) + "_";
  for (const std::string& path : platform::SocketFilesOf(platform::SocketInodesOf(process_->Pid())))
    if (platform::ExtractFileName(path).rfind(prefix, 0) == 0) sockets_.push_back(path);
}

void OfficeProcess::Stop(int graceMs) {
  if (stopped_) return;
  stopped_ = true;
  if (process_) {
    if (graceMs > 0) process_->Wait(graceMs);
    process_->Terminate();  // the whole process group, if anything is left
  }
  for (const std::string& path : sockets_) platform::RemoveSocketFile(path);
  // A profile kept (a template) keeps nothing of the run's temporary files.
  platform::RemoveTree(keepProfile_ ? TempFolder() : profileFolder_);
}

std::string OfficeProcess::TempFolder() const { return platform::IncludeTrailingSlash(profileFolder_) + "tmp"; }

}  // namespace calcserver
