#include "platform/Process.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using namespace platform;

TEST(Process, RunsAProgramWithPipesAndReportsItsExit) {
  Pipe input, output;
  ASSERT_TRUE(input.IsOpen() && output.IsOpen());
  ASSERT_TRUE(input.Write("hello\nworld\n"));
  ProcessOptions options;
  options.argv = {"sh", "-c", "while read l; do echo \"[$l]\"; done; exit 3"};
  options.stdinFd = input.ReadFd();
  options.stdoutFd = output.WriteFd();
  std::string error;
  auto process = Process::Start(options, &error);
  ASSERT_TRUE(process) << error;
  input.CloseWrite();  // end of input: the loop ends
  EXPECT_TRUE(process->Wait(5000));
  EXPECT_FALSE(process->IsRunning());
  EXPECT_EQ(process->ExitCode(), 3);
  EXPECT_EQ(output.ReadAvailable(), "[hello]\n[world]\n");
  EXPECT_GE(process->CpuSeconds(), 0);
}

TEST(Process, ArgumentsAreNeverSeenByAShell) {
  Pipe output;
  ProcessOptions options;
  options.argv = {"echo", "$(rm -rf /nonexistent)", "a;b", "*"};
  options.stdoutFd = output.WriteFd();
  auto process = Process::Start(options);
  ASSERT_TRUE(process);
  process->Wait(5000);
  EXPECT_EQ(output.ReadAvailable(), "$(rm -rf /nonexistent) a;b *\n");
}

// The options' entries replace the caller's of the same name and add the others; the rest of the
// caller's environment passes unchanged.
TEST(Process, EnvironmentEntriesReplaceOrJoinTheCallers) {
  ::setenv("ORV_PROCESS_TEST_KEPT", "caller", 1);
  ::setenv("ORV_PROCESS_TEST_REPLACED", "caller", 1);
  Pipe output;
  ProcessOptions options;
  options.argv = {"sh", "-c", "echo \"$ORV_PROCESS_TEST_KEPT $ORV_PROCESS_TEST_REPLACED $ORV_PROCESS_TEST_ADDED\""};
  options.environment = {"ORV_PROCESS_TEST_REPLACED=options", "ORV_PROCESS_TEST_ADDED=a=b"};
  options.stdoutFd = output.WriteFd();
  auto process = Process::Start(options);
  ASSERT_TRUE(process);
  process->Wait(5000);
  EXPECT_EQ(output.ReadAvailable(), "caller options a=b\n");
  ::unsetenv("ORV_PROCESS_TEST_KEPT");
  ::unsetenv("ORV_PROCESS_TEST_REPLACED");
}

TEST(Process, TerminateEndsTheProgramAndWhatItStarted) {
  ProcessOptions options;
  options.argv = {"sh", "-c", "sleep 60 & sleep 60"};
  auto process = Process::Start(options);
  ASSERT_TRUE(process);
  EXPECT_TRUE(process->IsRunning());
  EXPECT_FALSE(process->Wait(50));
  process->Terminate();
  EXPECT_FALSE(process->IsRunning());
  EXPECT_EQ(process->ExitCode(), 128 + 9);
}

// The wait for an end or for input comes back as soon as either happens, not at the end of its
// time: a program that writes wakes it with its data, a program that ends with its end, and a
// program that does neither keeps it for the whole time.
TEST(Process, WaitingForTheEndOrInputComesBackAtOnce) {
  using Clock = std::chrono::steady_clock;
  const struct {
    const char* script;
    bool watchOutput, happens;
  } cases[] = {
      {"sleep 0.05; echo x; sleep 5", true, true},   // input while it runs
      {"sleep 0.05", false, true},                     // the end
      {"sleep 0.05; echo x; sleep 5", false, false},   // input not watched, no end within the time
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    Pipe output;
    ProcessOptions options;
    options.argv = {"sh", "-c", c.script};
    options.stdoutFd = output.WriteFd();
    auto process = Process::Start(options);
    ASSERT_TRUE(process);
    const auto start = Clock::now();
    const bool happened = c.watchOutput ? process->WaitForEndOrInput(2000, {output.ReadFd()}) : process->WaitForEndOrInput(1000);
    const auto waited = Clock::now() - start;
    EXPECT_EQ(happened, c.happens);
    if (c.happens)
      EXPECT_LT(waited, std::chrono::milliseconds(900));
    else
      EXPECT_GE(waited, std::chrono::milliseconds(1000));
    EXPECT_EQ(process->IsRunning(), c.watchOutput || !c.happens);
    process->Terminate();
  }
}

