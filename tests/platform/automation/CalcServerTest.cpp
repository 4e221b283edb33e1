// The "Excel.Application" server against the real LibreOffice, driven by member name as the
// components drive it. The scenarios share one server and each works in a new workbook; the tests
// of the server's own end start their own.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "platform/automation/ComObj.h"
#include "platform/Process.h"
#include "platform/TempFolder.h"
#include "platform/automation/OleErrors.h"
#include "tests/support/OfficeProcesses.h"
#include "tests/support/SharedServer.h"
#include "tests/support/TestEnvironment.h"

using namespace automation;

namespace {

std::int32_t CodeOf(const std::function<void()>& call, std::string* message = nullptr) {
  try {
    call();
  } catch (const EOleException& e) {
    if (message) *message = e.what();
    return e.ErrorCode();
  }
  return 0;
}

// The ids of the servers this test program started.
std::vector<int> OurServers() {
  std::vector<int> pids;
  for (const testsupport::OfficeSeen& office : testsupport::OfficesOf(::getpid())) pids.push_back(office.pid);
  return pids;
}

// The pipe sockets of this program's servers still present.
int OurSockets() { return testsupport::PipeSocketsOf(::getpid()); }

// The office connection's threads of this program (named "binaryurp..."), each with whether it
// blocks SIGPIPE: a write after the office died must not end the program by that signal.
std::vector<std::pair<std::string, bool>> BridgeThreadsBlockingSigpipe() {
  std::vector<std::pair<std::string, bool>> threads;
  for (const platform::FolderEntry& t : platform::ListFolder("/proc/self/task/")) {
    std::ifstream comm("/proc/self/task/" + t.name + "/comm"), status("/proc/self/task/" + t.name + "/status");
    std::string name, line;
    std::getline(comm, name);
    if (name.rfind("binaryurp", 0) != 0) continue;
    unsigned long long blocked = 0;
    while (std::getline(status, line))
      if (line.rfind("SigBlk:", 0) == 0) blocked = std::stoull(line.substr(7), nullptr, 16);
    threads.emplace_back(name, (blocked >> (SIGPIPE - 1) & 1) != 0);
  }
  return threads;
}

// WorkBooks.Add, then sheet 1 of the new workbook.
Variant NewSheetOf(const Variant& excel) {
  excel.Get("WorkBooks").Call("Add");
  excel.Get("WorkBooks", {1}).Get("Sheets", {1}).Call("Activate");
  return excel.Get("WorkBooks", {1}).Get("Sheets", {1});
}

class CalcServer : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ProgIDToClassID("Excel.Application")) << "LibreOffice is not installed";
    excel = testsupport::SharedServer("Excel.Application");
    excel.Put("Visible", false);
    excel.Put("DisplayAlerts", false);
    ASSERT_EQ(excel.Get("WorkBooks").Get("Count").ToInt(), 0) << "a workbook was left open";
  }
  // Whatever the test opened is closed unsaved, so the next test finds the server as it was.
  void TearDown() override {
    if (excel.IsObject()) CodeOf([&] { excel.Get("WorkBooks").Call("Close"); });
  }

  Variant NewSheet() { return NewSheetOf(excel); }

  Variant excel;
  testsupport::ScratchFolder scratch;
};

TEST_F(CalcServer, WritesCellsAndReadsFormulaResultsAfterRecalculation) {
  Variant sheet = NewSheet();
  sheet.Get("Cells", {1, 1}).Put("Value", 2);
  sheet.Get("Cells", {2, 1}).Put("Value", "0.5");  // text written is read as typed: a number
  sheet.Get("Range", {"B1"}).Put("Value", "texto");
  sheet.Get("Range", {"B2"}).Put("Value", "'123");  // kept as text
  sheet.Get("Range", {"C1"}).Put("Value", "=A1*A2+1");
  sheet.Get("Range", {"C2"}).Put("Value", "=SUM(A1..A2)");
  sheet.Get("Range", {"C3"}).Put("Value", "=IF(A1>1,\"big\",\"small\")");
  sheet.Get("Range", {"C4"}).Put("Value", "=1/0");
  EXPECT_DOUBLE_EQ(sheet.Get("Range", {"C1"}).Get("Value").ToDouble(), 2.0);
  EXPECT_DOUBLE_EQ(sheet.Get("Range", {"C2"}).Get("Value").ToDouble(), 2.5);
  EXPECT_EQ(sheet.Get("Range", {"C3"}).Get("Value").ToString(), "big");
  EXPECT_EQ(sheet.Get("Range", {"C4"}).Get("Value").CellErrorCode(), 2007);
  EXPECT_EQ(sheet.Get("Cells", {2, 1}).Get("Value").Type(), VarType::Double);
  EXPECT_EQ(sheet.Get("Range", {"B1"}).Get("Value").ToString(), "texto");
  EXPECT_EQ(sheet.Get("Range", {"B2"}).Get("Value"), Variant("123"));
  EXPECT_TRUE(sheet.Get("Range", {"D9"}).Get("Value").IsEmpty());

  sheet.Get("Cells", {1, 1}).Put("Value", 0.25);  // dependants recalculate
  EXPECT_DOUBLE_EQ(sheet.Get("Range", {"C1"}).Get("Value").ToDouble(), 1.125);
  EXPECT_EQ(sheet.Get("Range", {"C3"}).Get("Value").ToString(), "small");
  EXPECT_EQ(sheet.Get("Range", {"C2"}).Get("Formula2").ToString(), "=SUM(A1:A2)");
  EXPECT_EQ(sheet.Get("Range", {"C1"}).Get("Formula").ToString(), "=A1*A2+1");
  // A text that begins with "=" is read back as that text, also as its formula.
  sheet.Get("Range", {"B3"}).Put("Value", "'=A1");
  EXPECT_EQ(sheet.Get("Range", {"B3"}).Get("Value"), Variant("=A1"));
  EXPECT_EQ(sheet.Get("Range", {"B3"}).Get("Formula2").ToString(), "=A1");
}

