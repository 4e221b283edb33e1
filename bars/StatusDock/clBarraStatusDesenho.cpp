// TBarraStatus: laying out the fields and painting them.
#include <algorithm>

#include "bars/StatusDock/clBarraStatus.h"
#include "framework/Rounding.h"
#include "platform/Canvas.h"
#include "splash/controls/clBarraProgresso.h"

using namespace platform;
using namespace tpStatusBar;

namespace StatusDock {

namespace {
// Computes the fields' and tabs' horizontal positions and paints them from those positions.
// Relayout measures the content, shares spare width among adaptable fields, places the progress
// bars and asks for a repaint. Desenhar then draws the frames and passes content to DesenharCampo
// and DesenharAba, which rely on the Xi and Xf stored by the last Relayout. Tab positions are
// relative to their field, so the field's Xi is added when painting.
constexpr int kGapCampos = 4;    // between neighbouring fields
// A text 80 pixels wide gives a field of 100 before any spare width is shared.
constexpr int kFolgaTexto = 20;  // a text field's width beyond its text
}  // namespace

void TBarraStatus::Relayout() {
  if (Editando()) return;
  TCanvas& tela = *Tela();
  // Tabs come first, because the width of a tab field is taken from the right edge of its last
  // tab.
  for (TStatusCampo& c : Campos) {
    if (c.Tipo != tcAbas) continue;
    int x = 3;
    for (TStatusBarAba& a : c.Abas) {
      a.Xi = x;
      a.Xf = a.TipoLargura == tlFixa ? x + a.LarguraBase : a.Xi + tela.TextWidth(a.Texto) + 20;
      // Two fixed tabs of 50 get 3 to 53 and 51 to 101, and their field is then 104 wide.
      x = a.Xf - 2;  // neighbouring tabs overlap by 2 pixels
    }
  }
  auto largura = [&](const TStatusCampo& c) {
    switch (c.Tipo) {
      case tcTexto:
        return tela.TextWidth(c.Texto) + kFolgaTexto;
      case tcAbas:
        return c.Abas.empty() ? 3 : c.Abas.back().Xf + 3;
      default:
        return int(c.LarguraBase);
    }
  };
  auto dispor = [&](int cada, int resto) {
    int x = XUtil();
    bool primeiro = true;
    for (TStatusCampo& c : Campos) {
      c.Xi = x;
      c.Xf = c.Xi + largura(c);
      if (c.TipoLargura == tlAdaptavel) {
        // The remainder of the division goes to the first adaptable field, so no pixel is lost: 10
        // spare pixels over three fields give 4, 3 and 3.
        c.Xf += cada + (primeiro ? resto : 0);
        primeiro = false;
      }
      x = c.Xf + kGapCampos;
    }
  };
  // A first pass with nothing shared finds where the last field ends at natural widths; the spare
  // width is measured from there.
  dispor(0, 0);
  const int adaptaveis = int(
      std::count_if(Campos.begin(), Campos.end(), [](const TStatusCampo& c) { return c.TipoLargura == tlAdaptavel; }));
  if (adaptaveis > 0) {
    // An adaptable field exists here, so back() is valid. The result is negative when the fields
    // overflow, and adaptable ones then shrink: with -100 and a single one, a 320 pixel field
    // becomes 220.
    const int sobra = Largura() - MargemDireita() - Campos.back().Xf;
    dispor(sobra / adaptaveis, sobra % adaptaveis);
  }
  for (TStatusCampo& c : Campos)
    if (c.BarraProgresso) c.BarraProgresso->Posiciona(c.Xi + 2, YUtil() + 2, c.LarguraBase - 4, AlturaUtil() - 4);
  ReDesenhar();
}

const TBitmap* TBarraStatus::IconeAtual(const TStatusCampo& c) const {
  const TBitmap* icone = c.Ativo ? c.IconeAtivo.get() : c.IconeInativo.get();
  return icone && !icone->Empty() ? icone : nullptr;
}

int TBarraStatus::LarguraConteudo(const TStatusCampo& c, const std::string& pTexto) const {
  int largura = Tela()->TextWidth(pTexto);
  // The 4 pixel gap matches the step DesenharCampo takes after the icon, so alignment is computed
  // from the width that is painted.
  if (const TBitmap* icone = IconeAtual(c)) largura += icone->Width() + (pTexto.empty() ? 0 : 4);
  return largura;
}

// A path that does not fit keeps its first folder, then one "...\" for each folder dropped, then
// the rest. Only the painting uses it: the field keeps its whole text and shows it again when
// the field grows.
std::string TBarraStatus::TextoVisivel(int n) const {
  const TStatusCampo& c = Campos[n];
  auto cabe = [&](const std::string& t) { return LarguraConteudo(c, t) < c.Xf - c.Xi; };
  const std::size_t barra = c.Texto.find('\\');
  if (cabe(c.Texto) || barra == std::string::npos) return c.Texto;
  std::string mantido = c.Texto.substr(0, barra + 1);
  std::string resto = c.Texto.substr(barra + 1);
  do {
    mantido += "...\\";
    const std::size_t proxima = resto.find('\\');
    // C:\a\b\f.txt becomes C:\...\b\f.txt and, if still too wide, C:\...\...\f.txt. The loop stops
    // once the rest holds no more folders, even if the text does not fit; TextRect then cuts it at
    // the field's edge.
    if (proxima != std::string::npos) resto.erase(0, proxima + 1);
  } while (!cabe(mantido + resto) && !resto.empty() && resto.find('\\') != std::string::npos);
  return mantido + resto;
}

void TBarraStatus::Desenhar() {
  if (Editando()) return;
  TCanvas& tela = *Tela();
  tela.Pen.SetStyle(psSolid);
  tela.Pen.SetColor(CorBordaSuperior());
  tela.MoveTo(0, 0);
  tela.LineTo(Largura(), 0);
  tela.Pen.SetColor(0xFFFFFF);
  tela.MoveTo(0, 1);
  tela.LineTo(Largura(), 1);
  tela.MoveTo(0, Altura() - 1);
  tela.LineTo(Largura(), Altura() - 1);
  for (int n = 0; n < int(Campos.size()); ++n) {
    const TStatusCampo& c = Campos[n];
    // Grey on top and left with white below and right makes the field look sunken.
    tela.Pen.SetColor(0x808080);
    tela.MoveTo(c.Xi, YUtil());
    tela.LineTo(c.Xf, YUtil());
    tela.MoveTo(c.Xi, YUtil());
    tela.LineTo(c.Xi, Altura() - 3);
    tela.Pen.SetColor(0xFFFFFF);
    tela.MoveTo(c.Xi, Altura() - 3);
    tela.LineTo(c.Xf, Altura() - 3);
    tela.MoveTo(c.Xf, YUtil());
    tela.LineTo(c.Xf, Altura() - 2);
    if (c.Tipo == tcTexto || c.Tipo == tcIcone) DesenharCampo(c, n);
    // Neighbouring tabs overlap, so the selected one is painted in a second pass to lie on top.
    for (const TStatusBarAba& a : c.Abas)
      if (!a.Selecionado) DesenharAba(c, a);
    for (const TStatusBarAba& a : c.Abas)
      if (a.Selecionado) DesenharAba(c, a);
  }
}

void TBarraStatus::DesenharCampo(const TStatusCampo& c, int n) {
  TCanvas& tela = *Tela();
  const std::string texto = TextoVisivel(n);
  const int conteudo = LarguraConteudo(c, texto);
  int x = 0;
  switch (c.Alinhamento) {
    case alCentro:
      // For a field from 10 to 110 with 40 pixels of content, x is 60 - 20 = 40.
      x = int(Round((c.Xi + c.Xf) / 2.0 - conteudo / 2.0));
      break;
    case alEsquerda:
      x = c.Xi + 4;
      break;
    case alDireita:
      x = c.Xf - conteudo - 4;
      break;
  }
  if (const TBitmap* icone = IconeAtual(c)) {
    tela.Draw(x, int(Round(Altura() / 2.0 - icone->Height() / 2.0)), *icone);
    x += icone->Width() + 4;
  }
  if (texto.empty()) return;
  tela.Font.SetColor(c.Ativo ? CorTextoAtivado : CorTextoDesativado);
  // A clear brush keeps the text from painting a box over the background; the solid style is
  // restored afterwards.
  tela.Brush.SetStyle(bsClear);
  const int altura = tela.TextHeight(texto);
  const int y = int(Round(Altura() / 2.0 - altura / 2.0));
  tela.TextRect(Rect(x, y, c.Xf, y + altura), x, y, texto);
  tela.Brush.SetStyle(bsSolid);
}

void TBarraStatus::DesenharAba(const TStatusCampo& c, const TStatusBarAba& a) {
  TCanvas& tela = *Tela();
  const int x0 = c.Xi + a.Xi, x1 = c.Xi + a.Xf;
  // An inactive tab is drawn as unselected even when its selected flag is set.
  const bool selecionada = a.Ativo && a.Selecionado;
  tela.Pen.SetColor(0x7F7F7F);
  tela.Brush.SetStyle(bsSolid);
  tela.Brush.SetColor(selecionada ? corAbaInteriorSelecionada : 0xCACACA);
  // The tab hangs from the top edge, 4 pixels narrower on each side at its lower end.
  tela.Polygon({Point(x0, 0), Point(x0 + 4, Altura() - 6), Point(x1 - 4, Altura() - 6), Point(x1, 0)});
  auto linha = [&](TColor cor, int xa, int y, int xb) {
    tela.Pen.SetColor(cor);
    tela.MoveTo(xa, y);
    tela.LineTo(xb, y);
  };
  if (selecionada) {
    // LineTo leaves out its end point, hence x1 + 1. Painting the top edge in the fill colour
    // makes the selected tab open upwards.
    linha(corAbaInteriorSelecionada, x0, 0, x1 + 1);
  } else {
    linha(a.Ativo ? CorBordaSuperior() : 0xC0C0C0, x0, 0, x1 + 1);
    linha(0xFFFFFF, x0, 1, x1 + 1);
    linha(0x808080, x0, 2, x1 + 1);
    linha(0xBFBFBF, x0 + 2, 3, x1 - 1);
  }
  tela.Font.SetColor(a.Ativo ? 0x000000 : 0x808080);
  tela.Brush.SetStyle(bsClear);
  // Centres the text, moved one pixel right: field at 100, tab 3 to 53 and text 30 wide give 113 +
  // 1 = 114.
  const int x = int(Round(c.Xi + (a.Xi + a.Xf - tela.TextWidth(a.Texto)) / 2.0)) + 1;
  tela.TextOut(x, MargemSuperior() + Altura() - tela.TextHeight(a.Texto) - 9, a.Texto);
  tela.Brush.SetStyle(bsSolid);
}

}  // namespace StatusDock
