// TBoxList's painting, over the background the base control paints: the bar, the marked band,
// the central line, and per box its band, connector, square (or tick), icon, title and error dot.
#include <algorithm>

#include "editcontrols/boxlist/clBoxList.h"
#include "framework/Rounding.h"
#include "framework/controls/unitImagens.h"

using namespace platform;

namespace {
// TColor keeps red in the lowest byte, so the hexadecimal digits read blue, green, red: here EC is
// the red 236.
constexpr TColor kCorFaixa = 0xF3F3EC;       // RGB(236, 243, 243)
constexpr TColor kCorBordaFaixa = 0xCDCDC2;  // RGB(194, 205, 205)
constexpr TColor kCorTransparente = 0x7D00FF;  // RGB(255, 0, 125)
constexpr TColor kCorFoco = 0x808080;
}  // namespace

// Uses the pen colour in force, so callers set it first. The last argument asks for a dotted line
// when the central line is not solid.
void TBoxList::Linha(int x1, int y1, int x2, int y2) { DesenharLinha(*Tela(), x1, y1, x2, y2, !fLinhaCentral_Solida); }

// Paints from back to front: bar, marked band, central line, then the boxes, whose filled squares
// cover the line where they cross it.
void TBoxList::Desenhar() {
  if (Editando() || PinturaSuspensa || !Tela()) return;
  TCanvas& tela = *Tela();
  // A panel standing alone, or an empty list that could show one, gets no bar and no central line,
  // but a band marked for a child is still drawn.
  if ((Boxes.empty() && fBoxUnicoMaximizado) || Maximizado()) {
    if (Marcado.Marcado) DesenharFaixa(Marcado.Yi, Marcado.Yf);
    return;
  }
  const int limite = XUtil() + LarguraUtil();
  // The middle of an unclipped square: with XUtil 0 it is 6 + 4 = 10, for a square from 6 to 15.
  const int xLinha = XUtil() + MargemBox_.Esquerda + dRaioBox;

  tela.Pen.SetStyle(psSolid);
  tela.Pen.SetWidth(1);
  tela.Pen.SetColor(SetupVisual_.CorBarra);
  tela.Brush.SetStyle(bsSolid);
  tela.Brush.SetColor(SetupVisual_.CorBarra);
  tela.Rectangle(std::min(XUtil(), limite), YUtil(), std::min(XUtil() + dLarguraBarraBox, limite),
                 YUtil() + AlturaUtil());

  if (Marcado.Marcado) DesenharFaixa(Marcado.Yi, Marcado.Yf);

  if (!Boxes.empty()) {
    const TBox& primeiro = Boxes.front();
    const TBox& ultimo = Boxes.back();
    int y1 = int(Round((primeiro.Yi + primeiro.Yf) / 2.0));
    int y2 = int(Round((ultimo.Yi + ultimo.Yf) / 2.0));
    // Carries the line down beside the last box's open panel. For msExternoSub it stops at the
    // last square.
    if (ultimo.Ativo && ultimo.Painel && fMarcas != msExternoSub) y2 += ultimo.Painel->Altura();
    // Starts the line at the top of the usable area instead of at the first square.
    if (fMarcas == msExternoSub) y1 = YUtil();
    // Set again here because DesenharFaixa leaves its border colour in the pen.
    tela.Pen.SetColor(fLinhaCentral_Cor);
    Linha(xLinha, y1, xLinha, y2);
  }

  for (std::size_t i = 0; i < Boxes.size(); ++i) {
    DesenharBox(Boxes[i], xLinha);
    // Drawn after the box, so its selection band does not cover the frame.
    if (int(i) == fBoxFocado) DesenharFoco(Boxes[i]);
  }
}

// Spans the whole control, not just the usable width, and goes 4 pixels beyond the title line on
// both sides: Yi 8 and Yf 17 give 4 to 21, the same rows as TopoFaixa and FundoFaixa. Pen and
// brush are left changed.
void TBoxList::DesenharFaixa(int pYi, int pYf) {
  TCanvas& tela = *Tela();
  tela.Pen.SetStyle(psSolid);
  tela.Pen.SetColor(kCorFaixa);
  tela.Brush.SetStyle(bsSolid);
  tela.Brush.SetColor(kCorFaixa);
  tela.Rectangle(0, pYi - 4, Largura(), pYf + 4);
  tela.Pen.SetColor(kCorBordaFaixa);
  tela.MoveTo(0, pYi - 4);
  tela.LineTo(Largura(), pYi - 4);
  tela.MoveTo(0, pYf + 4);
  tela.LineTo(Largura(), pYf + 4);
}

