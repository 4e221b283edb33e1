// TAreaGrafica: bars. Raw values become heights in units of the vertical axis (0 to 1 in the bar
// chart), the heights become pixel rectangles grouped by value index, and the rectangles are
// drawn flat or in three dimensions with their value and group labels. The layout changes only
// with the bars or the size; painting reads it and skips groups scrolled out of sight.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "charts/engine/clAreaGrafica.h"
#include "framework/Rounding.h"
#include "framework/clRegional.h"
#include "framework/controls/unitImagens.h"

using namespace platform;

namespace {

// It lies above the 0.85 given to a finite value that equals its upper reference, so an infinite
// bar still stands out over it.
constexpr double kAlturaInfinitoPositivo = 0.92;  // the fixed height of a +infinity value
constexpr TColor kBranco = 0xFFFFFF;

bool Finito(double v) { return !std::isinf(v) && !std::isnan(v); }

// The reference of each value index: fixed, the extreme of all finite values, or the extreme of
// the finite values at that index. pMenor chooses smallest (lower references) or largest.
std::vector<double> Referencias(const TVetorBarra& pBarras, int n, TBarraAdmensional pModo, double pFixo, bool pMenor) {
  // The start value is the neutral element of the comparison: +infinity for a minimum, -infinity
  // for a maximum, so the first finite value replaces it. An index without finite values keeps it
  // in the per-index mode.
  const double vazio = pMenor ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
  std::vector<double> r(static_cast<std::size_t>(n), pModo == baFixo ? pFixo : vazio);
  if (pModo == baFixo) return r;
  double global = vazio;
  for (const TBarra& barra : pBarras)
    for (int k = 0; k < barra.Valores.Length(); ++k) {
      const double v = barra.Valores[k];
      if (!Finito(v)) continue;
      // The index is not checked here, so n must be at least the length of the longest Valores in
      // pBarras.
      double& local = r[static_cast<std::size_t>(k)];
      local = pMenor ? std::min(local, v) : std::max(local, v);
      global = pMenor ? std::min(global, v) : std::max(global, v);
    }
  // The fill also reaches indexes that had no finite value of their own.
  if (pModo == baGlobal) std::fill(r.begin(), r.end(), global);
  return r;
}

// The value text of a bar: whole numbers from 1000 up, else two decimals.
std::string TextoValorBarra(double v) { return TAreaGraficaBasica::TextoNumero(v, v >= 1000 ? 0 : 2); }

}  // namespace

int TAreaGrafica::XBarra(double x) const { return GetX(TVetor{x, 0, 0}); }

int TAreaGrafica::YBarra(double y) const { return GetY(TVetor{0, y, 0}); }

// Takes its settings from Conteudo[0], which must exist once there are bars. Each height is linear
// between the lower and upper reference of its index: with references 0 and 30, the value 10 gives
// 0.85 * 10 / 30 = 0.283 and 30 gives 0.85. With fixed references a value outside them gives a
// height below 0 or above 0.85.
void TAreaGrafica::NormalizarBarras() {
  if (Barra.Empty()) return;
  TFormatacaoBarras& f = Conteudo[0].FormatacaoBarras;
  f.FatorAlturaMaxima = 0.85;
  int n = 0;
  for (const TBarra& barra : Barra) n = std::max(n, barra.Valores.Length());
  const std::vector<double> L = Referencias(Barra, n, f.AdmensionalMin, f.ValorMin, true);
  const std::vector<double> U = Referencias(Barra, n, f.AdmensionalMax, f.ValorMax, false);
  for (TBarra& barra : Barra) {
    barra.ValoresPlotados = barra.Valores.Clone();
    for (int k = 0; k < barra.Valores.Length(); ++k) {
      const double v = barra.Valores[k];
      const double d = U[static_cast<std::size_t>(k)] - L[static_cast<std::size_t>(k)];
      double altura;
      // The infinities are settled before the formula, which would turn them into infinite heights
      // that have no pixel.
      if (v == -std::numeric_limits<double>::infinity()) altura = 0;
      else if (v == std::numeric_limits<double>::infinity()) altura = kAlturaInfinitoPositivo;
      else if (d < 1e-10) altura = f.FatorAlturaMaxima;  // also when no finite value set a reference
      else altura = f.FatorAlturaMaxima * (v - L[static_cast<std::size_t>(k)]) / d;
      barra.ValoresPlotados[k] = altura;
    }
  }
  // The rectangles take their tops from ValoresPlotados, so they are placed again after the
  // heights change.
  PosicionarBarras();
}

