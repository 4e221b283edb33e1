#pragma once
// What the chart types' handlers read of an axis and how they turn positions into pixels: the
// axis's tick counts and spacings, the fraction of its visible range at which a value lies, the
// rounding of a position to a pixel, and the flat view that the planar, one-axis, radial and
// parallel charts reset at every layout.
//
// An axis whose visible range is empty or whose tick spacing (MarcasMaior or MarcasMenor) is not
// positive has no ticks (Marcas -1), and its values lie at its start: nothing divides by zero.

#include <cmath>

#include "charts/engine/clAreaGrafica.h"
#include "framework/Rounding.h"

struct TMedidaEixo {
  double Minimo = 0;
  double Amplitude = 0;
  double Passo = 0;       // major spacing, percent of the range
  double PassoMenor = 0;  // minor spacing, percent of one major interval
  int Marcas = -1;        // the last major tick (0 .. Marcas); -1: none drawn
  int MarcasMenores = 0;  // minor intervals per major one

  // The fraction of the range of major tick j, and of minor tick k of major interval j (from 1).
  double FracaoMaior(int j) const { return j * Passo / 100; }
  double FracaoMenor(int j, int k) const { return (j - 1) * Passo / 100 + k * (PassoMenor / 100) * (Passo / 100); }
  // The same in data units.
  double ValorMaior(int j) const { return FracaoMaior(j) * Amplitude + Minimo; }
  double ValorMenor(int j, int k) const { return FracaoMenor(j, k) * Amplitude + Minimo; }
};

TMedidaEixo MedirEixo(const TEixo& pEixo);

// Azimute and Elevacao 0 and the projection factors they give (both scales 1, both shifts 0).
void RedefinirVistaPlana(TAreaGrafica::TViewPoint& pVista);

// The view's sines and cosines, computed again only when an angle changes, since a projection
// runs once per coordinate of every row painted.
struct TAngulosVista {
  double Azimute = 0;
  double Elevacao = 0;
  double CosAz = 1, SinAz = 0, CosEl = 1, SinEl = 0;
  void Atualizar(const TAreaGrafica::TViewPoint& v) {
    if (v.Azimute == Azimute && v.Elevacao == Elevacao) return;
    Azimute = v.Azimute;
    Elevacao = v.Elevacao;
    CosAz = std::cos(Azimute);
    SinAz = std::sin(Azimute);
    CosEl = std::cos(Elevacao);
    SinEl = std::sin(Elevacao);
  }
};

// The fraction of the axis's visible range at which v lies; 0 (the axis start) for an empty range.
// It runs once per coordinate of every row painted, so it reads the range in place.
inline double FracaoEixo(const TEixo& pEixo, double v) {
  const double minimo = pEixo.ZoomAtivado ? pEixo.vMinZoom : pEixo.vMin;
  const double amplitude = (pEixo.ZoomAtivado ? pEixo.vMaxZoom : pEixo.vMax) - minimo;
  if (amplitude == 0) return 0;
  return (v - minimo) / amplitude;
}

// RoundToInt without a library call for the pixels of a control: adding and taking away
// 1.5 * 2^52 leaves no fraction, rounded half to even as nearbyint does in the default rounding
// mode (exact below 2^51); NaN and far values take RoundToInt's way.
inline int PixelArredondado(double x) {
  constexpr double kArredondar = 6755399441055744.0;
  if (std::fabs(x) < 1.0e9) return static_cast<int>((x + kArredondar) - kArredondar);
  return RoundToInt(x);
}
