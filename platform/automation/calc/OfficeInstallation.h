#pragma once
// Where LibreOffice is installed and what of it the server needs.

#include <string>

namespace calcserver {

// The program folder of LibreOffice ("/usr/lib/libreoffice/program/").
std::string OfficeProgramFolder();
std::string OfficeExecutable();  // soffice.bin, started directly, never through a script
// The type libraries the bridge needs, as file URLs separated by blanks.
std::string OfficeTypeLibraryUrls();
// True when the executable and the type libraries are there, so a server can start.
bool OfficeInstalled();
// "major.minor" of the installed version ("7.4"); empty when it cannot be read.
std::string OfficeVersion();
// A text that changes whenever the installation changes (used to key the profile template).
std::string OfficeInstallationStamp();

}  // namespace calcserver
