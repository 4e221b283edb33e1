// The plot area's data: rows chosen per plot kind and time step, automatic axis ranges, the
// point of a row in axis order, zoom and time steps. The gallery pictures come from here.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/charts/engine/AreaGraficaFixture.h"

using namespace platform;
using testsupport::AreaGraficaTest;
using testsupport::TGraficoTeste;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TSerie SerieHistorica(const std::string& id, const TCubo& valores, int timeStep) {
  TSerie s = GerarSerie(id, id);
  s.Plotagem = ptHistorico;
  s.Valores = valores;
  s.TimeStep = timeStep;
  return s;
}

// The first column of every plotted row.
std::vector<double> PrimeiraColuna(const TSerie& s) {
  std::vector<double> valores;
  for (const TVetor& linha : s.DadosPlotados) valores.push_back(linha[0]);
  return valores;
}

}  // namespace

TEST_F(AreaGraficaTest, AutomaticRangesCoverDataAndLimitsAndOpenDegenerateOnes) {
  struct Caso {
    const char* nome;
    std::vector<double> valores;  // of axis 0, one row each; empty: no series
    double limiteVertical;        // NaN: no limit line
    double vMin, vMax;
  };
  const double sem = std::numeric_limits<double>::quiet_NaN();
  const Caso casos[] = {
      {"no data at all", {}, sem, 0, 1},
      {"only a vertical limit at 5", {}, 5, 5, 5.005},
      {"all values 0", {0, 0}, sem, 0, 0.1},
      {"all values -5 keep the maximum above", {-5, -5}, sem, -5, -4.995},
      {"data and a limit", {2, 3}, 7, 2, 7},
      {"infinite rows left out", {kInf, 4, -kInf, 6}, sem, 4, 6},
      {"a limit at an infinity left out", {2, 3}, kInf, 2, 3},
      {"a limit at minus infinity left out", {2, 3}, -kInf, 2, 3},
  };
  for (const Caso& caso : casos) {
    area->LimparArea();
    area->AdicionarEixo(EixoAutomatico("X"));
    area->AdicionarEixo(EixoFixo("Y", 0, 10));
    if (!std::isnan(caso.limiteVertical)) {
      TLimite limite;
      limite.ID = "L";
      limite.Tipo = ltVertical;
      area->AddLimite(limite);
      area->ReplaceLimiteDados("L", caso.limiteVertical);
    }
    if (!caso.valores.empty()) {
      TMatriz linhas;
      for (double v : caso.valores) linhas.Append(TVetor{v, 1});
      area->AddSerie("S", TCubo{linhas}, "S");
    }
    EXPECT_DOUBLE_EQ(area->Eixo[0].vMin, caso.vMin) << caso.nome;
    EXPECT_DOUBLE_EQ(area->Eixo[0].vMax, caso.vMax) << caso.nome;
    EXPECT_EQ(area->Eixo[1].vMax, 10) << caso.nome;
  }
}

// A row with a coordinate that is not a number (a design whose result is NaN) is left out as one
// with an infinite coordinate: not plotted, and not in the other axes' automatic ranges. It was
// plotted at the edge its NaN pixel gave and widened the range of its other coordinate.
TEST_F(AreaGraficaTest, RowsWithACoordinateThatIsNoNumberAreLeftOut) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  area->AdicionarEixo(EixoAutomatico("X"));
  area->AdicionarEixo(EixoFixo("Y", 0, 10));
  area->AddSerie("S", Cubo({Linhas({{4, 1}, {9, nan}, {6, 2}, {nan, 3}})}), "S");
  EXPECT_EQ(PrimeiraColuna(area->Serie[0]), (std::vector<double>{4, 6}));
  EXPECT_DOUBLE_EQ(area->Eixo[0].vMin, 4);
  EXPECT_DOUBLE_EQ(area->Eixo[0].vMax, 6);
}

TEST_F(AreaGraficaTest, AnAutomaticEndNoValueReachesTakesItsEmptyChartValue) {
  area->AdicionarEixo(EixoAutomatico("X"));
  area->AdicionarEixo(GerarEixo("Y", "Y", "", 0, 10, false, true, false));  // automatic minimum only
  TLimite limite;
  limite.ID = "L";
  area->AddLimite(limite);
  area->ReplaceLimiteDados("L", 3);  // data for axis 0 only
  EXPECT_EQ(area->Eixo[1].vMin, 0);
  EXPECT_EQ(area->Eixo[1].vMax, 10);
}