TEST_F(CalcServer, ReadsAndWritesA10By1000BlockInOneCall) {
  Variant sheet = NewSheet();
  Variant block = Variant::Array(1, 1000, 1, 10);
  for (int r = 1; r <= 1000; ++r)
    for (int c = 1; c <= 10; ++c)
      block.Set(r, c, c == 10 ? Variant("row " + std::to_string(r)) : Variant(r * 0.5 + c));
  Variant range = sheet.Get("Range", {sheet.Get("Cells", {1, 1}), sheet.Get("Cells", {1000, 10})});
  range.Put("Value", block);
  EXPECT_EQ(range.Get("Rows").Get("Count").ToInt(), 1000);
  EXPECT_EQ(range.Get("Columns").Get("Count").ToInt(), 10);
  Variant back = sheet.Get("Range", {"A1:J1000"}).Get("Value2");
  ASSERT_EQ(back.DimCount(), 2);
  EXPECT_EQ(back.HighBound(1), 1000);
  EXPECT_EQ(back.HighBound(2), 10);
  EXPECT_EQ(back, block);
  // A one-cell block reads as the value itself.
  EXPECT_DOUBLE_EQ(sheet.Get("Range", {"B3"}).Get("Value2").ToDouble(), 3.5);
}

TEST_F(CalcServer, AddsAndNamesSheetsAndFindsTheDataExtent) {
  Variant sheet = NewSheet();
  Variant sheets = excel.Get("WorkBooks", {1}).Get("Sheets");
  EXPECT_EQ(sheets.Get("Count").ToInt(), 1);
  sheets.Call("Add", {Named("After", sheets.Get("Item", {sheets.Get("Count")}))});
  sheets.Call("Add", {Named("After", excel.Get("WorkBooks", {1}).Get("Sheets", {2}))});
  ASSERT_EQ(sheets.Get("Count").ToInt(), 3);
  excel.Get("WorkBooks", {1}).Get("Sheets", {3}).Put("Name", "Dados");
  EXPECT_EQ(excel.Get("WorkBooks", {1}).Get("Sheets", {"dados"}).Get("Index").ToInt(), 3);
  EXPECT_EQ(excel.Get("WorkBooks", {1}).Get("ActiveSheet").Get("Name").ToString(), "Dados");
  EXPECT_NE(CodeOf([&] { sheets.Get("Item", {2}).Put("Name", std::string(31, 'x') + "y"); }), 0);
  EXPECT_NE(CodeOf([&] { sheets.Get("Item", {2}).Put("Name", "Dados"); }), 0);
  EXPECT_EQ(CodeOf([&] { sheets.Get("Item", {4}); }), codes::kBadIndex);

  // Data from C5 to E7: the last row and column, by rows and by columns, searching backwards.
  sheet.Get("Range", {"C5"}).Put("Value", 1);
  sheet.Get("Range", {"E6"}).Put("Value", "x");
  sheet.Get("Range", {"D7"}).Put("Value", 3);
  Variant cells = sheet.Get("Cells");
  EXPECT_EQ(cells.Call("Find", {"*", Named("SearchDirection", 2), Named("SearchOrder", 1)}).Get("Row").ToInt(), 7);
  EXPECT_EQ(cells.Call("Find", {"*", Named("SearchDirection", 2), Named("SearchOrder", 2)}).Get("Column").ToInt(), 5);
  EXPECT_EQ(sheet.Get("UsedRange").Call("SpecialCells", {11}).Get("Row").ToInt(), 7);
  EXPECT_EQ(sheet.Get("UsedRange").Get("Column").ToInt(), 3);
  EXPECT_EQ(cells.Call("Find", {"x"}).Get("Row").ToInt(), 6);
  // An empty sheet has no last cell: the search finds nothing and reading its row fails.
  Variant empty = excel.Get("WorkBooks", {1}).Get("Sheets", {2}).Get("Cells");
  EXPECT_NE(CodeOf([&] { empty.Call("Find", {"*", Named("SearchDirection", 2)}).Get("Row"); }), 0);
}

