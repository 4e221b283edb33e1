#pragma once
// The registry of automation servers by programmatic identifier. A server is registered in
// code (tests register recording fakes this way) or found in a server library of the program
// folder the first time its identifier is asked for (the built-in table in ServerLibraries.cpp),
// so a program that never automates anything never loads a server's run-time.

#include <memory>
#include <string>
#include <string_view>

#include "platform/automation/Variant.h"

namespace automation {

class AutomationServer {
 public:
  virtual ~AutomationServer() = default;
  // A stable class identifier, "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}".
  virtual std::string ClassID() const = 0;
  // True when the server can start here (its program is installed). Must not start anything.
  virtual bool CanStart() const = 0;
  // A new application object (a new server process where the server runs one).
  virtual Variant Create() = 0;
  // The running application object; an empty variant when there is none.
  virtual Variant GetActive() = 0;
};

// Registers `server` under the identifier (letter case ignored) and returns the server it
// replaces, or nullptr. Registering nullptr removes the registration, so the built-in server
// library is looked up again.
std::shared_ptr<AutomationServer> RegisterAutomationServer(std::string_view progID,
                                                           std::shared_ptr<AutomationServer> server);
// The server of the identifier, loading its server library when needed; nullptr when none.
std::shared_ptr<AutomationServer> FindAutomationServer(std::string_view progID);
// Why the server library of the identifier gave no server when it was looked for; empty when it
// was not looked for, gave one, or no library serves the identifier.
std::string ServerLoadFailure(std::string_view progID);

// Registers a server for the life of the object and puts back what was there before.
class ScopedAutomationServer {
 public:
  ScopedAutomationServer(std::string progID, std::shared_ptr<AutomationServer> server);
  ~ScopedAutomationServer();
  ScopedAutomationServer(const ScopedAutomationServer&) = delete;
  ScopedAutomationServer& operator=(const ScopedAutomationServer&) = delete;

 private:
  std::string progID_;
  std::shared_ptr<AutomationServer> previous_;
};

// The entry point that a server library exports: the server of the identifier, or nullptr.
using CreateAutomationServerFunction = AutomationServer* (*)(const char* progID);
constexpr const char* kCreateAutomationServerSymbol = "OrvCreateAutomationServer";

}  // namespace automation
