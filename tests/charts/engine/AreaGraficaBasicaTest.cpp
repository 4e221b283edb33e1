// The plot canvas on a form off screen: clipped lines, tick labels, arrow heads, placed texts
// and the drawing hooks, checked on the recording canvas; the gallery picture shows them drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "charts/engine/clAreaGraficaBasica.h"
#include "framework/controls/unitImagens.h"
#include "platform/Forms.h"
#include "tests/support/ControlDrawing.h"
#include "tests/support/GuiTestSupport.h"

using namespace platform;

namespace {

// A canvas whose data rows are pixels already: (x, y) in elements 0 and 1.
class AreaPixels : public TAreaGraficaBasica {
 public:
  // The three events are the identity conversion: fOnGeraPonto returns the row unchanged and fOnX
  // and fOnY cut elements 0 and 1 to int, so a test can write its expected pixels straight from
  // its data. The reference drawings below use the same int cast.
  AreaPixels(TWinControl* parente, int largura, int altura) : TAreaGraficaBasica(parente, 0, 0, largura, altura) {
    fOnGeraPonto = [](TVetor P, bool) { return P; };
    fOnX = [](TVetor v) { return static_cast<int>(v[0]); };
    fOnY = [](TVetor v) { return static_cast<int>(v[1]); };
  }
};

// Keeps one shown form and one 400 x 300 area for each test. Tests either record the canvas calls
// with Gravar or paint with DesenharEmBranco and read the pixels back.
class AreaGraficaBasica : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(40, 40, 420, 320);
    testsupport::ShowForm(*form);
    // The form is the area's parent, so it has to exist before the area is made.
    area = std::make_unique<AreaPixels>(form.get(), 400, 300);
  }
  void TearDown() override {
    // The area goes before the form that is its parent, and both go before the base fixture is
    // taken down.
    area.reset();
    form.reset();
    GuiTest::TearDown();
  }
  // The calls recorded while the action draws.
  std::vector<TCanvasCall> Gravar(const std::function<void()>& acao) {
    return testsupport::RecordDrawing(*area->Tela(), acao);
  }

  // The drawing made on the area's canvas cleared to white.
  void DesenharEmBranco(const std::function<void()>& desenho) {
    // The background is painted white so that pixels left by an earlier drawing cannot count in
    // the next one. The brush stays solid white when the drawing starts, so a drawing that needs
    // another brush has to set it.
    TCanvas& tela = *area->Tela();
    tela.Brush.SetStyle(bsSolid);
    tela.Brush.SetColor(clWhite);
    tela.FillRect(Rect(0, 0, 400, 300));
    desenho();
  }

  // Declared before the area: members are destroyed in reverse order, so the area would still go
  // first if TearDown had not reset them.
  std::unique_ptr<TForm> form;
  std::unique_ptr<AreaPixels> area;
};

TEST_F(AreaGraficaBasica, ClippedLinesDrawOnlyThePartInsideTheRectangle) {
  struct Caso {
    int x1, y1, x2, y2;
    std::vector<int> desenhado;  // x1, y1, x2, y2 of the line drawn; empty: nothing
  };
  // All four edges belong to the rectangle: a clipped line may end on 100, and the point (100,
  // 100) counts as inside further down.
  const TRect r = Rect(0, 0, 100, 100);
  // The expected ends keep the direction of the line given: from 150 to -50 the part drawn runs
  // from 100 to 0. The line (-40, 60) to (60, -40) keeps x + y = 20, so it enters at (0, 20) and
  // leaves at (20, 0).
  const Caso casos[] = {
      {50, 50, 150, 50, {50, 50, 100, 50}},
      {-10, -10, -5, 200, {}},
      {-50, 50, 150, 50, {0, 50, 100, 50}},
      {150, 50, -50, 50, {100, 50, 0, 50}},
      {20, 30, 70, 80, {20, 30, 70, 80}},
      {-50, -50, 50, 50, {0, 0, 50, 50}},
      {50, -20, 50, 250, {50, 0, 50, 100}},
      {-40, 60, 60, -40, {0, 20, 20, 0}},
      {120, 0, 200, 80, {}},
  };
  for (const Caso& caso : casos) {
    auto chamadas = Gravar([&] { area->LinhaRecortada(caso.x1, caso.y1, caso.x2, caso.y2, r); });
    std::vector<int> desenhado;
    // Only a single MoveTo and LineTo pair is read as a line. Any other recording has to be empty,
    // so stray calls for a line wholly outside fail here instead of passing as nothing drawn.
    if (chamadas.size() == 2 && chamadas[0].name == "MoveTo" && chamadas[1].name == "LineTo") {
      desenhado = chamadas[0].args;
      desenhado.insert(desenhado.end(), chamadas[1].args.begin(), chamadas[1].args.end());
    } else {
      EXPECT_TRUE(chamadas.empty());
    }
    EXPECT_EQ(desenhado, caso.desenhado) << caso.x1 << "," << caso.y1 << " " << caso.x2 << "," << caso.y2;
  }
  EXPECT_TRUE(TAreaGraficaBasica::PontoDentroRetangulo(100, 100, r));
  EXPECT_TRUE(TAreaGraficaBasica::PontoDentroRetangulo(0, 0, r));
  EXPECT_FALSE(TAreaGraficaBasica::PontoDentroRetangulo(101, 100, r));
}

