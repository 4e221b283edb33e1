// The "Matlab.Autoserver.Single" server against the real GNU Octave, driven by member name as the
// MATLAB solver drives it. All tests share one engine (one Octave start), except those that end
// or restart their own.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstring>

#include <chrono>
#include <functional>
#include <string>

#include "platform/automation/ComObj.h"
#include "platform/automation/OleErrors.h"
#include "platform/System.h"

using namespace automation;

namespace {

constexpr const char* kProgID = "Matlab.Autoserver.Single";

std::int32_t CodeOf(const std::function<void()>& call, std::string* message = nullptr) {
  try {
    call();
  } catch (const EOleException& e) {
    if (message) *message = e.what();
    return e.ErrorCode();
  }
  return 0;
}

class OctaveServer : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(ProgIDToClassID(kProgID)) << "GNU Octave (octave-cli) is not installed";
    engine = new Variant(CreateOleObject(kProgID));
  }
  static void TearDownTestSuite() {
    delete engine;
    engine = nullptr;
  }
  void SetUp() override {
    ASSERT_NE(engine, nullptr);
    engine->Call("Execute", {"builtin('clear', 'all');"});  // also when a test left a variable "clear"
  }
  static Variant* engine;
};
Variant* OctaveServer::engine = nullptr;

}  // namespace

TEST_F(OctaveServer, ValuesRoundTripThroughTheBaseWorkspace) {
  struct Caso {
    Variant value;
    Variant expected;
  } casos[] = {
      {Variant(3.444), Variant(3.444)},
      {Variant(0.1 + 0.2), Variant(0.1 + 0.2)},  // no digit lost on the way
      {Variant(-7), Variant(-7.0)},
      {Variant(true), Variant(1.0)},
      {Variant("it's a \"text\""), Variant("it's a \"text\"")},
      {Variant("two\nlines"), Variant("two\nlines")},
  };
  for (const Caso& c : casos) {
    engine->Call("PutWorkspaceData", {"v", "base", c.value});
    EXPECT_EQ(engine->Call("GetWorkspaceData", {"v", "base"}), c.expected) << c.value.ToString();
  }
}

TEST_F(OctaveServer, ExecuteRunsCodeAndReturnsWhatItPrints) {
  engine->Call("PutWorkspaceData", {"a", "base", 2.5});
  EXPECT_EQ(engine->Call("Execute", {"b = a * 4;"}).ToString(), "");
  EXPECT_EQ(engine->Call("GetWorkspaceData", {"b", "base"}).ToDouble(), 10.0);
  EXPECT_EQ(engine->Call("Execute", {"disp(b + 1)"}).ToString(), "11\n");
  // Several lines and quotes in one command.
  engine->Call("Execute", {"s = 'x''y';\nc = numel(s);"});
  EXPECT_EQ(engine->Call("GetWorkspaceData", {"c", "base"}).ToDouble(), 3.0);
}

TEST_F(OctaveServer, AnOctaveErrorIsAnAutomationErrorWithOctavesMessage) {
  std::string message;
  EXPECT_EQ(CodeOf([] { engine->Call("Execute", {"error('model:bad', 'the model failed at %d', 7);"}); }, &message),
            codes::kException);
  EXPECT_EQ(message, "the model failed at 7");
  EXPECT_EQ(CodeOf([] { engine->Call("Execute", {"x = = 1"}); }, &message), codes::kException) << "parse error";
  EXPECT_NE(CodeOf([] { engine->Call("GetWorkspaceData", {"nothere", "base"}); }, &message), 0);
  EXPECT_NE(message.find("nothere"), std::string::npos) << message;
  // The engine goes on after errors.
  EXPECT_EQ(engine->Call("Execute", {"disp(1)"}).ToString(), "1\n");
}

