// The plot area's fitted curves, layer topologies and flowcharts, on the recording canvas. The
// gallery's series, topology and flowchart pictures come from here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "charts/engine/clCurveFit.h"
#include "framework/clRegional.h"
#include "tests/charts/engine/AreaGraficaFixture.h"

using namespace platform;
using testsupport::AreaGraficaTest;
using testsupport::TGraficoTeste;

namespace {

// Colours hold blue in the high byte and red in the low one: 0xC00000 is blue 192 alone, 0x0080FF
// is red 255 with green 128. The curve gets the orange so that its lines can be told from others
// by pen colour.
constexpr TColor kAzul = 0xC00000;
constexpr TColor kLaranja = 0x0080FF;

// The match is on the whole text of one call, so a text drawn in pieces is not found. The pointer
// returned points into calls and lasts only as long as that vector; it is null when nothing
// matches.
const TCanvasCall* ComTexto(const std::vector<TCanvasCall>& calls, const std::string& texto) {
  for (const TCanvasCall& c : calls)
    if (c.name == "TextOut" && c.text == texto) return &c;
  return nullptr;
}

}  // namespace

TEST_F(AreaGraficaTest, AFittedCurveSpansTheRangeShownWithItsEquationAndR2) {
  area->AdicionarEixo(EixoFixo("X", 0, 10));
  area->AdicionarEixo(EixoFixo("Y", 0, 10));
  TSerie serie = GerarSerie("S", "S");
  serie.Linha.Traco.Cor = kAzul;
  serie.Marca = GerarMarca(true, bsSolid, kAzul, kAzul, msQuadrado, 5);
  serie.Regressao.Permitida = serie.Regressao.Adicionada = true;
  serie.Regressao.Linha = GerarLinha(true, kLaranja, pw1, psSolid);
  serie.Regressao.Marca.Plotar = false;
  serie.Regressao.PlotarEquacao = serie.Regressao.PlotarR2 = true;
  const TMatriz linhas = Linhas({TVetor{1, 1.2}, TVetor{3, 2.7}, TVetor{5, 5.3}, TVetor{7, 6.6}, TVetor{9, 9.4}});
  serie.Valores = Cubo({linhas});
  area->AddSerie(serie);
  TLimite limite;
  limite.ID = "L";
  limite.Tipo = ltVertical;
  limite.Valor = 8;
  limite.Linha = GerarLinha(true, 0x0000FF, pw2, psDash);
  area->AddLimite(limite);

  // The expected texts come from the same fitting class fed with the same rows, so this checks
  // which texts are drawn and where, not the fit's arithmetic. The series leaves its regression
  // type as GerarSerie set it, which has to agree with rtLinear here.
  TCurveFit esperado;
  esperado.SetTipo(rtLinear);
  TVetor x, y;
  for (const TVetor& l : linhas) x.Append(l[0]), y.Append(l[1]);
  esperado.Interpolar(x, y);
  const std::vector<TCanvasCall> calls = Pintar();
  const TCanvasCall* equacao = ComTexto(calls, esperado.Polinomio());
  const std::string textoR2 = "R² = " + FloatToTexto(std::round(esperado.Correlacao() * 1000) / 1000);
  const TCanvasCall* r2 = ComTexto(calls, textoR2);
  ASSERT_TRUE(equacao && r2) << textoR2;
  const int direita = XDe(9.5, 0, 10);  // 95 % of the horizontal range
  // args[0] is the text's left edge; adding the text's width gives the right edge, which is what
  // lines up with 95 %. One pixel is allowed for rounding.
  EXPECT_NEAR(equacao->args[0] + area->Tela()->TextWidth(esperado.Polinomio()), direita, 1);
  EXPECT_EQ(equacao->args[1], YDe(9.5, 0, 10));
  EXPECT_EQ(r2->args[1] - equacao->args[1], area->Tela()->TextHeight("X"));
  EXPECT_EQ("R² = " + FloatToTexto(std::round(0.98765 * 1000) / 1000), "R² = 0.988");
  testsupport::SaveScreen(*area->Janela(), "chartengine", "series");

  // After a zoom the 20 curve points span the zoomed range of axis 0.
  std::vector<double> xs;
  // With the series' own markers switched off and the curve's switched on below, the points this
  // hook collects are the curve's.
  area->fOnPlotarPonto = [&xs](TVetor P, TMarca, TCaneta) {
    xs.push_back(P[0]);
    return true;
  };
  area->Serie[0].Regressao.Marca.Plotar = true;
  area->Serie[0].Marca.Plotar = false;
  area->ZoomSelecionado(XDe(2, 0, 10), YDe(8, 0, 10), XDe(6, 0, 10), YDe(2, 0, 10));
  // The ends are read back from the axis rather than taken as 2 and 6, because the zoom is given
  // in whole pixels.
  const double minimo = GetEixoMinimo(area->Eixo[0]), maximo = GetEixoMaximo(area->Eixo[0]);
  ASSERT_TRUE(area->Eixo[0].ZoomAtivado);
  // Drops whatever was collected before, so that the count of 20 belongs to a single paint.
  xs.clear();
  Pintar();
  const std::vector<double>& curva = xs;
  ASSERT_EQ(curva.size(), 20u);
  EXPECT_DOUBLE_EQ(curva.front(), minimo);
  EXPECT_DOUBLE_EQ(curva.back(), maximo);
}

