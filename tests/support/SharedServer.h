#pragma once
// One automation server per test program, for the tests that need a running LibreOffice or
// Octave but not one of their own: a start costs about a second, so a program starts the server
// once, on first use, and quits it when its tests end. Each test puts the server back as it found
// it (closes its workbooks, clears its workspace). Tests of the server's own start and end, and of
// code that starts a server itself, start their own.

#include <string>

#include "platform/automation/Variant.h"

namespace testsupport {

// The shared server of the identifier ("Excel.Application"), running and active: it is what
// GetActiveOleObject answers, so code that captures a running application captures it. Started
// on first use, and again when it stopped or a server of the identifier was started after it.
// Raises what CreateOleObject raises.
automation::Variant SharedServer(const std::string& progID);

// Quits the shared server of the identifier now, if one runs (for tests that count the servers).
void QuitSharedServer(const std::string& progID);

}  // namespace testsupport
