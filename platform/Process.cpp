#include "platform/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace platform {

// Pipes.

Pipe::Pipe() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) == 0) {
    // Both ends stay blocking: a program given one of them as its input or output must see an
    // ordinary pipe. Reading here never blocks because it reads only what is waiting.
    readFd_ = fds[0];
    writeFd_ = fds[1];
  }
}

Pipe::~Pipe() {
  CloseRead();
  CloseWrite();
}

void Pipe::CloseRead() {
  if (readFd_ >= 0) ::close(readFd_);
  readFd_ = -1;
}

void Pipe::CloseWrite() {
  if (writeFd_ >= 0) ::close(writeFd_);
  writeFd_ = -1;
}

std::size_t Pipe::Available() const {
  int n = 0;
  if (readFd_ < 0 || ::ioctl(readFd_, FIONREAD, &n) != 0 || n < 0) return 0;
  return static_cast<std::size_t>(n);
}

std::string Pipe::ReadAvailable() {
  std::string bytes;
  char buffer[65536];
  for (std::size_t waiting; readFd_ >= 0 && (waiting = Available()) > 0;) {
    ssize_t n = ::read(readFd_, buffer, waiting < sizeof buffer ? waiting : sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

bool Pipe::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(writeFd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Programs.

std::string FindProgram(std::string_view name) {
  if (name.empty()) return {};
  auto executable = [](const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
  };
  std::string n(name);
  if (n.find('/') != std::string::npos) return executable(n) ? n : std::string();
  const char* path = std::getenv("PATH");
  std::stringstream folders(path && *path ? path : "/usr/local/bin:/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    std::string candidate = (folder.empty() ? "." : folder) + "/" + n;
    if (executable(candidate)) return candidate;
  }
  return {};
}

std::unique_ptr<Process> Process::Start(const ProcessOptions& options, std::string* error) {
  auto fail = [&](const std::string& reason) {
    if (error) *error = reason;
    return std::unique_ptr<Process>();
  };
  if (options.argv.empty()) return fail("no program given");
  std::string program = FindProgram(options.argv[0]);
  if (program.empty()) return fail("program not found: " + options.argv[0]);

  // Everything the child needs is prepared before fork: after it only async-signal-safe calls.
  std::vector<char*> argv;
  for (const std::string& a : options.argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return fail(std::strerror(errno));
  pid_t parent = ::getpid();

  pid_t pid = ::fork();
  if (pid < 0) {
    ::close(report[0]);
    ::close(report[1]);
    return fail(std::strerror(errno));
  }
  if (pid == 0) {
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(127);  // the parent is already gone
    int ok = 1;
    if (options.stdinFd >= 0) ok &= ::dup2(options.stdinFd, STDIN_FILENO) >= 0;
    if (options.stdoutFd >= 0) ok &= ::dup2(options.stdoutFd, STDOUT_FILENO) >= 0;
    if (options.stderrFd >= 0) ok &= ::dup2(options.stderrFd, STDERR_FILENO) >= 0;
    if (ok && !options.workingFolder.empty()) ok &= ::chdir(options.workingFolder.c_str()) == 0;
    if (ok && options.niceness != 0) ::setpriority(PRIO_PROCESS, 0, options.niceness);
    if (ok) ::execve(program.c_str(), argv.data(), environ);
    int code = errno;
    ssize_t ignored = ::write(report[1], &code, sizeof code);
    (void)ignored;
    ::_exit(127);
  }
  ::close(report[1]);
  int childErrno = 0;
  ssize_t n;
  do {
    n = ::read(report[0], &childErrno, sizeof childErrno);
  } while (n < 0 && errno == EINTR);
  ::close(report[0]);
  if (n == sizeof childErrno) {
    ::waitpid(pid, nullptr, 0);
    return fail("cannot start " + program + ": " + std::strerror(childErrno));
  }
  std::unique_ptr<Process> process(new Process());
  process->pid_ = pid;
  return process;
}

Process::~Process() {
  // A program that has ended is reaped; one that still runs keeps running.
  if (!ended_) IsRunning();
}

void Process::Reap(int status, double cpuSeconds) {
  ended_ = true;
  finalCpu_ = cpuSeconds;
  exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

bool Process::IsRunning() {
  if (ended_ || pid_ < 0) return false;
  int status = 0;
  struct rusage usage {};
  pid_t r = ::wait4(pid_, &status, WNOHANG, &usage);
  if (r == pid_) {
    double cpu = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
                 usage.ru_stime.tv_usec / 1e6;
    Reap(status, cpu);
    return false;
  }
  return r == 0;
}

bool Process::Wait(int timeoutMs) {
  auto start = std::chrono::steady_clock::now();
  while (IsRunning()) {
    if (timeoutMs >= 0 && std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(timeoutMs))
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

void Process::Terminate() {
  if (!IsRunning()) return;
  ::kill(-pid_, SIGKILL);
  ::kill(pid_, SIGKILL);
  Wait(5000);
}

int Process::ExitCode() {
  IsRunning();
  return ended_ ? exitCode_ : -1;
}

double Process::CpuSeconds() {
  if (!IsRunning()) return finalCpu_;
  // Fields 14 and 15 of /proc/<pid>/stat: user and system time in clock ticks.
  std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
  std::string content;
  std::getline(stat, content);
  std::size_t close = content.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(content.substr(close + 2));
  std::string field;
  long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::atoll(field.c_str());
    if (i == 15) stime = std::atoll(field.c_str());
  }
  return static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

std::vector<std::string> SplitCommandLine(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false, quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\\' && i + 1 < text.size()) {
      word += text[++i];
      inWord = true;
    } else if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if (!quoted && (c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

}  // namespace platform
