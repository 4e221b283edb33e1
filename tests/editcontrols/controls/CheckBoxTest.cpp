// The check box: its value text, the events of changes, the box's geometry, the switch, and
// toggling by Space on release (never while locked).

#include <gtest/gtest.h>

#include "editcontrols/controls/clGlobalTCheckBox.h"
#include "platform/InputSimulation.h"
#include "tests/editcontrols/controls/CamposTeste.h"

using namespace platform;

namespace {

// Drives a TGlobalTCheckBox through its value text, its painting and simulated input. The value
// and the checked state are two views of one state, so the tests set one and read both. Painting
// is checked by drawing the decorator, SetupControl, on a recording canvas and comparing the
// arguments of the calls found there, while keys and clicks go through the input simulation.
class CheckBoxTest : public CamposTeste {};

TEST_F(CheckBoxTest, ValorStoresTheBooleanTextAndReportsChangesOnly) {
  struct Caso {
    std::string entrada, guardado;
    bool marcado;
    int eventos;
  };
  // The rows share one box, so each starts from the state the previous row left. "1" raises no
  // event because "Sim" had already checked the box, and lower-case "true" unchecks it: the
  // accepted words are case-sensitive.
  const Caso casos[] = {
      {"False", "False", false, 0}, {"Sim", "True", true, 1}, {"1", "True", true, 0},
      {"true", "False", false, 1},  {"", "False", false, 0},  {"True", "True", true, 1},
  };
  TGlobalTCheckBox caixa(nullptr);
  Colocar(caixa, 10, 10, 40, 21);
  EXPECT_EQ(caixa.Valor(), "");
  EXPECT_FALSE(caixa.Checked());
  int eventos = 0;
  caixa.fOnModificado = [&eventos] { ++eventos; };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entrada);
    eventos = 0;
    caixa.SetValor(c.entrada);
    EXPECT_EQ(caixa.Valor(), c.guardado);
    EXPECT_EQ(caixa.Checked(), c.marcado);
    EXPECT_EQ(eventos, c.eventos);
  }
  eventos = 0;
  // The last row left the box checked, so this sets the state it already has and must stay silent.
  caixa.SetChecked(true);
  EXPECT_EQ(eventos, 0);
}

TEST_F(CheckBoxTest, ClassicBoxIsPlacedByTheAlignment) {
  struct Caso {
    TAlignment alinhamento;
    int x;
  };
  TGlobalTCheckBox caixa(nullptr);
  Colocar(caixa, 10, 10, 40, 21);
  caixa.SetChecked(true);
  // The box is 13 pixels square. In a height of 21, (21 - 13) / 2 = 4 gives the rows 4 to 17 for
  // every alignment, and only x varies.
  for (Caso c : {Caso{taCenter, 14}, Caso{taLeftJustify, 0}, Caso{taRightJustify, 26}}) {
    SCOPED_TRACE(int(c.alinhamento));
    caixa.SetupControl->SetAlignment(c.alinhamento);
    auto face = PintarGravando(*caixa.SetupControl);
    auto caixas = Chamadas(*face->Canvas(), "Rectangle");
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_EQ(caixas[0].args, (std::vector<int>{c.x, 4, c.x + 13, 17}));
    EXPECT_EQ(Chamadas(*face->Canvas(), "Polyline").size(), 3u);
  }
  caixa.SetupControl->SetAlignment(taCenter);
  testsupport::SaveScreen(caixa, "FieldKit", "checkbox-classic");
}

TEST_F(CheckBoxTest, SpaceTogglesOnReleaseUnlessLocked) {
  TGlobalTCheckBox caixa(nullptr);
  Colocar(caixa, 10, 10, 40, 21);
  caixa.SetFocus();
  Application->ProcessMessages();
  SimulateKeyDown(VK_SPACE);
  EXPECT_FALSE(caixa.Checked());
  SimulateKeyUp(VK_SPACE);
  EXPECT_TRUE(caixa.Checked());
  EXPECT_EQ(caixa.Valor(), "True");
  SimulateMouseDown(caixa, 20, 10);
  EXPECT_TRUE(caixa.Checked());
  SimulateMouseUp(caixa, 20, 10);
  EXPECT_FALSE(caixa.Checked());
  // The mouse release above unchecked the box, so this click checks it again before the lock goes
  // on.
  SimulateClick(caixa, 20, 10);
  caixa.SetupControl->SetTravado(true);
  SimulateKeyPress(VK_SPACE);
  SimulateClick(caixa, 20, 10);
  EXPECT_TRUE(caixa.Checked());
}

TEST_F(CheckBoxTest, SwitchKnobMovesToTheRightEndWhenChecked) {
  TGlobalTCheckBox caixa(nullptr);
  Colocar(caixa, 10, 10, 50, 21);
  caixa.SetStyle(cbsRolagem);
  TRect r = caixa.SetupControl->InternalRect();
  // The knob's diameter is the inner height less 4. Its left edge is r.Left when unchecked and
  // r.Right - h when checked, so its right edge then meets r.Right.
  int h = r.Height() - 4;
  for (bool marcado : {false, true}) {
    caixa.SetChecked(marcado);
    auto face = PintarGravando(*caixa.SetupControl);
    auto bolas = Chamadas(*face->Canvas(), "Ellipse");
    ASSERT_EQ(bolas.size(), 1u);
    EXPECT_EQ(bolas[0].args[0], marcado ? r.Right - h : r.Left);
    EXPECT_EQ(bolas[0].args[2] - bolas[0].args[0], h);
  }
  testsupport::SaveScreen(caixa, "FieldKit", "checkbox-switch");
}

}  // namespace
