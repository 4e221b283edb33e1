#pragma once
// Reading the look of many cells in a few automation calls. A property read on a block gives
// the value its cells share, or Null when they differ; the readers below ask a whole block
// first and split only the parts whose cells differ, so a sheet formatted in bands costs a
// few calls per band instead of a dozen per cell.

#include "spreadsheet/clExcelOle.h"
#include "spreadsheet/tpExcelOle.h"

namespace planilha {

// Loads the format and the font of every cell of the block, columns pColI..pColF and rows
// pRowI..pRowF from 0 (cut to the snapshot), into the lazy snapshot, as the snapshot's readers
// would load them one cell at a time: afterwards those readers answer without calls. An error
// cell keeps the error look.
void LerAparenciaDoBloco(TExcelOle& pExcel, TExcelRangeVariant& pRange, int pColI, int pRowI, int pColF, int pRowF);

}  // namespace planilha
