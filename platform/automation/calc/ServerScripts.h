#pragma once
// Private to the spreadsheet server: the functions of the server's Basic module, which every
// profile carries (OfficeProfile.h). Work that would cost several round trips to the office from
// here costs one there.

#include <string>

#include "Book.h"

namespace calcserver {

// The module's function of that name, found once per workbook; empty when the profile has no
// such function (the caller then does the work from here).
Reference<css::script::provider::XScript> ServerScript(Book& book, const std::string& function);

// Runs the function with these arguments and gives its result.
Any RunServerScript(const Reference<css::script::provider::XScript>& script, const Sequence<Any>& arguments);

}  // namespace calcserver
