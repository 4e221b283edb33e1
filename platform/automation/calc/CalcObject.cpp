#include "CalcObject.h"

#include "platform/automation/OleErrors.h"

namespace calcserver {

using automation::EOleException;
namespace codes = automation::codes;

Variant CalcObject::Invoke(std::string_view member, InvokeKind kind, const Arguments& args) {
  session_->EnsureRunning();
  try {
    return Member(member, kind, args);
  } catch (const css::lang::DisposedException& e) {
    session_->Fail(e, member, true);
  } catch (const css::uno::Exception& e) {
    session_->Fail(e, member, false);
  }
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
