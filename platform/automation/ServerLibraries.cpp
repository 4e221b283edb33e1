// The servers that ship as libraries of the program folder, by identifier. A library is loaded
// only when its identifier is first asked for.
#include "platform/automation/ServerLibraries.h"

#include "platform/automation/Dispatch.h"

namespace automation {

std::string_view ServerLibraryOf(std::string_view progID) {
  struct Entry {
    std::string_view progID, library;
  };
  static constexpr Entry kServers[] = {
      {"Excel.Application", "lib/libcalcserver.so"},            // LibreOffice Calc through UNO
      {"Matlab.Autoserver.Single", "lib/liboctaveserver.so"},  // GNU Octave's octave-cli
  };
  for (const Entry& e : kServers)
    if (SameName(e.progID, progID)) return e.library;
  return {};
}

}  // namespace automation
