// TGridSheet: the mouse. Title clicks sort and cycle plot options, dividers are dragged with a
// guide line or double-clicked back to automatic width, clicks select items, and a right click
// opens the column command bar with the tools that apply where it was made.
#include "table/GridSheet/control/clGridSheet.h"

#include <cstdlib>

#include "framework/controls/unitImagens.h"
#include "platform/Forms.h"

using namespace tpGridSheet;
using platform::TMouseButton;
using platform::TShiftState;

namespace {
// The dead zone at both edges of a column, and how near a divider the pointer must be.
constexpr int kZonaMorta = 4;
// The comparison is strict, so 2 accepts the divider's own pixel and one pixel on either side.
constexpr int kPertoDivisor = 2;
constexpr int kLarguraMinima = 17;
}  // namespace

// Xi and Xf are content positions, so the horizontal scroll is subtracted to compare them with the
// pointer. A column from 100 to 180 scrolled by 30 lies at 70 to 150 and answers for x from 75 to
// 145; within the dead zones the result is -1.
int TGridSheet::ColunaNaPosicao(int x) const {
  const int dx = DeslocamentoHorizontal();
  for (int c = 0; c < Colunas.Length(); ++c) {
    if (!ColunaExibida(c)) continue;
    if (Colunas[c].Xi - dx + kZonaMorta < x && x < Colunas[c].Xf - dx - kZonaMorta) return c;
  }
  return -1;
}

int TGridSheet::ItemNaPosicao(int y) const {
  const int yConteudo = y + DeslocamentoVertical();
  const int n = PrimeiroNaoOcultoCom([&](const TItem& i) { return i.Yf >= yConteudo; });
  // The item found is only the first whose bottom reaches y. Without the test on Yi, a point above
  // its top would count as a hit.
  return n >= 0 && Itens[n].Yi <= yConteudo ? n : -1;
}

int TGridSheet::DivisorNaPosicao(int x, int y) const {
  if (y < 10 || y > AlturaUtil() - 10) return -1;
  int ultima = -1;
  for (int c = 0; c < Colunas.Length(); ++c)
    if (ColunaExibida(c)) ultima = c;
  const int dx = DeslocamentoHorizontal();
  for (int c = 0; c < Colunas.Length(); ++c) {
    // A last column that adjusts itself has no divider to drag. The last one shown counts, not the
    // last index, hence the pass above.
    if (!ColunaExibida(c) || (c == ultima && fAutoAjustarUltimaColuna)) continue;
    if (std::abs(Colunas[c].Xf - dx - x) < kPertoDivisor) return c;
  }
  return -1;
}

void TGridSheet::AlternarPlotOpcao(int nColuna) {
  if (!ColunaValida(nColuna) || Colunas[nColuna].PlotOpcoes.Length() < 2) return;
  TColuna& c = Colunas[nColuna];
  // Wraps to the first option after the last: with three options the index runs 0, 1, 2, 0.
  c.PlotOpcaoAtual = c.PlotOpcaoAtual + 1 < c.PlotOpcoes.Length() ? c.PlotOpcaoAtual + 1 : 0;
  if (fOnColunaPlotOptionChange) fOnColunaPlotOptionChange(c.ID, c.PlotOpcaoAtual);
  MedirColuna(nColuna);
  PosicionarColunas();
}

// The order of the tests decides what a press means: ending an edit, double click, title, right
// button, divider, and only then an item. Near a divider ColunaNaPosicao gives -1, because its
// dead zone is wider than kPertoDivisor, so grabbing a divider beside a title does not sort.
void TGridSheet::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Editando() || !Ativado()) return;
  // A press that ends an edit does nothing else; it neither selects nor sorts.
  if (fEditandoCampo) {
    ConfirmarEdicao();
    return;
  }
  OcultarBarraColuna();
  const int coluna = ColunaNaPosicao(X);
  const int divisor = DivisorNaPosicao(X, Y);
  if (Shift & platform::ssDouble) {
    if (divisor >= 0) {
      // Only the column the first click grabbed, and only while columns may be resized.
      if (fPermiteRedimensionarColunas && fColunaAgarrada >= 0 && fColunaAgarrada == divisor) {
        Colunas[fColunaAgarrada].TipoLargura = cltAutoGeral;
        PosicionarColunas();
      }
      MovendoDiv = false;
      fColunaAgarrada = -1;
      return;
    }
    // Off the dividers a double click is reported and then goes on as an ordinary press, so on a
    // title it sorts or cycles once more.
    const int item = ItemNaPosicao(Y);
    if (item >= 0 && coluna >= 0 && fOnCellDblClick) fOnCellDblClick(item, coluna);
  }
  // Forgotten at every press that gets this far, so a later double click resets a width only if
  // the press before it grabbed that same divider.
  fColunaAgarrada = -1;
  const int linhaZero = AlturaLinhaZero();
  if (Button == platform::mbLeft && coluna >= 0 && Y < YUtil() + AlturaTitulo()) {
    if (Y < YUtil() + linhaZero) {
      if (fPermiteRankear) Indexar(coluna);
    } else {
      AlternarPlotOpcao(coluna);
    }
    return;
  }
  if (Button == platform::mbRight) {
    // Set before the bar is shown, since ExibirBarraColuna receives only the pointer's position.
    // Either may be -1.
    ItemEditado = ItemNaPosicao(Y);
    ColunaEditada = coluna;
    ExibirBarraColuna(X, Y);
    return;
  }
  if (divisor >= 0) {
    // With resizing off, a press on a divider is swallowed and selects nothing.
    if (!fPermiteRedimensionarColunas) return;
    ColunaEditada = fColunaAgarrada = divisor;
    MovendoDiv = true;
    // No guide is on screen yet, so DesenharGuia must not try to erase one.
    fXGuia = -1;
    DesenharGuia(Colunas[divisor].Xf - DeslocamentoHorizontal());
    return;
  }
  const int item = ItemNaPosicao(Y);
  if (item < 0) {
    ItemCopiado = ColunaCopiado = -1;
    ReDesenhar();
    if (fOnOutsideMouseDown) fOnOutsideMouseDown();
    return;
  }
  if (!Itens[item].Selecionado) {
    // A selected item that may not be deselected falls through, so pressing it again can still
    // open its cell for editing. Deselecting ends the press without the cell callback.
    SetSelecionado(item);
  } else if (fDesselecionavel) {
    DesselecionarItem(item);
    return;
  }
  ColunaEditada = coluna;
  if (coluna < 0) return;
  if (fEditavel && Colunas[coluna].Editavel && Itens[item].Ativo) EditarCelula(item, coluna);
  if (fOnCellMouseDown) fOnCellMouseDown(item, coluna);
}

