#pragma once
// Private to the spreadsheet server: the one LibreOffice of this program and its connection,
// shared by every application object. A start costs about a second and the first workbook a
// fresh office opens costs as much again, so the office is started on first use and kept for
// the next application object; each application object opens and closes its own workbooks in
// it. An office that died is noticed and replaced by a new start at the next use; the program's
// end stops it and removes its profile and pipe.
//
// Every call of the server runs on the thread that drives the program's automation (the main
// thread: the office dies with the thread that started it, by its parent-death signal), or, while
// a design under way there waits handling the window's events, on the helper thread that runs
// such calls one at a time (platform/ServerCalls.h); the office is always started on the driving
// thread. The mutex only guards the shared office itself (its start, replacement and end).

#include <memory>
#include <string>

#include <com/sun/star/bridge/XBridge.hpp>

#include "OfficeProcess.h"
#include "Uno.h"

namespace calcserver {

class Office {
 public:
  // The running office: the one kept, or a new start when there is none yet or the kept one
  // has died. Raises EOleException with the reason when the start fails.
  static std::shared_ptr<Office> Running();

  ~Office();
  Office(const Office&) = delete;
  Office& operator=(const Office&) = delete;

  // False once the process ended or the connection broke; it stays false.
  bool IsRunning();
  // Records that the connection broke although the process may still run: the office is given
  // up (stopped) and the next use starts another.
  void MarkLost();
  // The office's process; -1 once it has stopped (its id may then name another process).
  int Pid() const { return process_ && !stopped_ ? process_->Pid() : -1; }
  // The office's temporary folder, which goes with it (empty when it has no process).
  std::string TempFolder() const { return process_ ? process_->TempFolder() : std::string(); }

  const Reference<css::frame::XDesktop2>& Desktop() const { return desktop_; }
  const Reference<css::uno::XComponentContext>& Context() const { return context_; }

 private:
  Office() = default;
  static std::shared_ptr<Office> Start();
  // Asks the office to end, drops the connection, then ends the process and removes its profile
  // and pipe.
  void Stop();
  static void StopAtExit();

  std::unique_ptr<OfficeProcess> process_;
  Reference<css::bridge::XBridge> bridge_;
  Reference<css::uno::XComponentContext> context_;
  Reference<css::frame::XDesktop2> desktop_;
  bool lost_ = false;
  bool stopped_ = false;
};

}  // namespace calcserver
