#include "platform/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/ProcessTable.h"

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

namespace {

// What a child needs to run a program, prepared before fork: after it only async-signal-safe
// calls are made. The child writes its errno on `report` when the program cannot start; the pipe
// closes without a word when it does.
struct Launch {
  std::string program;
  std::vector<char*> argv;
  std::vector<char*> envp;  // the caller's environment with the options' entries in their place
  int report[2] = {-1, -1};
};

// The caller's environment, each entry that the options name replaced by theirs, the rest of
// theirs added.
void PrepareEnvironment(const ProcessOptions& options, Launch& launch) {
  auto name = [](std::string_view entry) { return entry.substr(0, entry.find('=')); };
  for (char** e = environ; *e; ++e) {
    const bool replaced = std::any_of(options.environment.begin(), options.environment.end(),
                                      [&](const std::string& o) { return name(o) == name(*e); });
    if (!replaced) launch.envp.push_back(*e);
  }
  for (const std::string& o : options.environment) launch.envp.push_back(const_cast<char*>(o.c_str()));
  launch.envp.push_back(nullptr);
}

bool PrepareLaunch(const ProcessOptions& options, Launch& launch, std::string& reason) {
  if (options.argv.empty()) {
    reason = "no program given";
    return false;
  }
  launch.program = FindProgram(options.argv[0]);
  if (launch.program.empty()) {
    reason = "program not found: " + options.argv[0];
    return false;
  }
  for (const std::string& a : options.argv) launch.argv.push_back(const_cast<char*>(a.c_str()));
  launch.argv.push_back(nullptr);
  PrepareEnvironment(options, launch);
  if (::pipe2(launch.report, O_CLOEXEC) != 0) {
    reason = std::strerror(errno);
    return false;
  }
  return true;
}

// In the child: tells the parent why the program did not start, and ends.
[[noreturn]] void ReportLaunchFailure(const Launch& launch, int code) {
  ssize_t ignored = ::write(launch.report[1], &code, sizeof code);
  (void)ignored;
  ::_exit(127);
}

// In the parent, after fork: the child's errno when the program did not start, else 0.
int ReadLaunchReport(Launch& launch) {
  ::close(launch.report[1]);
  int childErrno = 0;
  ssize_t n;
  do {
    n = ::read(launch.report[0], &childErrno, sizeof childErrno);
  } while (n < 0 && errno == EINTR);
  ::close(launch.report[0]);
  return n == sizeof childErrno ? childErrno : 0;
}

// The processes of the sessions that have not ended, their leaders among them when they run.
std::vector<long> SessionProcesses(const std::set<long>& sessions) {
  std::vector<long> pids;
  for (const ProcessEntry& p : ListProcesses())
    if (sessions.count(p.session) && p.state != 'Z' && p.state != 'X') pids.push_back(p.pid);
  return pids;
}

// Stops (SIGSTOP) every process of the sessions, again until a look finds no other, and waits up
// to a quarter of a second until each one has stopped. A stopped process makes no more sockets
// and starts no more processes, so what is then read of the sessions is all there is: an office
// that was still starting cannot bind its pipe between the listing of the sockets and the kill.
// Returns whether the sessions had any process.
bool FreezeSessions(const std::set<long>& sessions) {
  std::set<long> parados;
  for (int vez = 0; vez < 5; ++vez) {
    bool novo = false;
    for (const long pid : SessionProcesses(sessions))
      if (parados.insert(pid).second) {
        ::kill(static_cast<pid_t>(pid), SIGSTOP);
        novo = true;
      }
    if (!novo) break;
  }
  const auto prazo = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
  for (const long pid : parados) {
    // 'T' once stopped; a process that has ended or left its session is not waited for.
    ProcessEntry p;
    while (ReadProcessEntry(pid, p) && sessions.count(p.session) && p.state != 'Z' && p.state != 'X' && p.state != 'T' &&
           p.state != 't' && std::chrono::steady_clock::now() < prazo)
      ::usleep(500);
  }
  return !parados.empty();
}

// The files of the sockets that the processes of the sessions have bound, listening or not (not
// their connections).
std::vector<std::string> SessionSocketFiles(const std::set<long>& sessions) {
  std::set<std::string> inodes;
  for (const long pid : SessionProcesses(sessions)) inodes.merge(SocketInodesOf(pid));
  return SocketFilesOf(inodes);
}

// Kills every process of the sessions (SIGKILL) but their leaders, which the caller ends and
// reaps, and then removes the socket files they had made, as they would have done had they ended
// by themselves (LibreOffice's pipes in /tmp). The processes are stopped first, so the sockets
// read are all they have; the kill is repeated until a look finds none, as one forked before it
// stopped can join a session while the first look runs. Several sessions are ended together, each
// look reading the process table once for all of them.
void EndSessionsWithTheirSockets(const std::set<long>& sessions) {
  if (!FreezeSessions(sessions)) return;
  const std::vector<std::string> sockets = SessionSocketFiles(sessions);
  for (const long session : sessions) ::kill(static_cast<pid_t>(-session), SIGKILL);
  for (int vez = 0; vez < 5; ++vez) {
    bool achou = false;
    for (const long pid : SessionProcesses(sessions)) {
      if (sessions.count(pid)) continue;
      ::kill(static_cast<pid_t>(pid), SIGKILL);
      achou = true;
    }
    if (!achou) break;
  }
  for (const std::string& arquivo : sockets) RemoveSocketFile(arquivo);
}

}  // namespace

