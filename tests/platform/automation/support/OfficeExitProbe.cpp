// A program that uses the spreadsheet server and ends without quitting it, as a program whose
// plug-in forgot its application would: it opens a workbook, prints its own process id and the
// office's process id and profile folder, and returns. The test of the program's end checks
// that nothing of the office is left afterwards.
#include <unistd.h>

#include <iostream>

#include "platform/Paths.h"
#include "platform/automation/ComObj.h"
#include "tests/support/OfficeProcesses.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  platform::SetProgramFolder(argv[1]);
  // Never released: the office is still in use when the program ends.
  auto* excel = new automation::Variant(automation::CreateOleObject("Excel.Application"));
  excel->Get("WorkBooks").Call("Add");
  std::vector<testsupport::OfficeSeen> offices = testsupport::OfficesOf(::getpid());
  if (offices.size() != 1) return 3;
  std::cout << ::getpid() << "\n" << offices[0].pid << "\n" << offices[0].profileFolder << std::endl;
  return 0;
}