void TAreaGrafica::PosicionarBarras() {
  // Cleared before the early return, so that with no bar to show the layout is empty and painting
  // draws nothing.
  BarrasPosition = {};
  int nb = 0, n = 0;
  for (const TBarra& barra : Barra)
    if (!barra.Ocultado) {
      ++nb;
      n = std::max(n, barra.Valores.Length());
    }
  if (nb == 0 || n == 0) return;
  // Groups of width g with gaps of g / 2 before, between and after them fill the axis when g * (3n
  // + 1) / 2 = 1. For n = 3, g is 0.2: three groups take 0.6 and four gaps 0.4. A larger
  // MinGapBarras widens the groups past 1, and the rest is reached by scrolling.
  const double g = std::max(2.0 / (3.0 * n + 1), Conteudo[0].FormatacaoBarras.MinGapBarras);
  const double w = g / nb;
  BarrasPosition.SetLength(Barra.Length());
  // Hidden bars get a row too, so that an index into BarrasPosition is also the index into Barra.
  for (int i = 0; i < Barra.Length(); ++i) BarrasPosition[i].SetLength(n);
  const int y0 = YBarra(0);
  // c is the centre of the current bar: past the first gap and half a bar in.
  double c = g / 2 + w / 2;
  for (int k = 0; k < n; ++k) {
    for (int j = 0; j < Barra.Length(); ++j) {
      const TBarra& barra = Barra[j];
      if (barra.Ocultado) continue;
      TBarraPosition& p = BarrasPosition[j][k];
      p.Xi = XBarra(c - w / 2);
      p.Xf = XBarra(c + w / 2);
      // A bar with fewer values than the longest keeps its slot in the group, with height 0, so
      // the other bars stay aligned.
      p.Yi = YBarra(k < barra.ValoresPlotados.Length() ? barra.ValoresPlotados[k] : 0);
      p.Yf = y0;
      c += w;
    }
    c += g / 2;
  }
  // Takes back the gap added after the last group. With n = 3, g = 0.2 and two bars, c ends at
  // 1.05 and the capacity is taken at 0.95, half a bar beyond the last right edge at 0.9.
  SetCapacidadeHorizontal(XBarra(c - g / 2));
  SetSmallHorizontalChange(XBarra(0.05));
  SetLargeHorizontalChange(XBarra(1.5 * g));
}

// Gives the outer bars of every group, since hidden bars take no slot. Both indexes are -1 when it
// returns false.
bool TAreaGrafica::PrimeiraUltimaBarraVisivel(int& pPrimeira, int& pUltima) const {
  pPrimeira = pUltima = -1;
  for (int i = 0; i < Barra.Length(); ++i)
    if (!Barra[i].Ocultado) {
      if (pPrimeira < 0) pPrimeira = i;
      pUltima = i;
    }
  return pPrimeira >= 0;
}

// Stored positions do not include the scroll offset; it is subtracted here, so scrolling needs no
// new layout. Without a layout for the index the answer is true.
bool TAreaGrafica::ColunaBarraVisivel(int nValor) const {
  int f = -1, l = -1;
  if (!PrimeiraUltimaBarraVisivel(f, l) || f >= BarrasPosition.Length() || nValor < 0 ||
      nValor >= BarrasPosition[f].Length())
    return true;
  const int y = GetYAdimensional(TVetor{0, 0});
  const TRect area = GetAllowableArea();
  const bool foraInicio = PontoForaRetangulo(DescontarDeslocamentoHorizontal(BarrasPosition[f][nValor].Xi), y, area);
  const bool foraFim = PontoForaRetangulo(DescontarDeslocamentoHorizontal(BarrasPosition[l][nValor].Xf), y, area);
  return !(foraInicio && foraFim);
}

