// The plot area's paint: bar heights and layout, the order of the content around the chart
// type's frame hooks, the pie, limit lines, series and pictures; geometry and order on the
// recording canvas, colours by pixels. The gallery's bar and pie pictures come from here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "tests/charts/engine/AreaGraficaFixture.h"

using namespace platform;
using testsupport::AreaGraficaTest;
using testsupport::TGraficoTeste;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// TColor keeps red in the lowest byte and blue in the third, so 0x0000D0 is a red and 0xC00000 a
// blue.
constexpr TColor kVerde = 0x00A000;
constexpr TColor kAzul = 0xC00000;
constexpr TColor kVermelho = 0x0000D0;

// The value range is passed only together with baFixo. The global and local references are worked
// out from the bars' own values.
TFormatacaoBarras FormatacaoBarras(TBarraAdmensional pMin, TBarraAdmensional pMax, double vMin = 0, double vMax = 0) {
  TFormatacaoBarras f;
  f.AdmensionalMin = pMin;
  f.AdmensionalMax = pMax;
  f.ValorMin = vMin;
  f.ValorMax = vMax;
  return f;
}

// Turns the table's rows, whose lengths vary, into the vector type that AddBarra takes.
TVetor Vetor(const std::vector<double>& v) {
  TVetor r;
  for (double x : v) r.Append(x);
  return r;
}

// The index of the first call for which pTeste holds; the call count when none does.
template <class Teste> std::size_t Primeira(const std::vector<TCanvasCall>& calls, Teste pTeste) {
  return static_cast<std::size_t>(std::find_if(calls.begin(), calls.end(), pTeste) - calls.begin());
}

}  // namespace

TEST_F(AreaGraficaTest, BarHeightsFollowTheReferencesOfTheFormatting) {
  struct Caso {
    const char* nome;
    TFormatacaoBarras formatacao;
    std::vector<double> a, b;    // the values of the two bars
    std::vector<double> hA, hB;  // their heights
  };
  // Finite heights are 0.85 * (v - min) / (max - min). Globally, 1 to 4 is the range, so 2 gives
  // 0.85 / 3 = 0.2833. Locally, the range is taken per position across the bars: 1 and 3 at the
  // first, 2 and 4 at the second, so A is always the minimum and B the maximum. An empty range
  // such as 5 to 5 gives the full 0.85 instead of a division by zero. Minus infinity becomes 0 and
  // plus infinity 0.92, and neither widens the range: 1 and 3 still give 0 and 0.85.
  const Caso casos[] = {
      {"global both ways", FormatacaoBarras(baGlobal, baGlobal), {1, 2}, {3, 4}, {0, 0.2833}, {0.5667, 0.85}},
      {"local both ways", FormatacaoBarras(baLocal, baLocal), {1, 2}, {3, 4}, {0, 0}, {0.85, 0.85}},
      {"fixed with no range", FormatacaoBarras(baFixo, baFixo, 5, 5), {1, 2}, {3, 4}, {0.85, 0.85}, {0.85, 0.85}},
      {"infinities at fixed heights, out of the references",
       FormatacaoBarras(baGlobal, baGlobal),
       {-kInf, 1},
       {kInf, 3},
       {0, 0},
       {0.92, 0.85}},
      {"all infinite", FormatacaoBarras(baGlobal, baLocal), {kInf, -kInf}, {kInf}, {0.92, 0}, {0.92}},
  };
  for (const Caso& caso : casos) {
    // The bars of the previous case have to go, or Barra[0] and Barra[1] would still be those.
    area->LimparArea();
    area->ModificarSetupBarra(caso.formatacao);
    area->AddBarra("A", Vetor(caso.a), false, kVerde, "A");
    area->AddBarra("B", Vetor(caso.b), false, kAzul, "B");
    const auto alturas = [](const TBarra& barra) { return Valores(barra.ValoresPlotados); };
    // The loops run over the expected heights, as the bars of a case may differ in length. The
    // tolerance matches expectations written to four decimals.
    for (std::size_t k = 0; k < caso.hA.size(); ++k)
      EXPECT_NEAR(alturas(area->Barra[0])[k], caso.hA[k], 5e-5) << caso.nome;
    for (std::size_t k = 0; k < caso.hB.size(); ++k)
      EXPECT_NEAR(alturas(area->Barra[1])[k], caso.hB[k], 5e-5) << caso.nome;
    EXPECT_EQ(area->Conteudo[0].FormatacaoBarras.FatorAlturaMaxima, 0.85);
  }
}

