#include "charts/PlotCube/clGrafico3D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "charts/plugin/clMedidasGrafico.h"
#include "framework/RttiRegistro.h"
#include "platform/Canvas.h"

using namespace platform;

namespace PlotCube {

namespace {

TVetor Ponto(double a, double b, double c) { return TVetor{a, b, c}; }

// The inward reach of the tick marks, in fractions of the box.
constexpr double kMarcaMenor = 0.97;
constexpr double kMarcaMaior = 0.94;

}  // namespace

TClass TGrafico3D::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TGrafico3D, TAreaGrafica>("TGrafico3D").Montar();
  return &info;
}

TGrafico3D::TGrafico3D(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TAreaGrafica(pParente, pLeft, pTop, pLargura, pAltura, Ganchos(this)) {
  SetBotaoEsquerdoInteracao(beiRotation);
  Config.ViewPoint.Azimute = kAzimute;
  Config.ViewPoint.Elevacao = kElevacao;
  Layout();  // once the chart is whole (the area's constructor leaves the layout to it)
}

TGrafico3D::~TGrafico3D() { BeforeDestruction(); }

TAreaGrafica::TGanchos TGrafico3D::Ganchos(TGrafico3D* a) {
  TGanchos g;
  g.fOnX = [a](TVetor p) { return a->ProjetarX(p).X; };
  g.fOnY = [a](TVetor p) { return a->ProjetarY(p); };
  g.fOnRePosicionarItens = [a] { a->Layout(); };
  g.fOnPlotarEixos = [a] { a->PlotarEixos(); };
  g.fOnPlotarGrids = [a] { a->PlotarGrids(); };
  g.fOnPlotarValores = [a] { a->PlotarValores(); };
  g.fOnPlotarMarcas = [a] { a->PlotarMarcas(); };
  g.fOnPlotarTitulos = [a] { a->PlotarTitulos(); };
  g.fOnPlotarPontoDestacado = [a] { a->PlotarPontoDestacado(); };
  g.fPixelsDosPontos = [a](const TMatriz& linhas, std::vector<TPoint>& pixels) { a->PixelsDasLinhas(linhas, pixels); };
  return g;
}

// The projection factors come from the reference view, never from the current one; the angles
// are left as they are.
void TGrafico3D::Layout() {
  TViewPoint& v = Config.ViewPoint;
  v.DeltaX = std::sin(kAzimute);
  v.EscalaX = std::cos(kAzimute) + v.DeltaX;
  v.DeltaY = std::sin(kAzimute) * std::sin(kElevacao) + std::sin(kElevacao) * std::cos(kAzimute);
  v.EscalaY = std::cos(kElevacao) + v.DeltaY;
  if (Eixo.Empty()) return;
  // A missing axis measures as one without labels or title.
  const int largura1 = Eixo.Length() > 1 ? GetLarguraValoresEixo(Eixo[1]) : 0;
  const int esquerda2 = Eixo.Length() > 2 ? HeightTitulo(Eixo[2]) + GetLarguraValoresEixo(Eixo[2]) : 0;
  TMargens& m = Config.Margens;
  m.Topo = 10;
  m.Fundo = 20;
  m.Esquerda = esquerda2 + 12;
  m.Direita = std::max(10, RoundToInt(largura1 / 2.0) + 5);
  m.AreaUtilX = LarguraUtil() - m.Esquerda - m.Direita;
  m.AreaUtilY = AlturaUtil() - m.Topo - m.Fundo;
  PlotaGrafico();
}

// Per-point projections run twice for every row of a hit test (OnX, OnY), so the view's sines
// and cosines are kept; the cosines of the differences from the reference view follow from them.
TGrafico3D::TVista3D TGrafico3D::Vista() {
  const TViewPoint& vista = Config.ViewPoint;
  if (vista.Azimute != fAzimute || vista.Elevacao != fElevacao) {
    fAzimute = vista.Azimute;
    fElevacao = vista.Elevacao;
    fCosAz = std::cos(fAzimute);
    fSinAz = std::sin(fAzimute);
    fCosEl = std::cos(fElevacao);
    fSinEl = std::sin(fElevacao);
    fCosDeltaAz = std::cos(kAzimute - fAzimute);
    fCosDeltaEl = std::cos(kElevacao - fElevacao);
  }
  const TMargens& m = Config.Margens;
  TVista3D v{.CosAz = fCosAz,
             .SinAz = fSinAz,
             .CosEl = fCosEl,
             .SinEl = fSinEl,
             .CosDeltaAz = fCosDeltaAz,
             .CosDeltaEl = fCosDeltaEl,
             .DeltaX = vista.DeltaX,
             .EscalaX = vista.EscalaX,
             .DeltaY = vista.DeltaY,
             .EscalaY = vista.EscalaY,
             .Esquerda = double(m.Esquerda),
             .AreaUtilX = double(m.AreaUtilX),
             .Base = double(Altura() - m.Fundo),
             .AreaUtilY = double(m.AreaUtilY),
             .nEixos = std::min(Eixo.Length(), 3),
             .Minimo = {0, 0, 0},
             .Amplitude = {0, 0, 0}};
  for (int k = 0; k < v.nEixos; ++k) {
    const TEixo& e = Eixo[k];
    v.Minimo[k] = e.ZoomAtivado ? e.vMinZoom : e.vMin;
    v.Amplitude[k] = (e.ZoomAtivado ? e.vMaxZoom : e.vMax) - v.Minimo[k];
  }
  return v;
}

// FracaoEixo's arithmetic on the range taken once.
inline double TGrafico3D::TVista3D::Centrada(int k, double valor) const {
  if (k >= nEixos) return 0;
  return (Amplitude[k] == 0 ? 0 : (valor - Minimo[k]) / Amplitude[k]) - 0.5;
}

inline TGrafico3D::TPixel3D TGrafico3D::TVista3D::Pixel(double u, double v, double w) const {
  TPixel3D r;
  r.X1 = PixelArredondado(Esquerda + (u * CosAz - v * SinAz + DeltaX) / EscalaX * AreaUtilX);
  r.X = PixelArredondado(r.X1 - AreaUtilX / 40.0 * CosDeltaAz);
  r.Y1 = PixelArredondado(Base - (w * CosEl - v * SinEl * CosAz - u * SinEl * SinAz + DeltaY) / EscalaY * AreaUtilY);
  r.Y = PixelArredondado(r.Y1 - AreaUtilY / 8.0 * CosDeltaEl);
  return r;
}

TGrafico3D::TPixel3D TGrafico3D::Projetar(const TVetor& p) {
  const TVista3D v = Vista();
  const int n = p.Length();
  return v.Pixel(n > 0 ? v.Centrada(0, p[0]) : 0, n > 1 ? v.Centrada(1, p[1]) : 0, n > 2 ? v.Centrada(2, p[2]) : 0);
}

// The area's point of a row holds, for each axis, the row's value in that axis's column (0 when
// the row has no such column); here it is read straight from the row.
void TGrafico3D::PixelsDasLinhas(const TMatriz& pLinhas, std::vector<TPoint>& pPixels) {
  const TVista3D v = Vista();
  int colunas[3] = {0, 0, 0};
  for (int k = 0; k < v.nEixos; ++k) colunas[k] = GetIndexParametro(k);
  for (int i = 0; i < pLinhas.Length(); ++i) {
    const TVetor& linha = pLinhas[i];
    double c[3] = {0, 0, 0};
    for (int k = 0; k < v.nEixos; ++k) {
      const int coluna = colunas[k];
      c[k] = v.Centrada(k, coluna >= 0 && coluna < linha.Length() ? linha[coluna] : 0);
    }
    const TPixel3D px = v.Pixel(c[0], c[1], c[2]);
    pPixels[static_cast<std::size_t>(i)] = {px.X, px.Y};
  }
}

// Every row painted is projected by OnX and at once by OnY; both come from one projection, which
// OnX keeps for the next OnY of the same point in the same view.
TGrafico3D::TPixel3D TGrafico3D::ProjetarX(const TVetor& p) {
  TUltimaProjecao& u = fUltima;
  u.Pixel = Projetar(p);
  u.n = std::min(p.Length(), 3);
  for (int i = 0; i < u.n; ++i) u.Coordenadas[i] = p[i];
  u.Azimute = Config.ViewPoint.Azimute;
  u.Elevacao = Config.ViewPoint.Elevacao;
  u.Margens = Config.Margens;
  u.Altura = Altura();
  u.Pendente = true;
  return u.Pixel;
}

int TGrafico3D::ProjetarY(const TVetor& p) {
  const bool mesma = MesmaProjecao(p);
  fUltima.Pendente = false;
  return mesma ? fUltima.Pixel.Y : Projetar(p).Y;
}

bool TGrafico3D::MesmaProjecao(const TVetor& p) const {
  const TUltimaProjecao& u = fUltima;
  if (!u.Pendente || std::min(p.Length(), 3) != u.n) return false;
  for (int i = 0; i < u.n; ++i)
    if (p[i] != u.Coordenadas[i]) return false;
  const TMargens& m = Config.Margens;
  return u.Azimute == Config.ViewPoint.Azimute && u.Elevacao == Config.ViewPoint.Elevacao &&
         u.Margens.Esquerda == m.Esquerda && u.Margens.AreaUtilX == m.AreaUtilX && u.Margens.Fundo == m.Fundo &&
         u.Margens.AreaUtilY == m.AreaUtilY && u.Altura == Altura();
}

void TGrafico3D::PlotarEixos() {
  if (!TemEixos()) return;
  LinhaAdimensionalCaneta(Ponto(0, 1, 0), Ponto(1, 1, 0), Eixo[0].Linha);
  LinhaAdimensionalCaneta(Ponto(1, 0, 0), Ponto(1, 1, 0), Eixo[1].Linha);
  LinhaAdimensionalCaneta(Ponto(0, 1, 0), Ponto(0, 1, 1), Eixo[2].Linha);
}

// Two lines per major position of each axis, on the two back walls that axis spans (z = 0 and
// y = 0 for axis 0, z = 0 and x = 0 for axis 1, y = 0 and x = 0 for axis 2).
void TGrafico3D::PlotarGrids() {
  if (!TemEixos()) return;
  // The point at fraction t of axis k with the other two coordinates a and b, in axis order.
  auto ponto = [](int k, double t, double a, double b) {
    return k == 0 ? Ponto(t, a, b) : k == 1 ? Ponto(a, t, b) : Ponto(a, b, t);
  };
  for (int k = 0; k < 3; ++k) {
    const TMedidaEixo e = MedirEixo(Eixo[k]);
    for (int i = 0; i <= e.Marcas; ++i) {
      const double t = e.FracaoMaior(i);
      LinhaAdimensionalCaneta(ponto(k, t, 0, 0), ponto(k, t, 1, 0), Eixo[k].Grid);
      LinhaAdimensionalCaneta(ponto(k, t, 0, 0), ponto(k, t, 0, 1), Eixo[k].Grid);
    }
  }
}

// The labels' anchors in data units: axis 0 along the front floor edge (text beginning 5 pixels
// right of it), axis 1 along the right floor edge (ending 5 pixels left of it), axis 2 up the
// front left edge (ending 2 pixels left of it, centred on it).
void TGrafico3D::PlotarValores() {
  if (!TemEixos()) return;
  TCanvas& tela = *Tela();
  tela.Brush.SetStyle(bsClear);
  const double min0 = GetEixoMinimo(Eixo[0]), max0 = GetEixoMaximo(Eixo[0]);
  const double max1 = GetEixoMaximo(Eixo[1]), min2 = GetEixoMinimo(Eixo[2]);
  for (int k = 0; k < 3; ++k) {
    const TMedidaEixo e = MedirEixo(Eixo[k]);
    SetFonte(Eixo[k].Valores.Fonte);
    for (int i = 0; i <= e.Marcas; ++i) {
      const double valor = e.ValorMaior(i);
      const std::string texto = GetTextoValorEixo(Eixo[k], i);
      const TVetor p = k == 0 ? Ponto(valor, max1, min2) : k == 1 ? Ponto(max0, valor, min2) : Ponto(min0, max1, valor);
      const TPixel3D px = Projetar(p);
      const int largura = tela.TextWidth(texto);
      if (k == 0) tela.TextOut(px.X + 5, px.Y, texto);
      else if (k == 1) tela.TextOut(px.X - largura - 5, px.Y, texto);
      else tela.TextOut(px.X - largura - 2, RoundToInt(px.Y - tela.TextHeight(texto) / 2.0), texto);
    }
  }
}

// Minor ticks reach 3 % of the box inward, major ones 6 %; none at an axis's start.
void TGrafico3D::PlotarMarcas() {
  if (!TemEixos()) return;
  // The tick at fraction t of axis k, reaching to r (1 on the edge).
  auto marca = [this](int k, double t, double r) {
    if (k == 0) LinhaAdimensional(Ponto(t, 1, 0), Ponto(t, r, 0));
    else if (k == 1) LinhaAdimensional(Ponto(1, t, 0), Ponto(r, t, 0));
    else LinhaAdimensional(Ponto(0, 1, t), Ponto(0, r, t));
  };
  for (int k = 0; k < 3; ++k) {
    const TMedidaEixo e = MedirEixo(Eixo[k]);
    SetCaneta(Eixo[k].Marcas);
    for (int i = 1; i <= e.Marcas; ++i) {
      for (int j = 1; j <= e.MarcasMenores; ++j) marca(k, e.FracaoMenor(i, j), kMarcaMenor);
      marca(k, e.FracaoMaior(i), kMarcaMaior);
    }
  }
}

void TGrafico3D::PlotarTitulos() {
  if (!TemEixos()) return;
  TextoSegmentoAdimensional(Ponto(0, 1, 0), Ponto(1, 1, 0), -2, GetEixoTitulo(Eixo[0]), Eixo[0].Titulo.Fonte);
  TextoSegmentoAdimensional(Ponto(1, 1, 0), Ponto(1, 0, 0), 20, GetEixoTitulo(Eixo[1]), Eixo[1].Titulo.Fonte);
  const int d2 = RoundToInt(-GetLarguraValoresEixo(Eixo[2]) - 4 - HeightTitulo(Eixo[2]) / 2.0 - 5);
  TextoSegmentoAdimensional(Ponto(0, 1, 0), Ponto(0, 1, 1), d2, GetEixoTitulo(Eixo[2]), Eixo[2].Titulo.Fonte);
}

// Guide lines from the point down to the floor and from there to the far floor edges, and across
// to the back wall x = minimum and from there to its far edge; then the mark grown by 2.
void TGrafico3D::PlotarPontoDestacado() {
  TPontoDestacado& d = PontoDestacado;
  const TVetor& P = d.P;
  TCanvas& tela = *Tela();
  tela.Pen.SetWidth(1);
  tela.Pen.SetStyle(d.EstiloLinha);
  tela.Pen.SetColor(d.CorLinha);
  tela.Brush.SetStyle(bsClear);
  const TVetor F = ProjetarNoMinimo(P, 2);
  LinhaDados(P, F);
  LinhaDados(F, ProjetarNoMaximo(F, 0));
  LinhaDados(F, ProjetarNoMaximo(F, 1));
  const TVetor S = ProjetarNoMinimo(P, 0);
  LinhaDados(P, S);
  LinhaDados(S, ProjetarNoMaximo(S, 1));
  d.Marca.Tamanho = MontarEscala(GetEscalaValor(d.Marca.Tamanho) + 2, 0, 10, 1);
  DesenharMarcaDados(P, d.Marca);
}

}  // namespace PlotCube
