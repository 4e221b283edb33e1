#pragma once
// The plot area's tests drive the test chart type off screen on a form. Every warning a test
// expects is queued and checked; any other one fails the test (the alert responder).

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/Rounding.h"
#include "platform/Canvas.h"
#include "platform/Forms.h"
#include "tests/charts/support/GraficoTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/ControlDrawing.h"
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

  // Paints now on the control's own image (unbuffered) and returns the canvas calls; the frame
  // hooks noted in the record are this paint's.
  std::vector<platform::TCanvasCall> Pintar() {
    area->SetBuffered(false);
    registro.Ganchos.clear();
    return testsupport::RecordDrawing(*area->Tela(), [this] { area->Refresh(); });
  }
  // The calls of that name.
  static std::vector<platform::TCanvasCall> Chamadas(const std::vector<platform::TCanvasCall>& calls,
                                                     const std::string& nome) {
    std::vector<platform::TCanvasCall> escolhidas;
    for (const platform::TCanvasCall& c : calls)
      if (c.name == nome) escolhidas.push_back(c);
    return escolhidas;
  }
  // The pixel the test chart type gives value v on a fixed axis 0 (or 1) from vMin to vMax.
  static int XDe(double v, double vMin = 0, double vMax = 1) {
    return RoundToInt(TGraficoTeste::kMargem + (v - vMin) / (vMax - vMin) * (kLargura - 40));
  }
  static int YDe(double v, double vMin = 0, double vMax = 1) {
    return RoundToInt(kAltura - TGraficoTeste::kMargem - (v - vMin) / (vMax - vMin) * (kAltura - 40));
  }

  TRegistroGrafico registro;
  std::unique_ptr<platform::TForm> form;
  std::unique_ptr<TGraficoTeste> area;
};

}  // namespace testsupport