// The length limit of a sheet's name counts characters, not the bytes of their UTF-8 text.
TEST_F(CalcServer, ASheetNameOf31CharactersIsTakenWhateverItsLetters) {
  struct Caso {
    std::string nome;
    bool aceito;
  };
  const Caso casos[] = {{"Pressão média na saída da bomba", true},  // 31 characters, 35 bytes
                        {"Pressão média na saída da bombas", false},
                        {std::string(31, 'x'), true}};
  Variant sheet = NewSheet();
  for (const Caso& caso : casos) {
    EXPECT_EQ(CodeOf([&] { sheet.Put("Name", caso.nome); }) == 0, caso.aceito) << caso.nome;
    if (caso.aceito) {
      EXPECT_EQ(sheet.Get("Name").ToString(), caso.nome);
    }
  }
}

TEST_F(CalcServer, TranslatesFontsColoursAlignmentAndVisibility) {
  Variant sheet = NewSheet();
  Variant cell = sheet.Get("Cells", {2, 3});
  struct Case {
    const char* object;
    const char* property;
    Variant written;
  } cases[] = {
      {"Font", "Bold", true},          {"Font", "Italic", true},      {"Font", "Underline", 2},
      {"Font", "Underline", -4119},    {"Font", "Underline", -4142},  {"Font", "Color", 255},  // red, BGR
      {"Font", "Size", 14.0},          {"Font", "Name", "Liberation Sans"},
      {"Interior", "Color", 0xFF0000}, // blue, BGR
  };
  for (const Case& c : cases) {
    cell.Get(c.object).Put(c.property, c.written);
    EXPECT_EQ(cell.Get(c.object).Get(c.property).ToString(), c.written.ToString()) << c.object << "." << c.property;
  }
  EXPECT_EQ(sheet.Get("Cells", {9, 9}).Get("Interior").Get("Color").ToInt(), 16777215);  // no fill reads white
  EXPECT_EQ(sheet.Get("Cells", {9, 9}).Get("Font").Get("Color").ToInt(), 0);             // automatic reads black
  for (int code : {-4108, -4152, -4131, 1}) {
    cell.Put("HorizontalAlignment", code);
    EXPECT_EQ(cell.Get("HorizontalAlignment").ToInt(), code);
  }
  EXPECT_GT(sheet.Get("Rows", {2}).Get("Height").ToDouble(), 5.0);
  EXPECT_GT(sheet.Get("Columns", {3}).Get("Width").ToDouble(), 10.0);
  sheet.Get("Columns", {3}).Put("Hidden", true);
  EXPECT_TRUE(sheet.Get("Columns", {3}).Get("Hidden").ToBool());
  EXPECT_FALSE(sheet.Get("Columns", {4}).Get("Hidden").ToBool());
}

// RowHeight of a block: the height its rows share, or Null when they differ; a row's own
// height is what Rows(n).Height gives (which measures from the rows' positions, so to within
// 1/100 mm), and 0 when it is hidden.
TEST_F(CalcServer, ReadsTheHeightABlocksRowsShareOrNullWhenTheyDiffer) {
  Variant sheet = NewSheet();
  sheet.Get("Range", {"B5"}).Put("Value", "x");
  sheet.Get("Range", {"B5"}).Get("Font").Put("Size", 28.0);
  sheet.Get("Rows", {7}).Put("Hidden", true);
  const double normal = sheet.Get("Rows", {2}).Get("Height").ToDouble();
  const double tall = sheet.Get("Rows", {5}).Get("Height").ToDouble();
  ASSERT_GT(tall, normal);
  for (int r = 1; r <= 9; ++r)
    EXPECT_NEAR(sheet.Get("Range", {"A" + std::to_string(r)}).Get("RowHeight").ToDouble(),
                r == 7 ? 0.0 : sheet.Get("Rows", {r}).Get("Height").ToDouble(), 0.03)
        << "row " << r;
  struct Case {
    const char* block;
    Variant height;
  } cases[] = {{"A1:A4", normal}, {"B2:D4", normal}, {"C5", tall},          {"A1:A5", Variant::Null()},
               {"A6:A8", Variant::Null()}, {"A8:A40", normal}, {"A7", 0.0}};
  for (const Case& c : cases) {
    const Variant height = sheet.Get("Range", {c.block}).Get("RowHeight");
    if (c.height.IsNull()) EXPECT_TRUE(height.IsNull()) << c.block;
    else EXPECT_NEAR(height.ToDouble(), c.height.ToDouble(), 0.03) << c.block;
  }
}

// A workbook with a Basic module whose OnOpen would write 99 into C1 if opening ran macros.
const char* kMacroWorkbook = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:script="urn:oasis:names:tc:opendocument:xmlns:script:1.0"
 xmlns:xlink="http://www.w3.org/1999/xlink" xmlns:ooo="http://openoffice.org/2004/office"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
 <office:scripts>
  <office:script script:language="ooo:Basic">
   <ooo:libraries>
    <ooo:library-embedded ooo:name="Standard">
     <ooo:module ooo:name="Module1">
      <ooo:source-code>Sub Dobra
  Dim s As Object
  s = ThisComponent.Sheets(0)
  s.getCellByPosition(1, 0).setValue(s.getCellByPosition(0, 0).getValue() * 2)
End Sub
Function Soma(a, b)
  Soma = a + b