TEST_F(AreaGraficaTest, PlotKindsChooseTheRowsAndSortThemByTheFirstAxis) {
  area->AdicionarEixo(EixoAutomatico("X"));
  area->AdicionarEixo(EixoAutomatico("Y"));
  const TCubo tres = Cubo({Linhas({{5, 0}, {1, 0}}), Linhas({{4, 0}}), Linhas({{3, 0}, {2, 0}})});
  struct Caso {
    TPlotTipo plotagem;
    int timeStep;
    std::vector<double> plotados;
  };
  for (const Caso& caso : {Caso{ptAcumulativo, 0, {1, 2, 3, 4, 5}}, Caso{ptLast, 0, {2, 3}},
                           Caso{ptHistorico, 1, {4}}, Caso{ptHistorico, 7, {}}}) {
    area->ResetarDados();
    TSerie s = SerieHistorica("S", tres, caso.timeStep);
    s.Plotagem = caso.plotagem;
    area->AddSerie(s);
    EXPECT_EQ(PrimeiraColuna(area->Serie[0]), caso.plotados) << int(caso.plotagem) << " " << caso.timeStep;
    EXPECT_EQ(area->Eixo[0].vMin, 1);  // every time step counts
    EXPECT_EQ(area->Eixo[0].vMax, 5);
  }
}

TEST_F(AreaGraficaTest, AxesReadTheColumnsTheFeederNames) {
  area->AdicionarEixo(EixoFixo("X", 0, 10));
  TEixo y = EixoFixo("Y", 0, 10);
  y.Parametro = "saida";
  area->AdicionarEixo(y);
  EXPECT_EQ(area->GetIndexParametro(1), 1);
  area->fOnGetIndexParametro = [](const std::string& p) { return p == "saida" ? 3 : 0; };
  EXPECT_EQ(Valores(area->GerarPonto(TVetor{0, 1, 2, 7}, false)), (std::vector<double>{0, 7}));
  EXPECT_EQ(Valores(area->GerarPonto(TVetor{5}, false)), (std::vector<double>{5, 0}));  // no column 3: 0
  EXPECT_EQ(Valores(area->GerarPonto(TVetor{0.5, 0.25}, true)), (std::vector<double>{5, 2.5}));
  EXPECT_EQ(area->MaxIndexParametro(), 3);
  EXPECT_EQ(Valores(area->ProjetarNoMinimo(TVetor{1, 2, 3, 7}, 1)), (std::vector<double>{1, 2, 3, 0}));
  EXPECT_EQ(Valores(area->ProjetarNoMaximo(TVetor{1, 2, 3, 7}, 1)), (std::vector<double>{1, 2, 3, 10}));
  EXPECT_TRUE(area->PontoNoLimiteEixo(TVetor{1, 2, 3, 10}, 1));
  EXPECT_FALSE(area->PontoNoLimiteEixo(TVetor{1, 2, 3, 7}, 1));
  // A row without the column has no place on that axis.
  area->AddSerie("S", Cubo({Linhas({{1, 2}, {3, 4, 5, 6}})}), "S");
  ASSERT_EQ(area->Serie[0].DadosPlotados.Length(), 1);
  EXPECT_EQ(area->Serie[0].DadosPlotados[0][3], 6);
  area->fOnGetIndexParametro = nullptr;
}

TEST_F(AreaGraficaTest, ZoomNarrowsFromTheRangeShownAndSkipsFlatAxesAndSmallRectangles) {
  area->AdicionarEixo(EixoFixo("X", 0, 100));
  area->AdicionarEixo(EixoFixo("Y", 0, 100));
  area->AddSerie("S", Cubo({Linhas({{10, 10}, {30, 60}, {50, 40}, {70, 80}, {90, 20}})}), "S");
  area->Serie[0].Linha = GerarLinha(true, clBlack, pw1, psSolid);  // a series made by ID draws nothing until styled
  area->Serie[0].Marca = GerarMarca(true, bsSolid, clBlack, clBlack, msQuadrado, 4);
  area->Refresh();
  testsupport::SaveScreen(*area->Janela(), "chartengine", "plot-area");
  const int registrosAntes = registro.Reposicionamentos;
  auto x = [&](double v) { return area->GetX(TVetor{v, 0}); };
  auto y = [&](double v) { return area->GetY(TVetor{0, v}); };

  area->ZoomSelecionado(x(25), y(100), x(75), y(0));
  EXPECT_DOUBLE_EQ(area->Eixo[0].vMinZoom, 25);
  EXPECT_DOUBLE_EQ(area->Eixo[0].vMaxZoom, 75);
  EXPECT_TRUE(area->ExisteZoomAtivado());
  area->ZoomSelecionado(x(37.5), y(80), x(62.5), y(20));
  EXPECT_DOUBLE_EQ(area->Eixo[0].vMinZoom, 37.5);
  EXPECT_DOUBLE_EQ(area->Eixo[0].vMaxZoom, 62.5);
  EXPECT_DOUBLE_EQ(area->Eixo[1].vMinZoom, 20);
  EXPECT_DOUBLE_EQ(area->Eixo[1].vMaxZoom, 80);
  EXPECT_EQ(registro.Reposicionamentos, registrosAntes + 2);
  area->Refresh();
  testsupport::SaveScreen(*area->Janela(), "chartengine", "plot-area-zoomed");

  // A rectangle under 2.5 % of the control in one direction changes nothing.
  area->ZoomSelecionado(x(40), y(80), x(40) + 5, y(20));
  EXPECT_DOUBLE_EQ(area->Eixo[0].vMinZoom, 37.5);

  // An axis whose whole range falls on one pixel stays unzoomed; the other one zooms.
  area->ReplaceEixos(TVetorEixo{EixoFixo("X", 0, 100), EixoFixo("Y", 0, 100)});
  area->fOnX = [](TVetor) { return 50; };
  area->ZoomSelecionado(100, y(100), 300, y(50));
  EXPECT_FALSE(area->Eixo[0].ZoomAtivado);
  EXPECT_TRUE(area->Eixo[1].ZoomAtivado);
  EXPECT_DOUBLE_EQ(area->Eixo[1].vMinZoom, 50);
  EXPECT_DOUBLE_EQ(area->Eixo[1].vMaxZoom, 100);
}

