// The layering rules as docs/architecture.md writes them, applied to small trees: each case adds
// a few includes to a tree that is sound on its own and names the rules they must break.
#include "tests/layering/LayeringRules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <utility>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace layering;

namespace {

// Reads the document anew on each call, so the cases test the rules as they stand there, and an
// edit to it can change what the cases below find. If the document can't be opened, the text stays
// empty.
std::vector<Rule> ProjectRules() {
  std::ifstream doc(fs::path(ORV_SOURCE_DIR) / "docs" / "architecture.md");
  std::stringstream text;
  text << doc.rdbuf();
  return ReadRules(text.str());
}

// Creates missing parent folders and replaces a file that already exists. The temporary stream
// closes at the end of its statement, so the text is on disk before the tree is scanned.
void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// Two plug-ins (solvers/A, solvers/B), a solver library, a contract folder and the layers.
fs::path SoundTree(const std::string& name) {
  // The process id and the case name keep the trees of test processes running side by side apart.
  // Clearing the folder first stops files left by an earlier run from adding violations.
  const fs::path root = fs::temp_directory_path() / ("orv-layering-" + std::to_string(::getpid())) / name;
  fs::remove_all(root);
  for (const char* header : {"platform/Forms.h", "framework/Evento.h", "solvers/base/intSolver.h",
                             "solvers/console/intConsole.h", "solvers/A/clA.h", "solvers/B/clB.h",
                             "tests/support/Fake.h", "tests/optimisers/support/Host.h", "tests/optimisers/process/Problems.h",
                             "host/hostcore/PluginHost.h", "charts/core/tpChart.h", "optimisers/analytic/clEval.h"})
    Write(root / header, "#pragma once\n");
  // An orv_add_plugin line makes its folder a plug-in; solvers/base and solvers/console have none
  // and count as libraries. B's line is indented, so leading blanks must not hide a plug-in.
  Write(root / "solvers/A/CMakeLists.txt", "orv_add_plugin(A FILE \"Solver\\\\A.dll\" SOURCES A.cpp)\n");
  Write(root / "solvers/B/CMakeLists.txt", "  orv_add_plugin(B FILE \"Solver\\\\B.dll\" SOURCES B.cpp)\n");
  // Includes a plug-in may have: its own header by full path and by bare name, the solver
  // libraries, the framework and a standard header.
  Write(root / "solvers/A/A.cpp",
        "#include \"solvers/A/clA.h\"\n#include \"clA.h\"\n#include \"solvers/console/intConsole.h\"\n"
        "#include \"solvers/base/intSolver.h\"\n#include \"framework/Evento.h\"\n#include <vector>\n");
  Write(root / "platform/Forms.cpp", "#include <QWidget>\n#include <qpa/qplatformnativeinterface.h>\n");
  Write(root / "tests/solvers/A/ATest.cpp", "#include \"solvers/A/clA.h\"\n#include \"tests/support/Fake.h\"\n");
  Write(root / "host/Host.cpp", "#include \"solvers/console/intConsole.h\"\n#include \"platform/Forms.h\"\n");
  Write(root / "bench/Bench.cpp", "#include \"host/hostcore/PluginHost.h\"\n#include \"tests/optimisers/support/Host.h\"\n"
                                  "#include \"tests/support/Fake.h\"\n#include \"solvers/base/intSolver.h\"\n");
  // A build tree inside the source tree is not part of it.
  Write(root / "build/CMakeCache.txt", "");
  // This include would break the private rule if the scan entered the build folder, so even the
  // case "sound" would fail.
  Write(root / "build/gen/x.cpp", "#include \"solvers/B/clB.h\"\n");
  return root;
}

// An empty file list leaves the sound tree as it is. The violations are a multiset because one
// include can break several rules, and a violation reported twice must not pass for one.
struct Case {
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;  // file, its text
  std::multiset<std::string> broken;                       // "file:line rule"
};

const Case kCases[] = {
    {"sound", {}, {}},
    {"qt_outside_platform", {{"framework/Rtti.cpp", "#include <QString>\n#include <queue>\n"}}, {"framework/Rtti.cpp:1 qt"}},
    {"platform_reaches_up", {{"platform/Canvas.cpp", "#include \"framework/Evento.h\"\n"}},
     {"platform/Canvas.cpp:1 platform"}},
    {"framework_reaches_a_subsystem", {{"framework/controls/Base.h", "#pragma once\n#include \"charts/core/tpChart.h\"\n"}},
     {"framework/controls/Base.h:2 framework"}},
    {"plugin_includes_another_plugin", {{"solvers/A/B2.cpp", "#include \"solvers/B/clB.h\"\n"}},
     {"solvers/A/B2.cpp:1 plug-ins", "solvers/A/B2.cpp:1 private"}},
    {"plugin_includes_a_test_helper", {{"solvers/A/Fake.cpp", "#include \"tests/support/Fake.h\"\n"}},
     {"solvers/A/Fake.cpp:1 plug-ins"}},
    {"library_includes_a_plugin", {{"solvers/batch/Run.cpp", "#include \"solvers/A/clA.h\"\n"}},
     {"solvers/batch/Run.cpp:1 private"}},
    {"host_includes_a_plugin", {{"host/Variables.cpp", "#include \"solvers/B/clB.h\"\n"}},
     {"host/Variables.cpp:1 host", "host/Variables.cpp:1 private"}},
    {"bench_includes_a_tests_own_file", {{"bench/SolverBench.cpp", "#include \"tests/optimisers/process/Problems.h\"\n"}},
     {"bench/SolverBench.cpp:1 bench"}},
    {"test_includes_another_plugin", {{"tests/solvers/A/BTest.cpp", "#include \"solvers/B/clB.h\"\n"}},
     {"tests/solvers/A/BTest.cpp:1 private"}},
    {"libraries_in_a_cycle",
     {{"optimisers/analytic/clEval.cpp", "#include \"solvers/base/intSolver.h\"\n"},
      {"solvers/base/intSolver.cpp", "#include \"optimisers/analytic/clEval.h\"\n"}},
     {"optimisers/analytic/clEval.cpp:1 cycles", "solvers/base/intSolver.cpp:1 cycles"}},
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class LayeringCase : public testing::TestWithParam<Case> {};

TEST_P(LayeringCase, BreaksExactlyTheNamedRules) {
  const Case& c = GetParam();
  const fs::path root = SoundTree(c.name);
  for (const auto& [file, text] : c.files) Write(root / file, text);

  std::multiset<std::string> broken;
  for (const Violation& v : Check(ScanTree(root), ProjectRules())) {
    broken.insert(v.file + ":" + std::to_string(v.line) + " " + v.rule);
    EXPECT_NE(Describe(v).find(v.ruleText), std::string::npos);
  }
  // Equality catches missing, extra and repeated violations alike. Being an EXPECT, it lets the
  // test go on to remove the tree after a mismatch.
  EXPECT_EQ(broken, c.broken);
  fs::remove_all(root);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Trees, LayeringCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST(LayeringRules, ReportNamesFileLineIncludeAndRule) {
  const Violation v{"framework/Rtti.cpp", 3, "<QString>", "qt", "qt  everything except platform/  may not include  <Qt>"};
  EXPECT_EQ(Describe(v),
            "framework/Rtti.cpp:3: #include <QString> breaks the rule qt: qt  everything except platform/  may not "
            "include  <Qt>");
}

// The blocks fail in turn for a missing "not", a misspelt "everything", an unknown <Qtt> and no
// block at all. A rule dropped in silence would leave its includes unchecked while the check still
// passed.
TEST(LayeringRules, AMistypedRuleIsRefusedNotSkipped) {
  for (const char* block : {"```layering\nqt everything may include <Qt>\n```\n",
                            "```layering\nqt everythin except platform/ may not include <Qt>\n```\n",
                            "```layering\nqt everything may not include <Qtt>\n```\n", "no block at all\n"})
    EXPECT_THROW(ReadRules(block), std::runtime_error) << block;
}

}  // namespace
