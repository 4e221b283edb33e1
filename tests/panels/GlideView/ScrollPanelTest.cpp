// The scroll panel on its own, for what its contract does not reach: a direction whose bar is
// switched off shows no bar whatever the content, and shows it again when switched on.
#include <gtest/gtest.h>

#include "framework/controls/clControleBase.h"
#include "panels/GlideView/clScrollPanel.h"
#include "tests/framework/controls/FormularioTeste.h"

using GlideView::TScrollPanel;

namespace {

using ScrollPanel = FormularioTeste;

TEST_F(ScrollPanel, ABarSwitchedOffNeverAppears) {
  for (bool vertical : {true, false}) {
    SCOPED_TRACE(vertical ? "vertical" : "horizontal");
    TControleBase* hospedado = new TControleBase(form.get(), 0, 0, 10, 10);
    {
      TScrollPanel painel(form.get(), 10, 10, 300, 200);
      painel.AdicionarCampo(&hospedado, caControle);
      GlideView::TMegaTScrollBar& barra = vertical ? *painel.BarraScrollVertical : *painel.BarraScrollHorizontal;
      if (vertical) painel.SetScrollVerticalAtivo(false);
      else painel.SetScrollHorizontalAtivo(false);
      hospedado->SetCapacidadeVertical(5000);
      hospedado->SetCapacidadeHorizontal(5000);
      EXPECT_FALSE(barra.Visible());
      if (vertical) painel.SetScrollVerticalAtivo(true);
      else painel.SetScrollHorizontalAtivo(true);
      EXPECT_TRUE(barra.Visible());
    }
    delete hospedado;
  }
}

}  // namespace
