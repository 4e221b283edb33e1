// TAreaGraficaBasica: the geometry of clipping and hit testing, the clipped line and the arrow
// head. Pixels computed from doubles go through RoundToInt (halves to even, NaN as 0, held in
// the int range).
#include <algorithm>
#include <cmath>

#include "charts/engine/clAreaGraficaBasica.h"
#include "framework/Rounding.h"

using namespace platform;

namespace {

struct Ponto {
  double x, y;
};

// The sign of the turn a -> b -> c: > 0 one way, < 0 the other, 0 collinear. Exact for pixel
// coordinates.
double Orientacao(Ponto a, Ponto b, Ponto c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool NaCaixa(Ponto p, Ponto a, Ponto b) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

// The segments meet (touching and overlapping included). The test is on the signs of turns, not
// on slopes: with the slope 1e100 of a vertical segment, rounding could lose its crossings.
bool Cruzam(Ponto a1, Ponto a2, Ponto b1, Ponto b2) {
  const double o1 = Orientacao(a1, a2, b1), o2 = Orientacao(a1, a2, b2);
  const double o3 = Orientacao(b1, b2, a1), o4 = Orientacao(b1, b2, a2);
  if (((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0))) return true;
  return (o1 == 0 && NaCaixa(b1, a1, a2)) || (o2 == 0 && NaCaixa(b2, a1, a2)) || (o3 == 0 && NaCaixa(a1, b1, b2)) ||
         (o4 == 0 && NaCaixa(a2, b1, b2));
}

Ponto PontoDe(const TVetor& v) { return {v.Length() > 0 ? v[0] : 0, v.Length() > 1 ? v[1] : 0}; }

// Moves the end (xm, ym) onto r along the segment, the other end (xf, yf) fixed.
void MoverExtremo(int& xm, int& ym, int xf, int yf, const TRect& r) {
  if (xf == xm) {
    ym = std::clamp(ym, r.Top, r.Bottom);
  } else if (yf == ym) {
    xm = std::clamp(xm, r.Left, r.Right);
  } else {
    const double k = (static_cast<double>(yf) - ym) / (static_cast<double>(xf) - xm);
    if (xm > r.Right) {
      xm = r.Right;
      ym = RoundToInt(yf + k * (static_cast<double>(r.Right) - xf));
    }
    if (xm < r.Left) {
      xm = r.Left;
      ym = RoundToInt(yf + k * (static_cast<double>(r.Left) - xf));
    }
    if (ym < r.Top) {
      ym = r.Top;
      xm = RoundToInt(xf + (static_cast<double>(r.Top) - yf) / k);
    }
    if (ym > r.Bottom) {
      ym = r.Bottom;
      xm = RoundToInt(xf + (static_cast<double>(r.Bottom) - yf) / k);
    }
  }
}

}  // namespace

// Each case draws at most once; the first that applies decides.
void TAreaGraficaBasica::LinhaRecortada(int x1, int y1, int x2, int y2, const TRect& r) {
  const Ponto a{static_cast<double>(x1), static_cast<double>(y1)}, b{static_cast<double>(x2), static_cast<double>(y2)};
  const Ponto lt{static_cast<double>(r.Left), static_cast<double>(r.Top)};
  const Ponto lb{static_cast<double>(r.Left), static_cast<double>(r.Bottom)};
  const Ponto rt{static_cast<double>(r.Right), static_cast<double>(r.Top)};
  const Ponto rb{static_cast<double>(r.Right), static_cast<double>(r.Bottom)};
  const bool cruzaBorda = Cruzam(a, b, lt, lb) || Cruzam(a, b, lt, rt) || Cruzam(a, b, rt, rb) || Cruzam(a, b, lb, rb);
  const bool dentro1 = PontoDentroRetangulo(x1, y1, r), dentro2 = PontoDentroRetangulo(x2, y2, r);
  if (!dentro1 && !dentro2 && !cruzaBorda) return;
  if (dentro1 && dentro2) {
    Linha(x1, y1, x2, y2);
  } else if (cruzaBorda) {
    MoverExtremo(x2, y2, x1, y1, r);
    MoverExtremo(x1, y1, x2, y2, r);
    Linha(x1, y1, x2, y2);
  } else if (dentro1) {
    MoverExtremo(x2, y2, x1, y1, r);
    Linha(x1, y1, x2, y2);
  } else {
    MoverExtremo(x1, y1, x2, y2, r);
    Linha(x1, y1, x2, y2);
  }
}

void TAreaGraficaBasica::DesenharPontaSeta(const TVetor& P1, const TVetor& P2, double pComprimento, double pLargura,
                                           bool pCheia) {
  auto elemento = [](const TVetor& v, int i) { return i < v.Length() ? v[i] : 0.0; };
  const double x1 = elemento(P1, 1), y1 = elemento(P1, 2), x2 = elemento(P2, 1), y2 = elemento(P2, 2);
  const double L = pComprimento, W = pLargura;
  TPoint base, c1, c2;
  if (y1 == y2) {  // also when both ends coincide
    base = {RoundToInt(x2 - L), RoundToInt(y2)};
    c1 = {base.X, RoundToInt(base.Y + W)};
    c2 = {base.X, RoundToInt(base.Y - W)};
  } else if (x1 == x2) {
    base = {RoundToInt(x2), RoundToInt(y2 - L)};
    c1 = {RoundToInt(base.X - W), base.Y};
    c2 = {RoundToInt(base.X + W), base.Y};
  } else {
    const double a = (y2 - y1) / (x2 - x1), q = std::sqrt(a * a + 1);
    const double d = -1 / a, s = std::sqrt(d * d + 1);
    base = {RoundToInt(x2 - L / q), RoundToInt(y2 - a * L / q)};
    c1 = {RoundToInt(base.X + W / s), RoundToInt(base.Y + d * W / s)};
    c2 = {RoundToInt(2.0 * base.X - c1.X), RoundToInt(2.0 * base.Y - c1.Y)};
  }
  TCanvas& tela = *Tela();
  tela.Brush.SetColor(clBlack);
  tela.Brush.SetStyle(pCheia ? bsSolid : bsClear);
  tela.Polygon({{RoundToInt(x2), RoundToInt(y2)}, c1, c2});
}

void TAreaGraficaBasica::RetaPorDoisPontos(const TVetor& A, const TVetor& B, double& m, double& c) {
  const Ponto a = PontoDe(A), b = PontoDe(B);
  m = a.x == b.x ? 1e100 : (b.y - a.y) / (b.x - a.x);
  c = a.y - m * a.x;
}

bool TAreaGraficaBasica::PontoNaCaixa(const TVetor& P, const TVetor& A, const TVetor& B) {
  return NaCaixa(PontoDe(P), PontoDe(A), PontoDe(B));
}

bool TAreaGraficaBasica::SegmentosSeCruzam(const TVetor& A1, const TVetor& A2, const TVetor& B1, const TVetor& B2) {
  return Cruzam(PontoDe(A1), PontoDe(A2), PontoDe(B1), PontoDe(B2));
}

double TAreaGraficaBasica::DistanciaPontoReta(double px, double py, double x1, double y1, double x2, double y2) {
  const double g = (y2 - y1) / (x2 - x1);
  return std::fabs(g * px - py + (y1 - g * x1)) / std::sqrt(g * g + 1);
}

double TAreaGraficaBasica::DistanciaPontoLinha(double px, double py, double x1, double y1, double x2, double y2) {
  return x1 != x2 ? DistanciaPontoReta(px, py, x1, y1, x2, y2) : std::fabs(px - x1);
}

bool TAreaGraficaBasica::PontoNaCaixaSegmento(double px, double py, double x1, double y1, double x2, double y2) {
  return NaCaixa({px, py}, {x1, y1}, {x2, y2});
}
