/*
 * Sorts a call's arguments into slots in the member's parameter order, so a server reads them by
 * index however they were passed. The constructor does the matching; the accessors only read the
 * result.
 */
#include "platform/automation/ArgumentList.h"

#include "platform/automation/Dispatch.h"
#include "platform/automation/OleErrors.h"

namespace automation {

ArgumentList::ArgumentList(std::string_view member, const Arguments& args,
                           std::initializer_list<std::string_view> parameters)
    : member_(member), names_(parameters.begin(), parameters.end()) {
  std::size_t position = 0;
  for (const Argument& a : args) {
    std::size_t slot = position;
    // Only unnamed arguments advance position: with parameters A, B, C, the arguments C:=1 and
    // then 5 fill slots 2 and 0, leaving slot 1 empty.
    if (a.name.empty()) {
      ++position;
    } else {
      slot = 0;
      while (slot < names_.size() && !SameName(names_[slot], a.name)) ++slot;
      if (slot == names_.size())
        throw EOleException(codes::kParamNotFound, "", "'" + member_ + "' has no parameter named '" + a.name + "'");
    }
    if (slot >= names_.size())
      throw EOleException(codes::kBadParamCount, "", "Too many arguments for '" + member_ + "'");
    if (values_.size() <= slot) values_.resize(slot + 1);
    values_[slot] = a.value;
  }
}

const Variant& ArgumentList::operator[](std::size_t i) const {
  // Static, so the returned reference stays valid after the call.
  static const Variant kMissing;
  return i < values_.size() ? values_[i] : kMissing;
}

const Variant& ArgumentList::Required(std::size_t i) const {
  // An argument passed as an empty variant counts as not given here.
  if (!Has(i))
    throw EOleException(codes::kParamNotFound, "",
                        "Argument '" + (i < names_.size() ? names_[i] : std::string("?")) + "' of '" + member_ +
                            "' is not optional");
  return values_[i];
}

}  // namespace automation