TEST_F(AreaGraficaBasica, SegmentCrossingAndDistances) {
  EXPECT_TRUE(TAreaGraficaBasica::SegmentosSeCruzam(TVetor{0, 0}, TVetor{10, 10}, TVetor{0, 10}, TVetor{10, 0}));
  // Parallel segments are the edge case: these two lie on the same line but are apart, and the
  // next two lie on one line and share the stretch from (1, 1) to (2, 2), which counts as
  // crossing.
  EXPECT_FALSE(TAreaGraficaBasica::SegmentosSeCruzam(TVetor{0, 0}, TVetor{1, 1}, TVetor{2, 2}, TVetor{3, 3}));
  EXPECT_TRUE(TAreaGraficaBasica::SegmentosSeCruzam(TVetor{0, 0}, TVetor{2, 2}, TVetor{1, 1}, TVetor{3, 3}));
  EXPECT_TRUE(TAreaGraficaBasica::SegmentosSeCruzam(TVetor{-5, 5}, TVetor{5, 5}, TVetor{0, 0}, TVetor{0, 10}));
  // The lines would meet at (0, 5), but the first segment starts at x = 1, so the segments
  // themselves do not cross.
  EXPECT_FALSE(TAreaGraficaBasica::SegmentosSeCruzam(TVetor{1, 5}, TVetor{5, 5}, TVetor{0, 0}, TVetor{0, 10}));
  double m = 0, c = 0;
  // Slope (7 - 3) / (3 - 1) = 2 and intercept 3 - 2 * 1 = 1, returned through the last two
  // arguments.
  TAreaGraficaBasica::RetaPorDoisPontos(TVetor{1, 3}, TVetor{3, 7}, m, c);
  EXPECT_EQ(m, 2);
  EXPECT_EQ(c, 1);
  // The point comes first, then the two points of the line. (0, 4) is 4 / sqrt(2) = sqrt(8) from
  // the line y = x.
  EXPECT_DOUBLE_EQ(TAreaGraficaBasica::DistanciaPontoLinha(0, 4, 0, 0, 4, 4), std::sqrt(8.0));
  // A vertical line has no slope, so it cannot go through the slope and intercept form; the
  // distance is just 7 - 2 = 5.
  EXPECT_DOUBLE_EQ(TAreaGraficaBasica::DistanciaPontoLinha(7, 4, 2, 0, 2, 9), 5);
  // The segment's ends are given with x descending and y ascending, so the box must not depend on
  // which end comes first.
  EXPECT_TRUE(TAreaGraficaBasica::PontoNaCaixaSegmento(2, 2, 4, 0, 0, 4));
  EXPECT_FALSE(TAreaGraficaBasica::PontoNaCaixaSegmento(5, 2, 4, 0, 0, 4));
}

