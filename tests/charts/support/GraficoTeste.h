#pragma once
// A chart type for the tests of the plot area: fixed margins of kMargem pixels on every side,
// axes 0 and 1 mapped linearly onto the inner rectangle (axis 1 upwards), series drawn as their
// plotted rows joined by lines with their marks, limit lines across the inner rectangle. It
// counts its layouts (OnRePosicionarItens) in a record the test owns, since the first layout
// happens inside the plot area's constructor.

#include "charts/engine/clAreaGrafica.h"

namespace testsupport {

struct TRegistroGrafico {
  int Reposicionamentos = 0;
};

class TGraficoTeste : public TAreaGrafica {
 public:
  static constexpr int kMargem = 20;

  TGraficoTeste(platform::TWinControl* pParente, int pLargura, int pAltura, TRegistroGrafico* pRegistro);

  // Open to the tests.
  using TAreaGrafica::ExisteDadosPlotaveis;
  using TAreaGrafica::GerarPonto;
  using TAreaGrafica::GetValorCubo;
  using TAreaGrafica::MaxIndexParametro;
  using TAreaGrafica::PontoNoLimiteEixo;
  using TAreaGrafica::ProjetarNoMaximo;
  using TAreaGrafica::ProjetarNoMinimo;

 private:
  static TGanchos Ganchos(TAreaGrafica* pArea, TRegistroGrafico* pRegistro);
};

}  // namespace testsupport
