/*
 * Draws a flat x-y chart by filling the plot area's hook table with lambdas over the free
 * functions below. The layout hook measures labels and titles, sets the margins, derives the
 * usable width and height from them and then paints. X and Y turn data into pixels with those same
 * margins, so a projection is meaningful once the layout has run. The frame drawing works in
 * fractions from 0 to 1 along the axes and returns at once when there are fewer than two. The
 * lambdas hold a raw pointer to the chart, so the hooks must not outlive it.
 */
#include "charts/plugin/clGrafico2D.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "charts/plugin/clMedidasGrafico.h"
#include "framework/Rounding.h"
#include "framework/RttiRegistro.h"
#include "platform/Canvas.h"

using namespace platform;

namespace {

TVetor Ponto(double a, double b) { return TVetor{a, b}; }

// Pixel column of p, from its fraction along axis 0. With CosAz 1, DeltaX 0, EscalaX 1, a left
// margin of 50 and a usable width of 400, a fraction of 0.25 gives 50 + 100 = 150. Without an axis
// or a value the answer is column 0.
int X(TAreaGrafica* a, const TVetor& p, TAngulosVista& g) {
  if (a->Eixo.Empty() || p.Empty()) return 0;
  const TAreaGrafica::TViewPoint& v = a->Config.ViewPoint;
  g.Atualizar(v);
  const TAreaGrafica::TMargens& m = a->Config.Margens;
  const double u = FracaoEixo(a->Eixo[0], p[0]);
  return PixelArredondado(m.Esquerda + (u * g.CosAz + v.DeltaX) / v.EscalaX * m.AreaUtilX);
}

// Pixel row of p, counted up from the bottom margin because rows grow downwards. With CosEl 1,
// SinEl 0, DeltaY 0, EscalaY 1, a height of 300, a bottom margin of 40 and a usable height of 200,
// a fraction of 0.5 gives 300 - 40 - 100 = 160. Axis 0 enters only through the sines, so it drops
// out when either is 0.
int Y(TAreaGrafica* a, const TVetor& p, TAngulosVista& g) {
  if (a->Eixo.Length() < 2 || p.Length() < 2) return 0;
  const TAreaGrafica::TViewPoint& v = a->Config.ViewPoint;
  g.Atualizar(v);
  const TAreaGrafica::TMargens& m = a->Config.Margens;
  const double u = FracaoEixo(a->Eixo[0], p[0]);
  const double w = FracaoEixo(a->Eixo[1], p[1]);
  return PixelArredondado(a->Altura() - m.Fundo -
                          (w * g.CosEl - u * g.SinEl * g.SinAz + v.DeltaY) / v.EscalaY * m.AreaUtilY);
}

// The frame hooks need both axes a planar chart reads.
bool TemEixos(const TAreaGrafica* a) { return a->Eixo.Length() >= 2; }

void PlotarBase(TAreaGrafica* a) {
  if (!TemEixos(a)) return;
  const TCaneta borda = a->Formatacao.Empty() ? TCaneta{} : a->Formatacao[0].Borda;
  a->RetanguloAdimensional(Ponto(0, 0), Ponto(1, 1), borda, a->CorAreaInterna());
}

void PlotarEixos(TAreaGrafica* a) {
  if (!TemEixos(a)) return;
  a->LinhaAdimensionalCaneta(Ponto(0, 0), Ponto(1, 0), a->Eixo[0].Linha);
  a->LinhaAdimensionalCaneta(Ponto(0, 1), Ponto(1, 1), a->Eixo[0].Linha);
  a->LinhaAdimensionalCaneta(Ponto(1, 0), Ponto(1, 1), a->Eixo[1].Linha);
  a->LinhaAdimensionalCaneta(Ponto(0, 0), Ponto(0, 1), a->Eixo[1].Linha);
}

void PlotarGrids(TAreaGrafica* a) {
  if (!TemEixos(a)) return;
  const TMedidaEixo h = MedirEixo(a->Eixo[0]);
  // Passo is a percentage of the axis: 25 with 4 Marcas gives lines at 0, 0.25, 0.5, 0.75 and 1. A
  // count of 0 still draws the line at the start; a negative one draws none.
  for (int i = 0; i <= h.Marcas; ++i) {
    const double t = i * h.Passo / 100;
    a->LinhaAdimensionalCaneta(Ponto(t, 0), Ponto(t, 1), a->Eixo[0].Grid);
  }
  const TMedidaEixo v = MedirEixo(a->Eixo[1]);
  for (int i = 0; i <= v.Marcas; ++i) {
    const double t = i * v.Passo / 100;
    a->LinhaAdimensionalCaneta(Ponto(0, t), Ponto(1, t), a->Eixo[1].Grid);
  }
}

void PlotarValores(TAreaGrafica* a) {
  if (!TemEixos(a)) return;
  TCanvas& tela = *a->Tela();
  tela.Brush.SetStyle(bsClear);
  const TMedidaEixo h = MedirEixo(a->Eixo[0]);
  a->SetFonte(a->Eixo[0].Valores.Fonte);
  const int base = a->GetYAdimensional(Ponto(0, 0)) + 2;
  for (int i = 0; i <= h.Marcas; ++i) {
    const std::string texto = TAreaGraficaBasica::GetTextoValorEixo(a->Eixo[0], i);
    const int x = a->GetXAdimensional(Ponto(i * h.Passo / 100, 0));
    // Half the text width is taken off so that the label is centred under its tick.
    tela.TextOut(RoundToInt(x - tela.TextWidth(texto) / 2.0), base, texto);
  }
  const TMedidaEixo v = MedirEixo(a->Eixo[1]);
  a->SetFonte(a->Eixo[1].Valores.Fonte);
  const int esquerda = a->GetXAdimensional(Ponto(0, 0)) - 2;
  for (int i = 0; i <= v.Marcas; ++i) {
    const std::string texto = TAreaGraficaBasica::GetTextoValorEixo(a->Eixo[1], i);
    const int y = a->GetYAdimensional(Ponto(0, i * v.Passo / 100));
    // Right-aligned: the text ends 2 pixels left of the axis, whatever its width, and is centred
    // on the tick vertically.
    tela.TextOut(esquerda - tela.TextWidth(texto), RoundToInt(y - tela.TextHeight(texto) / 2.0), texto);
  }
}

void PlotarMarcas(TAreaGrafica* a) {
  if (!TemEixos(a)) return;
  // Horizontal axis: the minor ticks of each interval and its closing major tick, none at 0.
  const TMedidaEixo h = MedirEixo(a->Eixo[0]);
  const TCaneta& marcasH = a->Eixo[0].Marcas;
  const double passoH = h.Passo / 100;
  for (int i = 1; i <= h.Marcas; ++i) {
    for (int j = 1; j <= h.MarcasMenores; ++j) {
      // PassoMenor is a percentage of one major interval, not of the axis. With Passo 20 and
      // PassoMenor 25, the first minor tick of the second interval lies at 0.2 + 0.25 * 0.2 =
      // 0.25.
      const TVetor p = Ponto((i - 1) * passoH + j * (h.PassoMenor / 100) * passoH, 0);
      const int x = a->GetXAdimensional(p), y = a->GetYAdimensional(p);
      a->LinhaCaneta(x, y, x, y - 5, marcasH);
    }
    const TVetor p = Ponto(i * passoH, 0);
    const int x = a->GetXAdimensional(p), y = a->GetYAdimensional(p);
    a->LinhaCaneta(x, y, x, y - 10, marcasH);
  }
  // Vertical axis: a major tick at 0 too, and minor ticks on both ends of each interval.
  const TMedidaEixo v = MedirEixo(a->Eixo[1]);
  const TCaneta& marcasV = a->Eixo[1].Marcas;
  const double passoV = v.Passo / 100;
  for (int i = 0; i <= v.Marcas; ++i) {
    if (i > 0) {
      for (int j = 0; j <= v.MarcasMenores; ++j) {
        const TVetor p = Ponto(0, (i - 1) * passoV + j * (v.PassoMenor / 100) * passoV);
        const int x = a->GetXAdimensional(p), y = a->GetYAdimensional(p);
        a->LinhaCaneta(x, y, x + 5, y, marcasV);
      }
    }
    const TVetor p = Ponto(0, i * passoV);
    const int x = a->GetXAdimensional(p), y = a->GetYAdimensional(p);
    a->LinhaCaneta(x, y, x + 10, y, marcasV);
  }
}

void PlotarTitulos(TAreaGrafica* a) {
  if (!TemEixos(a)) return;
  TEixo& h = a->Eixo[0];
  TEixo& v = a->Eixo[1];
  // The offset reaches the middle of the title, hence the half height: labels 12 high and a title
  // 16 high give 12 + 4 + 8 = 24. LayoutPlanar reserves 16 + 12 + 12 = 40 for the same sizes, so
  // changing a gap here means checking the margin there.
  const int d0 = RoundToInt(a->GetAlturaValoresEixo(h) + 4 + a->HeightTitulo(h) / 2.0);
  a->TextoSegmentoAdimensional(Ponto(0, 0), Ponto(1, 0), d0, a->GetEixoTitulo(h), h.Titulo.Fonte);
  const int d1 = RoundToInt(-a->GetLarguraValoresEixo(v) - 4 - a->HeightTitulo(v) / 2.0 - 5);
  a->TextoSegmentoAdimensional(Ponto(0, 0), Ponto(0, 1), d1, a->GetEixoTitulo(v), v.Titulo.Fonte);
}

// The top comes from the point (1, 1) and the bottom from (0, 0), because a larger axis fraction
// has a smaller pixel row.
TRect AreaPermitida(TAreaGrafica* a) {
  return Rect(a->GetXAdimensional(Ponto(0, 0)), a->GetYAdimensional(Ponto(1, 1)), a->GetXAdimensional(Ponto(1, 1)),
              a->GetYAdimensional(Ponto(0, 0)));
}

}  // namespace