TEST_F(AreaGraficaBasica, TickLabelTexts) {
  struct Casas {
    int ordem, casas;
  };
  for (Casas caso : {Casas{4, 0}, Casas{3, 1}, Casas{2, 1}, Casas{1, 2}, Casas{0, 2}, Casas{-1, 2}, Casas{-3, 4}})
    EXPECT_EQ(TAreaGraficaBasica::GetCasasDecimais(caso.ordem), caso.casas) << caso.ordem;

  TEixo eixo = GerarEixo("X", "X", "", 0, 1, false, false, false);
  // With the default spacing the range 0 to 1 has a last tick index of 10, so there are eleven
  // labels 0.1 apart, counted from 0.
  ASSERT_EQ(TAreaGraficaBasica::GetUltimaMarcaMaior(eixo), 10);
  std::vector<std::string> textos;
  for (int i = 0; i <= 10; ++i) textos.push_back(TAreaGraficaBasica::GetTextoValorEixo(eixo, i));
  EXPECT_EQ(textos, (std::vector<std::string>{"0.00", "0.10", "0.20", "0.30", "0.40", "0.50", "0.60", "0.70",
                                              "0.80", "0.90", "1.00"}));
  eixo.vMin = -500;
  eixo.vMax = 1500;
  // The first field is the major step as a percentage of the range: 25 % of 2000 is 500, so tick 1
  // is at -500 + 500 = 0 and tick 4 at 1500.
  eixo.MarcasMaior = "25;1;100;1";
  EXPECT_EQ(TAreaGraficaBasica::GetTextoValorEixo(eixo, 1), "0.0");
  EXPECT_EQ(TAreaGraficaBasica::GetTextoValorEixo(eixo, 4), "1500.0");
  // The label now gives the fraction of the range instead of the value: tick 3 is at 1000, and
  // (1000 + 500) / 2000 = 0.75.
  eixo.Adimensional = true;
  EXPECT_EQ(TAreaGraficaBasica::GetTextoValorEixo(eixo, 3), "0.75");

  // The widest label sets the axis's label width.
  eixo.Adimensional = false;
  // Label sizes are measured on the canvas with its current font, so the font is set before both
  // the measured and the expected sizes are taken.
  area->SetFonte(eixo.Valores.Fonte);
  EXPECT_EQ(area->GetLarguraValoresEixo(eixo), area->Tela()->TextWidth("1500.0"));
  EXPECT_EQ(area->GetAlturaValoresEixo(eixo), area->Tela()->TextHeight("1500.0"));

  // A step that is not positive has no ticks and no label size.
  for (const char* passo : {"0;1;100;1", "-10;1;100;1", ""}) {
    eixo.MarcasMaior = passo;
    // The index -1 lets a loop from tick 0 up to the last tick run zero times without a special
    // case.
    EXPECT_EQ(TAreaGraficaBasica::GetUltimaMarcaMaior(eixo), -1) << passo;
    EXPECT_EQ(area->GetLarguraValoresEixo(eixo), 0) << passo;
    EXPECT_EQ(area->GetAlturaValoresEixo(eixo), 0) << passo;
  }
  // A step of 1e-12 % would ask for 1e14 ticks, more than an int can count, so the index is held
  // at the maximum.
  eixo.MarcasMaior = "1e-12;1;100;1";
  EXPECT_EQ(TAreaGraficaBasica::GetUltimaMarcaMaior(eixo), TAreaGraficaBasica::kMaximoMarcas);
}

// Values beyond 1E10 either way, and those of a step too small for the fixed form's 15 digits,
// are written in the exponent form with the significant digits that tell one tick from the next;
// the others as before.
TEST_F(AreaGraficaBasica, TickLabelsOfLargeValuesAreShortAndDistinct) {
  struct Caso {
    double minimo, maximo;
    int marca;
    const char* texto;
  };
  // The default step is a tenth of the range. From -1e300 to 1e300 it is 2e299, so tick 1 is
  // -8E+299; from 2.0e11 to 2.2e11 it is 2e9, so tick 5 is 2.10E+11 and needs two decimals to
  // differ from its neighbours. Tick 4 of -2e10 to 2e10 is -4e9, within the limit, and stays in
  // the fixed form.
  for (const Caso& caso : {Caso{-1e300, 1e300, 0, "-1.0E+300"}, Caso{-1e300, 1e300, 1, "-8E+299"},
                           Caso{-1e300, 1e300, 10, "1.0E+300"}, Caso{2.0e11, 2.2e11, 0, "2.00E+11"},
                           Caso{2.0e11, 2.2e11, 5, "2.10E+11"}, Caso{-2.2e11, -2.0e11, 1, "-2.18E+11"},
                           Caso{-2e10, 2e10, 4, "-4000000000"}, Caso{0, 1.7e12, 2, "3.4E+11"}, Caso{0, 1.7e-19, 2, "3.4E-20"}, Caso{-500, 1500, 1, "-300.0"},
                           Caso{1e-300, 2e-300, 3, "1.3E-300"}, Caso{-2e-20, -1e-20, 0, "-2.0E-20"},
                           Caso{-1e-300, 1e-300, 5, "0"},
                           Caso{0.1, 0.1 + 1e-16, 2, "0.1000000000000000000"}}) {
    TEixo eixo = GerarEixo("X", "X", "", caso.minimo, caso.maximo, false, false, false);
    EXPECT_EQ(TAreaGraficaBasica::GetTextoValorEixo(eixo, caso.marca), caso.texto) << caso.minimo << " " << caso.marca;
  }
  struct Texto {
    double valor;
    int digitos;
    const char* texto;
  };
  // The digit count means decimals in the fixed form (-5.000) but significant digits in the
  // exponent form (1.00E+300). Exactly -1e10 is still written in the fixed form, so the limit
  // itself is not beyond it.
  for (const Texto& caso : {Texto{-1e300, 3, "-1.00E+300"}, Texto{1e300, 3, "1.00E+300"}, Texto{-5, 3, "-5.000"},
                            Texto{-INFINITY, 3, "-INF"}, Texto{-1e10, 0, "-10000000000"}})
    EXPECT_EQ(TAreaGraficaBasica::TextoNumero(caso.valor, caso.digitos), caso.texto) << caso.valor;
}

