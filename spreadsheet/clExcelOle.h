#pragma once
// TExcelOle: the one wrapper through which the components drive the spreadsheet application
// ("Excel.Application") by member name: starting or capturing the application, the workbook and
// sheet commands, single cells, block writes and snapshots of cell blocks.
//
// Every operation addresses the first workbook of the application (WorkBooks(1)); the forms
// without a sheet address its sheet 1. Rows and columns count from 1, and the operations take
// the column before the row. Operations that report (see each group) catch their failures and
// pass a text to OnOcorreuErro; the others let the automation error reach the caller.
//
// Values cross as text: numbers are written and read as invariant number text (clRegional.h),
// and a text written as a value stays a text (a leading "=" makes no formula).

#include <string>
#include <vector>

#include "framework/Evento.h"
#include "framework/Rtti.h"
#include "framework/tpMatrix.h"
#include "platform/automation/Variant.h"
#include "spreadsheet/tpExcelOle.h"

// True when the identifier "Excel.Application" names a server that can start here. Nothing is
// started.
bool ExcelInstalado();

class TExcelOle : public TObject {
  ORV_CLASSE(TExcelOle)
  using EOnOcorreuErro = TEvento<void(const std::string& pMensagem)>;
  using EOnOcorreuSucesso = TEvento<void(const std::string& pMensagem)>;

  TExcelOle() = default;
  // Ends the connection: an application this object started is asked to quit; one it captured
  // keeps running, with what this object opened closed and its display switches put back.
  ~TExcelOle() override;
  TExcelOle(const TExcelOle&) = delete;
  TExcelOle& operator=(const TExcelOle&) = delete;

  EOnOcorreuErro fOnOcorreuErro;        // published as OnOcorreuErro: failure texts
  EOnOcorreuSucesso fOnOcorreuSucesso;  // published as OnOcorreuSucesso: progress and success
  automation::Variant Excel;            // the application object; empty until IniciarExcel

  // ---- Application and workbooks (reporting, except RunMacro).
  // pUsarExcelAberto takes the running application (never starting one), else starts a new one.
  void IniciarExcel(bool pUsarExcelAberto, bool pVisivel);
  void NovoArquivo();
  void AbrirArquivo(const std::string& pArquivo);
  void FecharArquivo();  // closes every open workbook
  void Salvar();
  void Salvar(const std::string& pArquivo);
  void RunMacro(const std::string& pMacroName);  // failures reach the caller

  // ---- Sheets of workbook 1 (failures reach the caller unless said otherwise).
  int GetNumberPlanilhas();
  bool ExistePlanilha(int pNumero);
  // pNome as it is, the sheet count + 1 when it is blank, cut to 30 characters when longer. The
  // characters a sheet name cannot hold ([ ] : * ? / \ anywhere, an apostrophe first or last)
  // become '_', so that every name is one the application accepts; a valid name stays as it is.
  std::string GeraNomeValidoPlanilha(const std::string& pNome);
  // pNome when no name of pUsados is the same, letter case ignored as the application compares
  // sheet names; otherwise pNome with the first free " (2)", " (3)" ... after it, pNome cut so
  // that the whole stays within 30 characters.
  static std::string NomePlanilhaDistinto(const std::string& pNome, const std::vector<std::string>& pUsados);
  void AdicionarPlanilha(const std::string& pNome);  // reporting; the new sheet goes last
  void NomearPlanilha(int nPlanilha, const std::string& pNome);
  void CriarPlanilhas(int nTotalPlanilhas);  // adds sheets at the end up to that count
  void CriarOuNomearPlanilha(int nPlanilha, const std::string& pNome);
  std::string GetPlanilhaAtualNome();  // reporting; empty after a failure

  // ---- Extent of the data: the last non-empty row or column (0 on an empty sheet), the last
  // cell of the used range, or the size of a range reference.
  int GetNumberRows();
  int GetNumberRows(int nPlanilha);
  static int GetNumberRows(const std::string& pRange);
  int GetNumberCols();
  int GetNumberCols(int nPlanilha);
  static int GetNumberCols(const std::string& pRange);
  int GetNumberFormattedRows();
  int GetNumberFormattedRows(int nPlanilha);
  int GetNumberFormattedCols();
  int GetNumberFormattedCols(int nPlanilha);