End Function
Sub Falha
  Dim zero As Integer
  ThisComponent.Sheets(0).getCellByPosition(1, 0).setValue(1 / zero)
End Sub
Function Inverso(x)
  Dim d As Integer
  d = x
  Inverso = 10 / d
End Function
Sub Tolerante
  On Error Resume Next
  Error 5
  ThisComponent.Sheets(0).getCellByPosition(1, 0).setValue(5)
End Sub
Sub Fecha
  ThisComponent.close(True)
End Sub
Sub OnOpen
  ThisComponent.Sheets(0).getCellByPosition(2, 0).setValue(99)
End Sub
</ooo:source-code>
     </ooo:module>
     <ooo:module ooo:name="Module2">
      <ooo:source-code>Option VBASupport 1
Sub VbaDobra
  ActiveSheet.Range(&quot;B1&quot;).Value = ActiveSheet.Range(&quot;A1&quot;).Value * 2
End Sub
Sub VbaFalha
  Err.Raise 1234, &quot;VbaFalha&quot;, &quot;falhou de propósito&quot;
End Sub
</ooo:source-code>
     </ooo:module>
    </ooo:library-embedded>
   </ooo:libraries>
  </office:script>
  <office:event-listeners>
   <script:event-listener script:language="ooo:script" script:event-name="office:load"
    xlink:href="vnd.sun.star.script:Standard.Module1.OnOpen?language=Basic&amp;location=document"/>
  </office:event-listeners>
 </office:scripts>
 <office:body><office:spreadsheet><table:table table:name="Sheet1">
  <table:table-row><table:table-cell/></table:table-row>
 </table:table></office:spreadsheet></office:body>
</office:document>
)";

TEST_F(CalcServer, RunsOnlyTheMacrosAskedForByName) {
  std::string file = scratch.Write("macros.fods", kMacroWorkbook);
  excel.Get("WorkBooks").Call("Open", {file});
  Variant sheet = excel.Get("WorkBooks", {1}).Get("Sheets", {1});
  EXPECT_TRUE(sheet.Get("Range", {"C1"}).Get("Value").IsEmpty()) << "opening the workbook ran a macro";
  sheet.Get("Range", {"A1"}).Put("Value", 21);
  excel.Call("Run", {"Dobra"});
  EXPECT_DOUBLE_EQ(sheet.Get("Range", {"B1"}).Get("Value").ToDouble(), 42);
  EXPECT_DOUBLE_EQ(excel.Call("Run", {"Module1.Soma", 2, 3}).ToDouble(), 5);
  EXPECT_DOUBLE_EQ(excel.Call("Run", {"macros.fods!Soma", 1.5, 1}).ToDouble(), 2.5);
  std::string message;
  EXPECT_NE(CodeOf([&] { excel.Call("Run", {"NoSuchMacro"}); }, &message), 0);
  EXPECT_NE(message.find("NoSuchMacro"), std::string::npos);
}

// A macro that stops on a Basic run-time error fails Run with Basic's message, as a macro that
// finished cannot be told from one that stopped half-way otherwise; its arguments and its value
// pass as before, a macro that handles its own errors finishes, a macro in the VBA compatibility
// mode runs and fails alike (an error it raises through Err.Raise had crashed the office), nothing
// of the check stays in the workbook, and a macro that closes its own workbook leaves the office
// running.
TEST_F(CalcServer, AMacroThatStopsOnAnErrorFailsRun) {
  std::string file = scratch.Write("macros.fods", kMacroWorkbook);
  excel.Get("WorkBooks").Call("Open", {file});
  Variant sheet = excel.Get("WorkBooks", {1}).Get("Sheets", {1});
  std::string message;
  EXPECT_EQ(CodeOf([&] { excel.Call("Run", {"Falha"}); }, &message), codes::kException);
  EXPECT_EQ(message, "The macro 'Falha' failed: Division by zero. (Basic error 11)");
  EXPECT_DOUBLE_EQ(excel.Call("Run", {"Module1.Inverso", 4}).ToDouble(), 2.5);
  EXPECT_EQ(CodeOf([&] { excel.Call("Run", {"Inverso", 0}); }, &message), codes::kException);
  EXPECT_NE(message.find("Division by zero"), std::string::npos) << message;
  excel.Call("Run", {"Tolerante"});
  EXPECT_DOUBLE_EQ(sheet.Get("Range", {"B1"}).Get("Value").ToDouble(), 5);
  sheet.Get("Range", {"A1"}).Put("Value", 21);
  excel.Call("Run", {"VbaDobra"});
  EXPECT_DOUBLE_EQ(sheet.Get("Range", {"B1"}).Get("Value").ToDouble(), 42);
  EXPECT_EQ(CodeOf([&] { excel.Call("Run", {"Module2.VbaFalha"}); }, &message), codes::kException);
  EXPECT_EQ(message, "The macro 'Module2.VbaFalha' failed: falhou de propósito (Basic error 1234)");
  // Saved and opened again, the workbook holds its own macros only.
  excel.Get("WorkBooks", {1}).Call("SaveAs", {scratch.Path() + "saved.ods"});
  excel.Call("Run", {"Fecha"});
  ASSERT_TRUE(platform::CopyFile(scratch.Path() + "saved.ods", scratch.Path() + "again.ods", false));
  Variant reopened = excel.Get("WorkBooks").Call("Open", {scratch.Path() + "again.ods"}).Get("Sheets", {1});
  EXPECT_NE(CodeOf([&] { excel.Call("Run", {"again.ods!OrvalisRunChecked"}); }, &message), 0);
  EXPECT_NE(message.find("Cannot run the macro"), std::string::npos) << message;
  reopened.Get("Range", {"A1"}).Put("Value", 4);
  excel.Call("Run", {"again.ods!Dobra"});
  EXPECT_DOUBLE_EQ(reopened.Get("Range", {"B1"}).Get("Value").ToDouble(), 8);
}

