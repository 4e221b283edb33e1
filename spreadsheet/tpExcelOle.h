#pragma once
// The records through which the spreadsheet wrapper (clExcelOle.h) hands out cell writes and
// snapshots of cell blocks, and the copy routines of the lazy snapshot.

#include <string>

#include "framework/TArray.h"
#include "framework/tpMatrix.h"
#include "platform/Colors.h"
#include "platform/automation/Variant.h"

// Scattered writes of one sheet: the value Valor[k] goes into the cell Cell[k] ("B7").
struct TSetRangeData {
  std::string Sheet;
  TVetorStr Cell;
  TVetorStr Valor;
};
// A batch of scattered writes, one element per sheet; each element is written with
// TExcelOle::SetNonContiguousRange(Sheet, Cell, Valor).
using TGlobalSetRangeData = TArray<TSetRangeData>;

struct TExcellCellFormat {
  platform::TColor BackColor = 0;  // interior colour, $00BBGGRR
  int Alligment = 0;     // horizontal alignment code of the application (-4108 centre, ...)
};

struct TExcellCellFont {
  std::string Name;
  int Size = 0;
  bool Bold = false;
  bool Italic = false;
  int Underline = 0;  // underline style code of the application (2 single, -4142 none)
  platform::TColor Color = 0;
};

struct TExcellCellData {
  TExcellCellFormat Format;
  TExcellCellFont Font;
  std::string Texto;  // the value as text
  bool Erro = false;  // the cell holds an error value (a failed formula)
};

// Per-cell data of a block, [row][column] from 0.
using TExcelRangeData = TArray<TArray<TExcellCellData>>;

// Text snapshot: values as text and error flags, [row][column] from 0. An error cell keeps an
// empty text.
struct TExcelRangeTexto {
  TMatrizStr Texto;
  TMatrizBool Erro;
};

// Lazy snapshot: every value of the block read at once; each cell's text, format and font
// filled in Data the first time a reader asks for it, behind its flag.
struct TExcelRangeVariant {
  automation::Variant Range;    // the range object the snapshot was taken from
  automation::Variant Valores;  // the values, [row, column] from 1 (a single value for one cell)
  TExcelRangeData Data;
  TMatrizBool ReadFormat;  // Format loaded
  TMatrizBool ReadFont;    // Font loaded
  TMatrizBool ReadTexto;   // Texto and Erro loaded
};

// pDestino gets as many rows as pOrigem, each row being the row of pOrigem (shared).
void CopiarExcelRangeData(TExcelRangeData& pDestino, TExcelRangeData pOrigem);
// Range and Valores are copied as variants (the copy refers to the same range), Data with
// CopiarExcelRangeData and the three flag matrices as independent copies.
void CopiarExcelRangeVariant(TExcelRangeVariant& pDestino, const TExcelRangeVariant& pOrigem);
