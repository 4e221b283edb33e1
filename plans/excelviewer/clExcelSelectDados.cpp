/*
 * Lets the user pick, with the mouse, the run of cells that holds a plan's points, and paints it
 * over the grid. A press starts a one-cell selection, a drag stretches it down or right to the
 * plan's number of points, and a release keeps or clears it and may report it. The mouse handlers
 * and the callers share SelecionarRange, which stores the four limits and refreshes the grid; the
 * grid's end-of-paint event then draws them. Blue marks what fits and red what does not, both for
 * single cells and for the length of the run.
 */
#include "plans/excelviewer/clExcelSelectDados.h"

#include <algorithm>
#include <cstdint>

#include "framework/Rounding.h"
#include "framework/controls/unitImagens.h"
#include "platform/Colors.h"

namespace {

// How much of the cell shows through a run's fill.
constexpr double kTransparenciaPreenchimento = 0.9;
constexpr int kEspessuraLinha = 2;

enum class TSentido { Direita, Baixo };

// A filled triangle of size s with its origin at (x, y): pointing right it spans 2 s down from
// the origin and s to the right; pointing down, 2 s to the right and s down.
void DesenharSeta(platform::TCanvas& pTela, int x, int y, int s, TSentido pSentido) {
  // In very small cells the size worked out by the callers falls to 0 or below, and no arrow is
  // drawn.
  if (s < 1) return;
  if (pSentido == TSentido::Direita) pTela.Polygon({{x, y}, {x + s, y + s}, {x, y + 2 * s}});
  else pTela.Polygon({{x, y}, {x + 2 * s, y}, {x + s, y + s}});
}

// Two arrows: one inside the cell against its side, one just outside it.
void DesenharSetas(platform::TCanvas& pTela, const platform::TRect& C, int s, TSentido pSentido) {
  const int mx = RoundToInt((C.Left + C.Right) / 2.0), my = RoundToInt((C.Top + C.Bottom) / 2.0);
  if (pSentido == TSentido::Direita) {
    // With the right side at 100 and s = 6, the inner arrow spans 91 to 97 and the outer one 103
    // to 109; starting at my - s centres both on the cell's height.
    DesenharSeta(pTela, C.Right - s - 3, my - s, s, pSentido);
    DesenharSeta(pTela, C.Right + 3, my - s, s, pSentido);
  } else {
    DesenharSeta(pTela, mx - s, C.Bottom - s - 3, s, pSentido);
    DesenharSeta(pTela, mx - s, C.Bottom + 3, s, pSentido);
  }
}

// Sets the whole pen every time, because the arrows change it on the same canvas, and leaves the
// wide pen behind for the caller to restore.
void Linha(platform::TCanvas& pTela, platform::TColor pCor, int x1, int y1, int x2, int y2) {
  pTela.Pen.SetStyle(platform::psSolid);
  pTela.Pen.SetWidth(kEspessuraLinha);
  pTela.Pen.SetColor(pCor);
  pTela.MoveTo(x1, y1);
  pTela.LineTo(x2, y2);
}

void Preencher(platform::TCanvas& pTela, const platform::TRect& C, platform::TColor pCor) {
  PreencherRetanguloTransparente(pTela, kTransparenciaPreenchimento, C.Left, C.Top, C.Right, C.Bottom, pCor);
}

platform::TColor Cor(bool pCerto) { return pCerto ? platform::clBlue : platform::clRed; }

}  // namespace