TEST_F(CalcServer, SavesAsXlsxAndReopens) {
  Variant sheet = NewSheet();
  sheet.Get("Range", {"A1"}).Put("Value", 3);
  sheet.Get("Range", {"A2"}).Put("Value", "Entradas");
  sheet.Get("Range", {"B1"}).Put("Value", "=A1*10");
  std::string file = scratch.Path() + "saved.xlsx";
  excel.Get("WorkBooks", {1}).Call("SaveAs", {file});
  EXPECT_TRUE(platform::FileExists(file));
  EXPECT_EQ(excel.Get("WorkBooks", {1}).Get("Name").ToString(), "saved.xlsx");
  EXPECT_EQ(platform::ListFolder(scratch.Path()).size(), 1u);  // no temporary file left beside it
  excel.Get("WorkBooks").Call("Close");
  EXPECT_EQ(excel.Get("WorkBooks").Get("Count").ToInt(), 0);

  excel.Get("WorkBooks").Call("Open", {file});
  Variant again = excel.Get("WorkBooks", {1}).Get("Sheets", {1});
  EXPECT_DOUBLE_EQ(again.Get("Range", {"B1"}).Get("Value").ToDouble(), 30);
  EXPECT_EQ(again.Get("Range", {"A2"}).Get("Value").ToString(), "Entradas");
  EXPECT_EQ(again.Get("Range", {"B1"}).Get("Formula").ToString(), "=A1*10");
  EXPECT_NE(CodeOf([&] { excel.Get("WorkBooks").Call("Open", {scratch.Path() + "missing.xlsx"}); }), 0);
}

