#pragma once
// Private to the spreadsheet server: one server process and its connection, shared by every
// automation object of one application object. The process lives as long as any of them.

#include <memory>
#include <string>
#include <vector>

#include "OfficeProcess.h"
#include "Uno.h"

namespace calcserver {

struct Book;

class Session {
 public:
  // Starts a server and connects to it; raises EOleException when either fails.
  static std::shared_ptr<Session> Start();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Raises EOleException when the server has quit or has stopped on its own (the process is
  // then cleaned up and every later call fails the same way).
  void EnsureRunning();
  bool IsRunning() const { return state_ == State::Running; }
  // Turns a LibreOffice failure during `member` into an automation error; a failure caused by
  // the server vanishing (or the connection to it breaking) is reported as such.
  [[noreturn]] void Fail(const css::uno::Exception& e, std::string_view member, bool connectionBroken);
  // Closes every workbook without saving, ends the server and cleans up after it.
  void Quit();

  const Reference<css::frame::XDesktop2>& Desktop() const { return desktop_; }
  const Reference<css::uno::XComponentContext>& Context() const { return context_; }
  int ServerPid() const { return process_ ? process_->Pid() : -1; }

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

  std::unique_ptr<OfficeProcess> process_;
  Reference<css::uno::XComponentContext> context_;
  Reference<css::frame::XDesktop2> desktop_;
  State state_ = State::Running;
  std::string lostReason_;
};

// The name servers report their errors under.
constexpr const char* kServerName = "LibreOffice Calc";

}  // namespace calcserver
