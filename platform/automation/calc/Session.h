#pragma once
// Private to the spreadsheet server: what one application object keeps (its workbooks and its
// display switches), shared by every automation object it hands out, over the program's one
// office (Office.h). Quitting an application closes its workbooks and leaves the office running
// for the next one.

#include <memory>
#include <string>
#include <vector>

#include "Office.h"
#include "Uno.h"

namespace calcserver {

struct Book;

class Session {
 public:
  // A new application on the running office (started now when none runs); raises
  // EOleException when the office cannot start.
  static std::shared_ptr<Session> Start();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Raises EOleException when the application has quit or its office has stopped on its own
  // (the office is then cleaned up, and every later call of this application fails the same
  // way; a new application gets a new office).
  void EnsureRunning();
  // Neither quit nor lost, on an office that still runs.
  bool IsRunning() const { return state_ == State::Running && office_->IsRunning(); }
  // Turns a LibreOffice failure during `member` into an automation error; a failure caused by
  // the office vanishing (or the connection to it breaking) is reported as such.
  [[noreturn]] void Fail(const css::uno::Exception& e, std::string_view member, bool connectionBroken);
  // Closes every workbook of this application without saving; the office goes on.
  void Quit();

  const Reference<css::frame::XDesktop2>& Desktop() const { return office_->Desktop(); }
  const Reference<css::uno::XComponentContext>& Context() const { return office_->Context(); }
  // The office's process while this application runs on it; -1 once it has quit or lost it.
  int ServerPid() const { return state_ == State::Running ? office_->Pid() : -1; }
  std::string OfficeTempFolder() const { return office_->TempFolder(); }

  // The open workbooks, in the order they were opened or added.
  std::vector<std::shared_ptr<Book>> books;
  int booksCreated = 0;  // names new workbooks "Book1", "Book2", ...
  bool visible = false;
  bool displayAlerts = true;
  bool screenUpdating = true;

 private:
  enum class State { Running, Quit, Lost };
  Session() = default;
  [[noreturn]] void Lost(const std::string& why);

  std::shared_ptr<Office> office_;
  State state_ = State::Running;
  std::string lostReason_;
};

// The name servers report their errors under.
constexpr const char* kServerName = "LibreOffice Calc";

}  // namespace calcserver