TEST_F(AreaGraficaTest, BarColumnsAreLaidOutInGroupsAndDrawnFlatOrInThreeDimensions) {
  area->AdicionarEixo(EixoFixo("X", 0, 1));
  area->AdicionarEixo(EixoFixo("Y", 0, 1));
  // With the fixed range 0 to 4 the value 4 reaches the full 0.85, whatever the other values are.
  TFormatacaoBarras f = FormatacaoBarras(baFixo, baFixo, 0, 4);
  f.Labels = TVetorStr{"um", "dois", "tres"};
  f.FonteValores = GerarFonte(8, "Arial", "", 0);
  area->ModificarSetupBarra(f);
  area->AddBarra("A", TVetor{1, 2, 4}, false, kVerde, "A");

  // One visible bar of three values: g = 0.2, columns centred at 0.2, 0.5 and 0.8.
  std::vector<TCanvasCall> colunas;
  // The paint draws other rectangles too, so the columns are picked out by their brush colour.
  for (const TCanvasCall& c : Chamadas(Pintar(), "Rectangle"))
    if (c.brushColor == kVerde) colunas.push_back(c);
  ASSERT_EQ(colunas.size(), 3u);
  // Each column is 0.2 wide with 0.1 between them, so they span 0.1 to 0.3, 0.4 to 0.6 and 0.7 to
  // 0.9.
  const double centros[] = {0.2, 0.5, 0.8};
  for (int k = 0; k < 3; ++k) {
    const std::vector<int>& r = colunas[static_cast<std::size_t>(k)].args;
    // One pixel of slack, because the two edges are rounded to pixels separately.
    EXPECT_NEAR((r[0] + r[2]) / 2.0, XDe(centros[k]), 1) << k;
    EXPECT_NEAR(r[2] - r[0], XDe(0.2) - XDe(0), 1) << k;
    EXPECT_EQ(r[1], YDe(0)) << k;
  }
  // The rectangle runs from the base in args[1] up to the top in args[3], here the height of the
  // value 4.
  EXPECT_EQ(colunas[2].args[3], YDe(0.85));
  const TBitmap plana = testsupport::Snapshot(*area->Janela());
  // The point lies inside the third column, which covers 0.7 to 0.9 across and 0 to 0.85 upwards.
  EXPECT_EQ(testsupport::PixelAt(plana, XDe(0.8), YDe(0.4)), kVerde);
  testsupport::SaveScreen(*area->Janela(), "chartengine", "bars");

  // A hidden bar keeps an empty row and is not drawn; the other two share each group.
  area->AddBarra("B", TVetor{3, 3, 3}, false, kAzul, "B");
  area->AddBarra("C", TVetor{2, 2, 2}, false, kVermelho, "C");
  area->OcultarItem("A", true);
  // The layout is run again after the hiding, so the paint below works with columns placed for two
  // visible bars.
  area->Posiciona(-1, -1, kLargura, kAltura);
  int verdes = 0, azuis = 0;
  for (const TCanvasCall& c : Chamadas(Pintar(), "Rectangle")) {
    verdes += c.brushColor == kVerde;
    azuis += c.brushColor == kAzul;
  }
  EXPECT_EQ(verdes, 0);
  EXPECT_EQ(azuis, 3);

  // Three dimensions: four faces per column, darker on the side.
  area->OcultarItem("A", false);
  f.Plota3D = true;
  f.PlotaValores = true;
  area->ModificarSetupBarra(f);
  const std::vector<TCanvasCall> calls = Pintar();
  // A is visible again, so three bars of three values make nine columns, and four faces each make
  // 36 polygons.
  EXPECT_EQ(Chamadas(calls, "Polygon").size(), 4u * 9u);
  // The 4 in bar A, written with two decimals, shows that PlotaValores puts the values on the
  // chart.
  EXPECT_NE(std::count_if(calls.begin(), calls.end(), [](const TCanvasCall& c) { return c.text == "4.00"; }), 0);
  testsupport::SaveScreen(*area->Janela(), "chartengine", "bars-3d");
}