TEST(Process, MissingProgramsAndFoldersAreReported) {
  std::string error;
  ProcessOptions missing;
  missing.argv = {"no-such-program-here"};
  EXPECT_FALSE(Process::Start(missing, &error));
  EXPECT_NE(error.find("not found"), std::string::npos);
  ProcessOptions badFolder;
  badFolder.argv = {"true"};
  badFolder.workingFolder = "/no/such/folder";
  EXPECT_FALSE(Process::Start(badFolder, &error));
  EXPECT_NE(error.find("cannot start"), std::string::npos);
}

TEST(Process, ProcessorTimeOfABusyProgram) {
  ProcessOptions options;
  options.argv = {"sh", "-c", "i=0; while [ $i -lt 300000 ]; do i=$((i+1)); done"};
  auto process = Process::Start(options);
  ASSERT_TRUE(process);
  process->Wait(30000);
  EXPECT_GT(process->CpuSeconds(), 0.05);
}

TEST(Process, CommandLinesSplitWithoutExpansion) {
  struct Case { const char* text; std::vector<std::string> words; };
  const Case cases[] = {
      {"-b -i model.mac", {"-b", "-i", "model.mac"}},
      {"  \"C:\\\\Program Files\\\\x\"  -o  out ", {"C:\\Program Files\\x", "-o", "out"}},
      {"a\"b c\"d", {"ab cd"}},
      {"\"\"", {""}},
      {"", {}},
      {"$HOME `x` ;", {"$HOME", "`x`", ";"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.text), c.words) << c.text;
}

// A detached program runs in a session of its own, in the folder asked, with its arguments as
// given; it is not a child of this program, and a missing program is reported.
TEST(Process, DetachedProgramsRunInTheirOwnSession) {
  char pattern[] = "/tmp/orv-detached-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  std::string folder = pattern;
  ProcessOptions options;
  options.argv = {"sh", "-c", "echo \"$(pwd) $1 $(ps -o sid= -p $$) $PPID\" > out.txt", "sh", "a b"};
  options.workingFolder = folder;
  std::string error;
  ASSERT_TRUE(StartDetached(options, &error)) << error;
  std::string line;
  for (int i = 0; i < 250 && line.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(folder + "/out.txt");
    std::getline(in, line);
  }
  std::istringstream fields(line);
  std::string pwd, a, b, sid, ppid;
  fields >> pwd >> a >> b >> sid >> ppid;
  EXPECT_EQ(pwd, folder);
  EXPECT_EQ(a + " " + b, "a b");
  EXPECT_NE(sid, std::to_string(::getsid(0)));
  EXPECT_NE(ppid, std::to_string(::getpid()));
  std::filesystem::remove_all(folder);

  options.argv = {"/nonexistent/program"};
  EXPECT_FALSE(StartDetached(options, &error));
  EXPECT_NE(error.find("not found"), std::string::npos);
}

// A program ended with its session takes along the socket files its processes had made, which a
// killed process cannot remove itself: listening or only bound, whether the program is killed or
// ends by itself and leaves the socket's process behind.
TEST(Process, EndingASessionRemovesTheSocketFilesOfItsProcesses) {
  const struct Case {
    const char* name;
    bool listens;
    bool programEnds;  // the program ends by itself instead of being terminated
  } cases[] = {{"listening, terminated", true, false},
               {"bound only, terminated", false, false},
               {"listening, left behind by a program that ended", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    char pattern[] = "/tmp/orv-sockets-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string folder = pattern, socketFile = folder + "/s", ready = folder + "/ready";
    const std::string server = std::string("import socket, sys, time\ns = socket.socket(socket.AF_UNIX)\ns.bind(sys.argv[1])\n") +
                               (c.listens ? "s.listen()\n" : "") + "open(sys.argv[2], 'w').close()\ntime.sleep(60)\n";
    ProcessOptions options;
    options.argv = {"sh", "-c",
                    c.programEnds ? "python3 -c \"$1\" \"$2\" \"$3\" & while [ ! -e \"$3\" ]; do sleep 0.01; done"
                                  : "python3 -c \"$1\" \"$2\" \"$3\"",
                    "sh", server, socketFile, ready};
    options.endSessionWithProgram = true;
    auto process = Process::Start(options);
    ASSERT_TRUE(process);
    for (int i = 0; i < 1000 && !std::filesystem::exists(ready); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(std::filesystem::exists(socketFile));
    if (c.programEnds) EXPECT_TRUE(process->Wait(10000));
    else process->Terminate();
    EXPECT_FALSE(std::filesystem::exists(socketFile));
    std::filesystem::remove_all(folder);
  }
}

namespace {

// Whether a process still runs: a zombie (ended, not yet reaped by its new parent) does not.
bool StillRuns(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string content;
  if (!std::getline(stat, content)) return false;
  const std::size_t close = content.rfind(')');
  return close != std::string::npos && content.size() > close + 2 && content[close + 2] != 'Z';
}

}  // namespace

// What a program left running in the background ends with it, however close the program's end
// falls to a look at whether it runs: a program watched without pause ends between the look for
// its end and the reaping of it about every other time, and the group must still be ended then.
TEST(Process, WhatTheProgramLeftRunningEndsWithItWhenItsEndIsWatchedClosely) {
  const struct {
    const char* name;
    bool session;
  } cases[] = {{"group", false}, {"session", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int run = 0; run < 20; ++run) {
      Pipe output;
      ProcessOptions options;
      options.argv = {"sh", "-c", "sleep 30 & echo $!"};
      options.stdoutFd = output.WriteFd();
      options.endGroupWithProgram = !c.session;
      options.endSessionWithProgram = c.session;
      auto process = Process::Start(options);
      ASSERT_TRUE(process);
      while (process->IsRunning()) {
      }
      std::string text;
      for (int i = 0; i < 500 && text.find('\n') == std::string::npos; ++i) {
        text += output.ReadAvailable();
        if (text.find('\n') == std::string::npos) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
      const pid_t left = static_cast<pid_t>(std::atol(text.c_str()));
      ASSERT_GT(left, 0) << text;
      bool ended = false;
      for (int i = 0; i < 200 && !(ended = !StillRuns(left)); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      if (!ended) ::kill(left, SIGKILL);
      ASSERT_TRUE(ended) << "run " << run << ": sleep " << left << " still runs";
    }
  }
}

// Several programs ended together each go with their whole session: what they started in a group
// of its own, which ending only their groups would leave running, and the socket files it made.
TEST(Process, TerminatingSeveralProgramsEndsEachWithItsSession) {
  char pattern[] = "/tmp/orv-sockets-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::string folder = pattern;
  const std::string server =
      "import os, socket, sys, time\ns = socket.socket(socket.AF_UNIX)\ns.bind(sys.argv[1])\ns.listen()\n"
      "with open(sys.argv[2] + '.part', 'w') as f: f.write(str(os.getpid()))\nos.rename(sys.argv[2] + '.part', sys.argv[2])\n"
      "time.sleep(60)\n";
  std::vector<std::unique_ptr<Process>> programs;
  for (int i = 0; i < 2; ++i) {
    ProcessOptions options;
    // With job control on, the shell starts the server in a process group of its own.
    options.argv = {"sh", "-c", "set -m; python3 -c \"$1\" \"$2\" \"$3\" & sleep 60", "sh", server,
                    folder + "/s" + std::to_string(i), folder + "/pid" + std::to_string(i)};
    options.endSessionWithProgram = true;
    programs.push_back(Process::Start(options));
    ASSERT_TRUE(programs.back());
  }
  std::vector<pid_t> servers;
  for (int i = 0; i < 2; ++i) {
    const std::string pidFile = folder + "/pid" + std::to_string(i);
    for (int n = 0; n < 1000 && !std::filesystem::exists(pidFile); ++n)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(pidFile);
    long pid = 0;
    ASSERT_TRUE(in >> pid);
    servers.push_back(static_cast<pid_t>(pid));
  }
  Process::TerminateAll({programs[0].get(), nullptr, programs[1].get()});
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(programs[static_cast<std::size_t>(i)]->IsRunning());
    EXPECT_EQ(programs[static_cast<std::size_t>(i)]->ExitCode(), 128 + 9);
    EXPECT_FALSE(std::filesystem::exists(folder + "/s" + std::to_string(i)));
    bool ended = false;
    for (int n = 0; n < 200 && !(ended = !StillRuns(servers[static_cast<std::size_t>(i)])); ++n)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!ended) ::kill(servers[static_cast<std::size_t>(i)], SIGKILL);
    EXPECT_TRUE(ended) << "the server " << servers[static_cast<std::size_t>(i)] << " outlived its session";
  }
  std::filesystem::remove_all(folder);
}
