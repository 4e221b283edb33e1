#pragma once
// Reading the look of many cells in a few automation calls. A property read on a block gives
// the value its cells share, or Null when they differ; the readers below ask a whole block
// first and split only the parts whose cells differ, so a sheet formatted in bands costs a
// few calls per band instead of a dozen per cell.

#include <vector>

#include "spreadsheet/clExcelOle.h"
#include "spreadsheet/tpExcelOle.h"

namespace planilha {

// What reading one block taught about the sheet's layout: the areas (relative to the block's
// first cell) whose cells shared some of their properties, each with those properties. A block
// of the same width further down the sheet, laid out alike (a sheet formatted by columns, or in
// bands that repeat), is read by asking each of these areas once for its properties, skipping
// the questions on larger areas that gave Null.
struct TMoldeAparencia {
  struct Area {
    int row0, col0, row1, col1;  // from 0 at the block's first cell, inclusive
    unsigned propriedades;       // bit mask of the properties the area's cells share
  };
  std::vector<Area> Areas;
  int Linhas = 0, Colunas = 0;  // the size of the block it was learnt on
};

// Loads the format and the font of every cell of the block, columns pColI..pColF and rows
// pRowI..pRowF from 0 (cut to the snapshot), into the lazy snapshot, as the snapshot's readers
// would load them one cell at a time: afterwards those readers answer without calls. An error
// cell keeps the error look. With pMolde the block is first read by its areas (when it was learnt
// on a block of the same width), and pMolde is then what this block taught.
void LerAparenciaDoBloco(TExcelOle& pExcel, TExcelRangeVariant& pRange, int pColI, int pRowI, int pColF, int pRowF,
                         TMoldeAparencia* pMolde = nullptr);

}  // namespace planilha