TEST_F(AreaGraficaTest, BarsThatCannotBeMeasuredStillPaint) {
  area->AdicionarEixo(EixoFixo("X", 0, 1));
  area->AdicionarEixo(EixoFixo("Y", 0, 1));
  area->AddBarra("A", TVetor{kInf, kInf}, false, kVerde, "A");
  // B is shorter than A, and neither has a finite value, so there is no range to scale by and the
  // groups are uneven.
  area->AddBarra("B", TVetor{-kInf}, false, kAzul, "B");
  EXPECT_FALSE(Chamadas(Pintar(), "Rectangle").empty());
  area->OcultarItem("A", true);
  area->OcultarItem("B", true);
  area->Posiciona(-1, -1, kLargura, kAltura);
  for (const TCanvasCall& c : Chamadas(Pintar(), "Rectangle")) EXPECT_NE(c.brushColor, kVerde);
  // The column still counts as visible although both bars are hidden.
  EXPECT_TRUE(area->ColunaBarraVisivel(0));
}

TEST_F(AreaGraficaTest, WithoutAxesOnlyTheContentThatNeedsNoAxisIsDrawnAndNoHookRuns) {
  const std::string figura = (std::filesystem::path(::testing::TempDir()) / "figura.bmp").string();
  {
    // The picture's content does not matter, as only its StretchDraw call is counted. The inner
    // scope ends the bitmap's life before the chart reads the file.
    TBitmap bitmap;
    bitmap.SetSize(8, 8);
    bitmap.SaveToFile(figura);
  }
  EXPECT_TRUE(TGraficoTeste::IsBitmap(figura));
  area->AddFigura(figura);
  area->AddTopologia(TVetorInt{2, 1}, TVetorStr{"a", "b", "c"});
  area->AddPontoExtra(Cubo({Linhas({TVetor{0.5, 0.5}})}), GerarMarca(true, bsSolid, 0, 0, msQuadrado, 6));
  area->AddFluxograma();
  area->AddCaixaTexto(0, "c", "caixa", TVetor{0.1, 0.9}, TVetor{0.4, 0.6}, 0);
  area->AddParte("P1", 1, kVerde, "um");
  area->AddParte("P2", 3, kAzul, "tres");
  area->AddSerie("S", Cubo({Linhas({TVetor{0.2, 0.2}, TVetor{0.8, 0.8}})}), "S");
  // No axis is ever added in this test, so this bar must not show up, and its colour is used by
  // nothing else here.
  area->AddBarra("B", TVetor{1}, false, kVermelho, "B");

  const std::vector<TCanvasCall> calls = Pintar();
  EXPECT_TRUE(registro.Ganchos.empty());
  EXPECT_EQ(Chamadas(calls, "StretchDraw").size(), 1u);
  EXPECT_EQ(Chamadas(calls, "Ellipse").size(), 3u + 1u);  // three neurons and the pie's circle
  EXPECT_EQ(Chamadas(calls, "Pie").size(), 2u);
  for (const TCanvasCall& c : Chamadas(calls, "Rectangle")) EXPECT_NE(c.brushColor, kVermelho);

  // A picture that cannot be read is skipped, and the rest is painted.
  area->AddFigura((std::filesystem::path(::testing::TempDir()) / "nao-existe.bmp").string());
  { std::ofstream(figura, std::ios::binary) << "BM damaged"; }
  // The first file still starts with the BM signature but holds no readable bitmap after it, and
  // the second does not exist. Both slices appearing again shows that neither stops the paint.
  EXPECT_EQ(Chamadas(Pintar(), "Pie").size(), 2u);
  std::filesystem::remove(figura);
}

