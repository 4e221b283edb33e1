// The readers of a lazy snapshot: each cell's text, format and font are read from the
// application the first time they are asked for and kept in the snapshot behind their flags.
#include <string>

#include "framework/Exceptions.h"
#include "framework/clRegional.h"
#include "spreadsheet/ValoresCelula.h"
#include "spreadsheet/clExcelOle.h"

using automation::Variant;
using planilha::InteiroDoValor;

// Indexes count from 0 and the column comes first, though Data is indexed by row first. The row is
// tested before Data[pNumRow] is touched, so the column test has a valid row to measure. In a
// snapshot of 3 rows and 2 columns the last cell is column 1, row 2; an empty snapshot refuses any
// index. The result is a reference into the snapshot, which is how the readers keep what they
// load.
TExcellCellData& TExcelOle::CelulaDoRecorte(TExcelRangeVariant& pRange, int pNumCol, int pNumRow) {
  if (pNumRow < 0 || pNumRow >= pRange.Data.Length() || pNumCol < 0 || pNumCol >= pRange.Data[pNumRow].Length())
    throw Exception("The cell (column " + std::to_string(pNumCol) + ", row " + std::to_string(pNumRow) +
                    ") lies outside the range snapshot");
  return pRange.Data[pNumRow][pNumCol];
}

std::string TExcelOle::GetTextoFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow) {
  TExcellCellData& celula = CelulaDoRecorte(pRange, pNumCol, pNumRow);
  // Erro is tested before the flag because the format and font loaders can find the error first,
  // while ReadTexto is still clear.
  if (celula.Erro) return planilha::kTextoDeErro;
  if (pRange.ReadTexto[pNumRow][pNumCol]) return celula.Texto;
  // The text comes from the values stored when the snapshot was taken, without a call to the
  // application. That block counts from 1 and Data from 0, hence the + 1 on both indexes.
  const Variant& valor = planilha::ElementoDoBloco(pRange.Valores, pNumRow + 1, pNumCol + 1);
  celula.Erro = valor.IsError();
  celula.Texto = celula.Erro ? planilha::kTextoDeErro : planilha::TextoDoValor(valor);
  // Set last, so that a conversion that raises leaves the cell unread and the next request tries
  // again.
  pRange.ReadTexto[pNumRow][pNumCol] = true;
  return celula.Texto;
}

// A known error answers at once, and a text already read without one means false. Otherwise the
// text is loaded just for its side effect of setting Erro.
bool TExcelOle::HasErrorFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow) {
  TExcellCellData& celula = CelulaDoRecorte(pRange, pNumCol, pNumRow);
  if (celula.Erro) return true;
  if (pRange.ReadTexto[pNumRow][pNumCol]) return false;
  GetTextoFromVariant(pRange, pNumCol, pNumRow);
  return celula.Erro;
}

// An error cell is not refused: its fixed error text goes through the conversion. Call
// HasErrorFromVariant to tell it from a real number.
double TExcelOle::GetValorFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow) {
  return TextoToFloat(GetTextoFromVariant(pRange, pNumCol, pNumRow));
}

int TExcelOle::GetInteiroFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow) {
  return TextoToInt(GetTextoFromVariant(pRange, pNumCol, pNumRow));
}

// ---- Loaders. A cell whose value was not examined yet is checked for an error with one read
// of its own value; an error cell takes the defaults without further reads.

void TExcelOle::ReadFormatFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow) {
  TExcellCellData& celula = CelulaDoRecorte(pRange, pNumCol, pNumRow);
  // Cells is relative to the range, not to the sheet: in a snapshot of C5:D9, column 0 and row 0
  // give Cells(1, 1), which is C5.
  Variant objeto = pRange.Range.Get("Cells", {pNumRow + 1, pNumCol + 1});
  // Once the text is read, Erro is already settled and this call is saved. ReadTexto stays clear
  // here because Texto has not been filled.
  if (!pRange.ReadTexto[pNumRow][pNumCol]) celula.Erro = objeto.Get("Value2").IsError();
  if (celula.Erro) {
    celula.Format = planilha::FormatoDeErro();
  } else {
    celula.Format.BackColor = InteiroDoValor(objeto.Get("Interior").Get("Color"));
    celula.Format.Alligment = InteiroDoValor(objeto.Get("HorizontalAlignment"));
  }
  // Reached only when the reads above succeed; after an exception the flag stays clear and the
  // format is loaded again on the next request.
  pRange.ReadFormat[pNumRow][pNumCol] = true;
}

