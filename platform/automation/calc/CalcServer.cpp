// The "Excel.Application" server of the automation layer: each Create makes a new application
// object on the program's one LibreOffice (started on first use, Office.h); the running object
// is the application created last that still lives and has not quit.
#include <memory>
#include <mutex>

#include "OfficeInstallation.h"
#include "Objects.h"
#include "platform/automation/AutomationServer.h"
#include "platform/automation/Dispatch.h"

namespace calcserver {

namespace {

class CalcServer : public automation::AutomationServer {
 public:
  std::string ClassID() const override { return "{4F52564C-4341-4C43-8000-0000000000C1}"; }
  bool CanStart() const override { return OfficeInstalled(); }

  automation::Variant Create() override {
    auto session = Session::Start();
    automation::Variant application = MakeApplication(session);
    std::lock_guard lock(mutex_);
    active_ = application.Object();
    activeSession_ = session;
    return application;
  }

  automation::Variant GetActive() override {
    std::lock_guard lock(mutex_);
    auto application = active_.lock();
    auto session = activeSession_.lock();
    if (!application || !session || !session->IsRunning()) return automation::Variant();
    return automation::Variant(application);
  }

 private:
  std::mutex mutex_;
  std::weak_ptr<automation::Dispatch> active_;
  std::weak_ptr<Session> activeSession_;
};

}  // namespace

}  // namespace calcserver

extern "C" __attribute__((visibility("default"))) automation::AutomationServer* OrvCreateAutomationServer(
    const char* progID) {
  if (!automation::SameName(progID, "Excel.Application")) return nullptr;
  return new calcserver::CalcServer();
}