TEST_F(AreaGraficaTest, WithAxesTheHooksRunThenBarsLimitsCurvesAndSeries) {
  area->AdicionarEixo(EixoFixo("X", 0, 4));
  area->AdicionarEixo(EixoFixo("Y", 0, 4));
  TSerie serie = GerarSerie("S", "S");
  // Every kind of content gets a colour of its own, blue for the series, red for its regression,
  // green for the limit, so its first call can be found in the recording.
  serie.Linha.Traco.Cor = kAzul;
  serie.Regressao.Permitida = true;
  serie.Regressao.Adicionada = true;
  serie.Regressao.Linha.Traco.Cor = kVermelho;
  serie.Valores = Cubo({Linhas({TVetor{1, 1}, TVetor{2, 2.2}, TVetor{3, 2.8}})});
  area->AddSerie(serie);
  TLimite limite;
  limite.ID = "L";
  limite.Tipo = ltHorizontal;
  limite.Valor = 3.5;
  limite.Linha = GerarLinha(true, kVerde, pw1, psSolid);
  area->AddLimite(limite);
  area->AddBarra("B", TVetor{1}, false, 0x808000, "B");

  const std::vector<TCanvasCall> calls = Pintar();
  std::vector<std::string> ganchos;
  for (const auto& [nome, posicao] : registro.Ganchos) ganchos.push_back(nome);
  EXPECT_EQ(ganchos, (std::vector<std::string>{"Base", "Grids", "Eixos", "Marcas", "Valores", "Titulos"}));
  // Each hook is recorded with its position in the call list, which makes it comparable with the
  // indices found below.
  const std::size_t titulos = registro.Ganchos.back().second;
  const std::size_t barra = Primeira(calls, [](const TCanvasCall& c) { return c.brushColor == 0x808000; });
  const std::size_t limiteLinha =
      Primeira(calls, [](const TCanvasCall& c) { return c.name == "LineTo" && c.penColor == kVerde; });
  const std::size_t curva =
      Primeira(calls, [](const TCanvasCall& c) { return c.name == "LineTo" && c.penColor == kVermelho; });
  const std::size_t linhaSerie =
      Primeira(calls, [](const TCanvasCall& c) { return c.name == "LineTo" && c.penColor == kAzul; });
  // Equality is allowed here because a hook that draws nothing leaves its position at the index of
  // the next call, which may be the bar's own.
  EXPECT_LE(titulos, barra);
  EXPECT_LT(barra, limiteLinha);
  EXPECT_LT(limiteLinha, curva);
  EXPECT_LT(curva, linhaSerie);
  // Primeira gives calls.size() for a call that is not there. With the strict order above, this
  // one bound proves that all four were found.
  EXPECT_LT(linhaSerie, calls.size());

  // The horizontal limit runs across axis 0 at its value.
  const TCanvasCall& fim = calls[limiteLinha];
  EXPECT_EQ(fim.args[1], YDe(3.5, 0, 4));

  // A series with its line off draws marks only; a hidden limit is not drawn.
  area->Serie[0].Linha.Plotar = false;
  area->Limite[0].Ocultado = true;
  const std::vector<TCanvasCall> semLinha = Pintar();
  // An index equal to the size means that no such call was recorded.
  EXPECT_EQ(Primeira(semLinha, [](const TCanvasCall& c) { return c.name == "LineTo" && c.penColor == kAzul; }),
            semLinha.size());
  EXPECT_EQ(Primeira(semLinha, [](const TCanvasCall& c) { return c.name == "LineTo" && c.penColor == kVerde; }),
            semLinha.size());
}

