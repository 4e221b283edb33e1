#pragma once
// TExcelSelectDados: the workbook viewer with the selection of one run of cells, vertical or
// horizontal, whose length is the plan's number of points. The user presses on the run's first
// cell and drags down or right; the run always shows whole (cut at the sheet's end), blue while
// it is complete and numeric, red where it is short or a cell holds no number. The choice leaves
// the control through OnRangeSelect; the owner puts a selection back with SelecionarRange.
//
// A selection is a single cell, a vertical run (RowInitial < RowFinal) or a horizontal run
// (ColInitial < ColFinal); no selection is -1 in all four bounds.

#include "framework/Evento.h"
#include "plans/excelviewer/clExcelViewer.h"

class TExcelSelectDados : public TExcelViewer {
 public:
  using EOnRangeSelect = TEvento<void(int pRowInitial, int pColInitial, int pRowFinal, int pColFinal)>;

  TExcelSelectDados(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TExcelSelectDados() override;

  EOnRangeSelect fOnRangeSelect;  // published as OnRangeSelect
  bool PermitiSelecao = false;    // the mouse may start a selection

  int NumPontosSelected() const { return fNumPontosSelected; }
  // A run grows or shrinks to the new length; a single cell stays.
  void SetNumPontosSelected(int pValor);

  // The final bounds are held to the run's length and to the sheet.
  void SelecionarRange(int pRowInitial, int pColInitial, int pRowFinal, int pColFinal);
  void SelecionarRange(const TVetorInt& pVetor);
  int GetRowFinalLimited(int pRowInitial) const;
  int GetColFinalLimited(int pColInitial) const;

  // The rectangle spans NumPontosSelected cells in one direction.
  bool IsAllPointsViableInRange(int pRowInitial, int pColInitial, int pRowFinal, int pColFinal) const;
  bool IsAllPointsViableInRange(const TVetorInt& pVetor) const;
  bool IsAllPointsViableInRangeActual() const;
  // Some cell of the rectangle holds no number; false for an empty rectangle.
  bool HasProblemInRange(int pRowInitial, int pColInitial, int pRowFinal, int pColFinal);
  bool HasProblemInRange(const TVetorInt& pVetor);
  bool HasProblemInRangeActual();

  // Runs of cells ([row, column, orientation]); see TDadosPlanilha.
  double GetValorFromRange(const TVetorStr& pCellPos, int pnPonto) { return Planilha->GetValorFromRange(pCellPos, pnPonto); }
  bool IsValorFromRange(const TVetorStr& pCellPos, int pnPonto) { return Planilha->IsValorFromRange(pCellPos, pnPonto); }
  int GetMaxNumeroPontosPermitido(const TVetorStr& pCellPos) const {
    return Planilha->GetMaxNumeroPontosPermitido(pCellPos);
  }

  // The selection, first and last cell.
  int RowInitial = -1, RowFinal = -1, ColInitial = -1, ColFinal = -1;
  bool Selecionando = false;  // a drag is under way

  // The mouse protocol, as the table reports it (public so that a test can replay it).
  void CellMouseDown(int pnItem, int pnColuna);
  void CellMouseMove(int pnItem, int pnColuna);
  void CellMouseUp();
  void OutsideMouseUp();

 private:
  void ReportarSelecao();
  void DesenharSelecao(platform::TCanvas& pTela);
  void DesenharCelulaInicial(platform::TCanvas& pTela);
  void DesenharSequencia(platform::TCanvas& pTela, bool pVertical);

  int fNumPontosSelected = 1;
};
