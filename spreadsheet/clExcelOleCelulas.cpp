// Single cells: the extent of a sheet's data, reading and writing one cell, its size, font and
// colour, and hiding columns.
#include <exception>

#include "framework/clRegional.h"
#include "spreadsheet/ValoresCelula.h"
#include "spreadsheet/clExcelOle.h"

using automation::Named;
using automation::Variant;
using planilha::TextoComoValor;
using planilha::TextoDoValor;

namespace {
// Find's arguments: search backwards (2), by rows (1) or by columns (2); SpecialCells(11) is
// the last cell of the used range.
constexpr int kAnterior = 2, kPorLinhas = 1, kPorColunas = 2, kUltimaCelula = 11;
}  // namespace

// ---- Extent of the data.

int TExcelOle::UltimaLinhaOuColuna(int nPlanilha, int pOrdem, const char* pMembro) {
  // The search starts at the sheet's top-left cell and goes backwards, so it wraps at once to the
  // far end, and its first hit is the last cell with content in the given order. With content in
  // B7 and D3 alone, the search by rows hits B7 and gives row 7, while the search by columns hits
  // D3 and gives column 4. The two results may therefore come from different cells.
  Variant achada = Folha(nPlanilha).Get("Cells").Call(
      "Find", {"*", Named("SearchDirection", kAnterior), Named("SearchOrder", pOrdem)});
  // A sheet without any value has no last cell: its data has no rows and no columns.
  return planilha::IsNothing(achada) ? 0 : achada.Get(pMembro).ToInt();
}

int TExcelOle::GetNumberRows() { return GetNumberRows(1); }
int TExcelOle::GetNumberRows(int nPlanilha) { return UltimaLinhaOuColuna(nPlanilha, kPorLinhas, "Row"); }
int TExcelOle::GetNumberCols() { return GetNumberCols(1); }
int TExcelOle::GetNumberCols(int nPlanilha) { return UltimaLinhaOuColuna(nPlanilha, kPorColunas, "Column"); }

int TExcelOle::GetNumberFormattedRows() { return GetNumberFormattedRows(1); }
// Cells that carry formatting but no content also belong to the used range, so this can exceed
// GetNumberRows. On a blank sheet the used range is A1 and the result is 1, where GetNumberRows
// gives 0.
int TExcelOle::GetNumberFormattedRows(int nPlanilha) {
  return Folha(nPlanilha).Get("UsedRange").Call("SpecialCells", {kUltimaCelula}).Get("Row").ToInt();
}
int TExcelOle::GetNumberFormattedCols() { return GetNumberFormattedCols(1); }
int TExcelOle::GetNumberFormattedCols(int nPlanilha) {
  return Folha(nPlanilha).Get("UsedRange").Call("SpecialCells", {kUltimaCelula}).Get("Column").ToInt();
}

// ---- Size, font and colour.

int TExcelOle::GetRowHeight(int nRow) { return GetRowHeight(1, nRow); }
// Excel gives Height in points and may return a fraction, which the int result cannot hold. A
// hidden row has height 0.
int TExcelOle::GetRowHeight(int nPlanilha, int nRow) {
  return Folha(nPlanilha).Get("Rows", {nRow}).Get("Height").ToInt();
}
int TExcelOle::GetColumnWidth(int nCol) { return GetColumnWidth(1, nCol); }
// Width is measured in points. Excel's ColumnWidth property counts characters of the standard font
// instead, so the number returned here cannot be assigned to it unchanged.
int TExcelOle::GetColumnWidth(int nPlanilha, int nCol) {
  return Folha(nPlanilha).Get("Columns", {nCol}).Get("Width").ToInt();
}

namespace {
// Excel's Cells takes the row first, while the methods here take the column first, hence the swap:
// nCol 3 and nRow 5 address C5.
Variant Fonte(const Variant& pFolha, int nCol, int nRow) { return pFolha.Get("Cells", {nRow, nCol}).Get("Font"); }
}  // namespace