  // ---- A1 references, as text only. They do not understand "$" signs.
  static std::string GetRowHeader(int nRow);
  static int GetRowIndex(const std::string& pRowHeader);
  static std::string GetColumnHeader(int nCol);  // 1 "A", 27 "AA", 703 "AAA"; "" below 1
  static int GetColumnIndex(const std::string& pColumnHeader);  // letter case ignored
  static std::string GetPlanilhaFromReference(const std::string& pCell);  // "Plan2" of "Plan2!B7"
  static std::string GetCellFromReference(const std::string& pCell);      // "B7" of "Plan2!B7"
  static std::string GetRowFromReference(const std::string& pCell);       // "12" of "AB12"
  static std::string GetColumnFromReference(const std::string& pCell);    // "AB" of "AB12"
  static int GetRowIndexFromReference(const std::string& pCell);
  static int GetColumnIndexFromReference(const std::string& pCell);
  static std::string GetFirstCellReferenceFromRange(const std::string& pRange);  // "B7" of "B7:D20"
  static std::string GetLastCellReferenceFromRange(const std::string& pRange);   // "D20" of "B7:D20"
  static std::string GetFirstRowHeaderFromRange(const std::string& pRange);
  static std::string GetLastRowHeaderFromRange(const std::string& pRange);
  static int GetFirstRowIndexFromRange(const std::string& pRange);
  static int GetLastRowIndexFromRange(const std::string& pRange);
  static std::string GetFirstColumnHeaderFromRange(const std::string& pRange);
  static std::string GetLastColumnHeaderFromRange(const std::string& pRange);
  static int GetFirstColumnIndexFromRange(const std::string& pRange);
  static int GetLastColumnIndexFromRange(const std::string& pRange);

  // ---- Size, font and colour of a cell, on sheet 1 or on sheet nPlanilha.
  int GetRowHeight(int nRow);
  int GetRowHeight(int nPlanilha, int nRow);
  int GetColumnWidth(int nCol);
  int GetColumnWidth(int nPlanilha, int nCol);
  int GetCellFontSize(int nCol, int nRow);
  int GetCellFontSize(int nPlanilha, int nCol, int nRow);
  int GetCellFontColor(int nCol, int nRow);
  int GetCellFontColor(int nPlanilha, int nCol, int nRow);
  std::string GetCellFontName(int nCol, int nRow);
  std::string GetCellFontName(int nPlanilha, int nCol, int nRow);
  bool GetCellFontBold(int nCol, int nRow);
  bool GetCellFontBold(int nPlanilha, int nCol, int nRow);
  bool GetCellFontItalic(int nCol, int nRow);
  bool GetCellFontItalic(int nPlanilha, int nCol, int nRow);
  bool GetCellFontUnderline(int nCol, int nRow);  // single underline only
  bool GetCellFontUnderline(int nPlanilha, int nCol, int nRow);
  int GetCellBackColor(int nCol, int nRow);
  int GetCellBackColor(int nPlanilha, int nCol, int nRow);
  int GetCellAlligment(int nCol, int nRow);
  int GetCellAlligment(int nPlanilha, int nCol, int nRow);

  // ---- Reading one cell as text, number (TextoToFloat) or integer (TextoToInt). The forms
  // (pPlanilha, pCelula, Erro) and (nPlanilha, pCelula) report; on failure the first gives
  // "+INF" and Erro -1, the second an empty text.
  std::string GetCelula(const std::string& Celula);
  std::string GetCelula(int nCol, int nRow);
  std::string GetCelula(const std::string& pPlanilha, const std::string& pCelula, int& Erro);
  std::string GetCelula(int nPlanilha, const std::string& pCelula);
  std::string GetCelula(int nPlanilha, int nCol, int nRow);
  double GetCelulaValor(const std::string& Celula);
  double GetCelulaValor(int nCol, int nRow);
  double GetCelulaValor(const std::string& pPlanilha, const std::string& pCelula, int& Erro);
  double GetCelulaValor(int nPlanilha, const std::string& pCelula);
  double GetCelulaValor(int nPlanilha, int nCol, int nRow);
  int GetCelulaInteiro(const std::string& Celula);
  int GetCelulaInteiro(int nCol, int nRow);
  int GetCelulaInteiro(const std::string& pPlanilha, const std::string& pCelula, int& Erro);
  int GetCelulaInteiro(int nPlanilha, const std::string& pCelula);
  int GetCelulaInteiro(int nPlanilha, int nCol, int nRow);