TEST_F(AreaGraficaBasica, ArrowHeads) {
  struct Caso {
    TVetor p1, p2;
    double comprimento, largura;
    bool cheia;
    std::vector<int> triangulo;
  };
  // The points hold x and y in elements 1 and 2. The polygon starts at the tip, followed by the
  // two base corners. In the last case the direction is (0.6, 0.8), so the base centre is (30, 40)
  // - 10 * (0.6, 0.8) = (24, 32), and the corners lie 5 to either side, at (28, 29) and (20, 35).
  const Caso casos[] = {
      {TVetor{0, 0, 0}, TVetor{0, 10, 0}, 9, 3, true, {10, 0, 1, 3, 1, -3}},
      {TVetor{0, 50, 10}, TVetor{0, 50, 60}, 10, 4, false, {50, 60, 46, 50, 54, 50}},
      {TVetor{0, 10, 0}, TVetor{0, 0, 0}, -5, 2, true, {0, 0, 5, 2, 5, -2}},  // beyond the end, pointing back
      {TVetor{0, 0, 0}, TVetor{0, 30, 40}, 10, 5, true, {30, 40, 28, 29, 20, 35}},
  };
  for (const Caso& caso : casos) {
    auto chamadas =
        Gravar([&] { area->DesenharPontaSeta(caso.p1, caso.p2, caso.comprimento, caso.largura, caso.cheia); });
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].name, "Polygon");
    EXPECT_EQ(chamadas[0].args, caso.triangulo);
    // Filled or not changes only the brush style; the brush colour is black either way.
    EXPECT_EQ(chamadas[0].brushStyle, caso.cheia ? bsSolid : bsClear);
    EXPECT_EQ(chamadas[0].brushColor, clBlack);
  }
}