std::unique_ptr<Process> Process::Start(const ProcessOptions& options, std::string* error) {
  auto fail = [&](const std::string& reason) {
    if (error) *error = reason;
    return std::unique_ptr<Process>();
  };
  Launch launch;
  std::string reason;
  if (!PrepareLaunch(options, launch, reason)) return fail(reason);
  pid_t parent = ::getpid();

  pid_t pid = ::fork();
  if (pid < 0) {
    ::close(launch.report[0]);
    ::close(launch.report[1]);
    return fail(std::strerror(errno));
  }
  if (pid == 0) {
    if (options.endSessionWithProgram) ::setsid();
    else ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(127);  // the parent is already gone
    int ok = 1;
    if (options.stdinFd >= 0) ok &= ::dup2(options.stdinFd, STDIN_FILENO) >= 0;
    if (options.stdoutFd >= 0) ok &= ::dup2(options.stdoutFd, STDOUT_FILENO) >= 0;
    if (options.stderrFd >= 0) ok &= ::dup2(options.stderrFd, STDERR_FILENO) >= 0;
    if (ok && !options.workingFolder.empty()) ok &= ::chdir(options.workingFolder.c_str()) == 0;
    if (ok && options.niceness != 0) ::setpriority(PRIO_PROCESS, 0, options.niceness);
    if (ok) ::execve(launch.program.c_str(), launch.argv.data(), launch.envp.data());
    ReportLaunchFailure(launch, errno);
  }
  if (int childErrno = ReadLaunchReport(launch)) {
    ::waitpid(pid, nullptr, 0);
    return fail("cannot start " + launch.program + ": " + std::strerror(childErrno));
  }
  std::unique_ptr<Process> process(new Process());
  process->pid_ = pid;
  process->endGroupWithProgram_ = options.endGroupWithProgram;
  process->endSessionWithProgram_ = options.endSessionWithProgram;
  // Readable once the program has ended; -1 on a kernel without it (the waits then look often).
  process->endFd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  return process;
}

Process::~Process() {
  // A program that has ended is reaped; one that still runs keeps running.
  if (!ended_) IsRunning();
  if (endFd_ >= 0) ::close(endFd_);
}

