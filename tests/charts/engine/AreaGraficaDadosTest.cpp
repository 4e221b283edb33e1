// The plot area's data: rows chosen per plot kind and time step, automatic axis ranges, the
// point of a row in axis order, zoom and time steps. The gallery pictures come from here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "charts/engine/ContagemLinhasGrafico.h"
#include "tests/charts/engine/AreaGraficaFixture.h"

using namespace platform;
using testsupport::AreaGraficaTest;
using testsupport::TGraficoTeste;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();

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
      {"a value too small to open by its size", {4.9e-324}, sem, 4.9e-324, 0.1},
      {"a value too large to open upwards", {kMax, kMax}, sem, kMax - kMax * 0.001, kMax},
      {"the most negative value", {-kMax}, sem, -kMax, -kMax + kMax * 0.001},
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

// A run hands a chart of its current points a generation of rows at a time, while the chart
// repaints at most every so often (DelayUpdateTela). Each generation prepares its own rows; the
// rows shown are gathered when the chart is drawn. The rows gone through thus grow with the run's
// length: they grew with its square, every generation going through every row so far.
TEST_F(AreaGraficaTest, AGenerationAppendedPreparesItsOwnRowsAndAPaintGathersTheRest) {
  constexpr int kLinhasPorGeracao = 20;
  for (const int geracoes : {40, 400}) {
    area->LimparArea();
    area->AdicionarEixo(EixoAutomatico("X"));
    area->AdicionarEixo(EixoAutomatico("Y"));
    TSerie serie = GerarSerie("S", "S");
    serie.nSerie = "Atual";
    area->AddSerie(serie);
    area->SetDelayUpdateTela(60 * 60 * 1000);
    area->Refresh();  // the paint the next hour's throttle counts from
    const long antes = LinhasPreparadasGraficos();
    for (int g = 0; g < geracoes; ++g) {
      TMatriz linhas;
      for (int i = 0; i < kLinhasPorGeracao; ++i) linhas.Append(TVetor{double((g * 7 + i * 13) % 101), double(g)});
      area->AddSerieDadosGrupo("Atual", TCubo{linhas});
    }
    const long linhas = long(geracoes) * kLinhasPorGeracao;
    const long alimentacao = LinhasPreparadasGraficos() - antes;
    EXPECT_LE(alimentacao, 3 * linhas) << geracoes << " generations";
    const long antesDaPintura = LinhasPreparadasGraficos();
    area->Refresh();
    EXPECT_LE(LinhasPreparadasGraficos() - antesDaPintura, 2 * linhas) << geracoes << " generations";
    EXPECT_EQ(area->Serie[0].DadosPlotados.Length(), linhas);
    EXPECT_EQ(area->Eixo[1].vMax, geracoes - 1);
    area->SetDelayUpdateTela(0);
  }
}

