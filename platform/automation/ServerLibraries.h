#pragma once
#include <string_view>

namespace automation {

// The library of the program folder that holds the server of an identifier; empty when no
// library does.
std::string_view ServerLibraryOf(std::string_view progID);

}  // namespace automation