  // ---- Writing one cell. The forms with a sheet and a cell reference report.
  void SetCelula(const std::string& Celula, const std::string& pValor);
  void SetCelula(const std::string& Celula, double pValor);
  void SetCelula(const std::string& Celula, int pValor);
  void SetCelula(int nCol, int nRow, const std::string& pValor);
  void SetCelula(int nCol, int nRow, double pValor);
  void SetCelula(int nCol, int nRow, int pValor);
  void SetCelula(const std::string& pPlanilha, const std::string& Celula, const std::string& pValor);
  void SetCelula(const std::string& pPlanilha, const std::string& Celula, double pValor);
  void SetCelula(const std::string& pPlanilha, const std::string& Celula, int pValor);
  void SetCelula(int nPlanilha, const std::string& Celula, const std::string& pValor);
  void SetCelula(int nPlanilha, const std::string& Celula, double pValor);
  void SetCelula(int nPlanilha, const std::string& Celula, int pValor);
  void SetCelula(int nPlanilha, int nCol, int nRow, const std::string& pValor);
  void SetCelula(int nPlanilha, int nCol, int nRow, double pValor);
  void SetCelula(int nPlanilha, int nCol, int nRow, int pValor);

  void SetColunaVisivel(int nCol, bool pVisivel);
  void SetColunaVisivel(const std::string& pPlanilha, int nCol, bool pVisivel);
  void SetColunaVisivel(int nPlanilha, int nCol, bool pVisivel);

  // ---- Block writes of text, element [0][0] at (nRow, nCol). SetRangeFull sends the whole
  // block in one call (no row may be longer than the first); SetRange sends batches of whole
  // rows of just over 3000 texts each; a vector is one row.
  void SetRangeFull(int nCol, int nRow, TMatrizStr pValor);
  void SetRangeFull(int nPlanilha, int nCol, int nRow, TMatrizStr pValor);
  void SetRangeFull(int nCol, int nRow, TVetorStr pValor);
  void SetRangeFull(int nPlanilha, int nCol, int nRow, TVetorStr pValor);
  void SetRange(int nCol, int nRow, TMatrizStr pValor);
  void SetRange(int nPlanilha, int nCol, int nRow, TMatrizStr pValor);
  void SetRange(int nCol, int nRow, TVetorStr pValor);
  void SetRange(int nPlanilha, int nCol, int nRow, TVetorStr pValor);
  // Value k into cell (pRows[k], pCols[k]) or pCell[k], all in one write of their bounding
  // block; the other cells of the block are written back with their own contents (formulas
  // stay formulas). The three vectors must pair up; an empty pValor writes nothing.
  void SetNonContiguousRange(TVetorInt pRows, TVetorInt pCols, TVetorStr pValor);
  void SetNonContiguousRange(TVetorStr pCell, TVetorStr pValor);
  void SetNonContiguousRange(const std::string& pPlanilha, TVetorInt pRows, TVetorInt pCols, TVetorStr pValor);
  void SetNonContiguousRange(const std::string& pPlanilha, TVetorStr pCell, TVetorStr pValor);

  // ---- Range objects of sheet 1 or sheet nPlanilha. The forms without a block take from A1 to
  // the last non-empty row and column; an empty sheet gives an empty variant (no block), and a
  // sheet whose data are more than kMaxCelulasDados cells raises Exception with their size. Those
  // forms serve the snapshots of a whole sheet, which read every value in one call: a text file of
  // a million empty lines and one that fills every column made data of a billion cells, which the
  // office took an hour and gigabytes to hand over. The limit, 2^24, still takes a sheet of a
  // million rows of sixteen columns (a table or a plan a user keeps in a workbook); the office
  // was measured handing over about a million cells in 3 s.
  static constexpr long long kMaxCelulasDados = 1LL << 24;
  automation::Variant GetRange();
  automation::Variant GetRange(const std::string& pRange);
  automation::Variant GetRange(int nCol_I, int nRow_I, int nCol_F, int nRow_F);
  automation::Variant GetRange(int nPlanilha);
  automation::Variant GetRange(int nPlanilha, const std::string& pRange);
  automation::Variant GetRange(int nPlanilha, int nCol_I, int nRow_I, int nCol_F, int nRow_F);

