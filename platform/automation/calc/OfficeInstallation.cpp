/*
 * Derives the paths and URLs of one fixed LibreOffice program folder, checks that a server could
 * start from it, and reads its version and a change stamp. Nothing is cached, so the checks
 * reflect the disk at the moment of the call.
 */
#include "OfficeInstallation.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/Paths.h"

namespace calcserver {

namespace {
// A path that stat cannot reach counts as "0", so a file that appears or vanishes changes the
// stamp too.
std::string Stamp(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return "0";
  return std::to_string(st.st_size) + "-" + std::to_string(st.st_mtime);
}
}  // namespace

std::string OfficeProgramFolder() { return "/usr/lib/libreoffice/program/"; }

std::string OfficeExecutable() { return OfficeProgramFolder() + "soffice.bin"; }

std::string OfficeTypeLibraryUrls() {
  return "file://" + OfficeProgramFolder() + "types.rdb file://" + OfficeProgramFolder() + "types/offapi.rdb";
}

bool OfficeInstalled() {
  return ::access(OfficeExecutable().c_str(), X_OK) == 0 && platform::FileExists(OfficeProgramFolder() + "types.rdb") &&
         platform::FileExists(OfficeProgramFolder() + "types/offapi.rdb");
}

std::string OfficeVersion() {
  // The product version is a value of the installation's main configuration layer.
  std::string xcd;
  if (!platform::ReadFile(OfficeProgramFolder() + "../share/registry/main.xcd", xcd)) return "";
  std::size_t at = xcd.find("oor:name=\"ooSetupVersion\">");  // the value, not its declaration
  if (at == std::string::npos) return "";
  std::size_t begin = xcd.find("<value>", at), end = xcd.find("</value>", at);
  if (begin == std::string::npos || end == std::string::npos || end < begin) return "";
  // Skips the 7 characters of "<value>": with begin 100 and end 110, the 3 characters from 107 are
  // returned, enough for "7.4".
  return xcd.substr(begin + 7, end - begin - 7);
}

std::string OfficeInstallationStamp() {
  return Stamp(OfficeExecutable()) + "-" + Stamp(OfficeProgramFolder() + "../share/registry/main.xcd");
}

}  // namespace calcserver
