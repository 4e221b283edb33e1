// WelcomeCard loaded from the program folder through TSplashScreenDll and driven through its
// contract: the card's window and layout, the start-up bar, the steps, the log line and version,
// and a wrong step ID. The gallery picture of the start-up view (WelcomeCard-start).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/Alerts.h"
#include "tests/splash/WelcomeCard/CartaoTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/GuiTestSupport.h"

using namespace platform;

namespace {

constexpr TColor kCorBarra = 0x009B4B20;
constexpr TColor kFundoBarra = 0x00C6C6C6;

class WelcomeCardTeste : public CartaoTeste {};

TEST_F(WelcomeCardTeste, CardIsCentredWithItsFourUncheckedStepsInPlace) {
  Criar();
  EXPECT_TRUE(Janela().Visible());
  EXPECT_EQ(Janela().Width(), 800);
  EXPECT_EQ(Janela().Height(), 450);
  // Halving drops a fraction when the screen's width or height is odd, so one pixel of difference
  // is allowed: (1367 - 800) / 2 gives 283 for an exact 283.5, and 284 passes too.
  EXPECT_NEAR(Janela().Left(), (Screen->Width() - 800) / 2, 1);
  EXPECT_NEAR(Janela().Top(), (Screen->Height() - 450) / 2, 1);

  // Rows lie 40 pixels apart. Finding four different captions among exactly four check boxes also
  // proves that the card has no other step.
  const std::map<std::string, int> topos = {{"Verificando configurações do programa", 165},
                                            {"Verificando atualizações disponíveis", 205},
                                            {"Construindo objetos do programa", 245},
                                            {"Verificando conexão com servidor", 285}};
  ASSERT_EQ(Passos().size(), 4u);
  for (const auto& [caption, topo] : topos) {
    SCOPED_TRACE(caption);
    TMegaTCheckBox* passo = Passo(caption);
    ASSERT_NE(passo, nullptr);
    EXPECT_EQ(passo->BoundsRect(), Bounds(200, topo, 400, 18));
    EXPECT_TRUE(passo->Visible());
    // The steps are disabled, so a user cannot tick them; their state changes through
    // AtualizarCheckBox.
    EXPECT_FALSE(passo->Enabled());
    EXPECT_FALSE(passo->Checked());
    EXPECT_EQ(passo->CorFundoAtual(), 0x0021130Du);
    EXPECT_EQ(passo->CorTextoAtual(), 0x00808080u);
  }
}

// The bar fills from x = 60 over 680 pixels: 15 % at the first item, 98 % after the last.
TEST_F(WelcomeCardTeste, DeltaProgressGoesFrom15To98PercentAndIgnoresAnEmptyTotal) {
  Criar();
  const int y = 395 + 12;
  // The x where the filled part ends, cut to a whole pixel: 0.15 gives 60 + 102 = 162 and 0.98
  // gives 60 + 666 = 726. Sampling two pixels to each side (160 and 164, 724 and 728) pins the
  // edge while leaving room for rounding by one pixel.
  auto borda = [](double v) { return 60 + static_cast<int>(680 * v); };
  Cartao().AtualizarDeltaProgresso(0, 7);
  testsupport::ProcessEventsFor(30);
  EXPECT_EQ(Pixel(borda(0.15) - 2, y), kCorBarra);
  EXPECT_EQ(Pixel(borda(0.15) + 2, y), kFundoBarra);
  Cartao().AtualizarDeltaProgresso(7, 7);
  testsupport::ProcessEventsFor(30);
  EXPECT_EQ(Pixel(borda(0.98) - 2, y), kCorBarra);
  EXPECT_EQ(Pixel(borda(0.98) + 2, y), kFundoBarra);
  // A total of 0 or below gives no usable fraction, so both calls must leave the edge at 726,
  // where the last valid call put it.
  Cartao().AtualizarDeltaProgresso(3, 0);
  Cartao().AtualizarDeltaProgresso(3, -2);
  testsupport::ProcessEventsFor(30);
  EXPECT_EQ(Pixel(borda(0.98) - 2, y), kCorBarra);
  EXPECT_EQ(Pixel(borda(0.98) + 2, y), kFundoBarra);
  // A value above 1 must still fill the bar to its end: the sample at 738 lies two pixels inside
  // the right end at 740.
  Cartao().AtualizarProgresso(1.5);
  testsupport::ProcessEventsFor(300);
  EXPECT_EQ(Pixel(60 + 680 - 2, y), kCorBarra);
}

TEST_F(WelcomeCardTeste, StepsAreTickedByIDAndAnUnknownIDIsAProgrammingError) {
  Criar();
  Cartao().AtualizarCheckBox("ckObjetos", true);
  EXPECT_TRUE(Passo("Construindo objetos do programa")->Checked());
  // The alert is announced before the call that raises it, and its text must carry the ID that was
  // not found.
  testsupport::Alerts().Expect();
  Cartao().AtualizarCheckBox("zz", true);
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "Erro de Programação: zz");
  // Checked() adds 1 for each ticked step. A sum of 1 means the unknown ID ticked nothing and left
  // the earlier tick in place.
  int marcados = 0;
  for (TMegaTCheckBox* passo : Passos()) marcados += passo->Checked();
  EXPECT_EQ(marcados, 1);
  Cartao().AtualizarCheckBox("ckObjetos", false);
  EXPECT_FALSE(Passo("Construindo objetos do programa")->Checked());
}