int TExcelOle::GetCellFontSize(int nCol, int nRow) { return GetCellFontSize(1, nCol, nRow); }
int TExcelOle::GetCellFontSize(int nPlanilha, int nCol, int nRow) {
  return Fonte(Folha(nPlanilha), nCol, nRow).Get("Size").ToInt();
}
int TExcelOle::GetCellFontColor(int nCol, int nRow) { return GetCellFontColor(1, nCol, nRow); }
// Excel packs a colour with red in the lowest byte, then green, then blue: pure red reads 255 and
// pure blue 16711680.
int TExcelOle::GetCellFontColor(int nPlanilha, int nCol, int nRow) {
  return Fonte(Folha(nPlanilha), nCol, nRow).Get("Color").ToInt();
}
std::string TExcelOle::GetCellFontName(int nCol, int nRow) { return GetCellFontName(1, nCol, nRow); }
std::string TExcelOle::GetCellFontName(int nPlanilha, int nCol, int nRow) {
  return Fonte(Folha(nPlanilha), nCol, nRow).Get("Name").ToString();
}
bool TExcelOle::GetCellFontBold(int nCol, int nRow) { return GetCellFontBold(1, nCol, nRow); }
bool TExcelOle::GetCellFontBold(int nPlanilha, int nCol, int nRow) {
  return Fonte(Folha(nPlanilha), nCol, nRow).Get("Bold").ToBool();
}
bool TExcelOle::GetCellFontItalic(int nCol, int nRow) { return GetCellFontItalic(1, nCol, nRow); }
bool TExcelOle::GetCellFontItalic(int nPlanilha, int nCol, int nRow) {
  return Fonte(Folha(nPlanilha), nCol, nRow).Get("Italic").ToBool();
}
bool TExcelOle::GetCellFontUnderline(int nCol, int nRow) { return GetCellFontUnderline(1, nCol, nRow); }
bool TExcelOle::GetCellFontUnderline(int nPlanilha, int nCol, int nRow) {
  constexpr int kSublinhadoSimples = 2;  // double and accounting styles read false
  Variant estilo = Fonte(Folha(nPlanilha), nCol, nRow).Get("Underline");
  // Underline is Null when the characters of one cell are underlined differently. The numeric test
  // comes first so that such a cell reads false without a conversion being tried.
  return estilo.IsNumeric() && estilo.ToDouble() == kSublinhadoSimples;
}
int TExcelOle::GetCellBackColor(int nCol, int nRow) { return GetCellBackColor(1, nCol, nRow); }
// A cell without a fill reads as white, 16777215, so the result alone does not tell an unfilled
// cell from one painted white.
int TExcelOle::GetCellBackColor(int nPlanilha, int nCol, int nRow) {
  return Folha(nPlanilha).Get("Cells", {nRow, nCol}).Get("Interior").Get("Color").ToInt();
}
int TExcelOle::GetCellAlligment(int nCol, int nRow) { return GetCellAlligment(1, nCol, nRow); }
// The result is Excel's own alignment constant, not an index from zero: 1 for general, -4108 for
// centred.
int TExcelOle::GetCellAlligment(int nPlanilha, int nCol, int nRow) {
  return Folha(nPlanilha).Get("Cells", {nRow, nCol}).Get("HorizontalAlignment").ToInt();
}

// ---- Reading one cell.

Variant TExcelOle::LerCelula(const Variant& pPlanilha, const std::string& pCelula) {
  // Value hands dates and currency over in their own types, whereas the range snapshots read
  // Value2, which gives plain numbers. Exceptions pass through here, and the calling overload
  // decides whether to report them or let them go on.
  return Folha(pPlanilha).Get("Range", {pCelula}).Get("Value");
}

// Nothing is caught on this path: a bad address raises to the caller, unlike in the overloads that
// take a sheet together with an address.
std::string TExcelOle::GetCelula(const std::string& Celula) { return TextoDoValor(LerCelula(1, Celula)); }

std::string TExcelOle::GetCelula(int nCol, int nRow) { return GetCelula(1, nCol, nRow); }

