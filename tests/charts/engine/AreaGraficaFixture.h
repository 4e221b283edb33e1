#pragma once
// The plot area's tests drive the test chart type off screen on a form. Every warning a test
// expects is queued and checked; any other one fails the test (the alert responder).

#include <memory>
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "tests/charts/support/GraficoTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/GuiTestSupport.h"

namespace testsupport {

class AreaGraficaTest : public GuiTest {
 protected:
  static constexpr int kLargura = 400;
  static constexpr int kAltura = 300;

  void SetUp() override {
    GuiTest::SetUp();
    form = std::make_unique<platform::TForm>(nullptr);
    form->SetBounds(40, 40, kLargura + 20, kAltura + 20);
    ShowForm(*form);
    area = std::make_unique<TGraficoTeste>(form.get(), kLargura, kAltura, &registro);
  }
  void TearDown() override {
    area.reset();
    form.reset();
    GuiTest::TearDown();
  }

  // A row of numbers; a matrix of rows; a cube of one matrix.
  static TMatriz Linhas(std::initializer_list<TVetor> linhas) { return TMatriz(linhas); }
  static TCubo Cubo(std::initializer_list<TMatriz> matrizes) { return TCubo(matrizes); }
  static std::vector<double> Valores(const TVetor& v) { return {v.begin(), v.end()}; }
  static TEixo EixoFixo(const std::string& id, double vMin, double vMax) {
    return GerarEixo(id, id, "", vMin, vMax, false, false, false);
  }
  static TEixo EixoAutomatico(const std::string& id) { return GerarEixo(id, id, "", 0, 1, false, true, true); }

  TRegistroGrafico registro;
  std::unique_ptr<platform::TForm> form;
  std::unique_ptr<TGraficoTeste> area;
};

}  // namespace testsupport
