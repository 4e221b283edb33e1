#include "platform/automation/AutomationServer.h"

#include <map>
#include <mutex>

#include "platform/Library.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/ServerLibraries.h"

namespace automation {

namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<AutomationServer>> registered;
  // Servers found in server libraries; the libraries stay loaded for the life of the program.
  std::map<std::string, std::shared_ptr<AutomationServer>> loaded;
  // Why the server library of an identifier gave no server, by identifier.
  std::map<std::string, std::string> failures;
};

Registry& TheRegistry() {
  static Registry* registry = new Registry();  // never destroyed: servers may outlive statics
  return *registry;
}

// The server of the identifier from its server library; nullptr with the reason in pFailure when
// the library gives none (a library that cannot be loaded: its run-time, such as LibreOffice's,
// is not installed).
std::shared_ptr<AutomationServer> LoadServer(std::string_view progID, std::string& pFailure) {
  std::string_view library = ServerLibraryOf(progID);
  if (library.empty()) return nullptr;
  std::string error;
  platform::LibraryHandle handle = platform::LoadLibrary(library, &error);
  if (!handle) {
    pFailure = "the server library " + std::string(library) + " cannot be loaded: " + error;
    return nullptr;
  }
  auto create = reinterpret_cast<CreateAutomationServerFunction>(
      platform::GetProcAddress(handle, kCreateAutomationServerSymbol));
  AutomationServer* server = create ? create(std::string(progID).c_str()) : nullptr;
  if (!server) {
    platform::FreeLibrary(handle);
    pFailure = "the server library " + std::string(library) + " has no server for it";
  }
  return std::shared_ptr<AutomationServer>(server);
}

}  // namespace

std::shared_ptr<AutomationServer> RegisterAutomationServer(std::string_view progID,
                                                           std::shared_ptr<AutomationServer> server) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  std::string key = LowerName(progID);
  std::shared_ptr<AutomationServer> previous;
  if (auto it = r.registered.find(key); it != r.registered.end()) previous = it->second;
  if (server) r.registered[key] = std::move(server);
  else r.registered.erase(key);
  return previous;
}

std::shared_ptr<AutomationServer> FindAutomationServer(std::string_view progID) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  std::string key = LowerName(progID);
  if (auto it = r.registered.find(key); it != r.registered.end()) return it->second;
  auto it = r.loaded.find(key);
  if (it == r.loaded.end()) {
    std::string failure;
    it = r.loaded.emplace(key, LoadServer(progID, failure)).first;
    if (!failure.empty()) r.failures[key] = failure;
  }
  return it->second;
}

std::string ServerLoadFailure(std::string_view progID) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.failures.find(LowerName(progID));
  return it == r.failures.end() ? std::string() : it->second;
}

ScopedAutomationServer::ScopedAutomationServer(std::string progID, std::shared_ptr<AutomationServer> server)
    : progID_(std::move(progID)), previous_(RegisterAutomationServer(progID_, std::move(server))) {}

ScopedAutomationServer::~ScopedAutomationServer() { RegisterAutomationServer(progID_, previous_); }

}  // namespace automation
