#pragma once
// How a server reads the arguments of a member: each argument found by position or by name
// among the member's parameter names.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/Variant.h"

namespace automation {

class ArgumentList {
 public:
  // `parameters` are the member's parameter names in order. A named argument that is no
  // parameter, or more positional arguments than parameters, raise EOleException.
  ArgumentList(std::string_view member, const Arguments& args, std::initializer_list<std::string_view> parameters);

  // True when argument i was given (and is not empty).
  bool Has(std::size_t i) const { return i < values_.size() && !values_[i].IsEmpty(); }
  // Argument i, or an empty variant when it was not given.
  const Variant& operator[](std::size_t i) const;
  // Argument i; raises EOleException when it was not given.
  const Variant& Required(std::size_t i) const;
  // The number of parameters up to the last one given.
  std::size_t Count() const { return values_.size(); }

 private:
  std::string member_;
  std::vector<std::string> names_;
  std::vector<Variant> values_;
};

}  // namespace automation