// A save writes nothing into the target's folder but the finished file, copied beside the target
// under a temporary name and renamed into place. The office stores it, with its own temporary
// files, in its temporary folder, which goes with the office: a stop of analysis slots kills
// a slot's office and program in the middle of a save, and had left the office's "lu*.tmp" and a
// half-written temporary workbook in the user's folder.
TEST_F(CalcServer, ASaveWritesOnlyTheFinishedFileIntoTheTargetsFolder) {
  NewSheet().Get("Range", {"A1"}).Put("Value", 5);
  const int observador = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(observador, 0);
  ASSERT_GE(::inotify_add_watch(observador, scratch.Path().c_str(), IN_CREATE | IN_MOVED_TO), 0);
  for (const char* nome : {"salvo.ods", "salvo.xlsx"}) excel.Get("WorkBooks", {1}).Call("SaveAs", {scratch.Path() + nome});
  std::vector<std::string> criados;
  alignas(inotify_event) char eventos[8192];
  for (ssize_t n; (n = ::read(observador, eventos, sizeof eventos)) > 0;)
    for (char* p = eventos; p < eventos + n; p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
      criados.push_back(reinterpret_cast<inotify_event*>(p)->name);
  ::close(observador);
  for (const std::string& nome : criados) {
    const bool alvo = nome == "salvo.ods" || nome == "salvo.xlsx";
    const bool temporario = nome.rfind(".salvo.ods.saving-", 0) == 0 || nome.rfind(".salvo.xlsx.saving-", 0) == 0;
    EXPECT_TRUE(alvo || temporario) << nome;
  }
  EXPECT_EQ(platform::ListFolder(scratch.Path()).size(), 2u);
  EXPECT_DOUBLE_EQ(excel.Get("WorkBooks", {1}).Get("Sheets", {1}).Get("Range", {"A1"}).Get("Value").ToDouble(), 5);
}

// A workbook saves under any name the file system takes, and reads back from it: the names of the
// temporary files of a save (beside the target, and in the office's folder) carry the target's
// name, and at the longest names they were longer than a file name may be, so the save failed.
// Blanks, quotes, '#', '%' and a leading '-' are taken as they are.
TEST_F(CalcServer, SaveAsTakesEveryNameTheFileSystemTakes) {
  std::string acentos;
  for (int i = 0; i < 122; ++i) acentos += "\xC3\xA9";  // "é", two bytes
  const std::string names[] = {acentos + ".xlsx", std::string(245, 'a') + ".ods",
                               "-menos com 'aspas' \"duplas\" #1 %20.xlsx"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::string file = scratch.Path() + name;
    NewSheet().Get("Range", {"A1"}).Put("Value", 11);
    std::string message;
    ASSERT_EQ(CodeOf([&] { excel.Get("WorkBooks", {1}).Call("SaveAs", {file}); }, &message), 0) << message;
    EXPECT_EQ(platform::ListFolder(scratch.Path()).size(), 1u);
    excel.Get("WorkBooks").Call("Close");
    excel.Get("WorkBooks").Call("Open", {file});
    EXPECT_DOUBLE_EQ(excel.Get("WorkBooks", {1}).Get("Sheets", {1}).Get("Range", {"A1"}).Get("Value").ToDouble(), 11);
    excel.Get("WorkBooks").Call("Close");
    ASSERT_TRUE(platform::DeleteFile(file));
  }
}

// A text written to a cell becomes a number only when it is one written in digits; the words of
// the infinities and of not-a-number stay texts with either sign (the number text of the results
// writes a failed design's objective as "+INF" or "-INF"), also once saved and reopened.
TEST_F(CalcServer, OnlyFiniteNumbersWrittenAsTextBecomeNumberCells) {
  struct Caso {
    const char* texto;
    bool numero;
  };
  const Caso casos[] = {{"-INF", false}, {"+INF", false}, {"-inf", false}, {"-Infinity", false},
                        {"-nan", false},  {"NAN", false},  {"-1.5E-7", true}, {"1E-300", true},
                        {"-0", true},     {"12%", true}};
  const int n = static_cast<int>(std::size(casos));
  Variant sheet = NewSheet();
  for (int k = 0; k < n; ++k) sheet.Get("Cells", {k + 1, 1}).Put("Value", casos[k].texto);
  auto confere = [&](const Variant& folha, const char* quando) {
    for (int k = 0; k < n; ++k) {
      const Variant valor = folha.Get("Cells", {k + 1, 1}).Get("Value");
      EXPECT_EQ(valor.IsNumeric(), casos[k].numero) << casos[k].texto << " " << quando;
      if (!casos[k].numero) {
        EXPECT_EQ(valor, Variant(casos[k].texto)) << quando;
      }
    }
  };
  confere(sheet, "written");
  const std::string file = scratch.Path() + "texts.xlsx";
  excel.Get("WorkBooks", {1}).Call("SaveAs", {file});
  excel.Get("WorkBooks").Call("Close");
  excel.Get("WorkBooks").Call("Open", {file});
  confere(excel.Get("WorkBooks", {1}).Get("Sheets", {1}), "reopened");
}

// An application of its own, with no shared one running, so that the test sees every
// application of the program.
class CalcServerLifetime : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ProgIDToClassID("Excel.Application")) << "LibreOffice is not installed";
    testsupport::QuitSharedServer("Excel.Application");
    excel = CreateOleObject("Excel.Application");
    excel.Put("Visible", false);
    excel.Put("DisplayAlerts", false);
  }
  void TearDown() override {
    if (excel.IsObject()) CodeOf([&] { excel.Call("Quit"); });
  }

  Variant NewSheet() { return NewSheetOf(excel); }

  Variant excel;
};

TEST_F(CalcServerLifetime, ApplicationsShareOneOfficeAndQuitOnlyCloseTheirOwnWorkbooks) {
  EXPECT_EQ(GetActiveOleObject("Excel.Application").Object(), excel.Object());
  NewSheet().Get("Range", {"A1"}).Put("Value", 1);
  const std::vector<int> servers = OurServers();
  ASSERT_EQ(servers.size(), 1u);

  Variant second = CreateOleObject("Excel.Application");
  EXPECT_EQ(OurServers(), servers);  // the same office, not a second start
  EXPECT_EQ(GetActiveOleObject("Excel.Application").Object(), second.Object());
  EXPECT_EQ(second.Get("WorkBooks").Get("Count").ToInt(), 0);  // each application sees its own workbooks
  NewSheetOf(second).Get("Range", {"A1"}).Put("Value", 2);

  excel.Call("Quit");
  EXPECT_EQ(CodeOf([&] { excel.Get("WorkBooks"); }), codes::kDisconnected);
  EXPECT_EQ(OurServers(), servers);
  EXPECT_DOUBLE_EQ(second.Get("WorkBooks", {1}).Get("Sheets", {1}).Get("Range", {"A1"}).Get("Value").ToDouble(), 2);
  second.Call("Quit");
  EXPECT_EQ(CodeOf([] { GetActiveOleObject("Excel.Application"); }), codes::kUnavailable);

  // The office waits for the next application.
  excel = CreateOleObject("Excel.Application");
  EXPECT_EQ(OurServers(), servers);
  EXPECT_EQ(excel.Get("WorkBooks").Get("Count").ToInt(), 0);
}

TEST_F(CalcServerLifetime, TwoApplicationsOpenTheSameWorkbookEachItsOwnCopy) {
  testsupport::ScratchFolder scratch;
  const std::string file = scratch.Path() + "shared.xlsx";
  NewSheet().Get("Range", {"A1"}).Put("Value", 7);
  excel.Get("WorkBooks", {1}).Call("SaveAs", {file});
  excel.Get("WorkBooks").Call("Close");

  Variant second = CreateOleObject("Excel.Application");
  Variant mine = excel.Get("WorkBooks").Call("Open", {file}).Get("Sheets", {1});
  Variant theirs = second.Get("WorkBooks").Call("Open", {file}).Get("Sheets", {1});
  mine.Get("Range", {"A1"}).Put("Value", 8);
  EXPECT_DOUBLE_EQ(theirs.Get("Range", {"A1"}).Get("Value").ToDouble(), 7);
  excel.Get("WorkBooks").Call("Close");
  EXPECT_DOUBLE_EQ(theirs.Get("Range", {"A1"}).Get("Value").ToDouble(), 7);
  second.Call("Quit");
}

