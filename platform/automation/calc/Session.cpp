/*
 * Keeps the life of one application object: it starts as Running and moves once, to Quit or to
 * Lost, and never back. EnsureRunning and Fail notice an office that has died and pass to Lost,
 * which drops the workbooks and throws. After that the stored state alone makes later calls fail
 * the same way.
 */
#include "Session.h"

#include <com/sun/star/util/XCloseable.hpp>

#include "Book.h"
#include "platform/automation/OleErrors.h"

namespace calcserver {

using automation::EOleException;
namespace codes = automation::codes;

std::shared_ptr<Session> Session::Start() {
  std::shared_ptr<Session> session(new Session());
  session->office_ = Office::Running();
  return session;
}

Session::~Session() {
  try {
    Quit();
  } catch (...) {
    // Quit cleans up whatever happens; nothing to report from a destructor.
  }
}

void Session::EnsureRunning() {
  if (state_ == State::Quit)
    throw EOleException(codes::kDisconnected, kServerName, "The spreadsheet application has quit");
  if (state_ == State::Lost)
    throw EOleException(codes::kDisconnected, kServerName, "The spreadsheet server stopped unexpectedly: " + lostReason_);
  if (!office_->IsRunning()) Lost("the process ended");
}

void Session::Lost(const std::string& why) {
  state_ = State::Lost;
  lostReason_ = why;
  books.clear();
  office_->MarkLost();
  throw EOleException(codes::kDisconnected, kServerName, "The spreadsheet server stopped unexpectedly: " + why);
}

// The order decides which error is reported: a dead process first, then a broken connection, then
// a session that had already ended. Only what remains is blamed on the member.
void Session::Fail(const css::uno::Exception& e, std::string_view member, bool connectionBroken) {
  if (state_ == State::Running && !office_->IsRunning()) Lost("the process ended");
  if (state_ == State::Running && connectionBroken) Lost("the connection broke (" + FromOU(e.Message) + ")");
  EnsureRunning();
  std::string message = FromOU(e.Message);
  std::size_t at = message.find(" at ./");  // the source position LibreOffice appends
  if (at != std::string::npos) message.erase(at);
  throw EOleException(codes::kException, kServerName,
                      "'" + std::string(member) + "' failed" + (message.empty() ? "" : ": " + message));
}

void Session::Quit() {
  if (state_ != State::Running) return;
  // Set before the closing starts, so a later Quit, such as the destructor's, returns at once.
  state_ = State::Quit;
  for (const auto& book : books) {
    try {
      if (office_->IsRunning()) Reference<css::util::XCloseable>(book->document, UNO_QUERY_THROW)->close(true);
    } catch (const css::uno::Exception&) {
      // A workbook the office lost is gone already.
    }
    // Set even when the close failed, because other objects may still share this Book after the
    // list is cleared.
    book->closed = true;
  }
  books.clear();
}

}  // namespace calcserver
