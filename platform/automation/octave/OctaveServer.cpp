// The "Matlab.Autoserver.Single" server of the automation layer on GNU Octave: each Create starts
// its own octave-cli; the running object is the engine created last that still runs.
#include <mutex>

#include "EngineObject.h"
#include "OctaveProcess.h"
#include "platform/automation/AutomationServer.h"
#include "platform/automation/Dispatch.h"

namespace octaveserver {

namespace {

class OctaveServer : public automation::AutomationServer {
 public:
  std::string ClassID() const override { return "{4F52564C-4F43-5441-8000-0000000000D1}"; }
  bool CanStart() const override { return !OctaveProcess::ProgramPath().empty(); }

  automation::Variant Create() override {
    automation::Variant engine = MakeEngine();
    std::lock_guard lock(mutex_);
    active_ = engine.Object();
    return engine;
  }

  automation::Variant GetActive() override {
    std::lock_guard lock(mutex_);
    auto engine = active_.lock();
    if (!engine || !EngineIsRunning(automation::Variant(engine))) return automation::Variant();
    return automation::Variant(engine);
  }

 private:
  std::mutex mutex_;
  std::weak_ptr<automation::Dispatch> active_;
};

}  // namespace

}  // namespace octaveserver

extern "C" __attribute__((visibility("default"))) automation::AutomationServer* OrvCreateAutomationServer(
    const char* progID) {
  if (!automation::SameName(progID, "Matlab.Autoserver.Single")) return nullptr;
  return new octaveserver::OctaveServer();
}
