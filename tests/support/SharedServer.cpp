#include "tests/support/SharedServer.h"

#include <gtest/gtest.h>

#include <exception>
#include <map>

#include "platform/automation/ComObj.h"

namespace testsupport {
namespace {

std::map<std::string, automation::Variant>& Servers() {
  static std::map<std::string, automation::Variant> servers;
  return servers;
}

void Quit(automation::Variant& server) {
  if (!server.IsObject()) return;
  try {
    server.Call("Quit");
  } catch (const std::exception&) {
    // A server that stopped by itself refuses the call; there is nothing left to end.
  }
  server = automation::Variant();
}

// Whether the server still runs and is the one that GetActiveOleObject answers.
bool IsActive(const std::string& progID, const automation::Variant& server) {
  if (!server.IsObject()) return false;
  try {
    return automation::GetActiveOleObject(progID).Object() == server.Object();
  } catch (const std::exception&) {
    return false;
  }
}

// Quits the shared servers after the program's last test, while the automation layer still runs.
class QuitAtTheEnd : public testing::Environment {
 public:
  void TearDown() override {
    for (auto& [progID, server] : Servers()) Quit(server);
  }
};
testing::Environment* const quitAtTheEnd = testing::AddGlobalTestEnvironment(new QuitAtTheEnd);

}  // namespace

automation::Variant SharedServer(const std::string& progID) {
  automation::Variant& server = Servers()[progID];
  if (IsActive(progID, server)) return server;
  Quit(server);
  server = automation::CreateOleObject(progID);
  return server;
}

void QuitSharedServer(const std::string& progID) {
  auto found = Servers().find(progID);
  if (found != Servers().end()) Quit(found->second);
}

}  // namespace testsupport
