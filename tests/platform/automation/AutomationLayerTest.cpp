// Variants, argument lists, the server registry and late-bound calls, driven through the
// recording server that tests of higher components use.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/automation/ArgumentList.h"
#include "platform/automation/AutomationServer.h"
#include "platform/automation/ComObj.h"
#include "platform/automation/OleErrors.h"
#include "platform/Paths.h"
#include "tests/support/RecordingAutomationServer.h"
#include "tests/support/TestEnvironment.h"

using namespace automation;

namespace {

// Runs the call and gives the code of the EOleException it throws, or 0 when it returns normally.
// An exception of an unrelated type passes through and fails the test. The message is written only
// when an EOleException is caught, so otherwise the caller's string keeps what it held.
std::int32_t CodeOf(const std::function<void()>& call, std::string* message = nullptr) {
  try {
    call();
  } catch (const EOleException& e) {
    if (message) *message = e.what();
    return e.ErrorCode();
  }
  return 0;
}

}  // namespace

// The double 0.1 + 0.2 is 0.30000000000000004, so "0.3" needs rounding below 17 significant
// digits, while 123456789012345 needs all 15 of its digits. Dates count days from 1899-12-30 with
// the time as the fraction: 45000 is 2023-03-15 and .5 adds twelve hours. A whole day shows no
// time, and 0.25, whose day part is zero, shows only the time.
TEST(Variant, ConvertsToTextAsTheRunTimeDoes) {
  struct Case {
    Variant value;
    const char* text;
  } cases[] = {
      {Variant(0.5), "0.5"},
      {Variant(1e20), "1E20"},
      {Variant(1.5e-5), "1.5E-5"},
      {Variant(123456789012345.0), "123456789012345"},
      {Variant(0.1 + 0.2), "0.3"},
      {Variant(-42), "-42"},
      {Variant(true), "True"},
      {Variant(), ""},
      {Variant::Null(), ""},
      {Variant::Date(45000), "2023-03-15"},
      {Variant::Date(45000.5), "2023-03-15 12:00:00"},
      {Variant::Date(0.25), "06:00:00"},
      {Variant("texto"), "texto"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.ToString(), c.text);
}

TEST(Variant, ConvertsToNumbersAndBooleans) {
  EXPECT_DOUBLE_EQ(Variant(" 2.5 ").ToDouble(), 2.5);
  // True counts as -1, the Visual Basic convention, not as 1.
  EXPECT_DOUBLE_EQ(Variant(true).ToDouble(), -1);
  EXPECT_EQ(Variant(2.5).ToInt(), 2);  // half to even
  EXPECT_EQ(Variant(3.5).ToInt(), 4);
  EXPECT_EQ(Variant("7").ToInt(), 7);
  EXPECT_TRUE(Variant("true").ToBool());
  EXPECT_FALSE(Variant("0").ToBool());
  EXPECT_THROW(Variant("abc").ToDouble(), EVariantError);
  // 1e12 does not fit in 32 bits, and the conversion must throw instead of wrapping or clamping.
  EXPECT_THROW(Variant(1e12).ToInt(), EVariantError);
  // 5,000,000,000 is above 2,147,483,647, the largest signed 32-bit integer, so the value is held
  // as a Double.
  EXPECT_EQ(Variant(std::int64_t{5'000'000'000}).Type(), VarType::Double);
}

TEST(Variant, ErrorValuesKeepTheirCodeAndRefuseToBecomeText) {
  Variant div0 = Variant::CellError(2007);
  EXPECT_TRUE(div0.IsError());
  EXPECT_EQ(div0.CellErrorCode(), 2007);
  // The full code is 0x800A0000 plus the cell error number: 2007 is 0x07D7, which gives
  // 0x800A07D7.
  EXPECT_EQ(static_cast<std::uint32_t>(div0.ErrorCode()), 0x800A07D7u);
  EXPECT_THROW(div0.ToString(), EVariantError);
  // A value that is no error answers 0, so callers can ask without checking IsError first.
  EXPECT_EQ(Variant(3).CellErrorCode(), 0);
}

TEST(Variant, ArraysHaveBoundsAndCopiesDoNotShareWrites) {
  // The bounds come in pairs, low then high, one pair for each dimension: rows 1 to 3 and columns
  // 1 to 2. Dimensions themselves are numbered from 1 in LowBound and HighBound.
  Variant block = Variant::Array(1, 3, 1, 2);
  EXPECT_EQ(block.DimCount(), 2);
  EXPECT_EQ(block.LowBound(1), 1);
  EXPECT_EQ(block.HighBound(1), 3);
  EXPECT_EQ(block.HighBound(2), 2);
  block.Set(3, 2, Variant("x"));
  Variant copy = block;
  // A write through the copy must not reach the source: cell (3, 2) of block stays "x" while the
  // copy's becomes 1.5.
  copy.Set(3, 2, Variant(1.5));
  EXPECT_EQ(block.At(3, 2), Variant("x"));
  EXPECT_EQ(copy.At(3, 2), Variant(1.5));
  EXPECT_TRUE(block.At(1, 1).IsEmpty());
  EXPECT_THROW(block.At(4, 1), EVariantError);
  EXPECT_THROW(block.At(1), EVariantError);  // two dimensions
  // One pair of bounds makes a single dimension, here with the two elements 0 and 1, and then one
  // index is enough.
  Variant row = Variant::Array(0, 1);
  row.Set(1, Variant(9));
  EXPECT_EQ(row.At(1).ToInt(), 9);
}

TEST(Variant, CallsOnAValueThatIsNoObjectFail) {
  EXPECT_NE(CodeOf([] { Variant(3).Get("Value"); }), 0);
  EXPECT_NE(CodeOf([] { Variant(std::shared_ptr<Dispatch>()).Call("Quit"); }), 0);  // "Nothing"
}

TEST(ArgumentList, TakesPositionalAndNamedArguments) {
  // Positional arguments fill the parameters from the front and named ones go to the position of
  // their name, whatever their order or letter case. Here "*" takes position 0, "searchorder"
  // position 4 and "SearchDirection" position 5, so positions 1 to 3 stay absent.
  ArgumentList a("Find", {Variant("*"), Named("SearchDirection", 2), Named("searchorder", 1)},
                 {"What", "After", "LookIn", "LookAt", "SearchOrder", "SearchDirection"});
  EXPECT_EQ(a[0].ToString(), "*");
  EXPECT_FALSE(a.Has(1));
  EXPECT_EQ(a[4].ToInt(), 1);
  EXPECT_EQ(a[5].ToInt(), 2);
  // The three refusals differ: a name outside the parameter list, two values for one parameter,
  // and a required parameter left out. The last one is found only when Required asks for it, not
  // when the list is built.
  EXPECT_EQ(CodeOf([] { ArgumentList("Add", {Named("Afterwards", 1)}, {"Before", "After"}); }), codes::kParamNotFound);
  EXPECT_EQ(CodeOf([] { ArgumentList("Item", {1, 2}, {"Index"}); }), codes::kBadParamCount);
  EXPECT_EQ(CodeOf([] { ArgumentList("Item", {}, {"Index"}).Required(0); }), codes::kParamNotFound);
}

TEST(ServerRegistry, UnknownIdentifiersAreRefused) {
  EXPECT_EQ(CodeOf([] { CreateOleObject("No.Such.Server"); }), codes::kInvalidClassString);
  EXPECT_EQ(CodeOf([] { GetActiveOleObject("No.Such.Server"); }), codes::kInvalidClassString);
  EXPECT_FALSE(ProgIDToClassID("No.Such.Server"));
}

// A server the program ships whose library cannot be loaded (its run-time, LibreOffice or Octave,
// is not installed) is refused with the reason, not only the system's "Invalid class string". The
// library is left out of a copy of the program folder; no other test here looks for this server.
TEST(ServerRegistry, AServerWhoseLibraryCannotBeLoadedIsRefusedWithTheReason) {
  const std::string biblioteca = "lib/liboctaveserver.so";
  if (!platform::FileExists(platform::ProgramFolder() + biblioteca)) GTEST_SKIP() << "the Octave server is not built";
  const testsupport::ProgramFolderWithout semServidor({biblioteca});
  std::string mensagem;
  EXPECT_EQ(CodeOf([] { CreateOleObject("Matlab.Autoserver.Single"); }, &mensagem), codes::kInvalidClassString);
  // Only the start of the message is compared, because the loader's own reason follows it and
  // varies between systems.
  EXPECT_EQ(mensagem.rfind("Invalid class string: the server library " + biblioteca + " cannot be loaded: ", 0), 0u)
      << mensagem;
  EXPECT_FALSE(ProgIDToClassID("Matlab.Autoserver.Single"));
}

TEST(ServerRegistry, ARegisteredServerServesItsIdentifierUntilItsScopeEnds) {
  auto fake = std::make_shared<testsupport::RecordingAutomationServer>();
  {
    ScopedAutomationServer use("Orvalis.TestServer", fake);
    std::string classID;
    EXPECT_TRUE(ProgIDToClassID("orvalis.testserver", &classID));
    EXPECT_EQ(classID, fake->ClassID());
    // The identifier is registered but no application has been created yet, so the code is
    // kUnavailable and not the kInvalidClassString of an unknown identifier.
    EXPECT_EQ(CodeOf([] { GetActiveOleObject("Orvalis.TestServer"); }), codes::kUnavailable);
    Variant app = CreateOleObject("Orvalis.TestServer");
    EXPECT_EQ(GetActiveOleObject("Orvalis.TestServer").Object(), app.Object());
    // A server marked as not installed stays registered, yet its identifier no longer resolves,
    // and creating it fails with kClassNotRegistered.
    fake->installed = false;
    EXPECT_FALSE(ProgIDToClassID("Orvalis.TestServer"));
    EXPECT_EQ(CodeOf([] { CreateOleObject("Orvalis.TestServer"); }), codes::kClassNotRegistered);
  }
  // The inner block has ended, and the registration with it.
  EXPECT_FALSE(ProgIDToClassID("Orvalis.TestServer"));
}

TEST(RecordingServer, RecordsCallsRemembersWritesAndFailsOnRequest) {
  auto fake = std::make_shared<testsupport::RecordingAutomationServer>();
  ScopedAutomationServer use("Excel.Application", fake);
  Variant excel = CreateOleObject("Excel.Application");
  excel.Put("Visible", false);
  excel.Get("WorkBooks").Call("Add");
  Variant sheets = excel.Get("WorkBooks", {1}).Get("Sheets");
  // The argument is evaluated before the call it belongs to, so the log below has "Get Item(1)"
  // ahead of "Call Add".
  sheets.Call("Add", {Named("After", sheets.Get("Item", {1}))});
  fake->Answer("Count", 3);
  EXPECT_EQ(sheets.Get("Count").ToInt(), 3);
  // Nothing set an answer for Visible: the False read here is the value put above.
  EXPECT_FALSE(excel.Get("Visible").ToBool());
  // The whole log is compared, so its order and the absence of further calls are checked too. Each
  // entry names the object by the path that led to it, which is why the indexed workbook appears
  // as WorkBooks(1).
  EXPECT_EQ(fake->Calls(), (std::vector<std::string>{
                               "Create",
                               "Application.Put Visible := False",
                               "Application.Get WorkBooks",
                               "Application.WorkBooks.Call Add()",
                               "Application.Get WorkBooks(1)",
                               "Application.WorkBooks(1).Get Sheets",
                               "Application.WorkBooks(1).Sheets.Get Item(1)",
                               "Application.WorkBooks(1).Sheets.Call Add(After := Application.WorkBooks(1).Sheets.Item(1))",
                               "Application.WorkBooks(1).Sheets.Get Count",
                               "Application.Get Visible",
                           }));
  // The failure is requested only after the log was compared, and it reaches the caller as an
  // EOleException with the general code kException.
  fake->FailOn("Run(", "macro not found");
  EXPECT_EQ(CodeOf([&] { excel.Call("Run", {"Missing"}); }), codes::kException);
}
