#pragma once
// TGrafico3D: the plot area of the three-dimensional chart (PlotCube). A box whose floor is
// spanned by axes 0 and 1 and whose height is axis 2, seen from the reference view (azimuth 48°,
// elevation 22.5°) and turned by a left drag. It draws three edges of the box, the grid on the
// three back walls, tick labels, tick marks reaching into the box, the axis titles, and for a
// highlighted point its guide lines to the floor and the back wall. The scale of the box follows
// the reference view, so it does not change while the box turns. Series are not cut at the box.
//
// A chart with fewer than three axes draws no box; its rows project with the missing coordinates
// at the box's centre.

#include <limits>
#include <vector>

#include "charts/engine/clAreaGrafica.h"

namespace PlotCube {

class TGrafico3D : public TAreaGrafica {
  ORV_CLASSE(TGrafico3D)
  // The reference view (radians).
  static constexpr double kAzimute = 0.8377580409572781;
  static constexpr double kElevacao = 0.39269908169872414;

  TGrafico3D(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  // Hides the area (and runs a paint it is owed) while the whole object exists: the area's hooks
  // are this class's own members.
  ~TGrafico3D() override;

  // The pixel column before and after the shift that puts the box in place (X1 and X).
  struct TPixel3D {
    int X1, X, Y1, Y;
  };
  TPixel3D Projetar(const TVetor& p);

 private:
  // What a projection reads, taken once for many points: the view's sines and cosines, its
  // shifts and scales, the inner rectangle and each axis's visible range.
  struct TVista3D {
    double CosAz, SinAz, CosEl, SinEl, CosDeltaAz, CosDeltaEl;
    double DeltaX, EscalaX, DeltaY, EscalaY;
    double Esquerda, AreaUtilX, Base, AreaUtilY;  // Base: the pixel row of the box's floor line
    int nEixos;                                   // the axes read, at most three
    double Minimo[3], Amplitude[3];
    // The value's place on axis k, centred: -0.5 at its minimum, 0.5 at its maximum; 0 on an
    // axis the chart does not have.
    double Centrada(int k, double v) const;
    TPixel3D Pixel(double u, double v, double w) const;
  };
  TVista3D Vista();
  // The pixels of many data rows in one pass (the area's fPixelsDosPontos).
  void PixelsDasLinhas(const TMatriz& pLinhas, std::vector<platform::TPoint>& pPixels);

  static TGanchos Ganchos(TGrafico3D* pArea);
  void Layout();
  bool TemEixos() const { return Eixo.Length() >= 3; }
  void PlotarEixos();
  void PlotarGrids();
  void PlotarValores();
  void PlotarMarcas();
  void PlotarTitulos();
  void PlotarPontoDestacado();

  // OnX's projection kept for OnY, which asks for the same point next.
  TPixel3D ProjetarX(const TVetor& p);
  int ProjetarY(const TVetor& p);
  struct TUltimaProjecao {
    bool Pendente = false;
    int n = 0;
    double Coordenadas[3] = {0, 0, 0};
    double Azimute = 0, Elevacao = 0;
    TMargens Margens;
    int Altura = 0;
    TPixel3D Pixel{};
  };
  bool MesmaProjecao(const TVetor& p) const;
  TUltimaProjecao fUltima;

  // The view's sines and cosines, kept for the current angles.
  double fAzimute = std::numeric_limits<double>::quiet_NaN(), fElevacao = fAzimute;
  double fCosAz = 1, fSinAz = 0, fCosEl = 1, fSinEl = 0, fCosDeltaAz = 1, fCosDeltaEl = 1;
};

}  // namespace PlotCube