// A command that asks for keyboard input gets none (Octave's standard input carries the server's
// own commands): it fails with Octave's message at once instead of taking what follows as its
// answer or waiting for the time-out, and the engine goes on. Both forms of input, and every wait
// for a key or a prompt (pause would take a character of the next command as its key; keyboard and
// yes_or_no would prompt for ever), also after a "clear all" or a reset of Octave's path.
TEST_F(OctaveServer, ACommandThatReadsTheKeyboardFails) {
  const Variant timeout = engine->Get("Timeout");
  engine->Put("Timeout", 20.0);  // a command that waits fails the test instead of stalling it
  const struct {
    const char* command;
    const char* error;
  } casos[] = {
      {"n = input('n? ');", "reading user-input failed"},
      {"n = input('n? ', 's');", "reading user-input failed"},
      {"pause; n = 1;", "pause: no key can be pressed"},
      {"clear all; pause(Inf); n = 1;", "pause: no key can be pressed"},
      {"n = kbhit();", "kbhit: no key can be pressed"},
      {"keyboard; n = 1;", "keyboard: no prompt can be answered"},
      {"n = yes_or_no('n? ');", "yes_or_no: no answer can be typed"},
      // A command that resets the path first.
      {"restoredefaultpath; pause; n = 1;", "pause: no key can be pressed"},
      {"path(pathdef); keyboard; n = 1;", "keyboard: no prompt can be answered"},
      {"rmpath(fileparts(which('pause'))); n = kbhit();", "kbhit: no key can be pressed"},
  };
  for (const auto& c : casos) {
    std::string message;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(CodeOf([&] { engine->Call("Execute", {c.command}); }, &message), codes::kException) << c.command;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << c.command;
    EXPECT_NE(message.find(c.error), std::string::npos) << c.command << ": " << message;
    EXPECT_EQ(engine->Call("Execute", {"disp(exist('n'))"}).ToString(), "0\n") << c.command;
  }
  // What waits for no key is Octave's own: a timed pause, a pause while pauses are off, a look at
  // the keyboard that does not wait.
  EXPECT_EQ(engine->Call("Execute", {"tic; pause(0.2); disp(toc >= 0.15)"}).ToString(), "1\n");
  EXPECT_EQ(engine->Call("Execute", {"pause('off'); pause; pause('on'); disp(pause('query'))"}).ToString(), "on\n");
  EXPECT_EQ(engine->Call("Execute", {"disp(class(kbhit(1)))"}).ToString(), "char\n");
  engine->Put("Timeout", timeout);
}

// Only variables of the workspace are read: a name the script never assigned that Octave knows as a
// function or constant (eps, pi, rand) fails as a missing variable does, instead of giving the
// function's value; once assigned, it reads as the variable.
TEST_F(OctaveServer, OnlyVariablesOfTheWorkspaceAreRead) {
  for (const char* name : {"eps", "pi", "rand"}) {
    for (const char* member : {"GetWorkspaceData", "GetFullMatrix"}) {
      std::string message;
      EXPECT_NE(CodeOf([&] { engine->Call(member, {name, "base"}); }, &message), 0) << member << " " << name;
      EXPECT_NE(message.find(name), std::string::npos) << message;
    }
  }
  engine->Call("Execute", {"eps = 3;"});
  EXPECT_EQ(engine->Call("GetWorkspaceData", {"eps", "base"}).ToDouble(), 3.0);
  engine->Call("Execute", {"clear eps"});
}

TEST_F(OctaveServer, MatricesCrossThroughTheScratchFile) {
  Variant m = Variant::Array(1, 2, 1, 3);
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 3; ++c) m.Set(r, c, Variant(r * 10.0 + c));
  engine->Call("PutFullMatrix", {"m", "base", m, Variant()});
  EXPECT_EQ(engine->Call("Execute", {"disp(size(m)); disp(m(2,3))"}).ToString(), "   2   3\n23\n");
  engine->Call("Execute", {"t = m';"});
  Variant t = engine->Call("GetFullMatrix", {"t", "base"});
  ASSERT_EQ(t.HighBound(1), 3);
  ASSERT_EQ(t.HighBound(2), 2);
  EXPECT_EQ(t.At(3, 2).ToDouble(), 23.0);
  EXPECT_EQ(engine->Call("GetWorkspaceData", {"t", "base"}), t);
  Variant complexo = Variant::Array(1, 2, 1, 3);
  complexo.Set(1, 1, Variant(1.0));
  EXPECT_EQ(CodeOf([&] { engine->Call("PutFullMatrix", {"z", "base", m, complexo}); }), codes::kTypeMismatch);
}

// A matrix whose scratch file cannot be written whole (a full disk; here the file size limit) is
// refused with the reason, and the variable is not set. The file's last bytes were written when
// the stream closed, after the check, so the failure came back as Octave's "reshape" error about
// a file it had read short.
TEST_F(OctaveServer, AMatrixWhoseScratchFileCannotBeWrittenIsRefusedWithTheReason) {
  Variant m = Variant::Array(1, 4, 1, 4);
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 4; ++c) m.Set(r, c, Variant(r * 10.0 + c));
  platform::FailWritesPastFileSizeLimit();
  rlimit antes{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
  rlimit limite = antes;
  limite.rlim_cur = 40;  // five of the sixteen numbers
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
  std::string message;
  const std::int32_t code = CodeOf([&] { engine->Call("PutFullMatrix", {"grande", "base", m, Variant()}); }, &message);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &antes), 0);
  EXPECT_EQ(code, codes::kFail) << message;
  EXPECT_NE(message.find(std::strerror(EFBIG)), std::string::npos) << message;
  EXPECT_EQ(engine->Call("Execute", {"disp(exist('grande'))"}).ToString(), "0\n");
  engine->Call("PutFullMatrix", {"grande", "base", m, Variant()});
  EXPECT_EQ(engine->Call("GetFullMatrix", {"grande", "base"}), m);
}

