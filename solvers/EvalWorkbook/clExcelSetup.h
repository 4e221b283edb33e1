#pragma once
// The workbook solver's test window: its test starts (or, with the check box, takes) the
// spreadsheet application, writes a cell of a new workbook and reads it back, with every step
// in the log. It uses neither the configured workbook nor the input and output lines.

#include "solvers/base/clJanelaTeste.h"

namespace EvalWorkbook {

class TExcelSetup : public TJanelaTeste {
  ORV_CLASSE(TExcelSetup)
  TExcelSetup(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TExcelSetup() override;

 private:
  void Testar();
};

}  // namespace EvalWorkbook
