#pragma once
// TExcelViewer: the first sheet of a workbook shown as a read-only table that looks like the
// sheet (cell colours, fonts, alignment, row heights and column widths), and answers questions
// about single cells. The table is the GridSheet plug-in; it holds no cell text: the viewer draws
// every cell itself from a lazy snapshot of the sheet, which reads a cell's look from the
// application the first time the cell is drawn and keeps it, so scrolling costs no reading.
//
// Coordinates: a row counts from 0 at the sheet's first row, a column from 1 at its first column;
// table column 0 is the row-number column "ID".

#include <memory>
#include <string>
#include <vector>

#include "framework/controls/clControleBase.h"
#include "framework/tpMatrix.h"
#include "platform/Timers.h"
#include "plans/excelviewer/clDadosPlanilha.h"
#include "table/types/intGridSheet.h"

class TExcelViewer : public TControleBase {
 public:
  // Starts a hidden spreadsheet application of its own and the table, with no workbook open.
  TExcelViewer(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TExcelViewer() override;

  // Opens the workbook in place of the open one; with pIsOnlyTexto the table is not filled (the
  // cell questions work all the same). A missing file leaves the viewer as it was. A file that
  // cannot be opened leaves an empty view that shows the reason.
  void ImportarXls(const std::string& pFilename, bool pIsOnlyTexto);

  std::string GetCellTexto(int pRow, int pCol) { return Planilha->GetCellTexto(pRow, pCol); }
  double GetCellNumero(int pRow, int pCol) { return Planilha->GetCellNumero(pRow, pCol); }
  bool HasErrorInCell(int pRow, int pCol) { return Planilha->HasErrorInCell(pRow, pCol); }
  bool IsCellNumero(int pRow, int pCol) { return Planilha->IsCellNumero(pRow, pCol); }

  int NumRowsExcel() const { return Planilha->NumRowsExcel(); }
  int NumColsExcel() const { return Planilha->NumColsExcel(); }
  bool ArquivoAberto() const { return Planilha->ArquivoAberto(); }

  std::unique_ptr<TGridSheetDll> GridExcelData;  // the table that shows the sheet
  std::unique_ptr<TDadosPlanilha> Planilha;      // the connection and the sheet's snapshot
  // Per row: its height in pixels; the default height until the row's band is read.
  TVetorInt RowHeight;

  TintGridSheet& Grade() { return *GridExcelData->DllGridSheet; }

 protected:
  bool IsLinhaValida(int pRow) const { return Planilha->IsLinhaValida(pRow); }
  bool IsColunaValida(int pCol) const { return Planilha->IsColunaValida(pCol); }
  // Over an empty view: why the last workbook could not be opened (nothing after a success).
  void DesenharAviso(platform::TCanvas* pTela, platform::TRect R);
  // At the end of a paint: lays the rows out again when the paint read new row heights, and
  // has the bands a screen above and below the painted rows read while the user does nothing.
  void FimDaPintura();

 private:
  void PreencherTabela();
  void DesenharCelula(platform::TCanvas* pTela, platform::TRect R, int nItem, int nColuna);
  // Reads the heights of the band of rows that holds pRow, once; true when one differs from
  // the default height it had.
  bool LerAlturasDaFaixa(int pRow);
  // A row of the first band not read yet within a screen below the rows painted last, then within
  // a screen above them; -1 when they are all read.
  int LinhaAntecipada() const;
  // One band ahead per tick of the timer, heights and look, so that a scroll finds its rows read
  // and each tick keeps the user waiting at most one band's reading.
  void LerAntecipado();
  std::unique_ptr<platform::TTimer> leituraAntecipada_;
  int primeiraPintada_ = -1, ultimaPintada_ = -1;  // the rows painted since the last paint ended
  int primeiraNaTela_ = -1, ultimaNaTela_ = -1;    // the rows the last paint painted
  std::vector<bool> faixasComAltura_;  // per band of rows: its heights are in RowHeight
  bool alturasNovas_ = false;          // a paint read heights: the rows are laid out again after it
  // The text shown over an empty view: why the last workbook could not be opened.
  std::string aviso_;
};