// The layer's own code runs in the user's workspace: variables of the user's code named like the
// functions it calls ("size", "double", "exist", "eval", "fprintf", "clear", ...) change nothing of
// the commands that follow or of the values that cross.
TEST_F(OctaveServer, UserVariablesNamedLikeOctaveFunctionsChangeNothing) {
  engine->Call("Execute", {"size = 1; double = 2; exist = 3; isreal = 4; ischar = 5; ndims = 6; fopen = 7; "
                           "reshape = 8; fread = 9; y = 2.5; s = 'ab';"});
  engine->Call("Execute", {"eval = 1; fprintf = 2; clear = 3; fflush = 4; regexprep = 5; fcntl = 6; char = 7;"});
  EXPECT_EQ(engine->Call("Execute", {"disp(y + 1)"}).ToString(), "3.5000\n");
  std::string message;
  EXPECT_EQ(CodeOf([&] { engine->Call("Execute", {"error(\"one\\ntwo\")"}); }, &message), codes::kException);
  EXPECT_NE(message.find("one two"), std::string::npos) << message;
  EXPECT_EQ(engine->Call("Execute", {"disp(builtin('exist', 'orv__n'))"}).ToString(), "0\n");
  EXPECT_EQ(engine->Call("GetWorkspaceData", {"y", "base"}).ToDouble(), 2.5);
  EXPECT_EQ(engine->Call("GetWorkspaceData", {"s", "base"}).ToString(), "ab");
  engine->Call("PutWorkspaceData", {"t", "base", "a\nb"});
  EXPECT_EQ(engine->Call("GetWorkspaceData", {"t", "base"}).ToString(), "a\nb");
  Variant m = Variant::Array(1, 2, 1, 1);
  m.Set(1, 1, Variant(3.0));
  m.Set(2, 1, Variant(4.0));
  engine->Call("PutFullMatrix", {"m", "base", m, Variant()});
  EXPECT_EQ(engine->Call("GetFullMatrix", {"m", "base"}), m);
}

// Names become identifiers of generated code: anything but an identifier is refused before
// Octave sees it, and so is any workspace other than the base one.
TEST_F(OctaveServer, NamesThatAreNotIdentifiersAreRefused) {
  for (const char* name : {"", "1a", "a b", "a;system('true')", "a-b", "x=1", "é"}) {
    EXPECT_EQ(CodeOf([&] { engine->Call("PutWorkspaceData", {name, "base", 1.0}); }), codes::kFail) << name;
    EXPECT_EQ(CodeOf([&] { engine->Call("GetWorkspaceData", {name, "base"}); }), codes::kFail) << name;
  }
  EXPECT_EQ(CodeOf([] { engine->Call("PutWorkspaceData", {"a", "caller", 1.0}); }), codes::kFail);
  EXPECT_EQ(engine->Call("Execute", {"disp(numel(who))"}).ToString(), "0\n") << "no helper variable is left behind";
}

TEST_F(OctaveServer, VisibleIsKept) {
  engine->Put("Visible", false);
  EXPECT_FALSE(engine->Get("Visible").ToBool());
  engine->Put("visible", true);
  EXPECT_TRUE(engine->Get("Visible").ToBool());
}

TEST_F(OctaveServer, ACommandThatOverrunsItsTimeoutRestartsOctave) {
  Variant own = CreateOleObject(kProgID);
  own.Call("PutWorkspaceData", {"kept", "base", 1.0});
  own.Put("Timeout", 0.5);
  const auto start = std::chrono::steady_clock::now();
  std::string message;
  EXPECT_EQ(CodeOf([&] { own.Call("Execute", {"pause(30);"}); }, &message), codes::kFail);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  EXPECT_NE(message.find("started again"), std::string::npos) << message;
  // A fresh Octave answers, with an empty workspace.
  EXPECT_EQ(own.Call("Execute", {"disp(exist('kept'))"}).ToString(), "0\n");
}

TEST_F(OctaveServer, QuitEndsTheEngineAndLaterCallsFail) {
  Variant own = CreateOleObject(kProgID);
  EXPECT_EQ(GetActiveOleObject(kProgID), own);
  own.Call("Execute", {"quit force;"});
  EXPECT_EQ(CodeOf([&] { own.Call("Execute", {"disp(1)"}); }), codes::kDisconnected);
  EXPECT_EQ(CodeOf([] { GetActiveOleObject(kProgID); }), codes::kUnavailable);
}
