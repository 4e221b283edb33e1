#include "charts/PlotRails/clGraficoParalelo.h"

#include <algorithm>

#include "charts/plugin/clEixosPoligonais.h"
#include "charts/plugin/clMedidasGrafico.h"
#include "framework/RttiRegistro.h"
#include "platform/Canvas.h"

using namespace platform;

namespace PlotRails {

namespace {

constexpr bool kFechada = false;  // a row's polyline ends at the last axis
// The tick marks to the right of each axis, in pixels: minor 5, major 10.
constexpr double kMarcaMenor[2] = {0, 5};
constexpr double kMarcaMaior[2] = {0, 10};

}  // namespace

TClass TGraficoParalelo::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TGraficoParalelo, TAreaGrafica>("TGraficoParalelo").Montar();
  return &info;
}

TGraficoParalelo::TGraficoParalelo(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TAreaGrafica(pParente, pLeft, pTop, pLargura, pAltura, Ganchos(this)) {
  Layout();  // once the chart is whole (the area's constructor leaves the layout to it)
}

TAreaGrafica::TGanchos TGraficoParalelo::Ganchos(TGraficoParalelo* a) {
  TGanchos g;
  g.fOnX = [a](TVetor p) { return p.Length() < 2 ? 0 : Projetar(*a, RoundToInt(p[0]), p[1]).X; };
  g.fOnY = [a](TVetor p) { return p.Length() < 2 ? 0 : Projetar(*a, RoundToInt(p[0]), p[1]).Y; };
  g.fOnRePosicionarItens = [a] { a->Layout(); };
  g.fOnPlotarEixos = [a] { EixosPoligonais::PlotarEixos(*a, Projetar); };
  g.fOnPlotarValores = [a] { EixosPoligonais::PlotarValores(*a, Projetar); };
  g.fOnPlotarMarcas = [a] { EixosPoligonais::PlotarMarcas(*a, Projetar, kMarcaMenor, kMarcaMaior); };
  g.fOnPlotarTitulos = [a] { a->PlotarTitulos(); };
  g.fOnPlotarPontoDestacado = [a] { a->PlotarPontoDestacado(); };
  g.fOnPlotarPonto = [a](TVetor P, TMarca, TCaneta caneta) { return a->PlotarPolilinha(P, caneta); };
  EixosPoligonais::GanchosDasLinhas(g, a, Projetar, kFechada,
                                    [a](const TVetor& P, TVetor& ponto) { a->GerarPontoEm(P, ponto); });
  return g;
}

// Room above the axes for their titles; both side margins from the labels of axis 0.
void TGraficoParalelo::Layout() {
  RedefinirVistaPlana(Config.ViewPoint);
  if (Eixo.Empty()) return;
  TMargens& m = Config.Margens;
  const int meioRotulo = RoundToInt(GetAlturaValoresEixo(Eixo[0]) / 2.0);
  m.Topo = meioRotulo + MaxHeightTituloEixos(Eixo) + 10;
  m.Fundo = meioRotulo + 10;
  m.Esquerda = std::max(50, GetLarguraValoresEixo(Eixo[0]) + 12);
  m.Direita = m.Esquerda;
  m.AreaUtilX = LarguraUtil() - m.Esquerda - m.Direita;
  m.AreaUtilY = AlturaUtil() - m.Topo - m.Fundo;
  PlotaGrafico();
}

// Axis 0 on the left edge, the last axis on the right edge; a single axis in the middle.
TPoint TGraficoParalelo::Projetar(const TAreaGrafica& a, int k, double v) {
  const int N = a.Eixo.Length();
  if (k < 0 || k >= N) return TPoint{0, 0};
  const TMargens& m = a.Config.Margens;
  const double x = N > 1 ? static_cast<double>(k) / (N - 1) : 0.5;
  return TPoint{PixelArredondado(m.Esquerda + x * m.AreaUtilX),
                PixelArredondado(a.Altura() - m.Fundo - FracaoEixo(a.Eixo[k], v) * m.AreaUtilY)};
}

// Each title centred over the top of its axis, above the top label.
void TGraficoParalelo::PlotarTitulos() {
  Tela()->Brush.SetStyle(bsClear);
  for (int i = 0; i < Eixo.Length(); ++i) {
    TEixo& e = Eixo[i];
    const TPoint p = Projetar(*this, i, GetEixoMaximo(e));
    const int x = RoundToInt(p.X - WidthTitulo(e) / 2.0);
    const int y = RoundToInt(p.Y - GetAlturaValoresEixo(e) / 2.0 - 2 - HeightTitulo(e));
    TextoRotacionado(GetEixoTitulo(e), e.Titulo.Fonte, x, y, 0);
  }
}

// No mark is drawn; a row with a value outside its axis draws nothing.
bool TGraficoParalelo::PlotarPolilinha(const TVetor& P, const TCaneta& pCaneta) {
  EixosPoligonais::DesenharLinha(*this, Projetar, GerarPonto(P, false), kFechada, pCaneta,
                                 static_cast<int>(pCaneta.Espessura) + 1);
  return true;
}

// One pen width thicker than its series, counted in pixels: the widest pen (pw5) gives 6.
void TGraficoParalelo::PlotarPontoDestacado() {
  const TCaneta& c = PontoDestacado.Caneta;
  EixosPoligonais::DesenharLinha(*this, Projetar, GerarPonto(PontoDestacado.P, false), kFechada, c,
                                 static_cast<int>(c.Espessura) + 2);
}

}  // namespace PlotRails
