/*
 * Runs commands in a child octave-cli process and cuts its output into answers. Launch makes a new
 * sentinel, joins a socket to the child's input and one pipe to both its outputs, then sends a
 * first command whose answer shows that Octave is ready. Run sends one wrapped command, and
 * ReadAnswer gathers bytes in pending_ until the sentinel line is complete. Answers are matched to
 * commands by order alone, so one command must be answered, or the process replaced, before the
 * next is sent.
 */
#include "OctaveProcess.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <random>

#include "OctaveCode.h"
#include "platform/OctaveKeyboard.h"
#include "platform/Process.h"

namespace octaveserver {

namespace {

// A sentinel no script prints by chance: fixed prefix and 64 random bits.
std::string NewSentinel() {
  // %016llx pads to 16 digits, so the text has 24 characters and fits the buffer. It holds only
  // letters, digits and '_', so WrappedCommand can put it into a format string unescaped.
  std::random_device device;
  std::uniform_int_distribution<unsigned long long> draw;
  char text[40];
  std::snprintf(text, sizeof text, "ORVALIS_%016llx", draw(device));
  return text;
}

using Clock = std::chrono::steady_clock;

}  // namespace

std::string OctaveProcess::ProgramPath() { return platform::FindProgram("octave-cli"); }

OctaveProcess::OctaveProcess(std::string workingFolder, int startTimeoutMs)
    : workingFolder_(std::move(workingFolder)), startTimeoutMs_(startTimeoutMs) {
  Launch();
}

OctaveProcess::~OctaveProcess() { Stop(2000); }

void OctaveProcess::Launch() {
  sentinel_ = NewSentinel();
  pending_.clear();
  // Standard input is a socket rather than a pipe, so that writing to a process that has just
  // died fails with an error (MSG_NOSIGNAL) instead of killing this program with SIGPIPE.
  int ends[2];
  // Close-on-exec keeps these ends out of other child processes; a stray copy of our end would
  // keep Octave from seeing the end of its input.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
    throw std::runtime_error("cannot create the channel to Octave");
  output_ = std::make_unique<platform::Pipe>();
  if (!output_->IsOpen()) {
    ::close(ends[0]);
    ::close(ends[1]);
    throw std::runtime_error("cannot create the channel from Octave");
  }
  platform::ProcessOptions options;
  options.argv = {"octave-cli", "--quiet", "--norc", "--no-history", "--no-line-editing"};
  options.workingFolder = workingFolder_;
  options.stdinFd = ends[1];
  options.stdoutFd = output_->WriteFd();
  options.stderrFd = output_->WriteFd();
  std::string reason;
  process_ = platform::Process::Start(options, &reason);
  ::close(ends[1]);
  // While this program held a write end, read would never report the end of the output after
  // Octave exits.
  output_->CloseWrite();
  input_ = ends[0];
  if (!process_) {
    // Launch also runs from the constructor, where a throw skips the destructor, so the socket is
    // closed here.
    Stop(0);
    throw std::runtime_error("cannot start octave-cli: " + reason);
  }
  // A command that waits for a key (pause, keyboard, ...) fails instead of waiting for ever.
  Answer ready;
  if (!Send(WrappedCommand(platform::OctaveKeyboardGuardCode(), sentinel_)) || !ReadAnswer(ready, startTimeoutMs_)) {
    Stop(0);
    throw std::runtime_error("octave-cli did not answer after starting");
  }
}

bool OctaveProcess::IsRunning() const { return process_ && process_->IsRunning(); }

void OctaveProcess::Stop(int graceMs) {
  if (input_ >= 0) {
    ::close(input_);  // end of input: Octave ends by itself
    input_ = -1;
  }
  if (process_) {
    if (!process_->Wait(graceMs)) process_->Terminate();
    process_->Wait(-1);
    process_.reset();
  }
  output_.reset();
}

bool OctaveProcess::Send(std::string_view bytes) {
  while (!bytes.empty() && input_ >= 0) {
    ssize_t n = ::send(input_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return bytes.empty();
}

bool OctaveProcess::ReadAnswer(Answer& answer, int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  const std::string mark = "\n" + sentinel_ + " ";
  for (;;) {
    std::size_t at = pending_.find(mark);
    // The mark can arrive before the rest of its line; then end stays npos and reading goes on.
    // With sentinel S, "ans = 4\n\nS OK\n" gives the output "ans = 4\n" and the status "OK".
    std::size_t end = at == std::string::npos ? std::string::npos : pending_.find('\n', at + mark.size());
    if (end != std::string::npos) {
      const std::string status = pending_.substr(at + mark.size(), end - at - mark.size());
      answer.output = pending_.substr(0, at);
      answer.failed = status.rfind("ERR", 0) == 0;
      answer.error = answer.failed && status.size() > 4 ? status.substr(4) : std::string();
      pending_.erase(0, end + 1);
      return true;
    }
    int wait = -1;
    if (timeoutMs > 0) {
      // Measured against the fixed deadline on each pass, so a command that keeps printing gains
      // no extra time.
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return false;
      wait = static_cast<int>(left);
    }
    pollfd fd{output_->ReadFd(), POLLIN, 0};
    int ready = ::poll(&fd, 1, wait);
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) return false;
    char buffer[65536];
    ssize_t n = ::read(output_->ReadFd(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw OctaveStopped("Octave ended unexpectedly");
    pending_.append(buffer, static_cast<std::size_t>(n));
  }
}

OctaveProcess::Answer OctaveProcess::Run(std::string_view command, int timeoutMs) {
  if (!IsRunning()) throw OctaveStopped("Octave is not running");
  if (!Send(WrappedCommand(command, sentinel_))) throw OctaveStopped("Octave ended unexpectedly");
  Answer answer;
  if (ReadAnswer(answer, timeoutMs)) return answer;
  // The late answer would otherwise be read as the answer to the next command.
  Stop(0);
  Launch();
  throw OctaveTimedOut("Octave did not answer within " + std::to_string(timeoutMs) +
                       " ms: it was stopped and started again, with an empty workspace");
}

}  // namespace octaveserver
