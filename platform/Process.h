#pragma once
// Starting and watching external programs. A program starts from an argument vector, never
// through a shell, so nothing in a project or a model can change what runs; it gets its own
// process group (so ending it ends what it started) and dies with the program that started it.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An anonymous pipe; both ends close with the object. The ends are not inherited by programs
// started later unless handed to them as standard input, output or error; both are ordinary
// blocking ends, as such programs expect.
class Pipe {
 public:
  Pipe();  // check IsOpen()
  ~Pipe();
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  bool IsOpen() const { return readFd_ >= 0 && writeFd_ >= 0; }
  int ReadFd() const { return readFd_; }
  int WriteFd() const { return writeFd_; }
  // Bytes waiting to be read, without reading them.
  std::size_t Available() const;
  // Every byte waiting now (never blocks).
  std::string ReadAvailable();
  // Writes everything (the read end must be drained by someone). False on failure.
  bool Write(std::string_view bytes);
  // Closes one end: closing the write end tells the reader that no more data comes.
  void CloseRead();
  void CloseWrite();

 private:
  int readFd_ = -1;
  int writeFd_ = -1;
};

struct ProcessOptions {
  std::vector<std::string> argv;  // argv[0]: a path, or a name found on PATH
  std::string workingFolder;      // empty: the caller's
  int stdinFd = -1;               // -1: inherited from the caller
  int stdoutFd = -1;
  int stderrFd = -1;
  int niceness = 0;  // 0 normal, > 0 lower priority, < 0 higher (when permitted)
  // "NAME=value" entries that the program gets in place of, or beside, the caller's environment.
  std::vector<std::string> environment;
  // Whether what the program leaves running in its process group (helpers started in the
  // background) is ended when the program itself ends, however it ends.
  bool endGroupWithProgram = false;
  // Whether the program gets a session of its own (instead of only a process group), everything
  // in which is ended when the program ends: also the programs it started in groups of their own,
  // which a program killed by a signal cannot end itself. The socket files that those processes
  // had made are removed with them.
  bool endSessionWithProgram = false;
};

class Process {
 public:
  // Starts the program; nullptr with the reason in `error` when it cannot start.
  static std::unique_ptr<Process> Start(const ProcessOptions& options, std::string* error = nullptr);
  ~Process();  // does not end a program that still runs
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  int Pid() const { return pid_; }
  bool IsRunning();
  // Waits up to timeoutMs (negative: without limit) for the end; true when it ended.
  bool Wait(int timeoutMs);
  // Waits up to timeoutMs (0: only looks) for the end or for data to read on one of `fds`,
  // whichever comes first; true when either happened. The wait sleeps in the kernel on the
  // program's end, so a caller learns of it at once instead of at its next look.
  bool WaitForEndOrInput(int timeoutMs, std::initializer_list<int> fds = {});
  // Ends the program and everything in its process group (with endSessionWithProgram, in its
  // session, whose socket files are removed too).
  void Terminate();
  // Ends several programs as Terminate ends one, all at once: ending n of them takes about as
  // long as ending one. Null entries and programs that have ended are passed over.
  static void TerminateAll(const std::vector<Process*>& processes);
  // The exit code once ended (128 + signal number when a signal ended it); -1 while running.
  int ExitCode();
  // Processor time used (user + system) in seconds, while running and after the end.
  double CpuSeconds();

 private:
  Process() = default;
  void Reap(int status, double cpuSeconds);
  int pid_ = -1;
  int endFd_ = -1;  // a descriptor that turns readable when the program ends (pidfd), -1 without
  bool endGroupWithProgram_ = false;
  bool endSessionWithProgram_ = false;
  bool ended_ = false;
  int exitCode_ = -1;
  double finalCpu_ = 0;
};

// Starts a program that outlives this one: its own session (no controlling terminal, no process
// group shared with this program), standard input and output on /dev/null, the working folder
// given, and no signal when this program ends. Used to hand over to a program that replaces this
// one (the update's installer). False with the reason in `error` when it cannot start.
bool StartDetached(const ProcessOptions& options, std::string* error = nullptr);

// Splits a parameter text into words as a command line would, without any expansion: blanks
// separate words, double quotes group blanks into a word, a backslash keeps the next character.
std::vector<std::string> SplitCommandLine(std::string_view text);
// The full path of a program name as PATH finds it (a name with "/" is taken as a path);
// empty when nothing is found.
std::string FindProgram(std::string_view name);

}  // namespace platform