TEST_F(AreaGraficaBasica, PlacedTextsLandWhereTheirGeometrySays) {
  const TFonte fonte = "Arial;10;0;";
  area->SetFonte(fonte);  // the placement measures with the font in force before the call
  TCanvas& tela = *area->Tela();
  const std::string texto = "Texto";
  const int W = tela.TextWidth(texto), H = tela.TextHeight(texto);
  // Under the default rounding mode nearbyint takes halves to the even neighbour, 12.5 to 12 and
  // 13.5 to 14. This matters whenever a text width or height is odd.
  auto arred = [](double x) { return static_cast<int>(std::nearbyint(x)); };

  // The text is centred on the segment's middle, x = 60, and moved 20 down to y = 70. TextOut
  // takes the top left corner, hence half the width and half the height are subtracted.
  auto horizontal = Gravar([&] { area->TextoSegmento(10, 50, 110, 50, 20, texto, fonte); });
  ASSERT_EQ(horizontal.back().name, "TextOut");
  EXPECT_EQ(horizontal.back().args, (std::vector<int>{60 - arred(W / 2.0), 70 - arred(H / 2.0)}));

  // Along a vertical segment the offset of 20 goes to the right and the text is turned to read
  // upwards. Its starting corner is therefore half a height left of x = 70 and half a width below
  // the middle, y = 60.
  auto vertical = Gravar([&] { area->TextoSegmento(50, 10, 50, 110, 20, texto, fonte); });
  EXPECT_EQ(vertical.back().args, (std::vector<int>{70 - arred(H / 2.0), 60 + arred(W / 2.0)}));

  auto radial = Gravar([&] { area->TextoRadial(100, 100, 150, 100, texto, fonte); });
  // The text's centre lies on the ray, half a text width past its end: the ray is 50 long, so the
  // near edge of the text just touches the end point.
  const int e = arred(50 + W / 2.0);
  EXPECT_EQ(radial.back().args, (std::vector<int>{arred(100 + e - W / 2.0), arred(100 - H / 2.0)}));

  // On a vertical ray the text stays horizontal, so it is half the height, not half the width,
  // that clears the end point.
  const int e2 = arred(40 + H / 2.0);
  auto abaixo = Gravar([&] { area->TextoRadial(100, 100, 100, 140, texto, fonte); });  // straight down
  EXPECT_EQ(abaixo.back().args, (std::vector<int>{arred(100 - W / 2.0), arred(100 + e2 - H / 2.0)}));
  auto acima = Gravar([&] { area->TextoRadial(100, 100, 100, 60, texto, fonte); });  // straight up
  EXPECT_EQ(acima.back().args, (std::vector<int>{arred(100 - W / 2.0), arred(100 - e2 - H / 2.0)}));

  // The limit is 10 characters: "alpha beta" just fits and "gamma" wraps. The two lines are
  // centred on y = 150, the first ending there and the second starting there.
  auto linhas = Gravar([&] { area->TextoMultilinha(TVetor{200, 150}, "alpha beta gamma", 10); });
  ASSERT_EQ(linhas.size(), 2u);
  const int h1 = tela.TextHeight("alpha beta");
  EXPECT_EQ(linhas[0].text, "alpha beta");
  EXPECT_EQ(linhas[0].args, (std::vector<int>{200 - arred(tela.TextWidth("alpha beta") / 2.0), 150 - h1}));
  EXPECT_EQ(linhas[1].text, "gamma");
  EXPECT_EQ(linhas[1].args, (std::vector<int>{200 - arred(tela.TextWidth("gamma") / 2.0), 150}));
}

TEST_F(AreaGraficaBasica, DrawingHooksAndTheAllowedArea) {
  int pedidos = 0;
  // Counts how often the area is asked for, so that a call per point instead of one per drawing
  // would show.
  area->fOnGetAllowableArea = [&] {
    ++pedidos;
    return Rect(0, 0, 100, 100);
  };
  const TMarca marca = GerarMarca(true, bsSolid, clBlack, clRed, msQuadrado, 6);
  const TCaneta caneta = GerarCaneta(clBlue, pw2, psSolid);
  // The middle point is below the allowed area, so both segments of the polyline have to be cut at
  // its lower edge.
  TMatriz pontos{TVetor{10, 10}, TVetor{50, 150}, TVetor{90, 90}};

  auto marcas = Gravar([&] { area->PlotarPontosArea(pontos, marca, caneta); });
  EXPECT_EQ(pedidos, 1);  // taken once per call
  EXPECT_FALSE(marcas.empty());
  auto linhas = Gravar([&] { area->PlotarPolilinhaArea(pontos, caneta); });
  EXPECT_EQ(pedidos, 2);
  ASSERT_EQ(linhas.size(), 4u);  // two clipped segments
  EXPECT_EQ(linhas[1].penWidth, 2);
  EXPECT_EQ(linhas[1].penColor, clBlue);
  EXPECT_EQ(area->GetCaneta().Espessura, pw2);

  std::vector<double> tratados;
  // A hook that returns true has taken over the drawing of that point, and the canvas must receive
  // nothing. Every point is offered in order, also the one at y = 150, because PlotarPontos does
  // not apply the allowed area.
  area->fOnPlotarPonto = [&](TVetor P, TMarca, TCaneta) {
    tratados.push_back(P[0]);
    return true;
  };
  area->fOnPlotarLinha = [&](TVetor, TVetor, TCaneta) { return true; };
  EXPECT_TRUE(Gravar([&] { area->PlotarPontos(pontos, marca, caneta); }).empty());
  EXPECT_EQ(tratados, (std::vector<double>{10, 50, 90}));
  EXPECT_TRUE(Gravar([&] { area->PlotarPolilinha(pontos, caneta); }).empty());

  // Without the conversion events every pixel is 0.
  TAreaGraficaBasica crua(form.get(), 0, 0, 50, 50);
  EXPECT_EQ(crua.GetX(TVetor{30, 40}), 0);
  EXPECT_EQ(crua.GetYAdimensional(TVetor{0.5, 0.5}), 0);
  // With no event for it, the allowed area is the useful rectangle of the canvas.
  EXPECT_EQ(crua.GetAllowableArea(), Rect(crua.XUtil(), crua.YUtil(), crua.XUtil() + crua.LarguraUtil(),
                                          crua.YUtil() + crua.AlturaUtil()));
}

