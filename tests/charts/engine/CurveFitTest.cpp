// The curve fits of chart series: polynomials, the mean and the exponential, their equation
// texts, the coefficient of determination, and fits that cannot be made.
#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <numbers>

#include "charts/engine/clCurveFit.h"

namespace {

TEST(CurveFit, ALineThroughThreePoints) {
  TCurveFit fit;
  EXPECT_EQ(fit.Tipo(), rtLinear);
  fit.Interpolar(TVetor{0, 1, 2}, TVetor{1, 3, 5});
  ASSERT_TRUE(fit.Valido());
  EXPECT_NEAR(fit.Calcular(0), 1, 1e-12);
  EXPECT_NEAR(fit.Calcular(10), 21, 1e-12);
  EXPECT_DOUBLE_EQ(fit.Correlacao(), 1);
  EXPECT_EQ(fit.Polinomio(), "2*X^1+1");

  TPolyFit poly;
  poly.Interpolar(TVetor{0, 1, 2}, TVetor{1, 3, 5}, 2);
  ASSERT_EQ(poly.Coef.Length(), 2);
  EXPECT_NEAR(poly.Coef[0], 1, 1e-12);
  EXPECT_NEAR(poly.Coef[1], 2, 1e-12);
}

TEST(CurveFit, EquationTexts) {
  struct Caso {
    TRegressaoTipo tipo;
    TVetor x, y;
    const char* texto;
  };
  const Caso casos[] = {
      {rtLinear, TVetor{1, 2}, TVetor{2, 4}, "2*X^1"},  // no constant term, no trailing "+"
      {rtQuadratica, TVetor{0, 1, 2, 3}, TVetor{1, -0.5, -1, -0.5}, "0.5*X^2-2*X^1+1"},
      {rtCubica, TVetor{-1, 0, 1, 2, 3}, TVetor{-1, 0, 1, 8, 27}, "1*X^3"},
      {rtLinear, TVetor{0, 1}, TVetor{0.123456, 0.123456}, "0.1235"},
      {rtLinear, TVetor{0, 1}, TVetor{0.00001, 0.00001}, "0"},
  };
  for (const Caso& caso : casos) {
    TCurveFit fit;
    fit.SetTipo(caso.tipo);
    fit.Interpolar(caso.x, caso.y);
    EXPECT_EQ(fit.Polinomio(), caso.texto);
  }
}

// 1 - SSE/SST: these points leave a fifth of their spread explained by the line (its square
// root, 0.447, would be R rather than R²).
TEST(CurveFit, CorrelacaoIsTheCoefficientOfDetermination) {
  TCurveFit fit;
  fit.Interpolar(TVetor{0, 1, 2, 3}, TVetor{0, 1, 0, 1});
  EXPECT_NEAR(fit.Correlacao(), 0.2, 1e-12);
  fit.Interpolar(TVetor{0, 1, 2}, TVetor{4, 4, 4});  // data that do not vary are fitted exactly
  EXPECT_DOUBLE_EQ(fit.Correlacao(), 1);
}

TEST(CurveFit, MeanOnePointAndNoPoints) {
  TCurveFit media;
  media.SetTipo(rtMedia);
  media.Interpolar(TVetor{0, 1, 2}, TVetor{2, 4, 9});
  EXPECT_DOUBLE_EQ(media.Calcular(-100), 5);
  EXPECT_DOUBLE_EQ(media.Calcular(7), 5);
  EXPECT_DOUBLE_EQ(media.Correlacao(), 0);
  EXPECT_TRUE(media.Valido());

  TCurveFit cubica;
  cubica.SetTipo(rtCubica);
  cubica.Interpolar(TVetor{3}, TVetor{7});
  EXPECT_DOUBLE_EQ(cubica.Calcular(-2), 7);
  EXPECT_DOUBLE_EQ(cubica.Calcular(50), 7);
  EXPECT_DOUBLE_EQ(cubica.Correlacao(), 1);
  EXPECT_TRUE(cubica.Valido());

  cubica.Interpolar(TVetor(), TVetor());
  EXPECT_DOUBLE_EQ(cubica.Calcular(3), 0);
  EXPECT_EQ(cubica.Polinomio(), "0");
  EXPECT_FALSE(cubica.Valido());
}

TEST(CurveFit, ExponentialThroughTwoTimesEToTheX) {
  const double e = std::numbers::e;
  TCurveFit fit;
  fit.SetTipo(rtExponencial);
  fit.Interpolar(TVetor{2, 0, 1}, TVetor{2 * e * e, 2, 2 * e});  // sorted before the fit
  ASSERT_TRUE(fit.Valido());
  EXPECT_NEAR(fit.Calcular(0), 2, 1e-12);
  EXPECT_NEAR(fit.Calcular(3), 2 * std::exp(3.0), 1e-9);
  EXPECT_EQ(fit.Polinomio(), "2 * e^(1 * X)");
  EXPECT_DOUBLE_EQ(fit.Correlacao(), 0);
  EXPECT_DOUBLE_EQ(fit.Calcular(1e6), 0);  // overflow gives 0
}

// A point repeats its neighbour only when both coordinates do: (1, 2) stays beside (0, 2), so
// the line through (x, ln y) is fitted through three points, not through (0, 2) and (2, 8).
// A curve fitted far from x = 0 has a factor aa beyond the range of a double (0 or +INF): the
// curve still goes through the points.
TEST(CurveFit, AnExponentialWhoseFactorIsNoDoubleStillFollowsThePoints) {
  const struct {
    const char* oque;
    TVetor x, y;
    double xProva, yProva;
  } casos[] = {
      {"50 % a year from the year 2000", TVetor{2000, 2001, 2002}, TVetor{1, 1.5, 2.25}, 2003, 3.375},
      {"1e300 falling tenfold from x = 100", TVetor{100, 101}, TVetor{1e300, 1e299}, 102, 1e298},
      {"1e-300 growing tenfold from x = 100", TVetor{100, 101}, TVetor{1e-300, 1e-299}, 102, 1e-298},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.oque);
    TCurveFit fit;
    fit.SetTipo(rtExponencial);
    fit.Interpolar(c.x, c.y);
    ASSERT_TRUE(fit.Valido());
    for (int i = 0; i < c.x.Length(); ++i) EXPECT_NEAR(fit.Calcular(c.x[i]) / c.y[i], 1, 1e-9) << c.x[i];
    EXPECT_NEAR(fit.Calcular(c.xProva) / c.yProva, 1, 1e-9);
  }
}

