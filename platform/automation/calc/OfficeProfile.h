#pragma once
// The private user profiles of the server processes. A profile template is prepared once per
// installation in the private temporary folder (the first start of LibreOffice on an empty
// profile takes seconds and asks for a restart); every server then starts on a fresh copy of
// it, which takes a fraction of a second. The template also carries the server's Basic module
// (Standard.ServerHelpers), whose functions run inside the office.

#include <string>

namespace calcserver {

// A new profile folder for one server, copied from the template (prepared first when
// missing). Raises std::runtime_error with the reason when it cannot be made.
std::string NewServerProfile();

// The settings every profile carries, as the profile's registrymodifications.xcu: no lock
// files beside workbooks, no automatic recovery copies, formulas recalculated on load, and the
// product version marked as seen, so no first-start work runs.
std::string ProfileSettings(const std::string& officeVersion);

}  // namespace calcserver