TEST_F(AreaGraficaTest, AFitThatCouldNotBeMadeDrawsNoCurveAndNoEquation) {
  area->AdicionarEixo(EixoFixo("X", 0, 10));
  area->AdicionarEixo(EixoFixo("Y", 0, 10));
  struct Caso {
    const char* nome;
    TRegressaoTipo tipo;
    TMatriz linhas;
  };
  // Neither fit has a solution: a negative y has no logarithm, and with both x at 2 the slope's
  // denominator n·Σx² - (Σx)² is 2·8 - 16 = 0.
  const Caso casos[] = {
      {"exponential of negative values", rtExponencial, Linhas({TVetor{1, -1}, TVetor{2, -2}, TVetor{3, -4}})},
      {"a line through one x", rtLinear, Linhas({TVetor{2, 1}, TVetor{2, 3}})},
  };
  for (const Caso& caso : casos) {
    // Removes the series of the case before, which has the same ID; the axes added above the loop
    // stay.
    area->ResetarDados();
    TSerie serie = GerarSerie("S", "S");
    serie.Regressao.Permitida = serie.Regressao.Adicionada = true;
    serie.Regressao.Tipo = caso.tipo;
    serie.Regressao.Linha = GerarLinha(true, kLaranja, pw1, psSolid);
    serie.Valores = Cubo({caso.linhas});
    area->AddSerie(serie);
    const std::vector<TCanvasCall> calls = Pintar();
    // rfind from position 0 can match only at the start, so this asks whether the text begins with
    // R².
    EXPECT_FALSE(std::any_of(calls.begin(), calls.end(), [](const TCanvasCall& c) {
      return (c.name == "LineTo" && c.penColor == kLaranja) || c.text.rfind("R²", 0) == 0;
    })) << caso.nome;
  }
}

TEST_F(AreaGraficaTest, ATopologyJoinsNeighbouringLayersAndNamesInputsAndOutputs) {
  area->AddTopologia(TVetorInt{2, 3, 1}, TVetorStr{"x1", "x2", "saida"});
  area->Conteudo[0].Topologias[0].CorEstrutura = kAzul;
  const std::vector<TCanvasCall> calls = Pintar();
  // Each node is joined to every node of the next layer: 2·3 + 3·1 = 9 lines, and 2 + 3 + 1 = 6
  // nodes.
  EXPECT_EQ(Chamadas(calls, "LineTo").size(), 9u);
  EXPECT_EQ(Chamadas(calls, "Ellipse").size(), 6u);
  const TGraficoTeste::TMargens& m = area->Config.Margens;
  const int dx = RoundToInt(m.AreaUtilX / 4.0);
  std::vector<std::string> esquerda, direita;
  // Labels are sorted by their left edge: before the first quarter of the width they count as
  // inputs, otherwise as outputs. Each list keeps the drawing order, so x1 must also be drawn
  // before x2.
  for (const TCanvasCall& c : Chamadas(calls, "TextOut")) (c.args[0] < dx ? esquerda : direita).push_back(c.text);
  EXPECT_EQ(esquerda, (std::vector<std::string>{"x1", "x2"}));
  EXPECT_EQ(direita, (std::vector<std::string>{"saida"}));
  testsupport::SaveScreen(*area->Janela(), "chartengine", "topology");
}

