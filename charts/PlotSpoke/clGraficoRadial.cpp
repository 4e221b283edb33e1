#include "charts/PlotSpoke/clGraficoRadial.h"

#include <cmath>
#include <numbers>

#include "charts/plugin/clEixosPoligonais.h"
#include "charts/plugin/clMedidasGrafico.h"
#include "framework/RttiRegistro.h"
#include "platform/Canvas.h"

using namespace platform;

namespace PlotSpoke {

namespace {

constexpr bool kFechada = true;  // a row's polygon closes from the last spoke back to the first
// The tick marks across each spoke: half-widths in pixels, fractions of the inner width.
constexpr double kMarcaMenor = 0.01;
constexpr double kMarcaMaior = 0.02;

}  // namespace

TClass TGraficoRadial::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TGraficoRadial, TAreaGrafica>("TGraficoRadial").Montar();
  return &info;
}

TGraficoRadial::TGraficoRadial(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TAreaGrafica(pParente, pLeft, pTop, pLargura, pAltura, Ganchos(this)) {
  Layout();  // once the chart is whole (the area's constructor leaves the layout to it)
}

TAreaGrafica::TGanchos TGraficoRadial::Ganchos(TGraficoRadial* a) {
  TGanchos g;
  g.fOnX = [a](TVetor p) { return p.Length() < 2 ? 0 : Projetar(*a, RoundToInt(p[0]), p[1]).X; };
  g.fOnY = [a](TVetor p) { return p.Length() < 2 ? 0 : Projetar(*a, RoundToInt(p[0]), p[1]).Y; };
  g.fOnRePosicionarItens = [a] { a->Layout(); };
  g.fOnPlotarEixos = [a] { EixosPoligonais::PlotarEixos(*a, Projetar); };
  g.fOnPlotarGrids = [a] { a->PlotarTeia(); };
  g.fOnPlotarValores = [a] { EixosPoligonais::PlotarValores(*a, Projetar); };
  g.fOnPlotarMarcas = [a] {
    const double menor = kMarcaMenor * a->Config.Margens.AreaUtilX, maior = kMarcaMaior * a->Config.Margens.AreaUtilX;
    EixosPoligonais::PlotarMarcas(*a, Projetar, {-menor, menor}, {-maior, maior});
  };
  g.fOnPlotarTitulos = [a] { a->PlotarTitulos(); };
  g.fOnPlotarPontoDestacado = [a] { a->PlotarPontoDestacado(); };
  g.fOnPlotarPonto = [a](TVetor P, TMarca, TCaneta caneta) { return a->PlotarPoligono(P, caneta); };
  EixosPoligonais::GanchosDasLinhas(g, a, Projetar, kFechada,
                                    [a](const TVetor& P, TVetor& ponto) { a->GerarPontoEm(P, ponto); });
  return g;
}

void TGraficoRadial::Layout() {
  RedefinirVistaPlana(Config.ViewPoint);
  if (Eixo.Empty()) return;
  TMargens& m = Config.Margens;
  m.Topo = 0;
  m.Fundo = 5;
  m.Esquerda = 15;
  m.Direita = 10;
  m.AreaUtilX = LarguraUtil() - m.Esquerda - m.Direita;
  m.AreaUtilY = AlturaUtil() - m.Topo - m.Fundo;
  PlotaGrafico();
}

TPoint TGraficoRadial::Projetar(const TAreaGrafica& a, int k, double v) {
  const int N = a.Eixo.Length();
  if (k < 0 || k >= N) return TPoint{0, 0};
  const TMargens& m = a.Config.Margens;
  const double teta = 2 * std::numbers::pi / N * (k + 1);
  const double s = FracaoEixo(a.Eixo[k], v);
  return TPoint{PixelArredondado(m.Esquerda + m.AreaUtilX / 2.0 + s * m.AreaUtilX / 2.0 * std::cos(teta)),
                PixelArredondado(a.Altura() - m.Fundo - m.AreaUtilY / 2.0 - s * m.AreaUtilY / 2.0 * std::sin(teta))};
}

// From three spokes on, a ring through each major tick except the centre: between spoke i - 1
// and spoke i as many lines as spoke i has ticks, each end at its own spoke's tick j; then the
// ring closes from the last spoke to the first with the first spoke's count.
void TGraficoRadial::PlotarTeia() {
  const int N = Eixo.Length();
  if (N < 3) return;
  auto lado = [this](int i1, int i2, int j, const TCaneta& caneta) {
    const TPoint p1 = Projetar(*this, i1, MedirEixo(Eixo[i1]).ValorMaior(j));
    const TPoint p2 = Projetar(*this, i2, MedirEixo(Eixo[i2]).ValorMaior(j));
    LinhaCaneta(p1.X, p1.Y, p2.X, p2.Y, caneta);
  };
  for (int i = 1; i < N; ++i)
    for (int j = 1, n = MedirEixo(Eixo[i]).Marcas; j <= n; ++j) lado(i - 1, i, j, Eixo[i].Grid);
  for (int j = 1, n = MedirEixo(Eixo[0]).Marcas; j <= n; ++j) lado(N - 1, 0, j, Eixo[0].Grid);
}

void TGraficoRadial::PlotarTitulos() {
  Tela()->Brush.SetStyle(bsClear);
  for (int i = 0; i < Eixo.Length(); ++i) {
    const TPoint p1 = Projetar(*this, i, GetEixoMinimo(Eixo[i]));
    const TPoint p2 = Projetar(*this, i, GetEixoMaximo(Eixo[i]));
    TextoSegmento(p1.X, p1.Y, p2.X, p2.Y, 10, GetEixoTitulo(Eixo[i]), Eixo[i].Titulo.Fonte);
  }
}

// No mark is drawn; a row with a value outside its axis draws nothing.
bool TGraficoRadial::PlotarPoligono(const TVetor& P, const TCaneta& pCaneta) {
  EixosPoligonais::DesenharLinha(*this, Projetar, GerarPonto(P, false), kFechada, pCaneta,
                                 static_cast<int>(pCaneta.Espessura) + 1);
  return true;
}

// One pen width thicker than its series, counted in pixels: the widest pen (pw5) gives 6.
void TGraficoRadial::PlotarPontoDestacado() {
  const TCaneta& c = PontoDestacado.Caneta;
  EixosPoligonais::DesenharLinha(*this, Projetar, GerarPonto(PontoDestacado.P, false), kFechada, c,
                                 static_cast<int>(c.Espessura) + 2);
}

}  // namespace PlotSpoke
