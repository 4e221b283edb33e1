#pragma once
// An automation object: something whose members are reached by name at run time. Servers
// implement Invoke; clients call through Variant::Get, Put and Call.

#include <string>
#include <string_view>

#include "platform/automation/Variant.h"

namespace automation {

enum class InvokeKind { Get, Put, Method };

class Dispatch {
 public:
  virtual ~Dispatch() = default;
  // Runs the member. For Put the value to store is the last element of `args` (named
  // arguments come first, as an index may have names). Member names compare ignoring case.
  // Failures raise EOleException.
  virtual Variant Invoke(std::string_view member, InvokeKind kind, const Arguments& args) = 0;
};

// True when two member or argument names are equal ignoring ASCII letter case.
bool SameName(std::string_view a, std::string_view b);
// The name with ASCII letters in lower case, as a key that ignores letter case.
std::string LowerName(std::string_view name);

}  // namespace automation