// A shorter log line leaves nothing of the longer one: its band shows the picture again.
TEST_F(WelcomeCardTeste, LogLineAndVersionLeaveNoTraceWhenTheyChange) {
  Criar();
  // Three pictures are compared point by point: before any text, with the long line and with the
  // short one.
  TBitmap antes = testsupport::Snapshot(Janela());
  Cartao().AtualizarLog("Lendo as bibliotecas de objetos do programa, uma por uma ...");
  testsupport::ProcessEventsFor(30);
  TBitmap longo = testsupport::Snapshot(Janela());
  Cartao().AtualizarLog("Ok");
  testsupport::ProcessEventsFor(30);
  TBitmap curto = testsupport::Snapshot(Janela());
  int mudados = 0, restos = 0;
  for (int y = 360; y < 380; ++y)
    for (int x = 120; x < 680; ++x) {
      mudados += testsupport::PixelAt(longo, x, y) != testsupport::PixelAt(antes, x, y);
      restos += testsupport::PixelAt(curto, x, y) != testsupport::PixelAt(antes, x, y);
    }
  // This shows that the long line really drew inside the compared band of 560 x 20 pixels. Without
  // it, finding no remains would prove nothing, as a line drawn elsewhere would pass too.
  EXPECT_GT(mudados, 100);
  EXPECT_EQ(restos, 0);

  // The label is found by its place because its caption is what changes; the card itself adds the
  // "(64 bits)" ending to the version it is given.
  TLabel* versao = LabelEm(633, 30);
  ASSERT_NE(versao, nullptr);
  Cartao().setVersaoAtual("2026.1");
  EXPECT_EQ(versao->Caption(), "2026.1  (64 bits)");
  EXPECT_EQ(versao->Alignment(), taCenter);
  Cartao().AtualizarLog("Carregando ...");
  testsupport::SaveScreen(Janela(), "WelcomeCard", "start");
}

// Without an update server nothing is asked and the start-up view stays as it is.
TEST_F(WelcomeCardTeste, WithoutAnUpdateServerNoPromptShows) {
  Criar();
  Cartao().setUpdateVersaoDll("DLLs\\ReleaseDesk.dll");
  EXPECT_FALSE(Cartao().VerificarUpdate());
  // Botao looks through all the window's buttons, hidden ones included, so null means that the
  // prompt's button does not exist, not merely that it is out of sight.
  EXPECT_EQ(Botao("Atualizar programa"), nullptr);
  EXPECT_EQ(Passos().size(), 4u);
  for (TMegaTCheckBox* passo : Passos()) EXPECT_TRUE(passo->Visible());
  // Hiding must not destroy the window, which is read again on the next line.
  Cartao().OcultarTela();
  EXPECT_FALSE(Janela().Visible());
}

}  // namespace