// Rows grow downwards, so max lowers the top and the outer min keeps at least 0.001 of height,
// even where the room for the text would ask for less. With YBarra(1) = 50 and a text height of
// 14, the top is at row 85 or below; the value box then reaches up to 85 - 14 - 13 = 58.
int TAreaGrafica::TopoBarra(double pValor, double pValorPlotado) {
  const int minimo = YBarra(0.001);
  int t = std::min(minimo, std::max(YBarra(pValorPlotado), YBarra(1) + 5));
  if (Conteudo[0].FormatacaoBarras.PlotaValores) {
    const int h = GetAlturaTexto(TextoValorBarra(pValor), Conteudo[0].FormatacaoBarras.FonteValores);
    t = std::min(minimo, std::max(t, YBarra(1) + h + 21));
  }
  return t;
}

// The allowed area with its bottom moved down over the strip of group labels under the axis.
TRect TAreaGrafica::RecorteBarras() {
  const int h = Tela()->TextHeight("Gg");
  TRect r = GetAllowableArea();
  r.Bottom = std::max(r.Bottom, YBarra(-(h + 0.01)));
  return r;
}

void TAreaGrafica::DesenharBarras(bool pEmBranco) {
  // One clip serves all the bars, which is why they are drawn with pIsolada false: an isolated bar
  // removes the clip when it ends.
  AtivarRecorte(RecorteBarras());
  if (!BarrasPosition.Empty()) {
    const int h = Tela()->TextHeight("Gg");
    TCanvas& tela = *Tela();
    tela.Pen.SetStyle(psSolid);
    tela.Pen.SetColor(kBranco);
    tela.Brush.SetStyle(bsSolid);
    tela.Brush.SetColor(kBranco);
    // Blanks the label strip before the loop, because the bars write their group labels onto it.
    tela.Rectangle(XBarra(0), YBarra(-0.01), XBarra(1), YBarra(-(h + 0.01)));
    for (int i = 0; i < Barra.Length(); ++i) {
      if (Barra[i].Ocultado) continue;
      for (int k = 0; k < BarrasPosition[i].Length(); ++k)
        if (k < Barra[i].Valores.Length() && ColunaBarraVisivel(k)) DesenharBarra(i, k, pEmBranco, false);
    }
  }
  DesativarRecorte();
}

