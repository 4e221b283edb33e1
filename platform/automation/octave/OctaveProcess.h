#pragma once
// One octave-cli process serving one engine object. Commands go to its standard input wrapped
// in try/catch and followed by a sentinel line (OctaveCode.h); the answer is everything the
// process prints up to that line. A command that does not answer within its time-out has the
// process killed and a fresh one started, so one stuck script never stalls the engine for good.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {
class Process;
class Pipe;
}  // namespace platform

namespace octaveserver {

// The process ended (or was ended) while a command was outstanding, or before it was sent.
class OctaveStopped : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// The command did not answer in time; the process was killed and started anew.
class OctaveTimedOut : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class OctaveProcess {
 public:
  struct Answer {
    bool failed = false;  // the command raised an Octave error
    std::string output;   // what it printed (without the sentinel line)
    std::string error;    // Octave's message when it failed
  };

  // Starts octave-cli in the folder and waits until it answers; raises std::runtime_error when
  // it cannot start or does not answer within startTimeoutMs.
  OctaveProcess(std::string workingFolder, int startTimeoutMs);
  ~OctaveProcess();  // Stop
  OctaveProcess(const OctaveProcess&) = delete;
  OctaveProcess& operator=(const OctaveProcess&) = delete;

  // Runs the command (timeoutMs <= 0: no limit). Raises OctaveStopped or OctaveTimedOut.
  Answer Run(std::string_view command, int timeoutMs);
  bool IsRunning() const;
  // Closes the input, gives Octave graceMs to end by itself, then kills its process group.
  void Stop(int graceMs);

  // The path of octave-cli on PATH; empty when Octave is not installed.
  static std::string ProgramPath();

 private:
  void Launch();
  bool Send(std::string_view bytes);
  // Reads until the sentinel line; false when the deadline passes first.
  bool ReadAnswer(Answer& answer, int timeoutMs);

  std::string workingFolder_;
  int startTimeoutMs_;
  std::string sentinel_;
  std::unique_ptr<platform::Process> process_;
  int input_ = -1;                         // our end of the socket that is Octave's standard input
  std::unique_ptr<platform::Pipe> output_;  // Octave's standard output and error
  std::string pending_;                     // bytes read past the last answer
};

}  // namespace octaveserver