// The guide line of a dragged divider: drawn in not-xor mode, so drawing it again erases it.
void TGridSheet::DesenharGuia(int x) {
  platform::TCanvas& tela = *Tela();
  tela.Pen.SetColor(platform::clBlack);
  tela.Pen.SetWidth(1);
  tela.Pen.SetMode(platform::pmNotXor);
  if (fXGuia >= 0) DesenharLinha(tela, fXGuia, YUtil() + 1, fXGuia, YUtil() + AlturaUtil() - 1, true);
  DesenharLinha(tela, x, YUtil() + 1, x, YUtil() + AlturaUtil() - 1, true);
  // Back to plain copying, or later strokes with this pen would still combine with the pixels
  // beneath.
  tela.Pen.SetMode(platform::pmCopy);
  fXGuia = x;
  Janela()->Invalidate();
}

void TGridSheet::MouseMove(TShiftState Shift, int X, int Y) {
  if (Editando() || !Ativado()) return;
  if (MovendoDiv) {
    bool perto = false;
    for (int c = 0; c < Colunas.Length() && !perto; ++c)
      perto = ColunaExibida(c) && std::abs(Colunas[c].Xf - DeslocamentoHorizontal() - X) < kPertoDivisor;
    // Close to any shown divider, the dragged one included, the guide stays where it was last
    // drawn.
    if (!perto) DesenharGuia(X);
  } else if (fPermiteRedimensionarColunas) {
    if (DivisorNaPosicao(X, Y) >= 0) {
      platform::Screen->SetCursor(platform::crHSplit);
      // Remembers that the grid set the cursor, so the default is restored once and not at every
      // move.
      fCursorDivisor = true;
    } else if (fCursorDivisor) {
      platform::Screen->SetCursor(platform::crDefault);
      fCursorDivisor = false;
    }
  }
  const int item = ItemNaPosicao(Y);
  const int coluna = ColunaNaPosicao(X);
  if ((Shift & platform::ssLeft) && !MovendoDiv && item >= 0 && coluna >= 0 && fOnCellMouseMove)
    fOnCellMouseMove(item, coluna);
  // The handler also runs outside the cells, so it must accept -1 for the item, the column or
  // both.
  if (ShowHint() && fOnGetHintText) Janela()->SetHint(fOnGetHintText(item, coluna));
}

void TGridSheet::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Editando() || !Ativado()) return;
  const bool duplo = (Shift & platform::ssDouble) != 0;
  if (MovendoDiv && !duplo && ColunaValida(ColunaEditada) &&
      std::abs(X - (Colunas[ColunaEditada].Xf - DeslocamentoHorizontal())) > 3) {
    if (fCursorDivisor) {
      platform::Screen->SetCursor(platform::crDefault);
      fCursorDivisor = false;
    }
    TColuna& c = Colunas[ColunaEditada];
    // The width runs from the column's left edge on screen. With Xi 100 and a scroll of 30, a
    // release at 180 gives 110, while one at 75 would give 5 and is raised to 17.
    c.LarguraImposta = std::max(kLarguraMinima, X - (c.Xi - DeslocamentoHorizontal()));
    c.TipoLargura = cltValor;
    PosicionarColunas();
  }
  if (Button == platform::mbLeft && !duplo) {
    const int item = ItemNaPosicao(Y);
    const int coluna = ColunaNaPosicao(X);
    if (item >= 0 && coluna >= 0) {
      if (fOnCellMouseUp) fOnCellMouseUp(item, coluna);
    } else if (fOnOutsideMouseUp) {
      fOnOutsideMouseUp();
    }
  }
  // The drag ends here, but fColunaAgarrada is kept, because the second press of a double click
  // compares its divider with it.
  MovendoDiv = false;
  fXGuia = -1;
  ReDesenhar();
}

void TGridSheet::MouseLeave() {
  if (!fCursorDivisor) return;
  platform::Screen->SetCursor(platform::crDefault);
  fCursorDivisor = false;
}
