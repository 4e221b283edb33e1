#pragma once
// Private to the spreadsheet server: the base of its automation objects. Every call first
// checks that the server still runs, and every LibreOffice failure leaves as an automation
// error (EOleException).

#include <memory>
#include <string_view>

#include "Session.h"
#include "platform/automation/ArgumentList.h"
#include "platform/automation/Dispatch.h"

namespace calcserver {

using automation::ArgumentList;
using automation::Arguments;
using automation::InvokeKind;
using automation::LowerName;
using automation::SameName;
using automation::Variant;

class CalcObject : public automation::Dispatch {
 public:
  explicit CalcObject(std::shared_ptr<Session> session) : session_(std::move(session)) {}
  Variant Invoke(std::string_view member, InvokeKind kind, const Arguments& args) final;

 protected:
  virtual Variant Member(std::string_view member, InvokeKind kind, const Arguments& args) = 0;
  [[noreturn]] void NoMember(std::string_view member, const char* className) const;
  std::shared_ptr<Session> session_;
};

// The value of a property write (the last argument) and the index arguments before it.
struct PutArguments {
  explicit PutArguments(const Arguments& args);
  Arguments index;
  Variant value;
};

// Raises the error that a server reports for a refused call: `what` is the description.
[[noreturn]] void Refuse(std::string_view what);
// Raises "Subscript out of range" for a bad collection index.
[[noreturn]] void BadIndex(std::string_view collection, const Variant& index);

}  // namespace calcserver