// A polyline under a solid one-pixel pen, without and with the allowed area, has the pixels of
// its sides drawn one by one from the later point (end left out, clipped to the area), also where
// runs of points share a pixel column and their vertical sides are drawn as one line.
TEST_F(AreaGraficaBasica, PolylinesHaveThePixelsOfTheirSidesAlsoInCrowdedColumns) {
  TMatriz densa;  // 400 rows over 20 columns, as a long run's history crowds a chart
  std::uint32_t semente = 7;
  for (int i = 0; i < 400; ++i) {
    // A fixed seed and unsigned arithmetic, which wraps by definition, give the same rows on every
    // run. The low bits of such a generator repeat quickly, so the value is taken from bit 8
    // upwards.
    semente = semente * 1664525u + 1013904223u;
    // Integer division puts 20 consecutive rows in each column, from x = 10 to x = 29, with y from
    // 20 to 219. Many of them fall below the allowed area, which ends at 100, so the merged
    // vertical lines are tested with clipping too.
    densa.Append(TVetor{double(10 + i / 20), double(20 + (semente >> 8) % 200)});
  }
  const TMatriz casos[] = {
      {TVetor{10, 10}, TVetor{10, 40}, TVetor{10, 20}, TVetor{10, 50}, TVetor{10, 5}, TVetor{30, 30}},
      {TVetor{10, 10}, TVetor{10, 10}, TVetor{10, 10}, TVetor{20, 20}},  // sides without length
      {TVetor{10, 50}, TVetor{10, 10}, TVetor{10, 30}, TVetor{20, 30}},  // the lowest point first
      {TVetor{5, 5}, TVetor{10, 10}, TVetor{10, 40}, TVetor{10, 20}, TVetor{10, 40}},  // ends at the top
      {TVetor{10, 30}, TVetor{10, 90}, TVetor{10, 20}, TVetor{10, 150}, TVetor{40, 20}},  // leaves the area
      densa,
  };
  const TCaneta caneta = GerarCaneta(clBlack, pw1, psSolid);
  const TRect permitida = Rect(0, 0, 300, 100);
  area->fOnGetAllowableArea = [&] { return permitida; };
  TCanvas& tela = *area->Tela();
  // Paints on a cleared canvas and lists the black pixels row by row. The order is fixed, so two
  // drawings are equal exactly when their lists are.
  auto pintados = [&](const std::function<void()>& desenho) {
    DesenharEmBranco(desenho);
    std::vector<TPoint> pontos;
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 400; ++x)
        if (tela.Pixel(x, y) == clBlack) pontos.push_back(Point(x, y));
    return pontos;
  };
  for (std::size_t n = 0; n < std::size(casos); ++n) {
    const TMatriz& pontos = casos[n];
    for (const bool naArea : {false, true}) {
      // The reference: each side is drawn on its own from point i back to point i - 1. The
      // direction matters because a line leaves out its end pixel, and drawing forwards would
      // leave out a different one.
      const std::vector<TPoint> lados = pintados([&] {
        area->SetCaneta(caneta);
        for (int i = 1; i < pontos.Length(); ++i) {
          const int x1 = int(pontos[i][0]), y1 = int(pontos[i][1]), x2 = int(pontos[i - 1][0]), y2 = int(pontos[i - 1][1]);
          if (x1 == x2 && y1 == y2) continue;
          if (naArea) area->LinhaRecortada(x1, y1, x2, y2, permitida);
          else area->Linha(x1, y1, x2, y2);
        }
      });
      const std::vector<TPoint> polilinha = pintados([&] {
        if (naArea) area->PlotarPolilinhaArea(pontos, caneta);
        else area->PlotarPolilinha(pontos, caneta);
      });
      // Without this, two blank drawings would compare equal and the case would prove nothing.
      EXPECT_FALSE(lados.empty()) << n;
      EXPECT_EQ(polilinha, lados) << "case " << n << (naArea ? " in the area" : "");
    }
  }
  // The crowded columns take a line each, not one per side.
  int linhas = 0;
  // Of the 399 sides, 380 stay within a column and 19 lead to the next. One line per column and
  // one per step between columns make about 39, so the limit of 60 leaves some room but fails if
  // each side is drawn.
  for (const TCanvasCall& c : Gravar([&] { area->PlotarPolilinha(densa, caneta); })) linhas += c.name == "LineTo";
  EXPECT_LT(linhas, 60);
}