TEST(CurveFit, ExponentialKeepsPointsThatOnlyShareAYValue) {
  TExpFit fit;
  fit.Interpolar(TVetor{0, 1, 2}, TVetor{2, 2, 8});
  EXPECT_NEAR(fit.aa, std::cbrt(4.0), 1e-12);
  EXPECT_NEAR(fit.bb, std::log(2.0), 1e-12);
  fit.Interpolar(TVetor{0, 0.00001, 1}, TVetor{1, 1.00001, std::numbers::e});  // a true repeat goes
  EXPECT_NEAR(fit.aa, 1, 1e-12);
  EXPECT_NEAR(fit.bb, 1, 1e-12);
}

TEST(CurveFit, AnExponentialThatCannotBeMadeKeepsThePreviousCurveAndIsInvalid) {
  TExpFit fit;
  fit.Interpolar(TVetor{0, 1}, TVetor{1, std::numbers::e});
  ASSERT_TRUE(fit.Valido());
  const TVetor casos[][2] = {{TVetor{0, 1, 2}, TVetor{1, 0, 3}},
                             {TVetor{0, 1}, TVetor{-1, 3}},
                             {TVetor{5}, TVetor{5}},
                             {TVetor{}, TVetor{}}};
  for (const auto& caso : casos) {
    fit.Interpolar(caso[0], caso[1]);
    EXPECT_FALSE(fit.Valido());
    EXPECT_NEAR(fit.aa, 1, 1e-12);
    EXPECT_NEAR(fit.bb, 1, 1e-12);
  }
}

