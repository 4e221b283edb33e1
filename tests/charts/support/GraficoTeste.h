#pragma once
// A chart type for the tests of the plot area: fixed margins of kMargem pixels on every side,
// axes 0 and 1 mapped linearly onto the inner rectangle (axis 1 upwards), a grey frame around
// the inner rectangle (OnPlotarBase). It counts its layouts (OnRePosicionarItens) in a record
// the test owns, since the first layout happens inside the plot area's constructor, and notes
// every frame hook it runs with the number of canvas calls recorded before it, so a test sees
// the hooks' order among the plot area's own drawing.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "charts/engine/clAreaGrafica.h"

namespace testsupport {

struct TRegistroGrafico {
  int Reposicionamentos = 0;
  std::vector<std::pair<std::string, std::size_t>> Ganchos;  // hook name, calls recorded before it
};

class TGraficoTeste : public TAreaGrafica {
 public:
  static constexpr int kMargem = 20;

  TGraficoTeste(platform::TWinControl* pParente, int pLargura, int pAltura, TRegistroGrafico* pRegistro);

  // Open to the tests.
  using TAreaGrafica::ColunaBarraVisivel;
  using TAreaGrafica::DesenharBarra;
  using TAreaGrafica::DesenharBarras;
  using TAreaGrafica::ExisteDadosPlotaveis;
  using TAreaGrafica::IsBitmap;
  using TAreaGrafica::PontoAncora;
  using TAreaGrafica::TopoBarra;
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
