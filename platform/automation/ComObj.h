#pragma once
// Finding and starting automation servers by programmatic identifier ("Excel.Application").

#include <string>
#include <string_view>

#include "platform/automation/Variant.h"

namespace automation {

// A new object of the server registered under the identifier. Raises EOleException when no
// server is registered (invalid class string) or when it cannot start.
Variant CreateOleObject(std::string_view progID);
// The running object of that server: the application object that the server started last and
// that is still alive in this program. Raises EOleException when none runs ("operation
// unavailable"); it never starts a new one.
Variant GetActiveOleObject(std::string_view progID);

// The class identifier of a registered server, as "{...}" text; false when the identifier names
// no server that can start on this machine. Nothing is started.
bool ProgIDToClassID(std::string_view progID, std::string* classID = nullptr);

}  // namespace automation