namespace {

// The bits of a number: -0 and 0 differ, as their labels would.
std::uint64_t Bits(double v) {
  std::uint64_t b = 0;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

std::vector<std::vector<std::uint64_t>> BitsDasLinhas(const TMatriz& linhas) {
  std::vector<std::vector<std::uint64_t>> bits;
  for (const TVetor& linha : linhas) {
    bits.emplace_back();
    for (double v : linha) bits.back().push_back(Bits(v));
  }
  return bits;
}

// A run's generation: rows in no order, with repeated first values (their order after sorting
// shows), -0 beside 0, rows with an infinite or a missing value, rows the client filters out
// (a negative second value).
TMatriz Geracao(int g, int n) {
  const double inf = std::numeric_limits<double>::infinity();
  TMatriz linhas;
  for (int i = 0; i < n; ++i) {
    const int k = (g * 31 + i * 17) % 23;
    const double x = k == 5 ? -0.0 : k == 6 ? 0.0 : k == 7 ? inf : double(k % 9) - 2;
    const double y = k == 8 ? std::nan("") : double((g * 7 + i * 5) % 13) - 3 + 0.25 * i;
    linhas.Append(k == 9 ? TVetor{x} : TVetor{x, y, double(g)});
  }
  return linhas;
}

}  // namespace

// Rows appended generation by generation give the chart what the same rows handed whole give:
// the same automatic ranges at once, and the same plottable and plotted rows, fitted curve and
// picture when the chart is drawn, with the client's filter and the series plotted whole, by
// the last generation and by time step, beside an extra point and a limit line.
TEST_F(AreaGraficaTest, RowsAppendedGiveWhatTheSameRowsHandedWholeGive) {
  testsupport::TRegistroGrafico registroInteiro;
  TGraficoTeste inteiro(form.get(), kLargura, kAltura, &registroInteiro);
  auto preparar = [](TGraficoTeste& g) {
    g.fOnGetSerieFiltrada = [](TSerie s) {
      TMatriz mantidas;
      for (const TVetor& linha : s.DadosPlotados)
        if (linha[1] >= 0) mantidas.Append(linha);
      s.DadosPlotados = mantidas;
      return s;
    };
    g.AdicionarEixo(GerarEixo("X", "X", "", 0, 1, false, true, true));
    g.AdicionarEixo(GerarEixo("Y", "Y", "", 0, 30, false, true, false));  // automatic minimum only
    auto serie = [&](const char* id, const char* grupo, TPlotTipo plotagem, TColor cor) {
      TSerie s = GerarSerie(id, id);
      s.nSerie = grupo;
      s.Plotagem = plotagem;
      s.TimeStep = 1;
      s.Linha = GerarLinha(true, cor, pw1, psSolid);
      s.Marca = GerarMarca(true, bsSolid, cor, cor, msQuadrado, 3);
      return s;
    };
    TSerie todas = serie("T", "G", ptAcumulativo, 0xC00000);
    todas.Regressao.Permitida = todas.Regressao.Adicionada = true;
    todas.Regressao.Tipo = rtLinear;
    todas.Regressao.Linha = GerarLinha(true, 0x00A000, pw1, psSolid);
    g.AddSerie(todas);
    g.AddSerie(serie("U", "G", ptLast, 0x0000C0));
    g.AddSerie(serie("H", "", ptHistorico, 0x808000));
    g.AddPontoExtra(TCubo{TMatriz{TVetor{4, 5}}}, GerarMarca(true, bsSolid, clBlack, clBlack, msCirculo, 4));
    TLimite limite;
    limite.ID = "L";
    limite.Tipo = ltHorizontal;
    limite.Linha = GerarLinha(true, 0x0000FF, pw1, psDash);
    g.AddLimite(limite);
    g.ReplaceLimiteDados("L", 6);
  };
  preparar(*area);
  preparar(inteiro);
  auto chamadas = [](TGraficoTeste& g) {
    g.SetBuffered(false);
    std::vector<std::string> texto;
    for (const TCanvasCall& c : testsupport::RecordDrawing(*g.Tela(), [&g] { g.Refresh(); })) {
      std::ostringstream linha;
      linha << c.name << " " << c.text << " " << c.penColor << " " << c.penWidth << " " << int(c.penStyle) << " "
            << c.brushColor;
      for (int a : c.args) linha << " " << a;
      texto.push_back(linha.str());
    }
    return texto;
  };

  TCubo grupo, historico;
  for (int g = 0; g < 24; ++g) {
    const TMatriz linhas = Geracao(g, 6), linhasH = Geracao(g + 100, 3);
    area->AddSerieDadosGrupo("G", TCubo{linhas});
    area->AddSerieDadosID("H", TCubo{linhasH});
    grupo.Append(linhas);
    historico.Append(linhasH);
    inteiro.ReplaceSerieDadosGrupo("G", grupo);
    inteiro.ReplaceSerieDadosID("H", historico);
    for (int n = 0; n < 2; ++n) {
      EXPECT_EQ(Bits(area->Eixo[n].vMin), Bits(inteiro.Eixo[n].vMin)) << "generation " << g << " axis " << n;
      EXPECT_EQ(Bits(area->Eixo[n].vMax), Bits(inteiro.Eixo[n].vMax)) << "generation " << g << " axis " << n;
    }
    if (g == 12) {
      area->AvancarTimeStep();
      inteiro.AvancarTimeStep();
    }
    if (g % 5 != 4) continue;
    area->ConcluirDadosPlotados();
    for (int s = 0; s < 3; ++s) {
      const TSerie &a = area->Serie[s], &b = inteiro.Serie[s];
      ASSERT_EQ(a.DadosPlotaveis.Length(), b.DadosPlotaveis.Length()) << "generation " << g << " series " << s;
      for (int m = 0; m < a.DadosPlotaveis.Length(); ++m)
        EXPECT_EQ(BitsDasLinhas(a.DadosPlotaveis[m]), BitsDasLinhas(b.DadosPlotaveis[m])) << g << " " << s << " " << m;
      EXPECT_EQ(BitsDasLinhas(a.DadosPlotados), BitsDasLinhas(b.DadosPlotados)) << "generation " << g << " series " << s;
    }
    EXPECT_EQ(BitsDasLinhas(area->Conteudo[0].Pontos[0].DadosPlotados),
              BitsDasLinhas(inteiro.Conteudo[0].Pontos[0].DadosPlotados));
    EXPECT_EQ(chamadas(*area), chamadas(inteiro)) << "generation " << g;
  }
  EXPECT_FALSE(area->Serie[0].DadosPlotados.Empty());
  EXPECT_FALSE(area->Serie[2].DadosPlotados.Empty());
  EXPECT_LT(area->Eixo[0].vMin, 0);
  area->SetBuffered(false);
  area->Refresh();
  testsupport::SaveScreen(*area->Janela(), "chartengine", "plot-area-fed-by-generations");
}

// Rows appended build on the rows prepared before only while nothing else changed them: a
// series' Valores written straight into the record, or other columns named by the client, have
// every row prepared again at the next append, as a whole update does.
TEST_F(AreaGraficaTest, AnAppendAfterAChangeMadeOutsideTheOperationsPreparesEveryRowAgain) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Caso {
    const char* nome;
    std::function<void(TGraficoTeste&)> mudar;
    std::vector<double> plotados;  // the first column of the rows plotted after the append
  };
  const Caso casos[] = {
      {"Valores written into the series", [](TGraficoTeste& g) { g.Serie[0].Valores = TCubo{TMatriz{TVetor{7, 1, 1}}}; },
       {3, 7}},
      {"axis 0 reads another column", [](TGraficoTeste& g) {
         g.fOnGetIndexParametro = [](const std::string& p) { return p == "X" ? 2 : 1; };
       },
       {3, 1}},
  };
  for (const Caso& caso : casos) {
    area->LimparArea();
    area->fOnGetIndexParametro = nullptr;
    TEixo x = EixoFixo("X", 0, 10), y = EixoFixo("Y", 0, 10);
    x.Parametro = "X";
    y.Parametro = "Y";
    area->ReplaceEixos(TVetorEixo{x, y});
    area->AddSerie("S", Cubo({Linhas({{1, 1, 9}, {2, 1, inf}})}), "S");
    caso.mudar(*area);
    area->AddSerieDadosID("S", Cubo({Linhas({{3, 1, 5}})}));
    area->ConcluirDadosPlotados();
    EXPECT_EQ(PrimeiraColuna(area->Serie[0]), caso.plotados) << caso.nome;
  }
  area->fOnGetIndexParametro = nullptr;
}
