#include "Office.h"

#include <com/sun/star/bridge/BridgeFactory.hpp>
#include <com/sun/star/connection/Connector.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "OfficeInstallation.h"
#include "OfficeProfile.h"
#include "Session.h"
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

// Blocks SIGPIPE in the calling thread while it lives, so that the threads started meanwhile
// inherit the blocked signal. The bridge's threads write to the office's pipe: a write after the
// office died (killed, crashed) must fail with an error the bridge reports, not end this program
// with SIGPIPE, which the run-time's writes do not avoid. A SIGPIPE raised in this thread while
// blocked is taken before the mask is restored.
class SigpipeBlocked {
 public:
  SigpipeBlocked() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
  }
  ~SigpipeBlocked() {
    sigset_t pending;
    sigpending(&pending);
    const timespec now{0, 0};
    if (sigismember(&pending, SIGPIPE) == 1) sigtimedwait(&pipe_, nullptr, &now);
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  SigpipeBlocked(const SigpipeBlocked&) = delete;
  SigpipeBlocked& operator=(const SigpipeBlocked&) = delete;

 private:
  sigset_t pipe_;
  sigset_t previous_;
};

// The bridge over the office's pipe, made here rather than through a URL resolver so that the
// program's end can dispose of it (and join its threads) before the run-time goes. Its reader and
// writer threads start here, with SIGPIPE blocked.
Reference<css::bridge::XBridge> Connect(const std::string& pipeName) {
  SigpipeBlocked blocked;
  auto connector = css::connection::Connector::create(LocalContext());
  Reference<css::connection::XConnection> connection;
  for (int attempt = 0;; ++attempt) {
    try {
      connection = connector->connect(ToOU("pipe,name=" + pipeName));
      break;
    } catch (const css::connection::NoConnectException&) {
      if (attempt == 100) throw;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  return css::bridge::BridgeFactory::create(LocalContext())->createBridge("", "urp", connection, nullptr);
}

std::mutex& OfficeMutex() {
  static std::mutex* mutex = new std::mutex();  // never destroyed: the program's end uses it
  return *mutex;
}

// The office kept for the program. Never destroyed by the statics' end: the program's end stops
// it from an exit handler while the bridge's run-time still stands.
std::shared_ptr<Office>& KeptOffice() {
  static auto* kept = new std::shared_ptr<Office>();
  return *kept;
}

}  // namespace

std::shared_ptr<Office> Office::Start() {
  std::shared_ptr<Office> office(new Office());
  try {
    office->process_ = std::make_unique<OfficeProcess>(NewServerProfile(), UniquePipeName());
    std::string reason;
    if (!office->process_->WaitUntilListening(60000, &reason)) throw std::runtime_error(reason);
    office->bridge_ = Connect(office->process_->PipeName());
    office->context_.set(office->bridge_->getInstance("StarOffice.ComponentContext"), UNO_QUERY_THROW);
    office->desktop_ = css::frame::Desktop::create(office->context_);
  } catch (const std::runtime_error& e) {
    office->Stop();
    throw EOleException(codes::kServerFailed, kServerName, std::string("Cannot start the spreadsheet server: ") + e.what());
  } catch (const css::uno::Exception& e) {
    office->lost_ = true;
    office->Stop();
    throw EOleException(codes::kServerFailed, kServerName,
                        "Cannot connect to the spreadsheet server: " + FromOU(e.Message));
  }
  return office;
}

std::shared_ptr<Office> Office::Running() {
  std::lock_guard lock(OfficeMutex());
  std::shared_ptr<Office>& kept = KeptOffice();
  if (kept && kept->IsRunning()) return kept;
  const bool replacing = kept != nullptr;
  if (kept) {
    kept->MarkLost();
    kept.reset();
  }
  try {
    kept = Start();
  } catch (const EOleException& e) {
    if (!replacing) throw;
    throw EOleException(codes::kServerFailed, kServerName,
                        std::string("The spreadsheet server stopped and could not be started again: ") + e.what());
  }
  static bool stopAtExit = false;
  if (!stopAtExit) {
    // Registered after the first start, so that it runs before the statics that the start set
    // up (the bridge's own context among them) are destroyed.
    std::atexit(&Office::StopAtExit);
    stopAtExit = true;
  }
  return kept;
}

Office::~Office() { Stop(); }

bool Office::IsRunning() { return !lost_ && !stopped_ && process_ && process_->IsRunning(); }

void Office::MarkLost() {
  lost_ = true;
  Stop();
}

void Office::Stop() {
  if (stopped_) return;
  stopped_ = true;
  bool ending = false;
  try {
    if (!lost_ && desktop_.is() && process_ && process_->IsRunning()) ending = desktop_->terminate();
  } catch (const css::uno::Exception&) {
    // The connection drops while the office ends.
  }
  desktop_.clear();
  context_.clear();
  try {
    if (bridge_.is()) Reference<css::lang::XComponent>(bridge_, UNO_QUERY_THROW)->dispose();
  } catch (const css::uno::Exception&) {
    // Disposed already when the office went first.
  }
  bridge_.clear();
  // An office that agreed to end gets a moment to do so; one that refused (a workbook still
  // open somewhere) or broke is ended at once.
  if (process_) process_->Stop(ending ? 5000 : 0);
}

void Office::StopAtExit() {
  std::shared_ptr<Office> office;
  {
    std::lock_guard lock(OfficeMutex());
    office.swap(KeptOffice());
  }
  if (office) office->Stop();
}

}  // namespace calcserver
