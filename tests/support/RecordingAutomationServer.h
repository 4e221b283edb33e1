#pragma once
// A recording stand-in for an automation server, for tests of code that drives a server by
// member name (the spreadsheet wrapper, the workbook solver, the exports). Register it under
// the server's identifier for the life of a test:
//
//   auto fake = std::make_shared<testsupport::RecordingAutomationServer>();
//   automation::ScopedAutomationServer use("Excel.Application", fake);
//
// Every call on every object it hands out is recorded as one line, in order:
//   "Application.Get WorkBooks(1)", "Application.WorkBooks(1).Call Activate()",
//   "Application.Put Visible := False". Reading a member that was written gives the value
// written; reading or calling a member with an answer set gives the answer; any other member
// gives a new recording object named after the path. Failures are programmed with FailOn.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/automation/AutomationServer.h"
#include "platform/automation/Variant.h"

namespace testsupport {

class RecordingAutomationServer : public automation::AutomationServer,
                                  public std::enable_shared_from_this<RecordingAutomationServer> {
 public:
  // The calls made so far, and forgetting them.
  const std::vector<std::string>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

  // What reading or calling a member answers, on any object (the member name and its
  // arguments as recorded, "Count" or "Cells(2, 3).Value"; letter case ignored).
  void Answer(const std::string& member, const automation::Variant& value);
  // Calls whose recorded line contains `text` raise an automation error with that message.
  void FailOn(const std::string& text, const std::string& message = "programmed failure");

  // Whether the server reports that it can start (true) and whether an application runs.
  bool installed = true;
  bool running = false;

  std::string ClassID() const override { return "{00000000-0000-0000-0000-00000000FA4E}"; }
  bool CanStart() const override { return installed; }
  automation::Variant Create() override;
  automation::Variant GetActive() override;

  // Used by the recording objects.
  automation::Variant Record(const std::string& path, const std::string& line, const std::string& member);
  void Store(const std::string& key, const automation::Variant& value);

 private:
  std::vector<std::string> calls_;
  std::map<std::string, automation::Variant> answers_;  // lower-case member -> answer
  std::map<std::string, automation::Variant> stored_;   // lower-case path.member -> value written
  std::vector<std::pair<std::string, std::string>> failures_;
  automation::Variant application_;
};

// How a value appears in a recorded line: numbers and booleans as text, texts in double
// quotes, objects by their path, arrays as "Array(rows x cols)".
std::string RecordedText(const automation::Variant& value);

}  // namespace testsupport
