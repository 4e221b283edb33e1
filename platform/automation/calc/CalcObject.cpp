#include "CalcObject.h"

#include "platform/ServerCalls.h"
#include "platform/automation/OleErrors.h"

namespace calcserver {

using automation::EOleException;
namespace codes = automation::codes;

Variant CalcObject::Invoke(std::string_view member, InvokeKind kind, const Arguments& args) {
  // The call waits on the office: a design under way in the window's process waits handling the
  // window's events, and a stop can end the office it waits on (ServerCalls.h).
  Variant result;
  platform::CallServer(session_->ServerPid(), [&] {
    session_->EnsureRunning();
    try {
      result = Member(member, kind, args);
    } catch (const css::lang::DisposedException& e) {
      session_->Fail(e, member, true);
    } catch (const css::uno::Exception& e) {
      session_->Fail(e, member, false);
    }
  });
  return result;
}

void CalcObject::NoMember(std::string_view member, const char* className) const {
  throw EOleException(codes::kUnknownName, kServerName,
                      "The " + std::string(className) + " object has no member '" + std::string(member) + "'");
}

PutArguments::PutArguments(const Arguments& args) {
  if (args.empty()) Refuse("a property write needs a value");
  index.assign(args.begin(), args.end() - 1);
  value = args.back().value;
}

void Refuse(std::string_view what) { throw EOleException(codes::kException, kServerName, std::string(what)); }

void BadIndex(std::string_view collection, const Variant& index) {
  std::string shown;
  try {
    shown = index.ToString();
  } catch (const automation::EOleError&) {
    shown = "?";
  }
  throw EOleException(codes::kBadIndex, kServerName,
                      "Subscript out of range: " + std::string(collection) + "(" + shown + ")");
}

}  // namespace calcserver
