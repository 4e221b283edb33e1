#include "platform/automation/ComObj.h"

#include "platform/automation/AutomationServer.h"
#include "platform/automation/OleErrors.h"

namespace automation {

namespace {
std::shared_ptr<AutomationServer> ServerOrThrow(std::string_view progID) {
  auto server = FindAutomationServer(progID);
  if (!server) {
    // The reason a server this program ships could not be had (its library's run-time missing)
    // follows the system's own words, so the user learns what to install.
    const std::string failure = ServerLoadFailure(progID);
    throw EOleException(codes::kInvalidClassString, std::string(progID),
                        failure.empty() ? "Invalid class string" : "Invalid class string: " + failure);
  }
  return server;
}
}  // namespace

Variant CreateOleObject(std::string_view progID) {
  auto server = ServerOrThrow(progID);
  if (!server->CanStart())
    throw EOleException(codes::kClassNotRegistered, std::string(progID),
                        "Class not registered: the server's program is not installed");
  return server->Create();
}

Variant GetActiveOleObject(std::string_view progID) {
  Variant active = ServerOrThrow(progID)->GetActive();
  if (!active.IsObject() || !active.Object())
    throw EOleException(codes::kUnavailable, std::string(progID), "Operation unavailable");
  return active;
}

bool ProgIDToClassID(std::string_view progID, std::string* classID) {
  auto server = FindAutomationServer(progID);
  if (!server || !server->CanStart()) return false;
  if (classID) *classID = server->ClassID();
  return true;
}

}  // namespace automation