TEST_F(AreaGraficaTest, PieSlicesFollowTheSharesOfTheParts) {
  TFormatacaoPartes f;
  f.AnguloInicial = 0;
  f.PlotaValores = true;
  f.PlotaLinhaChamada = true;
  f.FonteValores = GerarFonte(8, "Arial", "", 0);
  area->ModificarSetupPartes(f);
  area->AddParte("P1", 1, kVerde, "um");
  EXPECT_TRUE(Chamadas(Pintar(), "Pie").empty());  // one part draws no pie

  area->AddParte("P2", 3, kAzul, "tres");
  const std::vector<TCanvasCall> calls = Pintar();
  const std::vector<TCanvasCall> fatias = Chamadas(calls, "Pie");
  ASSERT_EQ(fatias.size(), 2u);
  const TGraficoTeste::TMargens& m = area->Config.Margens;
  // The radius is 0.325 of the shorter usable side. The centre is the middle of the usable area,
  // with cy counted up from the bottom because pixel rows grow downwards.
  const int r = RoundToInt(0.325 * std::min(m.AreaUtilX, m.AreaUtilY));
  const int cx = m.Esquerda + m.AreaUtilX / 2, cy = kAltura - m.Fundo - m.AreaUtilY / 2;
  // The first slice from 0 to 90 degrees, the second from 90 round to 360.
  EXPECT_EQ((std::vector<int>(fatias[0].args.begin() + 4, fatias[0].args.end())),
            (std::vector<int>{cx + r, cy, cx, cy - r}));
  // The first four arguments are the circle's box, so the comparison starts at the fifth, with the
  // start and end points. Slices run anticlockwise: P1 has 1 / (1 + 3), a quarter turn from the
  // right to the top, and P2 goes on from there back to the right.
  EXPECT_EQ((std::vector<int>(fatias[1].args.begin() + 4, fatias[1].args.end())),
            (std::vector<int>{cx, cy - r, cx + r, cy}));
  std::vector<std::string> textos;
  for (const TCanvasCall& c : Chamadas(calls, "TextOut")) textos.push_back(c.text);
  EXPECT_EQ(textos, (std::vector<std::string>{"25%", "75%"}));
  const TBitmap imagem = testsupport::Snapshot(*area->Janela());
  // The middle angles of the slices are 45 degrees and 90 + 135 = 225 degrees. Sampling at three
  // quarters of the radius stays clear of the centre and the rim.
  const double meio1 = M_PI / 4, meio2 = M_PI / 2 + 3 * M_PI / 4;
  EXPECT_EQ(testsupport::PixelAt(imagem, RoundToInt(cx + 0.75 * r * std::cos(meio1)),
                                 RoundToInt(cy - 0.75 * r * std::sin(meio1))),
            kVerde);
  EXPECT_EQ(testsupport::PixelAt(imagem, RoundToInt(cx + 0.75 * r * std::cos(meio2)),
                                 RoundToInt(cy - 0.75 * r * std::sin(meio2))),
            kAzul);
  testsupport::SaveScreen(*area->Janela(), "chartengine", "pie");

  // Parts that give no meaningful shares draw no pie; the rest of the chart is drawn.
  area->AdicionarEixo(EixoFixo("X", 0, 1));
  // Each pair breaks the shares in its own way: a sum of zero, a negative part that would give
  // -50% and 150%, a NaN, and an infinite sum.
  for (const TVetor& valores : {TVetor{0, 0}, TVetor{-1, 3}, TVetor{std::nan(""), 1}, TVetor{kInf, 1}}) {
    area->ReplaceParteAllDados(valores);
    EXPECT_TRUE(Chamadas(Pintar(), "Pie").empty()) << valores[0];
    // Six is one run of each hook. The record covers a single paint, otherwise the count would
    // grow from one round to the next.
    EXPECT_EQ(registro.Ganchos.size(), 6u);
  }
}

TEST_F(AreaGraficaTest, ARandomStartAngleIsDrawnOnceAndKept) {
  TFormatacaoPartes f;
  f.AnguloInicial = -1;
  f.AnguloInicialRandom = true;
  area->ModificarSetupPartes(f);
  area->AddParte("P1", 1, kVerde, "um");
  area->AddParte("P2", 1, kAzul, "dois");
  Pintar();
  // The angle chosen is written back into the formatting in place of the -1. The second paint must
  // find it and keep it, or the pie would turn at every repaint.
  const double angulo = area->Conteudo[0].FormatacaoPartes.AnguloInicial;
  EXPECT_GE(angulo, 0);
  EXPECT_LT(angulo, 2 * M_PI);
  Pintar();
  EXPECT_EQ(area->Conteudo[0].FormatacaoPartes.AnguloInicial, angulo);
}

// Rows on one pixel: a segment between them would draw nothing and a mark would cover the one
// just drawn, so neither is drawn; the picture is the same.
TEST_F(AreaGraficaTest, RowsOnOnePixelDrawOneMarkAndNoSegment) {
  area->AdicionarEixo(EixoFixo("X", 0, 4));
  area->AdicionarEixo(EixoFixo("Y", 0, 4));
  TSerie serie = GerarSerie("S", "S");
  serie.Linha.Traco.Cor = kAzul;
  serie.Marca = GerarMarca(true, bsSolid, kVerde, kVerde, msQuadrado, 4);
  // A step of 0.001 is a four-thousandth of the axis, so the first three rows fall on one pixel
  // and only {3, 3} lies apart. That leaves one segment and two marks.
  serie.Valores = Cubo({Linhas({TVetor{1, 1}, TVetor{1.001, 1}, TVetor{1, 1.001}, TVetor{3, 3}})});
  area->AddSerie(serie);
  const std::vector<TCanvasCall> calls = Pintar();
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](const TCanvasCall& c) { return c.name == "LineTo" && c.penColor == kAzul; }),
            1);
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](const TCanvasCall& c) { return c.name == "Rectangle" && c.brushColor == kVerde; }),
            2);
}