TEST_F(AreaGraficaTest, TimeStepsMoveEachHistoricSeriesWithinItsMatrices) {
  area->AdicionarEixo(EixoAutomatico("X"));
  area->AdicionarEixo(EixoAutomatico("Y"));
  EXPECT_EQ(area->MaximoTimeStep(), -1);
  area->AddSerie(SerieHistorica("A", Cubo({Linhas({{1, 1}}), Linhas({{2, 2}}), Linhas({{3, 3}})}), 0));
  area->AddSerie(SerieHistorica("B", Cubo({Linhas({{4, 1}}), Linhas({{5, 2}})}), 0));
  EXPECT_TRUE(area->ExisteDadosHistorico());
  EXPECT_EQ(area->MaximoTimeStep(), 2);
  EXPECT_FALSE(area->ExistePreviousTimeStep());

  area->AvancarTimeStep();
  area->AvancarTimeStep();
  area->AvancarTimeStep();
  EXPECT_EQ(area->Serie[0].TimeStep, 2);
  EXPECT_EQ(area->Serie[1].TimeStep, 1);  // stopped at its last matrix
  EXPECT_EQ(PrimeiraColuna(area->Serie[0]), (std::vector<double>{3}));
  EXPECT_EQ(PrimeiraColuna(area->Serie[1]), (std::vector<double>{5}));
  EXPECT_FALSE(area->ExisteNextTimeStep());
  EXPECT_TRUE(area->ExistePreviousTimeStep());

  // The data shrinks: the step of A now lies beyond its last matrix and plots nothing, and
  // advancing leaves it there, until a reset.
  area->ReplaceSerieDadosID("A", Cubo({Linhas({{7, 7}})}));
  EXPECT_EQ(area->Serie[0].TimeStep, 2);
  EXPECT_TRUE(area->Serie[0].DadosPlotados.Empty());
  area->AvancarTimeStep();
  EXPECT_EQ(area->Serie[0].TimeStep, 2);
  EXPECT_TRUE(area->Serie[0].DadosPlotados.Empty());
  area->ResetarTimeStep();
  EXPECT_EQ(area->Serie[0].TimeStep, 0);
  EXPECT_EQ(PrimeiraColuna(area->Serie[0]), (std::vector<double>{7}));
  EXPECT_EQ(PrimeiraColuna(area->Serie[1]), (std::vector<double>{4}));
  area->RecuarTimeStep();
  EXPECT_EQ(area->Serie[0].TimeStep, 0);
}

TEST_F(AreaGraficaTest, LimitLinesWidenRangesWhenMovedNotWhenAdded) {
  area->AdicionarEixo(EixoAutomatico("X"));
  area->AdicionarEixo(EixoAutomatico("Y"));
  area->AddSerie("S", Cubo({Linhas({{1, 1}, {2, 3}})}), "S");
  area->Serie[0].Linha = GerarLinha(true, clBlack, pw1, psSolid);
  TLimite limite;
  limite.ID = "L";
  limite.Tipo = ltHorizontal;
  limite.Valor = 9;
  limite.Linha = GerarLinha(true, 0x0000FF, pw2, psDash);
  area->AddLimite(limite);
  EXPECT_EQ(area->Eixo[1].vMax, 3);
  area->ReplaceLimiteDados("L", 9);
  EXPECT_EQ(area->Eixo[1].vMax, 9);
  area->Refresh();
  testsupport::SaveScreen(*area->Janela(), "chartengine", "plot-area-limit");
  area->RemoveLimite("L");
  EXPECT_EQ(area->Eixo[1].vMax, 3);
  area->RemovePontosExtras();
  EXPECT_TRUE(area->ExisteDadosPlotaveis());
}