void TExcelOle::ReadFontFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow) {
  TExcellCellData& celula = CelulaDoRecorte(pRange, pNumCol, pNumRow);
  Variant objeto = pRange.Range.Get("Cells", {pNumRow + 1, pNumCol + 1});
  if (!pRange.ReadTexto[pNumRow][pNumCol]) celula.Erro = objeto.Get("Value2").IsError();
  if (celula.Erro) {
    celula.Font = planilha::FonteDeErro();
  } else {
    // The Font object is fetched once and kept for the six reads below.
    Variant fonte = objeto.Get("Font");
    celula.Font.Name = planilha::TextoDoValor(fonte.Get("Name"));
    celula.Font.Size = InteiroDoValor(fonte.Get("Size"));
    celula.Font.Bold = planilha::LogicoDoValor(fonte.Get("Bold"));
    celula.Font.Italic = planilha::LogicoDoValor(fonte.Get("Italic"));
    // The underline stays a number here, while GetCellFontUnderline reduces it to whether it is
    // the single style.
    celula.Font.Underline = InteiroDoValor(fonte.Get("Underline"));
    celula.Font.Color = InteiroDoValor(fonte.Get("Color"));
  }
  pRange.ReadFont[pNumRow][pNumCol] = true;
}

// ---- Format and font getters: the error default at once for a known error cell, else the
// stored part, loaded first when its flag is still clear.

TExcellCellFormat TExcelOle::FormatoDoRecorte(TExcelRangeVariant& pRange, int pNumCol, int pNumRow) {
  // This refers to the cell inside pRange, so what the loader stores is visible through it
  // afterwards. If the loader discovers an error, it leaves the defaults in Format, and the final
  // return gives the same result as the early one.
  const TExcellCellData& celula = CelulaDoRecorte(pRange, pNumCol, pNumRow);
  if (celula.Erro) return planilha::FormatoDeErro();
  if (!pRange.ReadFormat[pNumRow][pNumCol]) ReadFormatFromVariant(pRange, pNumCol, pNumRow);
  return celula.Format;
}

TExcellCellFont TExcelOle::FonteDoRecorte(TExcelRangeVariant& pRange, int pNumCol, int pNumRow) {
  const TExcellCellData& celula = CelulaDoRecorte(pRange, pNumCol, pNumRow);
  if (celula.Erro) return planilha::FonteDeErro();
  // One load fills the whole font, so asking for the name and then the size of a cell goes to the
  // application just for the first.
  if (!pRange.ReadFont[pNumRow][pNumCol]) ReadFontFromVariant(pRange, pNumCol, pNumRow);
  return celula.Font;
}

platform::TColor TExcelOle::GetFormatBackColorFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow) {
  return FormatoDoRecorte(pRange, pNumCol, pNumRow).BackColor;
}
int TExcelOle::GetFormatAlligmentFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow) {
  return FormatoDoRecorte(pRange, pNumCol, pNumRow).Alligment;
}
std::string TExcelOle::GetFontNameFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow) {
  return FonteDoRecorte(pRange, pNumCol, pNumRow).Name;
}
int TExcelOle::GetFontSizeFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow) {
  return FonteDoRecorte(pRange, pNumCol, pNumRow).Size;
}
bool TExcelOle::GetFontBoldFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow) {
  return FonteDoRecorte(pRange, pNumCol, pNumRow).Bold;
}
bool TExcelOle::GetFontItalicFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow) {
  return FonteDoRecorte(pRange, pNumCol, pNumRow).Italic;
}
int TExcelOle::GetFontUnderlineFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow) {
  return FonteDoRecorte(pRange, pNumCol, pNumRow).Underline;
}
platform::TColor TExcelOle::GetFontColorFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow) {
  return FonteDoRecorte(pRange, pNumCol, pNumRow).Color;
}