TEST_F(AreaGraficaTest, FlowchartAnchorsArrowsAndBoxesStandWhereTheirDataWould) {
  area->AdicionarEixo(EixoFixo("X", 0, 10));
  area->AdicionarEixo(EixoFixo("Y", 0, 10));
  area->AddFluxograma();
  // Corners are data values, upper left then lower right; the last argument rounds the corners, 0
  // leaving them square.
  area->AddCaixaTexto(0, "a", "Entrada", TVetor{1, 7}, TVetor{4, 5}, 0);
  area->AddCaixaTexto(0, "b", "Um texto comprido demais para uma linha", TVetor{6, 7}, TVetor{9, 5}, 0.3);

  // Anchors of box 0: middles of the sides, then the corners; others give (0, 0).
  const double ancoras[][2] = {{1, 6}, {2.5, 7}, {4, 6}, {2.5, 5}, {1, 7}, {4, 7}, {1, 5}, {4, 5}, {0, 0}};
  // Positions count from 1, hence pos - 1 in the table. Position 2, the top middle, is x (1 + 4) /
  // 2 = 2.5 at y 7; position 9 is no anchor.
  for (int pos = 1; pos <= 9; ++pos) {
    const TVetor p = area->PontoAncora(0, 0, pos);
    // The coordinates are at indexes 1 and 2 of the result, not 0 and 1.
    EXPECT_EQ(p[1], ancoras[pos - 1][0]) << pos;
    EXPECT_EQ(p[2], ancoras[pos - 1][1]) << pos;
  }

  struct Caso {
    TSetaConfig sentido;
    std::size_t pontas;
  };
  // stFim has to come last: the arrow of the final pass stays in the flowchart and is the one the
  // checks after the loop look at.
  for (const Caso caso : {Caso{stAmbas, 2}, Caso{stReta, 0}, Caso{stFim, 1}}) {
    area->Conteudo[0].Fluxogramas[0].Setas = {};
    // Goes from box 0 to box 1, leaving at anchor 3 and arriving at anchor 1. The list was emptied
    // first, so the polygons counted are this arrow's heads.
    area->AddSeta(0, "s", 0, 1, 3, 1, caso.sentido, "segue");
    EXPECT_EQ(Chamadas(Pintar(), "Polygon").size(), caso.pontas) << int(caso.sentido);
  }
  const std::vector<TCanvasCall> calls = Pintar();
  // The arrow from the middle of box 0's right side to the middle of box 1's left side.
  const std::vector<TCanvasCall> linhas = Chamadas(calls, "LineTo");
  ASSERT_FALSE(linhas.empty());
  // LineTo carries only the end point: box 1's left side is at x 6, its middle at y (7 + 5) / 2 =
  // 6. Taking the first call relies on the arrow's shaft being drawn before any other line.
  EXPECT_EQ(linhas[0].args, (std::vector<int>{XDe(6, 0, 10), YDe(6, 0, 10)}));
  // The box with square corners is a rectangle at its corners; its short text stays on one line,
  // the long one is wrapped.
  const std::vector<int> caixa{XDe(1, 0, 10), YDe(7, 0, 10), XDe(4, 0, 10), YDe(5, 0, 10)};
  const auto temCaixa = [&caixa](const std::vector<TCanvasCall>& chamadas) {
    return std::any_of(chamadas.begin(), chamadas.end(),
                       [&caixa](const TCanvasCall& c) { return c.name == "Rectangle" && c.args == caixa; });
  };
  EXPECT_TRUE(temCaixa(calls));
  EXPECT_TRUE(ComTexto(calls, "Entrada"));
  EXPECT_FALSE(ComTexto(calls, "Um texto comprido demais para uma linha"));
  EXPECT_EQ(Chamadas(calls, "Arc").size(), 4u);  // the rounded box's corners
  // Flowcharts are drawn before the chart type's frame, whose filled background would cover them.
  area->fOnPlotarBase = nullptr;
  area->Refresh();
  testsupport::SaveScreen(*area->Janela(), "chartengine", "flowchart");

  // When the axes read other columns, the box still stands where data of those values stand.
  area->fOnGetIndexParametro = [](const std::string& p) { return p == "X" ? 2 : p == "Y" ? 0 : 3; };
  area->Eixo[0].Parametro = "X";
  area->Eixo[1].Parametro = "Y";
  EXPECT_TRUE(temCaixa(Pintar()));
}