// A failure is turned into three signals: Erro becomes -1, the error is reported and the text is
// "+INF". Erro is reset to 0 at the start, so a value left from an earlier call does not survive.
std::string TExcelOle::GetCelula(const std::string& pPlanilha, const std::string& pCelula, int& Erro) {
  Erro = 0;
  try {
    std::string texto = TextoDoValor(LerCelula(pPlanilha, pCelula));
    ReportarSucesso("Valor recuperado com sucesso do Excel ...");
    return texto;
  } catch (const std::exception&) {
    Erro = -1;
    ReportarErro("Erro ao obter valor do Excel de [" + pPlanilha + " : " + pCelula + "]");
    return "+INF";
  }
}

// There is no error code here: on failure the caller gets "" and the report is the only other
// sign.
std::string TExcelOle::GetCelula(int nPlanilha, const std::string& pCelula) {
  try {
    std::string texto = TextoDoValor(LerCelula(nPlanilha, pCelula));
    ReportarSucesso("Valor recuperado com sucesso do Excel ...");
    return texto;
  } catch (const std::exception&) {
    // Finding the sheet's name costs another call to the application, so it is done only when a
    // handler is there to receive the message.
    if (fOnOcorreuErro.Assigned()) {
      // The sheet is named as the application calls it now; a sheet it cannot name (one that
      // does not exist) is named by its number, so the failure is still only reported.
      std::string nome;
      // This lookup can fail for the same reason as the read above. Without its own try, the
      // second exception would leave the method.
      try {
        nome = Folha(nPlanilha).Get("Name").ToString();
      } catch (const std::exception&) {
        nome = IntToTexto(nPlanilha);
      }
      ReportarErro("Erro ao obter valor do Excel de [" + nome + " : " + pCelula + "]");
    }
    return "";
  }
}

// Addressing by column and row has no try: failures reach the caller as exceptions, and neither
// success nor error is reported.
std::string TExcelOle::GetCelula(int nPlanilha, int nCol, int nRow) {
  return TextoDoValor(Folha(nPlanilha).Get("Cells", {nRow, nCol}).Get("Value"));
}

// The number getters convert the text of the matching GetCelula, so they inherit its sheet, its
// reports and its way of failing.
double TExcelOle::GetCelulaValor(const std::string& Celula) { return TextoToFloat(GetCelula(Celula)); }
double TExcelOle::GetCelulaValor(int nCol, int nRow) { return TextoToFloat(GetCelula(nCol, nRow)); }
// After a failure the converted text is "+INF", so test Erro before using the number.
double TExcelOle::GetCelulaValor(const std::string& pPlanilha, const std::string& pCelula, int& Erro) {
  return TextoToFloat(GetCelula(pPlanilha, pCelula, Erro));
}
// A failed read is converted from "", and the number returned carries no mark of the failure.
double TExcelOle::GetCelulaValor(int nPlanilha, const std::string& pCelula) {
  return TextoToFloat(GetCelula(nPlanilha, pCelula));
}
double TExcelOle::GetCelulaValor(int nPlanilha, int nCol, int nRow) {
  return TextoToFloat(GetCelula(nPlanilha, nCol, nRow));
}

int TExcelOle::GetCelulaInteiro(const std::string& Celula) { return TextoToInt(GetCelula(Celula)); }
int TExcelOle::GetCelulaInteiro(int nCol, int nRow) { return TextoToInt(GetCelula(nCol, nRow)); }
// As with the floating-point version, Erro must be tested first: on failure the text being
// converted is "+INF".
int TExcelOle::GetCelulaInteiro(const std::string& pPlanilha, const std::string& pCelula, int& Erro) {
  return TextoToInt(GetCelula(pPlanilha, pCelula, Erro));
}
int TExcelOle::GetCelulaInteiro(int nPlanilha, const std::string& pCelula) {
  return TextoToInt(GetCelula(nPlanilha, pCelula));
}
int TExcelOle::GetCelulaInteiro(int nPlanilha, int nCol, int nRow) {
  return TextoToInt(GetCelula(nPlanilha, nCol, nRow));
}

// ---- Writing one cell: every value goes as text, numbers as invariant number text.

