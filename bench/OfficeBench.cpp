// Timings of the spreadsheet server on LibreOffice: the first application (which starts the
// program's LibreOffice), a later application (on the running one), a single-cell round trip
// (write a value, read it back) and reading a 10 x 1000 block in one call. Aims: start-up under
// 1 s, a cell under 1 ms, the block under 20 ms.
#include <chrono>
#include <cstdio>

#include "platform/Paths.h"
#include "platform/automation/ComObj.h"

using automation::Variant;
using Clock = std::chrono::steady_clock;

namespace {

double Milliseconds(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv) {
  platform::SetProgramFolder(platform::ExtractFilePath(argv[0]) + "../dist/");
  (void)argc;
  if (!automation::ProgIDToClassID("Excel.Application")) {
    std::printf("office_bench: LibreOffice is not installed, nothing measured\n");
    return 0;
  }
  // The first start may prepare the profile template; it is measured apart. The applications
  // after it run on the same LibreOffice.
  auto t = Clock::now();
  automation::CreateOleObject("Excel.Application").Call("Quit");
  double first = Milliseconds(t);

  const int starts = 3;
  double startup = 0;
  Variant excel;
  for (int i = 0; i < starts; ++i) {
    if (excel.IsObject()) excel.Call("Quit");
    t = Clock::now();
    excel = automation::CreateOleObject("Excel.Application");
    startup += Milliseconds(t);
  }
  startup /= starts;

  excel.Get("WorkBooks").Call("Add");
  Variant sheet = excel.Get("WorkBooks", {1}).Get("Sheets", {1});
  Variant cell = sheet.Get("Cells", {1, 1});
  const int trips = 500;
  t = Clock::now();
  for (int i = 0; i < trips; ++i) {
    cell.Put("Value", i);
    if (cell.Get("Value").ToInt() != i) std::printf("office_bench: wrong value read back\n");
  }
  double roundTrip = Milliseconds(t) / trips;

  Variant block = Variant::Array(1, 1000, 1, 10);
  for (int r = 1; r <= 1000; ++r)
    for (int c = 1; c <= 10; ++c) block.Set(r, c, r + c * 0.5);
  Variant range = sheet.Get("Range", {"A1:J1000"});
  range.Put("Value", block);
  const int reads = 20;
  t = Clock::now();
  for (int i = 0; i < reads; ++i) range.Get("Value2");
  double blockRead = Milliseconds(t) / reads;
  excel.Call("Quit");

  std::printf("office_bench: first start (may prepare the profile): %8.1f ms\n", first);
  std::printf("office_bench: a later application       %8.1f ms  (aim < 1000 ms)\n", startup);
  std::printf("office_bench: single-cell round trip    %8.3f ms  (aim < 1 ms)\n", roundTrip);
  std::printf("office_bench: 10 x 1000 block read      %8.2f ms  (aim < 20 ms)\n", blockRead);
  return 0;
}
