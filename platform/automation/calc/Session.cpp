#include "Session.h"

#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>

#include <mutex>
#include <thread>

#include "Book.h"
#include "OfficeInstallation.h"
#include "OfficeProfile.h"
#include "platform/automation/OleErrors.h"

namespace calcserver {

using automation::EOleException;
namespace codes = automation::codes;

namespace {

// The bridge's own component context in this process, made once: the type libraries of the
// installation and no services beyond the ones the connection needs.
Reference<css::uno::XComponentContext> LocalContext() {
  static std::mutex mutex;
  static Reference<css::uno::XComponentContext> context;
  std::lock_guard lock(mutex);
  if (!context.is()) {
    rtl::Bootstrap::set("URE_MORE_TYPES", ToOU("file://" + OfficeProgramFolder() + "types/offapi.rdb"));
    rtl::Bootstrap::set("URE_MORE_SERVICES", "");
    context = cppu::defaultBootstrap_InitialComponentContext(ToOU("file://" + OfficeProgramFolder() + "unorc"));
  }
  return context;
}

Reference<css::uno::XComponentContext> Connect(const std::string& pipeName) {
  auto resolver = css::bridge::UnoUrlResolver::create(LocalContext());
  std::string url = "uno:pipe,name=" + pipeName + ";urp;StarOffice.ComponentContext";
  for (int attempt = 0;; ++attempt) {
    try {
      return Reference<css::uno::XComponentContext>(resolver->resolve(ToOU(url)), UNO_QUERY_THROW);
    } catch (const css::connection::NoConnectException&) {
      if (attempt == 100) throw;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
}

}  // namespace

std::shared_ptr<Session> Session::Start() {
  std::shared_ptr<Session> session(new Session());
  try {
    session->process_ = std::make_unique<OfficeProcess>(NewServerProfile(), UniquePipeName());
    std::string reason;
    if (!session->process_->WaitUntilListening(60000, &reason)) throw std::runtime_error(reason);
    session->context_ = Connect(session->process_->PipeName());
    session->desktop_ = css::frame::Desktop::create(session->context_);
  } catch (const std::runtime_error& e) {
    if (session->process_) session->process_->Stop(0);
    throw EOleException(codes::kServerFailed, kServerName, std::string("Cannot start the spreadsheet server: ") + e.what());
  } catch (const css::uno::Exception& e) {
    if (session->process_) session->process_->Stop(0);
    throw EOleException(codes::kServerFailed, kServerName,
                        "Cannot connect to the spreadsheet server: " + FromOU(e.Message));
  }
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
  if (!process_->IsRunning()) Lost("the process ended");
}

void Session::Lost(const std::string& why) {
  state_ = State::Lost;
  lostReason_ = why;
  desktop_.clear();
  context_.clear();
  books.clear();
  process_->Stop(0);
  throw EOleException(codes::kDisconnected, kServerName, "The spreadsheet server stopped unexpectedly: " + why);
}

void Session::Fail(const css::uno::Exception& e, std::string_view member, bool connectionBroken) {
  if (state_ == State::Running && !process_->IsRunning()) Lost("the process ended");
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
  state_ = State::Quit;
  for (const auto& book : books) {
    try {
      Reference<css::util::XCloseable>(book->document, UNO_QUERY_THROW)->close(true);
    } catch (const css::uno::Exception&) {
      // The server ends below in any case.
    }
    book->closed = true;
  }
  books.clear();
  try {
    if (process_->IsRunning()) desktop_->terminate();
  } catch (const css::uno::Exception&) {
    // The connection drops while the server ends.
  }
  desktop_.clear();
  context_.clear();
  process_->Stop(5000);
}

}  // namespace calcserver