// Marks, without and with the allowed area, leave the pixels of every mark drawn in turn, also
// where many rows share a pixel and overlapping marks of two colours cover each other; a mark of
// one colour is drawn once per pixel.
TEST_F(AreaGraficaBasica, MarksHaveThePixelsOfEveryMarkDrawnInTurn) {
  TMatriz pontos;  // 300 rows on a 10 x 10 grid of pixels 3 apart: marks overlap and repeat
  std::uint32_t semente = 11;
  for (int i = 0; i < 300; ++i) {
    semente = semente * 1664525u + 1013904223u;
    // The coordinates run from 40 to 67 in steps of 3. With 300 rows on 100 possible pixels, at
    // least 200 rows repeat a pixel already used.
    pontos.Append(TVetor{double(40 + 3 * ((semente >> 8) % 10)), double(40 + 3 * ((semente >> 16) % 10))});
  }
  // With one colour a repeated mark changes nothing and may be skipped. With two colours it may
  // not: drawn again, it covers a neighbour that was painted over it in between, so the order and
  // the repeats show in the picture.
  const TMarca marcas[] = {
      GerarMarca(true, bsSolid, clGreen, clGreen, msCirculo, 4),  // one colour
      GerarMarca(true, bsSolid, clBlue, clBlue, msCruz, 6),       // one colour
      GerarMarca(true, bsSolid, clBlack, clRed, msQuadrado, 6),   // two colours
      GerarMarca(true, bsSolid, clBlack, clYellow, msCirculo, 8),
  };
  const TRect permitida = Rect(0, 0, 60, 60);
  area->fOnGetAllowableArea = [&] { return permitida; };
  TCanvas& tela = *area->Tela();
  auto pintados = [&](const std::function<void()>& desenho) {
    DesenharEmBranco(desenho);
    std::vector<TColor> cores;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) cores.push_back(tela.Pixel(x, y));
    return cores;
  };
  const TCaneta caneta = GerarCaneta(clBlack, pw1, psSolid);
  for (std::size_t n = 0; n < std::size(marcas); ++n) {
    for (const bool naArea : {false, true}) {
      // The reference draws every row in order. With the allowed area the test is on the mark's
      // centre alone, so a mark centred at 58 is drawn whole even where it reaches past 60.
      const std::vector<TColor> uma = pintados([&] {
        for (const TVetor& P : pontos)
          if (!naArea || TAreaGraficaBasica::PontoDentroRetangulo(int(P[0]), int(P[1]), permitida))
            DesenharMarca(tela, int(P[0]), int(P[1]), marcas[n]);
      });
      const std::vector<TColor> todas = pintados([&] {
        if (naArea) area->PlotarPontosArea(pontos, marcas[n], caneta);
        else area->PlotarPontos(pontos, marcas[n], caneta);
      });
      EXPECT_EQ(todas, uma) << "mark " << n << (naArea ? " in the area" : "");
    }
  }
  // The number of different pixels is the number of circles expected from the one-colour mark.
  std::set<std::pair<double, double>> pixels;
  for (const TVetor& P : pontos) pixels.insert({P[0], P[1]});
  std::size_t circulos = 0;
  for (const TCanvasCall& c : Gravar([&] { area->PlotarPontos(pontos, marcas[0], caneta); }))
    circulos += c.name == "Ellipse";
  EXPECT_EQ(circulos, pixels.size());
}

// Coordinates beyond the int range or not numbers reach the canvas as bounded pixels.
TEST_F(AreaGraficaBasica, ComputedPixelsAreBounded) {
  // The tip is at x = 1e300 and y not a number. The first is held at the largest int and the
  // second becomes 0, since casting either straight to int is undefined.
  auto seta = Gravar([&] { area->DesenharPontaSeta(TVetor{0, 0, 0}, TVetor{0, 1e300, std::nan("")}, 5, 1e300, true); });
  ASSERT_EQ(seta.size(), 1u);
  EXPECT_EQ(seta[0].args[0], std::numeric_limits<int>::max());
  EXPECT_EQ(seta[0].args[1], 0);
  // The ends are 4294967294 apart, too much for a 32-bit int, so the clipping has to take the
  // difference in a wider type to arrive at 0 and 100.
  auto linha = Gravar([&] { area->LinhaRecortada(-2147483647, 10, 2147483647, 20, Rect(0, 0, 100, 100)); });
  ASSERT_EQ(linha.size(), 2u);
  EXPECT_EQ(linha[0].args[0], 0);
  EXPECT_EQ(linha[1].args[0], 100);
}

