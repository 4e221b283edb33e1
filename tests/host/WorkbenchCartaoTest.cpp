// The start-up card as the workbench drives it: version, steps ticked, the loading progress, and
// no update check without an update server.
#include <gtest/gtest.h>

#include "host/desk/CartaoInicio.h"
#include "host/desk/Workbench.h"
#include "platform/Forms.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/GuiTestSupport.h"

namespace {

// The card's window: the one borderless 800 x 450 window on screen.
platform::TForm* JanelaDoCartao() {
  for (int i = 0; i < platform::Screen->FormCount(); ++i) {
    platform::TForm* f = platform::Screen->Forms(i);
    if (f->Visible() && f->Width() == 800 && f->Height() == 450) return f;
  }
  return nullptr;
}

class WorkbenchCartao : public testsupport::GuiTest {};

TEST_F(WorkbenchCartao, ShowsTheStartAndLeavesWithoutAskingForUpdates) {
  {
    hostdesk::TCartaoInicio cartao(hostdesk::TOpcoesWorkbench().versao);
    ASSERT_TRUE(cartao.Visivel());
    for (const char* passo : {hostdesk::kPassoConfiguracao, hostdesk::kPassoAtualizacoes, hostdesk::kPassoServidor})
      cartao.Passo(passo);
    cartao.Log("Construindo objetos do programa");
    cartao.Progresso(40, 60);
    // No update server is configured in the tests' registry store: nothing is asked.
    EXPECT_FALSE(cartao.AtualizacaoIniciada());
    platform::TForm* janela = JanelaDoCartao();
    ASSERT_NE(janela, nullptr);
    testsupport::ProcessEventsFor(100);
    testsupport::SaveScreen(*janela, "Orvalis", "welcome");
  }
  testsupport::ProcessEventsFor(50);
  EXPECT_EQ(JanelaDoCartao(), nullptr);
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

}  // namespace