void TAreaGrafica::DesenharBarra(int nBarra, int nValor, bool pEmBranco, bool pIsolada) {
  if (nBarra < 0 || nBarra >= BarrasPosition.Length() || nValor < 0 || nValor >= BarrasPosition[nBarra].Length() ||
      nValor >= Barra[nBarra].Valores.Length())
    return;
  // Set only after the index checks, so that an early return cannot leave the clip active.
  if (pIsolada) AtivarRecorte(RecorteBarras());
  const TBarraPosition& pos = BarrasPosition[nBarra][nValor];
  const TFormatacaoBarras& f = Conteudo[0].FormatacaoBarras;
  const double x = RoundToInt((pos.Xi + pos.Xf) / 2.0);
  const double w = pos.Xf - pos.Xi;
  const double v = Barra[nBarra].Valores[nValor];
  const double p = nValor < Barra[nBarra].ValoresPlotados.Length() ? Barra[nBarra].ValoresPlotados[nValor] : 0;
  const TColor cor = pEmBranco ? kBranco : Barra[nBarra].Cor;
  TCanvas& tela = *Tela();
  tela.Pen.SetStyle(psSolid);
  tela.Pen.SetColor(0);
  tela.Pen.SetWidth(1);
  tela.Brush.SetStyle(bsSolid);
  const int L = DescontarDeslocamentoHorizontal(RoundToInt(x - w / 2));
  const int R = DescontarDeslocamentoHorizontal(RoundToInt(x + w / 2));
  const int B = YBarra(0);
  if (f.Plota3D) {
    const int T = TopoBarra(v, p);
    auto face = [&tela](TColor c, std::vector<TPoint> pontos) {
      tela.Brush.SetColor(c);
      tela.Polygon(pontos);
    };
    // The depth is taken out of the bar's own width: the front ends at R - 10, so neighbours do
    // not overlap. The base comes first because the front and side are painted over it.
    face(AjustarCor(cor, -50), {{L, B}, {L + 10, B - 10}, {R, B - 10}, {R - 10, B}});
    face(cor, {{L, B}, {L, T + 20}, {R - 10, T + 20}, {R - 10, B}});
    face(AjustarCor(cor, -75), {{R - 10, B}, {R, B - 10}, {R, T}, {R - 10, T + 20}});
    face(AjustarCor(cor, -50), {{L, T + 20}, {L + 10, T}, {R, T}, {R - 10, T + 20}});
  } else {
    tela.Brush.SetColor(cor);
    tela.Rectangle(L, B, R, TopoBarra(v, std::max(p, 0.001)));
  }
  if (!pEmBranco) {
    const int xs = DescontarDeslocamentoHorizontal(static_cast<int>(x));
    if (f.PlotaValores) {
      const std::string texto = TextoValorBarra(v);
      SetFonte(f.FonteValores);
      // Same arguments as for the 3D body, so the tick starts at the bar's top edge.
      const int t = TopoBarra(v, p);
      const int W = tela.TextWidth(texto), H = tela.TextHeight(texto);
      tela.Pen.SetColor(0);
      tela.Brush.SetStyle(bsSolid);
      tela.Brush.SetColor(kBranco);
      Linha(xs, t, xs, t - 10);
      // Drawn before the text, which its white inside would otherwise cover. For xs = 200, t =
      // 100, W = 30 and H = 14 it spans columns 170 to 230 and rows 73 to 93.
      if (f.PlotaBordaValores) tela.Rectangle(xs - W, t - 7, xs + W, t - H - 13);
      TextoRadial(xs, t, xs, t - 10, texto, f.FonteValores);
    }
    if (nValor < f.Labels.Length() && !Eixo.Empty()) {
      const std::string& rotulo = f.Labels[nValor];
      SetFonte(Eixo[0].Valores.Fonte);
      const int y = YBarra(-0.01) + RoundToInt(tela.TextHeight(rotulo) / 2.0);
      if (pIsolada) {
        EscreverTextoCentralizado(
            tela, RoundToInt((DescontarDeslocamentoHorizontal(pos.Xi) + DescontarDeslocamentoHorizontal(pos.Xf)) / 2.0),
            y, rotulo);
      } else {
        // The label belongs to the whole group, so it runs from the first shown bar to the last,
        // and each bar of the group writes it at the same place.
        int primeira = 0, ultima = 0;
        PrimeiraUltimaBarraVisivel(primeira, ultima);
        double x1 = DescontarDeslocamentoHorizontal(BarrasPosition[primeira][nValor].Xi);
        double x2 = DescontarDeslocamentoHorizontal(BarrasPosition[ultima][nValor].Xf);
        // x1 moves first, so the second step uses the widened span: 100 to 200 becomes 90 to 211.
        // The gap between groups is half a group, here 50, so neighbouring spans stay apart.
        x1 = x1 - (x2 - x1) * 0.1;
        x2 = x2 + (x2 - x1) * 0.1;
        EscreverTextoAjustado(tela, rotulo, "  ...  ", RoundToInt(x1), RoundToInt(x2), y);
      }
    }
  }
  if (pIsolada) DesativarRecorte();
}
