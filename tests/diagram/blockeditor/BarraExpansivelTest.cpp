// The fold gutter on its own: its width, its boxes, the clicks it reports.
#include "diagram/blockeditor/clBarraExpansivel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "platform/InputSimulation.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/support/GuiTestSupport.h"

using namespace platform;

namespace {

// Tests the bar without the text editor behind it: the fixture creates it on the inherited form,
// and lambdas assigned to its fOn... callbacks stand in for the owner. Atualizar comes after the
// answers change, so that the width, boxes and clicks checked next reflect them.
class BarraExpansivel : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    barra = std::make_unique<TBarraExpansivel>(form.get(), 0, 0, 0, 260);
    barra->ConfiguraFonte("Courier New", 10, clBlack);
  }
  void TearDown() override {
    barra.reset();
    FormularioTeste::TearDown();
  }
  // Must use the same font name and size as SetUp gives the bar; measuring keeps the expected
  // widths independent of the glyph widths on the machine.
  int LarguraTexto(const std::string& texto) {
    TBitmap medida(1, 1);
    medida.Canvas()->Font.SetName("Courier New");
    medida.Canvas()->Font.SetSize(10);
    return medida.Canvas()->TextWidth(texto);
  }
  // Two blocks, the first expanded, at lines 2 and 9 of a view of 20 lines 13 pixels apart.
  void ResponderDoisBlocos() {
    barra->fOnGetQuantidadeBoxs = [] { return 2; };
    barra->fOnGetStatusBox = [](int n) { return n == 0; };
    // Box centres in pixels: 2 * 13 + 6 = 32 and 9 * 13 + 6 = 123.
    barra->fOnGetPosYBox = [](int n) { return n == 0 ? 32 : 123; };
    barra->fOnGetNumItemInicial = [] { return 0; };
    barra->fOnGetNumItemFinal = [] { return 19; };
    // Items count from 0 but numbers from 1, so item 19 shows "20", the text the width tests
    // measure.
    barra->fOnGetTextoItem = [](int n) { return std::to_string(n + 1); };
    barra->Atualizar();
  }

  std::unique_ptr<TBarraExpansivel> barra;
};

// Without an owner's answers the bar shows no boxes and one empty number.
TEST_F(BarraExpansivel, ItsWidthFollowsWhatItShows) {
  EXPECT_TRUE(barra->GetMiniBoxes().empty());
  EXPECT_EQ(barra->LarguraBarra, 0 + 20);
  ResponderDoisBlocos();
  const int numeros = LarguraTexto("20");
  struct Caso {
    bool numeros, caixas;
    int largura;
  };
  // The parts do not simply add up: boxes alone take 17, but beside numbers they add 15 to the
  // numbers' own text width + 5.
  const Caso casos[] = {{false, true, 17}, {true, true, numeros + 20}, {true, false, numeros + 5}, {false, false, 0}};
  for (const Caso& c : casos) {
    barra->ConfiguraSetupLinhas(c.numeros);
    barra->ConfiguraSetupBoxs(c.caixas);
    EXPECT_EQ(barra->LarguraBarra, c.largura);
    EXPECT_EQ(barra->Largura(), c.largura);
    EXPECT_EQ(barra->GetSetup().XcBoxs, c.largura - 8);
  }
}

TEST_F(BarraExpansivel, OneMoreDigitInViewWidensTheBarOnce) {
  ResponderDoisBlocos();
  int avisos = 0;
  // Set only after the first answers are in, so the widening they cause is not counted.
  barra->fOnLarguraBarraModificada = [&] { ++avisos; };
  const int antes = barra->LarguraBarra;
  barra->fOnGetNumItemInicial = [] { return 90; };
  barra->fOnGetNumItemFinal = [] { return 99; };  // numbers 91 to 100
  barra->Atualizar();
  EXPECT_EQ(avisos, 1);
  // Margins and box space cancel out, leaving just the growth of the widest number, from "20" to
  // "100".
  EXPECT_EQ(barra->LarguraBarra, antes + LarguraTexto("100") - LarguraTexto("20"));
}

// Clicks strictly inside a box ask for its other state; on its border or while locked, nothing.
TEST_F(BarraExpansivel, ClicksOnTheBoxesAskForTheOtherState) {
  ResponderDoisBlocos();
  std::vector<std::string> pedidos;
  // The flag is the state asked for, not the current one: expanded box 0 gives "0-", folded box 1
  // gives "1+".
  barra->fOnModificarBox = [&](int n, bool ativo) { pedidos.push_back(std::to_string(n) + (ativo ? "+" : "-")); };
  barra->fOnModificarAll = [&](bool ativo) { pedidos.push_back(ativo ? "todos+" : "todos-"); };
  const auto& boxes = barra->GetMiniBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  const int xc = barra->GetSetup().XcBoxs;
  EXPECT_EQ(boxes[1].Xi, xc - 5);
  EXPECT_EQ(boxes[1].Yi, 123 - 5);
  TWinControl& janela = *barra->Janela();
  SimulateClick(janela, xc, 32);
  SimulateClick(janela, xc, 123);
  SimulateClick(janela, xc - 5, 123);  // on the border
  const auto& f = barra->GetBoxAll();
  SimulateClick(janela, f.Xcc, f.Ycc);
  SimulateClick(janela, f.Xec, f.Yec);
  EXPECT_EQ(pedidos, (std::vector<std::string>{"0-", "1+", "todos+", "todos-"}));
  pedidos.clear();
  barra->SetTravado(true);
  // The same point gave "0-" before the lock.
  SimulateClick(janela, xc, 32);
  EXPECT_TRUE(pedidos.empty());
}

}  // namespace