// A range kept past its workbook's close fails as a refused call; the office and the other
// applications on it go on.
TEST_F(CalcServerLifetime, ARangeOfAClosedWorkbookFailsAloneAndTheOfficeGoesOn) {
  Variant other = CreateOleObject("Excel.Application");
  NewSheetOf(other).Get("Range", {"A1"}).Put("Value", 5);
  Variant range = NewSheet().Get("Range", {"A1:B2"});
  range.Put("Value", 1);
  excel.Get("WorkBooks").Call("Close");
  const std::vector<int> servers = OurServers();
  std::string message;
  EXPECT_EQ(CodeOf([&] { range.Get("Value"); }, &message), codes::kException) << message;
  EXPECT_EQ(OurServers(), servers);
  EXPECT_DOUBLE_EQ(other.Get("WorkBooks", {1}).Get("Sheets", {1}).Get("Range", {"A1"}).Get("Value").ToDouble(), 5);
  EXPECT_EQ(NewSheet().Get("Range", {"A1"}).Get("Value").Type(), VarType::Empty);
  other.Call("Quit");
}

// A save into a folder that refuses new files fails with the system's reason, leaves nothing
// there, and the office goes on: the workbook is still open and saves elsewhere. The office's own
// store failed without a reason there, and its process ended with it.
TEST_F(CalcServerLifetime, ASaveWhereNoFileCanBeMadeFailsWithTheReasonAndTheOfficeGoesOn) {
  testsupport::SmallDisk disk(64 * 1024);
  testsupport::ScratchFolder scratch;
  std::string folder, reason;
  if (disk.Mounted()) {  // the administrator writes everywhere but on a read-only file system
    ASSERT_EQ(::mount(nullptr, disk.Path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    folder = disk.Path();
    reason = std::strerror(EROFS);
  } else {
    folder = scratch.Path() + "somente-leitura/";
    ASSERT_TRUE(platform::ForceDirectories(folder));
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    reason = std::strerror(EACCES);
  }
  NewSheet().Get("Range", {"A1"}).Put("Value", 9);
  const std::vector<int> servers = OurServers();
  std::string message;
  EXPECT_NE(CodeOf([&] { excel.Get("WorkBooks", {1}).Call("SaveAs", {folder + "novo.xlsx"}); }, &message), 0);
  EXPECT_NE(message.find(reason), std::string::npos) << message;
  EXPECT_TRUE(platform::ListFolder(folder).empty());
  EXPECT_EQ(OurServers(), servers);
  const std::string file = scratch.Path() + "salvo.xlsx";
  excel.Get("WorkBooks", {1}).Call("SaveAs", {file});
  EXPECT_TRUE(platform::FileExists(file));
  EXPECT_DOUBLE_EQ(excel.Get("WorkBooks", {1}).Get("Sheets", {1}).Get("Range", {"A1"}).Get("Value").ToDouble(), 9);
}

// The probe program (support/OfficeExitProbe.cpp) run on the program folder with these further
// arguments: its exit code and what it printed. A probe that has not ended within two minutes is
// ended, so that a hung one does not outlive the test (exit code -1 and what it printed so far).
struct ProbeRun {
  int exitCode = -1;
  std::string output;
};
ProbeRun RunProbe(const std::vector<std::string>& pArguments, const std::vector<std::string>& pEnvironment = {}) {
  platform::Pipe output;
  platform::ProcessOptions options;
  options.environment = pEnvironment;
  options.argv = {ORV_OFFICE_EXIT_PROBE, testsupport::DistFolder()};
  options.argv.insert(options.argv.end(), pArguments.begin(), pArguments.end());
  options.stdoutFd = output.WriteFd();
  auto probe = platform::Process::Start(options);
  if (!probe) return {};
  output.CloseWrite();
  if (!probe->Wait(120000)) {
    probe->Terminate();
    return {-1, output.ReadAvailable()};
  }
  return {probe->ExitCode(), output.ReadAvailable()};
}

// The entries under a folder, its subfolders' entries as "folder/entry".
std::vector<std::string> Conteudo(const std::string& pPasta, const std::string& pPrefixo = "") {
  std::vector<std::string> nomes;
  for (const platform::FolderEntry& e : platform::ListFolder(pPasta + pPrefixo)) {
    nomes.push_back(pPrefixo + e.name);
    if (e.isFolder)
      for (const std::string& n : Conteudo(pPasta, pPrefixo + e.name + "/")) nomes.push_back(n);
  }
  return nomes;
}

// A program that ends while its office is in use (a workbook open, the application never
// quit) ends the office with it: no process, pipe or profile is left, and its temporary folder
// holds nothing of the office (the office's own temporary folder, "lu*.tmp", stayed there each
// time before); only the program's empty private folder remains.
TEST(CalcServerProgramEnd, EndsTheOfficeAndLeavesNothingBehind) {
  ASSERT_TRUE(ProgIDToClassID("Excel.Application")) << "LibreOffice is not installed";
  testsupport::ScratchFolder tmp;
  const ProbeRun run = RunProbe({}, {"TMPDIR=" + tmp.Path()});
  EXPECT_EQ(run.exitCode, 0);
  std::istringstream lines(run.output);
  int programPid = 0, officePid = 0;
  std::string profile;
  lines >> programPid >> officePid >> profile;
  ASSERT_GT(officePid, 0);
  ASSERT_FALSE(profile.empty());
  for (int i = 0; i < 500 && ::kill(officePid, 0) == 0; ++i) ::usleep(10000);
  EXPECT_NE(::kill(officePid, 0), 0) << "the office still runs";
  EXPECT_FALSE(platform::DirectoryExists(profile)) << profile;
  EXPECT_EQ(testsupport::PipeSocketsOf(programPid), 0);
  EXPECT_EQ(Conteudo(platform::IncludeTrailingSlash(tmp.Path())),
            std::vector<std::string>{"Orvalis-" + std::to_string(::getuid())});
}

// A start that fails after the server's private profile was made (here the office cannot be
// given the probe's oversized environment) reports why and removes the profile again.
// The fixture's server has prepared the profile template, so the probe only copies it.
TEST_F(CalcServer, AStartThatFailsAfterMakingTheProfileRemovesIt) {
  // A program killed earlier may have left a profile under a process number the probe now has
  // again, so only what the probe adds counts.
  std::set<std::string> before;
  for (const platform::FolderEntry& e : platform::ListFolder(platform::PrivateTempFolder())) before.insert(e.name);
  const ProbeRun run = RunProbe({"no-launch"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::istringstream lines(run.output);
  int programPid = 0;
  std::string message;
  lines >> programPid;
  std::getline(lines >> std::ws, message);
  ASSERT_GT(programPid, 0);
  EXPECT_NE(message.find("Argument list too long"), std::string::npos) << message;
  const std::string profilePrefix = "office-" + std::to_string(programPid) + "-";
  for (const platform::FolderEntry& e : platform::ListFolder(platform::PrivateTempFolder()))
    EXPECT_TRUE(before.count(e.name) || e.name.rfind(profilePrefix, 0) != 0) << "left behind: " << e.name;
}

TEST_F(CalcServerLifetime, AKilledServerIsReportedAndTheNextApplicationGetsANewOne) {
  Variant sheet = NewSheet();
  sheet.Get("Range", {"A1"}).Put("Value", 1);
  std::vector<int> servers = OurServers();
  ASSERT_EQ(servers.size(), 1u);
  const auto threads = BridgeThreadsBlockingSigpipe();
  EXPECT_FALSE(threads.empty());
  for (const auto& [name, blocking] : threads) EXPECT_TRUE(blocking) << name;
  ASSERT_EQ(::kill(servers[0], SIGKILL), 0);
  for (int i = 0; i < 200 && ::kill(servers[0], 0) == 0 && OurServers().size() == 1; ++i) ::usleep(10000);
  std::string message;
  EXPECT_EQ(CodeOf([&] { sheet.Get("Range", {"A1"}).Get("Value"); }, &message), codes::kDisconnected);
  EXPECT_NE(message.find("stopped unexpectedly"), std::string::npos) << message;
  EXPECT_EQ(CodeOf([&] { excel.Get("WorkBooks").Get("Count"); }), codes::kDisconnected);
  EXPECT_TRUE(OurServers().empty());
  EXPECT_EQ(OurSockets(), 0);

  // The next application starts the office again.
  excel = CreateOleObject("Excel.Application");
  NewSheet().Get("Range", {"A1"}).Put("Value", 3);
  EXPECT_DOUBLE_EQ(excel.Get("WorkBooks", {1}).Get("Sheets", {1}).Get("Range", {"A1"}).Get("Value").ToDouble(), 3);
  ASSERT_EQ(OurServers().size(), 1u);
  EXPECT_NE(OurServers()[0], servers[0]);
}

}  // namespace

// The office writes the workbook into a file of its own beside the target and renames it into
// place; the replaced file's permissions go over to it, so a private workbook stays private.
TEST_F(CalcServer, SavingOverAWorkbookKeepsItsPermissions) {
  Variant sheet = NewSheet();
  sheet.Get("Range", {"A1"}).Put("Value", 7);
  for (mode_t modo : {mode_t{0600}, mode_t{0640}}) {
    const std::string file = scratch.Path() + "private" + std::to_string(modo) + ".xlsx";
    { std::ofstream(file) << "the user's old workbook"; }
    ASSERT_EQ(::chmod(file.c_str(), modo), 0);
    excel.Get("WorkBooks", {1}).Call("SaveAs", {file});
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, modo) << file;
    EXPECT_GT(info.st_size, 100) << "the workbook was not written";
  }
}
