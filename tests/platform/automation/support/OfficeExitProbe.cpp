// A program that uses the spreadsheet server in one of two ways that a test watches from outside.
// Given only the program folder, it ends without quitting the server, as a program whose
// plug-in forgot its application would: it opens a workbook, prints its own process id and the
// office's process id and profile folder, and returns; the test of the program's end checks that
// nothing of the office is left afterwards. Given "no-launch" after it, it asks for a server with
// an environment larger than a new program may be given, so the server's profile is made but the
// office cannot start; it prints its own process id and the error and returns 0 when the start
// failed, so that the test can check that no profile was left behind.
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/Paths.h"
#include "platform/automation/ComObj.h"
#include "tests/support/OfficeProcesses.h"

namespace {

// The kernel takes at most 6 MB of arguments and environment into a new program, and at most
// 128 KiB in one string: 64 strings of 125,000 bytes make starting any program fail (E2BIG).
void OverfillEnvironment() {
  const std::string value(125000, 'x');
  for (int i = 0; i < 64; ++i) ::setenv(("ORV_PROBE_FILL_" + std::to_string(i)).c_str(), value.c_str(), 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  platform::SetProgramFolder(argv[1]);
  if (argc > 2 && std::string(argv[2]) == "no-launch") {
    OverfillEnvironment();
    try {
      automation::CreateOleObject("Excel.Application");
    } catch (const std::exception& e) {
      std::cout << ::getpid() << "\n" << e.what() << std::endl;
      return 0;
    }
    return 4;
  }
  // Never released: the office is still in use when the program ends. Held by a static, so the
  // leak checker of a sanitized build sees it reachable, as it is meant to be.
  static auto* excel = new automation::Variant(automation::CreateOleObject("Excel.Application"));
  excel->Get("WorkBooks").Call("Add");
  std::vector<testsupport::OfficeSeen> offices = testsupport::OfficesOf(::getpid());
  if (offices.size() != 1) return 3;
  std::cout << ::getpid() << "\n" << offices[0].pid << "\n" << offices[0].profileFolder << std::endl;
  return 0;
}