void TBoxList::DesenharBox(const TBox& box, int xLinha) {
  TCanvas& tela = *Tela();
  const int limite = XUtil() + LarguraUtil();
  if (box.Selecionado) {
    DesenharFaixa(box.Yi, box.Yf);
    // Adding Superior turns the rows into the parent's coordinates. The handler runs in the middle
    // of painting, while box still refers into Boxes, so it must not add or remove boxes.
    if (fOnMarcarBoxSelecionado) fOnMarcarBoxSelecionado(Superior() + box.Yi, Superior() + box.Yf, true);
  }

  tela.Pen.SetStyle(psSolid);
  tela.Pen.SetColor(fLinhaCentral_Cor);
  // The square's middle row. External marks run from there to the right towards the title,
  // internal ones from the control's left edge to the square.
  const int yConector = box.Yi + dRaioBox;
  if (fMarcas == msExterno || fMarcas == msExternoSub)
    Linha(box.Xf, yConector, std::min(box.Xf + MargemBox_.Direita, limite), yConector);
  else if (fMarcas == msInternos)
    Linha(0, yConector, box.Xi, yConector);

  DesenharQuadrado(box, xLinha);

  // The same sum as rsTitulo in GetRecuoPainel, so a panel with that indent lines up with the icon
  // or title above it.
  const int xTitulo = box.Xf + MargemBox_.Direita + GapPosBox;
  int x = xTitulo;
  if (box.Icone) {
    tela.Brush.SetStyle(bsSolid);
    tela.Brush.SetColor(SetupVisual_.CorBarra);
    const int xIcone = std::min(xTitulo, limite);
    // Centred on the title line, then raised one pixel: for Yi 8, Yf 17 and a height of 15, (25 -
    // 15) / 2 - 1 = 4.
    const int yIcone = int(Round((box.Yi + box.Yf - box.Icone->Height()) / 2.0)) - 1;
    DesenharBitmapTransparente(tela, *box.Icone, kCorTransparente, xIcone, yIcone);
    // With a 16-pixel icon the title moves from 24 to 24 + 16 + 4 = 44.
    x += box.Icone->Width() + GapPosIcone;
  }
  x = std::min(x, limite);

  tela.Font.SetSize(8);
  tela.Font.SetStyle(fFontStyles);
  tela.Brush.SetColor(CorFundo());
  // A clear brush lets a selection band show behind the letters.
  tela.Brush.SetStyle(bsClear);
  const int larguraTexto = tela.TextWidth(box.Texto);
  const int alturaTexto = tela.TextHeight(box.Texto);
  // The text is cut at the usable width; the error dot is placed from this edge.
  const int direita = std::min(x + larguraTexto, limite);
  const int y = int(Round((box.Yi + box.Yf - alturaTexto) / 2.0)) - 1;
  tela.TextRect(TRect{x, y, direita, y + alturaTexto}, x, y, box.Texto);

  if (box.Erro) {
    tela.Pen.SetStyle(psSolid);
    tela.Pen.SetWidth(1);
    tela.Pen.SetColor(clRed);
    tela.Brush.SetStyle(bsSolid);
    tela.Brush.SetColor(clRed);
    tela.Ellipse(direita + 3, y + 2, direita + 8, y + 7);
  }
}

// A box without a panel, or with one of height 0, has nothing to show, so it gets a short tick
// from the central line instead of a square.
void TBoxList::DesenharQuadrado(const TBox& box, int xLinha) {
  TCanvas& tela = *Tela();
  const int alturaPainel = box.Painel ? box.Painel->Altura() : 0;
  if (alturaPainel <= 0) {
    tela.Pen.SetColor(fLinhaCentral_Cor);
    Linha(xLinha, box.Yi + dRaioBox, xLinha + dRaioBox, box.Yi + dRaioBox);
    return;
  }
  tela.Pen.SetStyle(psSolid);
  tela.Pen.SetColor(SetupVisual_.CorBordaBoxs);
  tela.Brush.SetStyle(bsSolid);
  tela.Brush.SetColor(SetupVisual_.CorBarra);
  tela.Rectangle(box.Xi, box.Yi, box.Xf, box.Yf);
  // The horizontal stroke alone reads as a minus on an open box; the vertical stroke added below
  // makes it a plus on a closed one.
  tela.MoveTo(box.Xi + 2, box.Yi + dRaioBox);
  tela.LineTo(box.Xf - 2, box.Yi + dRaioBox);
  if (!box.Ativo) {
    tela.MoveTo(xLinha, box.Yi + 2);
    tela.LineTo(xLinha, box.Yf - 2);
  }
}

// The keyboard's box: a dotted frame round its title band.
void TBoxList::DesenharFoco(const TBox& box) {
  TCanvas& tela = *Tela();
  tela.Pen.SetStyle(psSolid);
  tela.Pen.SetColor(kCorFoco);
  // The right edge never falls left of x1, even in a very narrow list.
  const int x1 = box.Xf + 2, x2 = std::max(x1, XUtil() + LarguraUtil() - 2);
  // Stays inside the border lines of the selection band, which lie at Yi - 4 and Yf + 4, so both
  // remain visible.
  const int y1 = box.Yi - 3, y2 = box.Yf + 2;
  DesenharLinha(tela, x1, y1, x2, y1, true);
  DesenharLinha(tela, x1, y2, x2, y2, true);
  DesenharLinha(tela, x1, y1, x1, y2, true);
  DesenharLinha(tela, x2, y1, x2, y2 + 1, true);
}
