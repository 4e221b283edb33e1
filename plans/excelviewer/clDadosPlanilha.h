#pragma once
// The first sheet of a workbook as the workbook plan reads it, without a window: a hidden
// spreadsheet application of its own (on the program's one office, so only the first one
// waits for LibreOffice to start), the sheet's used rows and columns, and a lazy snapshot of
// its data range that answers questions about single cells and about runs of cells.
//
// Coordinates: a row counts from 0 at the sheet's first row, a column from 1 at its first
// column. A run of cells is a TVetorStr of three fields: the row and the column of its first
// cell (number text) and its orientation, "Vertical" or anything else for horizontal.

#include <memory>
#include <string>
#include <vector>

#include "framework/tpMatrix.h"
#include "spreadsheet/AparenciaEmBloco.h"
#include "spreadsheet/clExcelOle.h"
#include "spreadsheet/tpExcelOle.h"

class TDadosPlanilha {
 public:
  // Starts a new hidden application; a failure to start is kept in Erro (no exception).
  TDadosPlanilha();
  // Closes the open workbook; the connection's end quits the application (the office stays).
  ~TDadosPlanilha();
  TDadosPlanilha(const TDadosPlanilha&) = delete;
  TDadosPlanilha& operator=(const TDadosPlanilha&) = delete;

  // Opens pArquivo in place of the open workbook and takes the data range of its first sheet.
  // A missing file changes nothing and gives false. A file the application cannot open, or
  // whose sheet cannot be read, leaves no workbook open (an empty sheet), keeps the reason in
  // Erro and gives false. An empty first sheet opens as a sheet of no rows and no columns.
  bool Abrir(const std::string& pArquivo);

  int NumRowsExcel() const { return numRows_; }
  int NumColsExcel() const { return numCols_; }
  bool ArquivoAberto() const { return arquivoAberto_; }
  // Why the last start or opening failed; empty after a success.
  const std::string& Erro() const { return erro_; }

  // A band is about a screen of rows: the first screen and each newly shown one cost a band
  // or two.
  static constexpr int kLinhasPorFaixa = 32;

  bool IsLinhaValida(int pRow) const { return pRow >= 0 && pRow < numRows_; }
  bool IsColunaValida(int pCol) const { return pCol >= 1 && pCol <= numCols_; }

  // The cell's value as text ("#ERRO!" for an error cell, "" outside the sheet).
  std::string GetCellTexto(int pRow, int pCol);
  // The text as a number; 0 when it is none.
  double GetCellNumero(int pRow, int pCol);
  bool HasErrorInCell(int pRow, int pCol);
  // False for an error cell, a text that is no number and a cell outside the sheet.
  bool IsCellNumero(int pRow, int pCol);

  // The cell's look, from the snapshot. The first question about a row reads the look of its
  // whole band of rows (every column) in a few calls, by the areas the band read before it was
  // found laid out in; the snapshot keeps it.
  platform::TColor GetCorFundo(int pRow, int pCol);
  int GetAlinhamento(int pRow, int pCol);
  TExcellCellFont GetFonte(int pRow, int pCol);

  // Runs of cells: the cells from the run's first cell to the end of the sheet in its direction
  // (0 for a run that starts outside the sheet or has not three fields); the value of point
  // pnPonto (from 0) of the run, and whether that cell holds a number.
  int GetMaxNumeroPontosPermitido(const TVetorStr& pCellPos) const;
  double GetValorFromRange(const TVetorStr& pCellPos, int pnPonto);
  bool IsValorFromRange(const TVetorStr& pCellPos, int pnPonto);

  // The heights of the used rows pPrimeira to pUltima (from 0) and the width of every used
  // column, in points, as the application gives them, read through the sheet's data range held
  // by the snapshot instead of finding the workbook and the sheet again. Heights are asked of
  // the whole run of rows at once (the application answers one height when they share it), and
  // only the halves whose rows differ are asked again: a band of rows of one height is one
  // call. Widths cost one round trip to the application a column.
  TVetor AlturasLinhas(int pPrimeira, int pUltima);
  TVetor LargurasColunas();

  TExcelOle& Excel() { return *excel_; }

 private:
  bool Contem(int pRow, int pCol) const;
  // The cell of point pnPonto of a run; false when the run has not three fields.
  static bool CelulaDaSequencia(const TVetorStr& pCellPos, int pnPonto, int& pRow, int& pCol);
  void Esvaziar();
  // Reads the look of the band of rows that holds pRow, once.
  void LerAparenciaDaFaixa(int pRow);
  void LerAlturas(int pPrimeira, int pUltima, TVetor& pAlturas);

  std::unique_ptr<TExcelOle> excel_;
  TExcelRangeVariant recorte_;
  // How the last band's look was laid out: the next band is read by the same areas.
  planilha::TMoldeAparencia molde_;
  std::vector<bool> faixasLidas_;  // per band of rows: its look is in the snapshot
  int numRows_ = 0;
  int numCols_ = 0;
  bool arquivoAberto_ = false;
  std::string erro_;
};