void TExcelOle::EscreverCelula(const Variant& pPlanilha, const std::string& pCelula, const std::string& pTexto) {
  // Failures end here as a report. The overloads that take a sheet and an address return nothing,
  // so their callers learn of a failed write only through that report.
  try {
    Folha(pPlanilha).Get("Range", {pCelula}).Put("Value", TextoComoValor(pTexto));
    ReportarSucesso("Valor alocado com sucesso no Excel ...");
  } catch (const std::exception&) {
    ReportarErro("Erro ao alocar valor no Excel");
  }
}

// This writes to sheet 1 directly instead of through EscreverCelula, so it reports nothing and
// lets exceptions out.
void TExcelOle::SetCelula(const std::string& Celula, const std::string& pValor) {
  Folha(1).Get("Range", {Celula}).Put("Value", TextoComoValor(pValor));
}
void TExcelOle::SetCelula(const std::string& Celula, double pValor) { SetCelula(Celula, FloatToTexto(pValor)); }
void TExcelOle::SetCelula(const std::string& Celula, int pValor) { SetCelula(Celula, IntToTexto(pValor)); }

// With three arguments the numbers are column and row on sheet 1; with four, the sheet comes
// first. SetCelula(2, 3, 5) thus writes 5 into column 2, row 3, that is B3.
void TExcelOle::SetCelula(int nCol, int nRow, const std::string& pValor) { SetCelula(1, nCol, nRow, pValor); }
void TExcelOle::SetCelula(int nCol, int nRow, double pValor) { SetCelula(1, nCol, nRow, FloatToTexto(pValor)); }
void TExcelOle::SetCelula(int nCol, int nRow, int pValor) { SetCelula(1, nCol, nRow, IntToTexto(pValor)); }

void TExcelOle::SetCelula(const std::string& pPlanilha, const std::string& Celula, const std::string& pValor) {
  EscreverCelula(pPlanilha, Celula, pValor);
}
void TExcelOle::SetCelula(const std::string& pPlanilha, const std::string& Celula, double pValor) {
  EscreverCelula(pPlanilha, Celula, FloatToTexto(pValor));
}
void TExcelOle::SetCelula(const std::string& pPlanilha, const std::string& Celula, int pValor) {
  EscreverCelula(pPlanilha, Celula, IntToTexto(pValor));
}

void TExcelOle::SetCelula(int nPlanilha, const std::string& Celula, const std::string& pValor) {
  EscreverCelula(nPlanilha, Celula, pValor);
}
void TExcelOle::SetCelula(int nPlanilha, const std::string& Celula, double pValor) {
  EscreverCelula(nPlanilha, Celula, FloatToTexto(pValor));
}
void TExcelOle::SetCelula(int nPlanilha, const std::string& Celula, int pValor) {
  EscreverCelula(nPlanilha, Celula, IntToTexto(pValor));
}

// Unlike the overloads with an address, this one raises on failure. Sheet 2, column 3, row 5
// writes to C5 of the second sheet.
void TExcelOle::SetCelula(int nPlanilha, int nCol, int nRow, const std::string& pValor) {
  Folha(nPlanilha).Get("Cells", {nRow, nCol}).Put("Value", TextoComoValor(pValor));
}
void TExcelOle::SetCelula(int nPlanilha, int nCol, int nRow, double pValor) {
  SetCelula(nPlanilha, nCol, nRow, FloatToTexto(pValor));
}
void TExcelOle::SetCelula(int nPlanilha, int nCol, int nRow, int pValor) {
  SetCelula(nPlanilha, nCol, nRow, IntToTexto(pValor));
}

void TExcelOle::SetColunaVisivel(int nCol, bool pVisivel) { SetColunaVisivel(1, nCol, pVisivel); }
// Excel stores the opposite property, Hidden, hence the negation. Columns count from 1, and a
// missing sheet raises to the caller.
void TExcelOle::SetColunaVisivel(const std::string& pPlanilha, int nCol, bool pVisivel) {
  Folha(pPlanilha).Get("Columns", {nCol}).Put("Hidden", !pVisivel);
}
void TExcelOle::SetColunaVisivel(int nPlanilha, int nCol, bool pVisivel) {
  Folha(nPlanilha).Get("Columns", {nCol}).Put("Hidden", !pVisivel);
}
