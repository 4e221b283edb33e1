/*
 * Draws a chart whose single horizontal axis runs at half the usable height, and places each point
 * by its first coordinate alone. Ganchos gives the base area lambdas that lead back to the
 * projection, layout and drawing methods here. Layout resets the view and sets the margins, then
 * calls PlotaGrafico. X and Y read that view and those margins, so they must be set before
 * anything is projected. Without an axis the projections return 0 and the axis drawing methods do
 * nothing.
 */
#include "charts/PlotLine/clGrafico1D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "charts/plugin/clMedidasGrafico.h"
#include "framework/RttiRegistro.h"
#include "platform/Canvas.h"

using namespace platform;

namespace PlotLine {

namespace {

TVetor Ponto(double t) { return TVetor{t}; }

}  // namespace

TClass TGrafico1D::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TGrafico1D, TAreaGrafica>("TGrafico1D").Montar();
  return &info;
}

TGrafico1D::TGrafico1D(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TAreaGrafica(pParente, pLeft, pTop, pLargura, pAltura, Ganchos(this)) {
  // Both settings come before Layout because Layout ends by calling PlotaGrafico.
  SetBotaoEsquerdoInteracao(beiZoom);
  AreaLimitada = true;
  Layout();  // once the chart is whole (the area's constructor leaves the layout to it)
}

// Runs while the base constructor's arguments are being evaluated, so it may only capture the
// pointer and must not read members through it.
TAreaGrafica::TGanchos TGrafico1D::Ganchos(TGrafico1D* a) {
  TGanchos g;
  g.fOnX = [a](TVetor p) { return a->X(p); };
  g.fOnY = [a](TVetor p) { return a->Y(p); };
  g.fOnRePosicionarItens = [a] { a->Layout(); };
  g.fOnPlotarEixos = [a] { a->PlotarEixos(); };
  g.fOnPlotarGrids = [a] { a->PlotarTampas(); };
  g.fOnPlotarValores = [a] { a->PlotarValores(); };
  g.fOnPlotarMarcas = [a] { a->PlotarMarcas(); };
  g.fOnPlotarTitulos = [a] { a->PlotarTitulos(); };
  g.fOnPlotarPontoDestacado = [a] { a->PlotarPontoDestacado(); };
  g.fOnGetAllowableArea = [a] { return a->AreaPermitida(); };
  return g;
}

// No top or bottom margin: the axis sits at half the usable height.
void TGrafico1D::Layout() {
  // Stands before the empty check so that the view is reset even when there is no axis yet.
  RedefinirVistaPlana(Config.ViewPoint);
  if (Eixo.Empty()) return;
  TMargens& m = Config.Margens;
  m.Topo = 0;
  m.Fundo = 0;
  // Labels are centred on their ticks, so an end label overhangs the axis by half its width. A
  // width of 60 gives a margin of 35; a width of 6 gives 8, raised to 10.
  m.Esquerda = std::max(10, RoundToInt(GetLarguraValoresEixo(Eixo[0]) / 2.0) + 5);
  m.Direita = m.Esquerda;
  m.AreaUtilX = LarguraUtil() - m.Esquerda - m.Direita;
  m.AreaUtilY = AlturaUtil();
  PlotaGrafico();
}

int TGrafico1D::X(const TVetor& p) {
  if (Eixo.Empty() || p.Empty()) return 0;
  const TViewPoint& v = Config.ViewPoint;
  const double u = FracaoEixo(Eixo[0], p[0]);
  // With azimuth 0, DeltaX 0 and EscalaX 1, fraction 0.25 over a left margin of 35 and a usable
  // width of 400 lands on column 135.
  return PixelArredondado(Config.Margens.Esquerda +
                          (u * std::cos(v.Azimute) + v.DeltaX) / v.EscalaX * Config.Margens.AreaUtilX);
}

int TGrafico1D::Y(const TVetor& p) {
  if (Eixo.Empty() || p.Empty()) return 0;
  const TViewPoint& v = Config.ViewPoint;
  const TMargens& m = Config.Margens;
  const double u = FracaoEixo(Eixo[0], p[0]);
  // The value moves the row only through the product of the two sines; at azimuth 0 that term
  // vanishes and all points share one row.
  return PixelArredondado(Altura() - m.Fundo -
                          (-u * std::sin(v.Elevacao) * std::sin(v.Azimute) + v.DeltaY) / v.EscalaY * m.AreaUtilY -
                          m.AreaUtilY / 2.0);
}

void TGrafico1D::PlotarEixos() {
  if (Eixo.Empty()) return;
  LinhaAdimensionalCaneta(Ponto(0), Ponto(1), Eixo[0].Linha);
}

// The two end caps stand where the grid lines of other charts would.
void TGrafico1D::PlotarTampas() {
  if (Eixo.Empty()) return;
  const int y = LinhaMedia();
  for (double t : {0.0, 1.0}) {
    const int x = GetXAdimensional(Ponto(t));
    LinhaCaneta(x, y, x, y - 10, Eixo[0].Marcas);
  }
}

void TGrafico1D::PlotarValores() {
  if (Eixo.Empty()) return;
  TCanvas& tela = *Tela();
  tela.Brush.SetStyle(bsClear);
  SetFonte(Eixo[0].Valores.Fonte);
  const TMedidaEixo e = MedirEixo(Eixo[0]);
  const int y = LinhaMedia() + 2;
  for (int i = 0; i <= e.Marcas; ++i) {
    const std::string texto = GetTextoValorEixo(Eixo[0], i);
    const int x = GetXAdimensional(Ponto(e.FracaoMaior(i)));
    // Centres the text on its tick: a label 40 wide at column 135 starts at 115.
    tela.TextOut(RoundToInt(x - tela.TextWidth(texto) / 2.0), y, texto);
  }
}

// The minor ticks of each interval and its closing major tick; none at 0, where the end cap is.
void TGrafico1D::PlotarMarcas() {
  if (Eixo.Empty()) return;
  const TMedidaEixo e = MedirEixo(Eixo[0]);
  const TCaneta& caneta = Eixo[0].Marcas;
  const int y = LinhaMedia();
  for (int i = 1; i <= e.Marcas; ++i) {
    for (int j = 1; j <= e.MarcasMenores; ++j) {
      const int x = GetXAdimensional(Ponto(e.FracaoMenor(i, j)));
      LinhaCaneta(x, y, x, y - 5, caneta);
    }
    const int x = GetXAdimensional(Ponto(e.FracaoMaior(i)));
    LinhaCaneta(x, y, x, y - 10, caneta);
  }
}

void TGrafico1D::PlotarTitulos() {
  if (Eixo.Empty()) return;
  TEixo& e = Eixo[0];
  // Clears the label height plus a gap of 4, then half the title: heights 12 and 16 give 24.
  const int d = RoundToInt(GetAlturaValoresEixo(e) + 4 + HeightTitulo(e) / 2.0);
  TextoSegmentoAdimensional(Ponto(0), Ponto(1), d, GetEixoTitulo(e), e.Titulo.Fonte);
}

void TGrafico1D::PlotarPontoDestacado() {
  TPontoDestacado& d = PontoDestacado;
  // The enlarged size is stored in PontoDestacado itself, not in a copy.
  d.Marca.Tamanho = MontarEscala(GetEscalaValor(d.Marca.Tamanho) + 2, 0, 10, 1);
  DesenharMarcaDados(d.P, d.Marca);
}

// The axis from end to end; top and bottom coincide on the middle line.
TRect TGrafico1D::AreaPermitida() {
  return Rect(GetXAdimensional(TVetor{0.0, 0.0}), GetYAdimensional(TVetor{1.0, 1.0}),
              GetXAdimensional(TVetor{1.0, 1.0}), GetYAdimensional(TVetor{0.0, 0.0}));
}

}  // namespace PlotLine