TClass TGrafico2D::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TGrafico2D, TAreaGrafica>("TGrafico2D").Montar();
  return &info;
}

TGrafico2D::TGrafico2D(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TAreaGrafica(pParente, pLeft, pTop, pLargura, pAltura, Ganchos(this)) {
  SetAllowRegressao(true);
  SetBotaoEsquerdoInteracao(beiZoom);
  AreaLimitada = true;
  fOnRePosicionarItens();  // once the chart is whole (the area's constructor leaves the layout to it)
}

// Runs as an argument of the base constructor, before any part of the chart exists, so pArea may
// be captured here but not used.
TAreaGrafica::TGanchos TGrafico2D::Ganchos(TGrafico2D* pArea) {
  TGanchos g = GanchosPlanares(pArea);
  g.fOnPlotarPontoDestacado = [pArea] { pArea->PlotarPontoDestacado(); };
  return g;
}

TAreaGrafica::TGanchos TGrafico2D::GanchosPlanares(TAreaGrafica* a) {
  TGanchos g;
  // One angle object is shared by both projection lambdas and lives as long as any copy of them
  // does.
  auto angulos = std::make_shared<TAngulosVista>();
  g.fOnX = [a, angulos](TVetor p) { return X(a, p, *angulos); };
  g.fOnY = [a, angulos](TVetor p) { return Y(a, p, *angulos); };
  g.fOnRePosicionarItens = [a] { LayoutPlanar(*a, false); };
  g.fOnPlotarBase = [a] { PlotarBase(a); };
  g.fOnPlotarEixos = [a] { PlotarEixos(a); };
  g.fOnPlotarGrids = [a] { PlotarGrids(a); };
  g.fOnPlotarValores = [a] { PlotarValores(a); };
  g.fOnPlotarMarcas = [a] { PlotarMarcas(a); };
  g.fOnPlotarTitulos = [a] { PlotarTitulos(a); };
  g.fOnGetAllowableArea = [a] { return AreaPermitida(a); };
  return g;
}

void TGrafico2D::LayoutPlanar(TAreaGrafica& a, bool pEsquerdaComoDireita) {
  RedefinirVistaPlana(a.Config.ViewPoint);
  if (a.Eixo.Empty()) return;
  // A missing vertical axis measures as an axis without labels or title (a default axis has no
  // font to measure with).
  const bool vertical = a.Eixo.Length() > 1;
  const int alturaValores1 = vertical ? a.GetAlturaValoresEixo(a.Eixo[1]) : 0;
  const int esquerda1 = vertical ? a.HeightTitulo(a.Eixo[1]) + a.GetLarguraValoresEixo(a.Eixo[1]) : 0;
  TEixo& h = a.Eixo[0];
  TMargens& m = a.Config.Margens;
  // The topmost label of the vertical axis is centred on the upper edge, so half its height sticks
  // out above the plot.
  m.Topo = RoundToInt(alturaValores1 / 2.0);
  m.Fundo = a.HeightTitulo(h) + a.GetAlturaValoresEixo(h) + 12;
  // The last horizontal label is centred on the right edge: a label 30 wide needs 15 + 5 = 20
  // pixels, and narrow ones still get 10.
  m.Direita = std::max(10, RoundToInt(a.GetLarguraValoresEixo(h) / 2.0) + 5);
  m.Esquerda = pEsquerdaComoDireita ? m.Direita : esquerda1 + 12;
  m.AreaUtilX = a.LarguraUtil() - m.Esquerda - m.Direita;
  m.AreaUtilY = a.AlturaUtil() - m.Topo - m.Fundo;
  // Painting comes last because the projection reads the margins and usable sizes set above.
  // Without axes the method has already returned, with no repaint.
  a.PlotaGrafico();
}

void TGrafico2D::PlotarPontoDestacado() {
  TPontoDestacado& d = PontoDestacado;
  const TVetor& P = d.P;
  TCanvas& tela = *Tela();
  // Linha is given no pen of its own, so the canvas pen is set up before the guide lines.
  tela.Pen.SetWidth(1);
  tela.Pen.SetStyle(d.EstiloLinha);
  tela.Pen.SetColor(d.CorLinha);
  tela.Brush.SetStyle(bsClear);
  // The foot of the point on both axes; no guide line along an axis edge.
  const TVetor V = ProjetarNoMinimo(ProjetarNoMinimo(P, 0), 1);
  if (!PontoNoLimiteEixo(P, 0)) Linha(GetX(P), GetY(P), GetX(P), GetY(V));
  if (!PontoNoLimiteEixo(P, 1)) Linha(GetX(P), GetY(P), GetX(V), GetY(P));
  d.Marca.Tamanho = MontarEscala(GetEscalaValor(d.Marca.Tamanho) + 2, 0, 10, 1);
  DesenharMarcaDados(P, d.Marca);
}