TExcelSelectDados::TExcelSelectDados(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TExcelViewer(pParente, pLeft, pTop, pLargura, pAltura) {
  TintGridSheet& t = Grade();
  // The selection is drawn after the grid has finished its own painting, so cell contents do not
  // cover it.
  t.fOnDesenharFinalizado = [this](platform::TCanvas* pTela, platform::TRect R, tpGridSheet::TArrayItem) {
    DesenharAviso(pTela, R);
    DesenharSelecao(*pTela);
    FimDaPintura();
  };
  t.fOnCellMouseDown = [this](int pnItem, int pnColuna) { CellMouseDown(pnItem, pnColuna); };
  t.fOnCellMouseMove = [this](int pnItem, int pnColuna) { CellMouseMove(pnItem, pnColuna); };
  t.fOnCellMouseUp = [this](int, int) { CellMouseUp(); };
  t.fOnOutsideMouseUp = [this] { OutsideMouseUp(); };
  t.Preparar();
  // Row and column -1 are not valid cells, so this stands for no selection and nothing is drawn.
  SelecionarRange(-1, -1, -1, -1);
}

TExcelSelectDados::~TExcelSelectDados() { BeforeDestruction(); }

// In 64 bits: a run read from a project may start at any row or column.
int TExcelSelectDados::GetRowFinalLimited(int pRowInitial) const {
  // The last row counts from 0: a run of 10 points from row 4 ends at row 13, or at row 7 in a
  // sheet of 8 rows.
  return static_cast<int>(std::min<std::int64_t>(std::int64_t{pRowInitial} + fNumPontosSelected - 1, NumRowsExcel() - 1));
}

int TExcelSelectDados::GetColFinalLimited(int pColInitial) const {
  // Columns count from 1, so the last one is the column count itself, with no 1 taken off.
  return static_cast<int>(std::min<std::int64_t>(std::int64_t{pColInitial} + fNumPontosSelected - 1, NumColsExcel()));
}

// Only the end is cut, to the plan's number of points and to the sheet; the start is kept as
// given. With 5 points and 20 rows, a request for rows 2 to 9 is stored as 2 to 6.
void TExcelSelectDados::SelecionarRange(int pRowInitial, int pColInitial, int pRowFinal, int pColFinal) {
  RowInitial = pRowInitial;
  ColInitial = pColInitial;
  RowFinal = std::min(pRowFinal, GetRowFinalLimited(pRowInitial));
  ColFinal = std::min(pColFinal, GetColFinalLimited(pColInitial));
  Grade().Refresh();
}

void TExcelSelectDados::SelecionarRange(const TVetorInt& pVetor) {
  if (pVetor.Length() < 4) return;
  SelecionarRange(pVetor[0], pVetor[1], pVetor[2], pVetor[3]);
}

void TExcelSelectDados::SetNumPontosSelected(int pValor) {
  if (pValor == fNumPontosSelected) return;
  fNumPontosSelected = pValor;
  // Only a run already stretched in a direction is sized again, and it may grow as well as shrink:
  // from row 2, going from 5 points to 8 moves the end from row 6 to row 9 if the sheet has it. A
  // single cell stays single.
  if (RowInitial < RowFinal) RowFinal = GetRowFinalLimited(RowInitial);
  if (ColInitial < ColFinal) ColFinal = GetColFinalLimited(ColInitial);
  Grade().Refresh();
}

bool TExcelSelectDados::IsAllPointsViableInRange(int pRowInitial, int pColInitial, int pRowFinal, int pColFinal) const {
  // It is enough that one direction has the right length: with 10 points, rows 3 to 12 fit because
  // 12 - 3 + 1 = 10. Whether the cells hold numbers is left to HasProblemInRange.
  return pRowFinal - pRowInitial + 1 == fNumPontosSelected || pColFinal - pColInitial + 1 == fNumPontosSelected;
}

bool TExcelSelectDados::IsAllPointsViableInRange(const TVetorInt& pVetor) const {
  return pVetor.Length() >= 4 && IsAllPointsViableInRange(pVetor[0], pVetor[1], pVetor[2], pVetor[3]);
}

bool TExcelSelectDados::IsAllPointsViableInRangeActual() const {
  return IsAllPointsViableInRange(RowInitial, ColInitial, RowFinal, ColFinal);
}

bool TExcelSelectDados::HasProblemInRange(int pRowInitial, int pColInitial, int pRowFinal, int pColFinal) {
  // A range whose end lies before its start has no cells, and so no problem.
  if (pRowFinal < pRowInitial || pColFinal < pColInitial) return false;
  // A cell outside the sheet holds no number: no need to visit the rest.
  if (!IsLinhaValida(pRowInitial) || !IsLinhaValida(pRowFinal) || !IsColunaValida(pColInitial) ||
      !IsColunaValida(pColFinal))
    return true;
  for (int r = pRowInitial; r <= pRowFinal; ++r)
    for (int c = pColInitial; c <= pColFinal; ++c)
      if (!IsCellNumero(r, c)) return true;
  return false;
}

bool TExcelSelectDados::HasProblemInRange(const TVetorInt& pVetor) {
  // A vector of fewer than four fields gives no problem here, while IsAllPointsViableInRange
  // refuses it.
  return pVetor.Length() >= 4 && HasProblemInRange(pVetor[0], pVetor[1], pVetor[2], pVetor[3]);
}

bool TExcelSelectDados::HasProblemInRangeActual() { return HasProblemInRange(RowInitial, ColInitial, RowFinal, ColFinal); }

void TExcelSelectDados::ReportarSelecao() {
  if (fOnRangeSelect) fOnRangeSelect(RowInitial, ColInitial, RowFinal, ColFinal);
}

void TExcelSelectDados::CellMouseDown(int pnItem, int pnColuna) {
  // PermitiSelecao is asked only at the press; moves and releases depend on Selecionando, so a
  // drag already begun goes on to its end.
  if (!PermitiSelecao || !IsLinhaValida(pnItem) || !IsColunaValida(pnColuna)) return;
  Selecionando = true;
  SelecionarRange(pnItem, pnColuna, pnItem, pnColuna);
  ReportarSelecao();
}

void TExcelSelectDados::CellMouseMove(int pnItem, int pnColuna) {
  if (!Selecionando) return;
  // Moving up or left of the first cell counts as no movement; ties go to vertical.
  const int dr = std::max(RowInitial, pnItem) - RowInitial;
  const int dc = std::max(ColInitial, pnColuna) - ColInitial;
  // The run takes its full length at once, however far the mouse went: two rows down with 10
  // points already selects all 10, or as many as the sheet has. Going back to the first cell keeps
  // the last run.
  if (dr > 0 && dr >= dc) SelecionarRange(RowInitial, ColInitial, GetRowFinalLimited(RowInitial), ColInitial);
  else if (dc > dr) SelecionarRange(RowInitial, ColInitial, RowInitial, GetColFinalLimited(ColInitial));
}

// A single cell is a whole run when the plan has one point: it stays selected and is reported.
// Otherwise a single cell is no run, and the release takes it away.
void TExcelSelectDados::CellMouseUp() {
  if (!Selecionando) return;
  Selecionando = false;
  if (RowInitial == RowFinal && ColInitial == ColFinal && fNumPontosSelected != 1) {
    SelecionarRange(-1, -1, -1, -1);
    return;
  }
  ReportarSelecao();
}

void TExcelSelectDados::OutsideMouseUp() {
  if (!Selecionando) return;
  Selecionando = false;
  // Unlike a release over a cell, this one still reports after clearing, so the listener receives
  // the cleared range.
  if (RowInitial == RowFinal && ColInitial == ColFinal && fNumPontosSelected != 1) SelecionarRange(-1, -1, -1, -1);
  ReportarSelecao();
}

void TExcelSelectDados::DesenharSelecao(platform::TCanvas& pTela) {
  if (!IsLinhaValida(RowInitial) || !IsColunaValida(ColInitial)) return;
  DesenharCelulaInicial(pTela);
  if (RowInitial < RowFinal) DesenharSequencia(pTela, true);
  else if (ColInitial < ColFinal) DesenharSequencia(pTela, false);
  // The lines leave the pen two pixels wide; the canvas goes back to a width of 1 for whoever
  // paints next.
  pTela.Pen.SetWidth(1);
}

void TExcelSelectDados::DesenharCelulaInicial(platform::TCanvas& pTela) {
  const platform::TRect A = Grade().GetCellScreenRect(RowInitial, ColInitial);
  const bool numero = IsCellNumero(RowInitial, ColInitial);
  // The colour of the first cell tells only whether it holds a number; for a longer run,
  // DesenharSequencia draws the outline again in the colour of the run's length.
  Preencher(pTela, A, Cor(numero));
  Linha(pTela, Cor(numero), A.Left + 1, A.Top + 1, A.Right - 1, A.Top + 1);
  Linha(pTela, Cor(numero), A.Left + 1, A.Top + 1, A.Left + 1, A.Bottom - 1);
  if (RowInitial != RowFinal || ColInitial != ColFinal) return;

  // A single cell: arrows towards the sides a run can be dragged to, lines on the others.
  const bool certo = numero && IsAllPointsViableInRangeActual();
  const int W = A.Width(), H = A.Height();
  // An arrow is 2 s wide across its direction, so s stays below half the cell less a margin of 3,
  // and at most 6: a cell 10 high and 64 wide gives s = 2.
  const int s = std::min(std::min(6, RoundToInt(H / 2.0 - 3)), RoundToInt(W / 2.0 - 3));
  auto setas = [&](TSentido pSentido) {
    pTela.Pen.SetWidth(1);
    pTela.Pen.SetColor(platform::clBlue);
    pTela.Brush.SetStyle(platform::bsSolid);
    pTela.Brush.SetColor(platform::clBlue);
    DesenharSetas(pTela, A, s, pSentido);
  };
  // A side gets arrows only if the sheet has a cell there and the plan needs more than one point;
  // otherwise a plain line closes the outline.
  if (IsColunaValida(ColInitial + 1) && fNumPontosSelected > 1) setas(TSentido::Direita);
  else Linha(pTela, Cor(certo), A.Right - 1, A.Top + 1, A.Right - 1, A.Bottom - 1);
  if (IsLinhaValida(RowInitial + 1) && fNumPontosSelected > 1) setas(TSentido::Baixo);
  else Linha(pTela, Cor(certo), A.Left + 1, A.Bottom - 1, A.Right - 1, A.Bottom - 1);
}

// Expects a run of at least two cells, as DesenharSelecao ensures. Each cell adds its two long
// sides and its fill; the ends are closed after the loop.
void TExcelSelectDados::DesenharSequencia(platform::TCanvas& pTela, bool pVertical) {
  const bool viavel = IsAllPointsViableInRangeActual();
  const platform::TColor cor = Cor(viavel);
  const int ultimo = pVertical ? RowFinal : ColFinal;
  const int primeiro = pVertical ? RowInitial : ColInitial;
  platform::TRect C{};
  for (int k = primeiro; k <= ultimo; ++k) {
    const int r = pVertical ? k : RowInitial, c = pVertical ? ColInitial : k;
    C = Grade().GetCellScreenRect(r, c);
    if (pVertical) {
      Linha(pTela, cor, C.Left + 1, C.Top + 1, C.Left + 1, C.Bottom - 1);
      Linha(pTela, cor, C.Right - 1, C.Top + 1, C.Right - 1, C.Bottom - 1);
    } else {
      Linha(pTela, cor, C.Left + 1, C.Top + 1, C.Right - 1, C.Top + 1);
      Linha(pTela, cor, C.Left + 1, C.Bottom - 1, C.Right - 1, C.Bottom - 1);
    }
    // The fill follows each cell's own content, so one text in a run of the right length shows as
    // a red cell inside a blue outline.
    Preencher(pTela, C, Cor(IsCellNumero(r, c)));
  }
  const platform::TRect A = Grade().GetCellScreenRect(RowInitial, ColInitial);
  if (pVertical) {
    Linha(pTela, cor, A.Left + 1, A.Top + 1, A.Right - 1, A.Top + 1);
    // After the loop C still holds the last cell's rectangle, which places this closing line and
    // the arrows below.
    Linha(pTela, cor, C.Left + 1, C.Bottom - 1, C.Right - 1, C.Bottom - 1);
  } else {
    Linha(pTela, cor, A.Left + 1, A.Top + 1, A.Left + 1, A.Bottom - 1);
    Linha(pTela, cor, C.Right - 1, C.Top + 1, C.Right - 1, C.Bottom - 1);
  }
  if (viavel) return;
  // A short run: arrows at its end show where the missing cells would go.
  const int s = pVertical ? std::min(6, RoundToInt(C.Width() / 2.0 - 3)) : std::min(6, RoundToInt(C.Height() / 2.0 - 3));
  pTela.Pen.SetColor(platform::clRed);
  pTela.Brush.SetStyle(platform::bsSolid);
  pTela.Brush.SetColor(platform::clRed);
  DesenharSetas(pTela, C, s, pVertical ? TSentido::Baixo : TSentido::Direita);
}