void Process::Reap(int status, double cpuSeconds) {
  ended_ = true;
  finalCpu_ = cpuSeconds;
  exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

bool Process::IsRunning() {
  if (ended_ || pid_ < 0) return false;
  if (endGroupWithProgram_ || endSessionWithProgram_) {
    // The group or session is ended while the ended program is still unreaped: its id cannot
    // have been given to another process yet, so the signals reach only what the program left.
    // A program not seen ended here is not reaped in this call either: one that ended between
    // this look and the reaping below was reaped with its group left running.
    siginfo_t info {};
    if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0) {
      if (info.si_pid != pid_) return true;
      if (endSessionWithProgram_) EndSessionsWithTheirSockets({pid_});
      else ::kill(-pid_, SIGKILL);
    }
  }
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

bool Process::Wait(int timeoutMs) { return WaitForEndOrInput(timeoutMs); }

bool Process::WaitForEndOrInput(int timeoutMs, std::initializer_list<int> fds) {
  pollfd waits[8];
  nfds_t n = 0;
  if (endFd_ >= 0) waits[n++] = {endFd_, POLLIN, 0};
  const nfds_t firstInput = n;
  for (int fd : fds)
    if (fd >= 0 && n < std::size(waits)) waits[n++] = {fd, POLLIN, 0};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
  while (IsRunning()) {
    int left = -1;
    // Rounded up: a remainder of less than a millisecond is still waited for, so that the wait
    // never comes back before its time.
    if (timeoutMs >= 0)
      left = static_cast<int>(std::max<long long>(
          0, std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count()));
    // Without the end's descriptor the end is looked for every 2 ms.
    const int step = endFd_ >= 0 ? left : left < 0 ? 2 : std::min(left, 2);
    const int ready = ::poll(waits, n, step);
    for (nfds_t i = firstInput; ready > 0 && i < n; ++i)
      if (waits[i].revents != 0) return true;
    if (left == 0) return !IsRunning();
  }
  return true;
}

void Process::Terminate() { TerminateAll({this}); }

void Process::TerminateAll(const std::vector<Process*>& processes) {
  std::vector<Process*> running;
  std::set<long> sessions;
  for (Process* p : processes)
    if (p && p->IsRunning()) {
      running.push_back(p);
      if (p->endSessionWithProgram_) sessions.insert(p->pid_);
    }
  if (!sessions.empty()) EndSessionsWithTheirSockets(sessions);
  for (Process* p : running) {
    ::kill(-p->pid_, SIGKILL);
    ::kill(p->pid_, SIGKILL);
  }
  // They end at the same time; each wait after the first finds its program ended or nearly so.
  for (Process* p : running) p->Wait(5000);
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

bool StartDetached(const ProcessOptions& options, std::string* error) {
  auto fail = [&](const std::string& reason) {
    if (error) *error = reason;
    return false;
  };
  Launch launch;
  std::string reason;
  if (!PrepareLaunch(options, launch, reason)) return fail(reason);

  // Two forks: the middle child starts a new session and ends at once, so the program is
  // adopted by init, belongs to no session of ours and is never left as a zombie.
  pid_t middle = ::fork();
  if (middle < 0) {
    ::close(launch.report[0]);
    ::close(launch.report[1]);
    return fail(std::strerror(errno));
  }
  if (middle == 0) {
    ::setsid();
    pid_t pid = ::fork();
    if (pid != 0) ::_exit(pid < 0 ? 127 : 0);
    int nul = ::open("/dev/null", O_RDWR);
    if (nul >= 0) {
      ::dup2(nul, STDIN_FILENO);
      ::dup2(nul, STDOUT_FILENO);
      ::dup2(nul, STDERR_FILENO);
      if (nul > STDERR_FILENO) ::close(nul);
    }
    if (!options.workingFolder.empty() && ::chdir(options.workingFolder.c_str()) != 0)
      ReportLaunchFailure(launch, errno);
    ::execve(launch.program.c_str(), launch.argv.data(), environ);
    ReportLaunchFailure(launch, errno);
  }
  int childErrno = ReadLaunchReport(launch);
  int status = 0;
  while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  if (childErrno) return fail("cannot start " + launch.program + ": " + std::strerror(childErrno));
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return fail("cannot start " + launch.program);
  return true;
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
