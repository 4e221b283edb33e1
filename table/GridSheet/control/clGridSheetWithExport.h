#pragma once
// TGridSheetWithExport: the table with four ways of moving its content in and out.
//
// - Record text (ExportarDados / ImportarDados): three "<Record>" blocks, the sort state, the
//   column records and the items (ID, Ativo, Oculto, then exactly one line per value column, a
//   missing cell written ""). A line break inside a text is written as U+2028 and read back as
//   LF, so every text stays one line. ImportarDados refuses text whose first two blocks are not
//   whole, whose column records hold a field that cannot be read, whose item block does not open
//   right after them, or whose closed item block is no whole number of items (the table stays as
//   it was, false); an item block cut short gives its whole items.
// - Column records alone, for clients that keep a column layout.
// - A plain text export: one line per item, n - 1 separators on every line.
// - Workbook export and import through the spreadsheet wrapper, with status texts and progress.
//   Success is reported only for success; a failed export leaves no file behind, a failed import
//   leaves the table as it was.

#include <memory>
#include <string>

#include "table/GridSheet/control/clGridSheet.h"

class TExcelOle;

class TGridSheetWithExport : public TGridSheet {
  ORV_CLASSE(TGridSheetWithExport)

  TGridSheetWithExport(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TGridSheetWithExport() override;

  // ---- Record text.
  TVetorStr ExportarDados() const;
  // Replaces the whole table by the record text; false (table unchanged) when the sort or the
  // column block is cut short.
  bool ImportarDados(const TVetorStr& pValor);
  TVetorStr ExportarColunas() const;
  TVetorStr ExportarColunasByTipo(TGridSheetTipo pTipo) const;
  void ImportarColunas(const TVetorStr& pValor);
  void ImportarColunasExtras(const TVetorStr& pValor);
  TVetorStr ExportarConteudoFormaTexto(char pCharColumnSeparator) const;

  // ---- Workbooks (clGridSheetWithExportExcel.cpp).
  void ExportarExcel(bool pFiltrados);
  // True when the file was written whole.
  bool ExportarDadosExcel(const std::string& pArquivo, bool pFiltrados);
  // The title row; hides the sheet columns of the columns not shown (needs an open export).
  void ExportarColunasExcel(TVetorStr& pVetorDados, bool pFiltrados);
  void ExportarItemsExcel(TMatrizStr& pMatrizDados, bool pFiltrados);
  void ImportarExcel();
  // True when the workbook was read; a failure keeps the table.
  bool ImportarDadosExcel(const std::string& pArquivo);
  void ImportarColunasExcel(const TMatrizStr& pMatrizDados);
  void ImportarItemsExcel(const TMatrizStr& pMatrizDados);

  // Exists only while a workbook export or import runs.
  TExcelOle* ExcelFile = nullptr;

 private:
  void Status(const std::string& pTexto) const;
  void Progresso(double pValor) const;
};
