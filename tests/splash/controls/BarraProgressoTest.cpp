// The progress bar on a form off screen: values kept in [0, 1], the hint text, where the bar's
// right edge lies (recording canvas), and the stop question with both answers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/controls/clBar.h"
#include "platform/Forms.h"
#include "platform/System.h"
#include "splash/controls/clBarraProgresso.h"
#include "splash/controls/clRitmoProgresso.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/ControlDrawing.h"
#include "tests/support/GuiTestSupport.h"

using namespace platform;

namespace {

class BarraProgresso : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    barra = std::make_unique<TBarraProgresso>(form.get(), 10, 10, 200, 20);
    barra->fOnStopProcess = [this] { log.push_back("stop"); };
    barra->fOnResumeProcess = [this] { log.push_back("resume"); };
    barra->Mostrar();
  }
  void TearDown() override {
    barra.reset();
    FormularioTeste::TearDown();
  }
  // The rectangles of one repaint: (left, top, right, bottom) and the fill colour.
  std::vector<std::vector<int>> Retangulos() {
    std::vector<std::vector<int>> r;
    for (const TCanvasCall& c : testsupport::RecordRepaint(*barra))
      if (c.name == "Rectangle") r.push_back({c.args[0], c.args[1], c.args[2], c.args[3], int(c.brushColor)});
    return r;
  }
  std::unique_ptr<TBarraProgresso> barra;
};

TEST_F(BarraProgresso, ValuesAreKeptBetweenZeroAndOne) {
  struct Caso {
    double escrito, guardado;
  };
  for (const Caso& c : {Caso{1.5, 1}, Caso{-0.2, 0}, Caso{0.37, 0.37}}) {
    barra->SetValor1(c.escrito);
    barra->SetValor2(c.escrito);
    EXPECT_EQ(barra->Valor1(), c.guardado) << c.escrito;
    EXPECT_EQ(barra->Valor2(), c.guardado) << c.escrito;
  }
}

TEST_F(BarraProgresso, HintShowsEachValueAsAPercentage) {
  barra->SetTipo(bpDouble);
  barra->SetValor1(0.5);
  barra->SetValor2(0.25);
  EXPECT_EQ(barra->TextoHint(), "50.00 %\r\n25.00 %");
  barra->SetTipo(bpSingle);
  barra->SetLabel1("Total");
  barra->SetValor1(0.4567);
  EXPECT_EQ(barra->TextoHint(), "Total: 45.67 %");
}

TEST_F(BarraProgresso, WithoutButtonsTheBarUsesTheWholeUsefulWidth) {
  barra->SetValor1(1.0);
  std::vector<std::vector<int>> r = Retangulos();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0], (std::vector<int>{barra->XUtil(), barra->YUtil(), barra->XUtil() + barra->LarguraUtil(),
                                    barra->YUtil() + barra->AlturaUtil(), int(clGreen)}));

  // Two values: the upper half to the middle row, the lower half below it.
  barra->SetTipo(bpDouble);
  barra->SetCor2(clRed);
  barra->SetValor2(0.5);
  r = Retangulos();
  ASSERT_EQ(r.size(), 2u);
  const int meio = barra->YUtil() + barra->AlturaUtil() / 2;
  EXPECT_EQ(r[0][3], meio);
  EXPECT_EQ(r[1], (std::vector<int>{0, meio + 1, 100, 20, int(clRed)}));

  // With the stop button the values start right of the tool bar.
  barra->SetControlStyle(csStop);
  EXPECT_TRUE(barra->ControlBar().Visivel());
  r = Retangulos();
  ASSERT_EQ(r.size(), 2u);
  const int x0 = barra->ControlBar().Largura() + 1;
  EXPECT_EQ(r[0][0], x0);
  EXPECT_EQ(r[0][2], x0 + (200 - x0));
  barra->SetTipo(bpDouble);
  testsupport::SaveScreen(*barra->Janela(), "splashcontrols", "progress-double");
}

TEST_F(BarraProgresso, StopAskedAndAnsweredNoChangesNothing) {
  barra->SetControlStyle(csStop);
  barra->SetAtivarBotaoStop(true);
  barra->SetValor1(0.3);
  testsupport::Alerts().Expect(IDNO);
  barra->ControlBar().SelecionarFerramenta("optStopProcess");
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "Deseja interromper o processo?");
  EXPECT_EQ(testsupport::Alerts().Shown()[0].caption, "Interromper processo");
  EXPECT_TRUE(Log().empty());
  EXPECT_EQ(barra->Valor1(), 0.3);
  EXPECT_EQ(barra->ControlStyle(), csStop);
  EXPECT_TRUE(barra->ControlBar().IsFerramentaAtiva("optStopProcess"));
}

TEST_F(BarraProgresso, StopConfirmedZeroesTheValuesAndOffersResume) {
  barra->SetControlStyle(csStop);
  barra->SetAtivarBotaoStop(true);
  barra->SetTipo(bpDouble);
  barra->SetValor1(0.3);
  barra->SetValor2(0.6);
  testsupport::Alerts().Expect(IDYES);
  barra->ControlBar().SelecionarFerramenta("optStopProcess");
  EXPECT_EQ(Log(), (std::vector<std::string>{"stop"}));
  EXPECT_EQ(barra->Valor1(), 0);
  EXPECT_EQ(barra->Valor2(), 0);
  EXPECT_EQ(barra->ControlStyle(), csResume);
  EXPECT_FALSE(barra->ControlBar().IsFerramentaAtiva("optStopProcess"));
  EXPECT_FALSE(barra->ControlBar().IsFerramentaVisivel("optStopProcess"));
  EXPECT_TRUE(barra->ControlBar().IsFerramentaVisivel("optResumeProcess"));

  // Resume raises its event and leaves the resume button: the client switches back.
  barra->ControlBar().SelecionarFerramenta("optResumeProcess");
  EXPECT_EQ(Log(), (std::vector<std::string>{"resume"}));
  EXPECT_EQ(barra->ControlStyle(), csResume);
}

// A stream of values reaches the bar at most once per interval, and its end (1) at once.
TEST_F(BarraProgresso, APacedStreamShowsItsLatestValueEachIntervalAndTheEndAtOnce) {
  TRitmoProgresso ritmo(*barra, 40);
  for (int i = 1; i < 1000; ++i) ritmo.Atualizar(i / 2000.0);
  EXPECT_EQ(barra->Valor1(), 0);
  platform::Sleep(50);
  ritmo.Atualizar(0.6);
  EXPECT_DOUBLE_EQ(barra->Valor1(), 0.6);
  ritmo.Atualizar(0.7);
  EXPECT_DOUBLE_EQ(barra->Valor1(), 0.6);
  ritmo.Atualizar(1);
  EXPECT_DOUBLE_EQ(barra->Valor1(), 1);
}

}  // namespace