// Fewer distinct x values than coefficients leave the normal system singular: no crash, and the
// fit says it is not valid, so no curve is drawn from its coefficients.
TEST(CurveFit, DataThatCannotDetermineTheCurve) {
  const TVetor conjuntos[][2] = {{TVetor{}, TVetor{}},
                                 {TVetor{1}, TVetor{2}},
                                 {TVetor{2, 2, 2}, TVetor{1, 5, 3}},
                                 {TVetor{0.1, 0.1, 0.1, 0.1}, TVetor{1, 2, 3, 4}},
                                 {TVetor{1, 2, 3}, TVetor{1}}};  // fewer y than x
  for (TRegressaoTipo tipo : {rtMedia, rtLinear, rtQuadratica, rtCubica, rtGrau4, rtGrau5, rtExponencial}) {
    for (const auto& dados : conjuntos) {
      TCurveFit fit;
      fit.SetTipo(tipo);
      fit.Interpolar(dados[0], dados[1]);
      EXPECT_TRUE(std::isfinite(fit.Calcular(1.5))) << tipo;
      EXPECT_FALSE(fit.Polinomio().empty());
      if (dados[1].Length() >= 3 && tipo != rtMedia) {
        EXPECT_FALSE(fit.Valido()) << tipo;
      }
    }
  }
  TCurveFit quinto;
  quinto.SetTipo(rtGrau5);
  quinto.Interpolar(TVetor{0, 1, 2, 3}, TVetor{1, 2, 3, 5});
  EXPECT_FALSE(quinto.Valido());
  quinto.Interpolar(TVetor{0, 1, 2, 3, 4, 5, 6}, TVetor{0, 1, 32, 243, 1024, 3125, 7776});
  EXPECT_TRUE(quinto.Valido());
  EXPECT_EQ(quinto.Polinomio(), "1*X^5");
}

// Values near the ends of the double range fit as ordinary ones do: the sums of the normal system
// and the squares of the correlation do not leave the range (no infinite coefficient, no NaN R²).
TEST(CurveFit, FitsOfValuesNearTheEndsOfTheDoubleRange) {
  const struct {
    const char* oque;
    TRegressaoTipo tipo;
    TVetor x, y;
    double xProva, yProva;  // the curve at xProva
    double r2;              // its correlation, to 1e-9
  } casos[] = {
      {"a line through y of 1e300", rtLinear, TVetor{0, 1, 2, 3}, TVetor{1e300, 3e300, 5e300, 7e300}, 1.5, 4e300, 1},
      {"a line through y of 1e307", rtLinear, TVetor{0, 1, 2, 3}, TVetor{1e307, 3e307, 5e307, 7e307}, 1.5, 4e307, 1},
      {"a line near y of 1e300", rtLinear, TVetor{0, 1, 2, 3}, TVetor{1e300, 3e300, 4e300, 7e300}, 1.5, 3.75e300, 0.96267},
      {"the mean of two values of 1e308", rtMedia, TVetor{0, 1}, TVetor{1e308, 1e308}, 5, 1e308, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.oque);
    TCurveFit fit;
    fit.SetTipo(c.tipo);
    fit.Interpolar(c.x, c.y);
    ASSERT_TRUE(fit.Valido());
    EXPECT_NEAR(fit.Calcular(c.xProva) / c.yProva, 1, 1e-12);
    EXPECT_NEAR(fit.Correlacao(), c.r2, 1e-4);
    EXPECT_EQ(fit.Polinomio().find("INF"), std::string::npos) << fit.Polinomio();
  }
  // A slope of 2e318 is no double: that line cannot be drawn.
  TCurveFit fora;
  fora.Interpolar(TVetor{0, 1e-10}, TVetor{-1e308, 1e308});
  EXPECT_FALSE(fora.Valido());
}

TEST(CurveFit, TheSameKindKeepsTheFitAnotherForgetsIt) {
  TCurveFit fit;
  fit.Interpolar(TVetor{0, 1, 2}, TVetor{1, 3, 5});
  fit.SetTipo(rtLinear);
  EXPECT_NEAR(fit.Calcular(10), 21, 1e-12);
  fit.SetTipo(rtQuadratica);
  EXPECT_DOUBLE_EQ(fit.Calcular(10), 0);
  EXPECT_FALSE(fit.Valido());
}

// Equation texts are invariant number text, whatever the regional settings say.
TEST(CurveFit, EquationsKeepThePointUnderACommaDecimalLocale) {
  struct Virgula : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  const std::locale anterior = std::locale::global(std::locale(std::locale::classic(), new Virgula));
  TCurveFit fit;
  fit.Interpolar(TVetor{0, 2}, TVetor{0.5, 1.5});
  const std::string linear = fit.Polinomio();
  fit.SetTipo(rtExponencial);
  fit.Interpolar(TVetor{0, 1}, TVetor{2.5, 2.5 * std::exp(0.1)});
  const std::string exponencial = fit.Polinomio();
  std::locale::global(anterior);
  EXPECT_EQ(linear, "0.5*X^1+0.5");
  EXPECT_EQ(exponencial, "2.5 * e^(0.1 * X)");
}

}  // namespace