TEST_F(AreaGraficaBasica, GalleryPicture) {
  const TRect quadro = Rect(20, 20, 180, 140);
  area->SetCorFundo(clWhite);
  // The drawing is put in the event so that it is made as part of the area's own painting when
  // Mostrar runs; it must be assigned before that call.
  area->fOnDesenharComplemento = [&] {
    TCanvas& tela = *area->Tela();
    area->LinhaCaneta(quadro.Left, quadro.Top, quadro.Right, quadro.Top, GerarCaneta(clSilver, pw1, psDot));
    area->LinhaCaneta(quadro.Left, quadro.Bottom, quadro.Right, quadro.Bottom, GerarCaneta(clSilver, pw1, psDot));
    area->LinhaCaneta(quadro.Left, quadro.Top, quadro.Left, quadro.Bottom, GerarCaneta(clSilver, pw1, psDot));
    area->LinhaCaneta(quadro.Right, quadro.Top, quadro.Right, quadro.Bottom, GerarCaneta(clSilver, pw1, psDot));
    area->SetCaneta(GerarCaneta(clBlue, pw2, psSolid));
    area->LinhaRecortada(0, 80, 300, 80, quadro);
    // Enters through the top edge at (22, 20) and leaves through the bottom at (154, 140), while
    // the line before it is cut at the left and right edges, x = 20 and x = 180.
    area->LinhaRecortada(0, 0, 220, 200, quadro);
    area->SetCaneta(GerarCaneta(clRed, pw2, psSolid));
    area->LinhaRecortada(100, -20, 140, 260, quadro);
    area->LinhaRecortada(190, 0, 300, 100, quadro);  // wholly outside: nothing
    const TMarcaStyle tipos[] = {msQuadrado, msCirculo, msCruz, msLosango, msTrianguloUp, msTrianguloDown};
    // The centres run from x = 30 to x = 170 in steps of 28, below the frame, with lime and red
    // alternating. The count has to match the list of mark styles.
    for (int i = 0; i < 6; ++i)
      area->DesenharMarcaDados(TVetor{30.0 + 28 * i, 180},
                               GerarMarca(true, bsSolid, clBlack, i % 2 ? clRed : clLime, tipos[i], 10));
    area->SetCaneta(GerarCaneta(clBlack, pw1, psSolid));
    tela.MoveTo(220, 40);
    tela.LineTo(330, 40);
    // The head takes the same end points as the line just drawn, with x and y in elements 1 and 2,
    // so its tip falls on the line's end at (330, 40).
    area->DesenharPontaSeta(TVetor{0, 220, 40}, TVetor{0, 330, 40}, 12, 5, true);
    tela.MoveTo(220, 70);
    tela.LineTo(330, 110);
    area->DesenharPontaSeta(TVetor{0, 220, 70}, TVetor{0, 330, 110}, 12, 5, false);
    area->SetFonte("Arial;9;0;");
    area->TextoRotacionado("0 graus", "Arial;9;0;", 220, 150, 0);
    area->TextoRotacionado("45 graus", "Arial;9;8388608;", 240, 250, 45);
    area->TextoRotacionado("90 graus", "Arial;9;128;[fsBold]", 350, 280, 90);
    area->TextoSegmento(220, 200, 380, 140, 12, "ao longo", "Arial;9;32768;");
  };
  area->Mostrar();
  TBitmap imagem = testsupport::Snapshot(*area->Janela());
  // The three points lie on the height of the horizontal blue line, y = 80: x = 100 is within the
  // frame, while 10 and 250 are on the parts of the line that clipping must remove.
  EXPECT_EQ(testsupport::PixelAt(imagem, 100, 80), clBlue);   // the clipped line inside
  EXPECT_NE(testsupport::PixelAt(imagem, 10, 80), clBlue);    // and not outside
  EXPECT_NE(testsupport::PixelAt(imagem, 250, 80), clBlue);
  EXPECT_EQ(testsupport::PixelAt(imagem, 326, 40), clBlack);  // the filled head
  testsupport::SaveScreen(*area->Janela(), "chartengine", "canvas");
}

}  // namespace