  // ---- Snapshots of a block, in the forms of GetRange or of any range object (an empty
  // variant gives an empty snapshot). Full: text, error flag, format and font of every cell.
  TExcelRangeData GetRangeData();
  TExcelRangeData GetRangeData(const std::string& pRange);
  TExcelRangeData GetRangeData(const char* pRange) { return GetRangeData(std::string(pRange)); }
  TExcelRangeData GetRangeData(int nCol_I, int nRow_I, int nCol_F, int nRow_F);
  TExcelRangeData GetRangeData(int nPlanilha);
  TExcelRangeData GetRangeData(int nPlanilha, const std::string& pRange);
  TExcelRangeData GetRangeData(int nPlanilha, int nCol_I, int nRow_I, int nCol_F, int nRow_F);
  TExcelRangeData GetRangeData(const automation::Variant& pRange);
  // Text: every value as text with its error flag, in five automation calls.
  TExcelRangeTexto GetRangeTexto();
  TExcelRangeTexto GetRangeTexto(const std::string& pRange);
  TExcelRangeTexto GetRangeTexto(const char* pRange) { return GetRangeTexto(std::string(pRange)); }
  TExcelRangeTexto GetRangeTexto(int nCol_I, int nRow_I, int nCol_F, int nRow_F);
  TExcelRangeTexto GetRangeTexto(int nPlanilha);
  TExcelRangeTexto GetRangeTexto(int nPlanilha, const std::string& pRange);
  TExcelRangeTexto GetRangeTexto(int nPlanilha, int nCol_I, int nRow_I, int nCol_F, int nRow_F);
  TExcelRangeTexto GetRangeTexto(const automation::Variant& pRange);
  // Lazy: the values at once, each cell's format and font when a reader below first asks.
  TExcelRangeVariant GetRangeVariant();
  TExcelRangeVariant GetRangeVariant(const std::string& pRange);
  TExcelRangeVariant GetRangeVariant(const char* pRange) { return GetRangeVariant(std::string(pRange)); }
  TExcelRangeVariant GetRangeVariant(int nCol_I, int nRow_I, int nCol_F, int nRow_F);
  TExcelRangeVariant GetRangeVariant(int nPlanilha);
  TExcelRangeVariant GetRangeVariant(int nPlanilha, const std::string& pRange);
  TExcelRangeVariant GetRangeVariant(int nPlanilha, int nCol_I, int nRow_I, int nCol_F, int nRow_F);
  TExcelRangeVariant GetRangeVariant(const automation::Variant& pRange);

  // ---- Readers of a lazy snapshot, cell (pNumCol, pNumRow) from 0; each reads the application
  // only the first time, and an error cell gives its default at once. A cell outside the
  // snapshot raises Exception.
  bool HasErrorFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow);
  std::string GetTextoFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow);
  double GetValorFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow);
  int GetInteiroFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow);
  platform::TColor GetFormatBackColorFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow);
  int GetFormatAlligmentFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow);
  std::string GetFontNameFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow);
  int GetFontSizeFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow);
  bool GetFontBoldFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow);
  bool GetFontItalicFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow);
  int GetFontUnderlineFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow);
  platform::TColor GetFontColorFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow);

 private:
  void ReportarErro(const std::string& pMensagem);
  void ReportarSucesso(const std::string& pMensagem);
  automation::Variant Livro() const;  // WorkBooks(1)
  automation::Variant Folha(const automation::Variant& pPlanilha) const;  // WorkBooks(1).Sheets(...)
  int UltimaLinhaOuColuna(int nPlanilha, int pOrdem, const char* pMembro);
  automation::Variant LerCelula(const automation::Variant& pPlanilha, const std::string& pCelula);
  void EscreverCelula(const automation::Variant& pPlanilha, const std::string& pCelula, const std::string& pTexto);
  automation::Variant Bloco(const automation::Variant& pFolha, int nCol_I, int nRow_I, int nCol_F, int nRow_F) const;
  automation::Variant DadosDaPlanilha(int nPlanilha);
  void SetNonContiguousRangeNa(const automation::Variant& pPlanilha, TVetorInt pRows, TVetorInt pCols,
                               TVetorStr pValor);
  TExcellCellData& CelulaDoRecorte(TExcelRangeVariant& pRange, int pNumCol, int pNumRow);
  void ReadFormatFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow);
  void ReadFontFromVariant(TExcelRangeVariant& pRange, int pNumCol, int pNumRow);
  TExcellCellFormat FormatoDoRecorte(TExcelRangeVariant& pRange, int pNumCol, int pNumRow);
  TExcellCellFont FonteDoRecorte(TExcelRangeVariant& pRange, int pNumCol, int pNumRow);

  // What the end of the connection needs to know: whether this object started the
  // application, and, for one it captured, the display switches found and the workbooks this
  // object opened.
  bool fExcelProprio = false;
  automation::Variant fVisivelAnterior;
  automation::Variant fAlertasAnteriores;
  std::vector<automation::Variant> fLivrosAbertos;
};
