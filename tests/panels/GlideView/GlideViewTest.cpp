// GlideView loaded from the program folder through its loader and driven through its contract:
// the hosted control and the bars laid out from the content size, locking, the wheel and the
// keys under their conditions, the focus rule, a plug-in content and a null content.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "framework/controls/clControleBase.h"
#include "panels/contracts/intScrollPanel.h"
#include "platform/InputSimulation.h"
#include "platform/StdCtrls.h"
#include "tests/framework/controls/FormularioTeste.h"

using namespace platform;
using enum THookScrollBarCondition;

namespace {

class GlideView : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    form->SetBounds(40, 40, 500, 400);
    conteudo = new TControleBase(form.get(), 0, 0, 10, 10);
    conteudo->SetCorFundo(clSkyBlue);
    conteudo->SetLargeVerticalChange(50);
    conteudo->SetLargeHorizontalChange(40);
    // 300 x 200 with the default one-pixel borders: usable 298 x 198 from (1, 1).
    wrapper = std::make_unique<TScrollPanelDll>(form.get(), 10, 10, 300, 200);
    painel = wrapper->DllScrollPanel;
    painel->AdicionarCampo(&conteudo, caControle);
    painel->Mostrar();
  }
  void TearDown() override {
    wrapper.reset();
    delete conteudo;
    FormularioTeste::TearDown();
  }
  // The panel's bar of that kind, found among the children of its window.
  TScrollBar& Barra(TScrollBarKind pTipo) const {
    TWinControl* janela = painel->getJanela();
    for (int i = 0; i < janela->ControlCount(); ++i)
      if (auto* barra = dynamic_cast<TScrollBar*>(janela->Controls(i)); barra && barra->Kind() == pTipo)
        return *barra;
    throw std::logic_error("no bar");
  }
  std::array<int, 4> Caixa(const TControl& c) const { return {c.Left(), c.Top(), c.Width(), c.Height()}; }
  std::array<int, 4> Conteudo() const {
    return {conteudo->Esquerda(), conteudo->Superior(), conteudo->Largura(), conteudo->Altura()};
  }
  // The pointer comes from outside the panel onto the content, as the user's would.
  void EntrarNoConteudo() {
    MoverPonteiro(*form, 450, 350);
    MoverPonteiro(*conteudo->Janela(), 50, 50);
  }
  // A wheel notch over the content: negative towards the user.
  void Roda(int pDelta) { SimulateMouseWheel(*conteudo->Janela(), 50, 50, pDelta); }

  std::unique_ptr<TScrollPanelDll> wrapper;
  TintScrollPanel* painel = nullptr;
  TControleBase* conteudo = nullptr;
};

TEST_F(GlideView, TheVerticalBarAppearsOnlyWhileTheContentIsHigherThanTheArea) {
  conteudo->SetCapacidadeVertical(1000);
  TScrollBar& vertical = Barra(sbVertical);
  EXPECT_EQ(Conteudo(), (std::array<int, 4>{1, 1, 287, 198}));
  EXPECT_TRUE(vertical.Visible());
  EXPECT_EQ(Caixa(vertical), (std::array<int, 4>{287, 2, 12, 196}));
  EXPECT_EQ(vertical.Max(), 804);
  EXPECT_FALSE(Barra(sbHorizontal).Visible());
  testsupport::SaveScreen(*painel->getJanela(), "GlideView", "vertical");

  conteudo->SetCapacidadeVertical(196);  // exactly the content's usable height
  EXPECT_FALSE(vertical.Visible());
  EXPECT_EQ(Conteudo(), (std::array<int, 4>{1, 1, 298, 198}));
}

TEST_F(GlideView, BothBarsLeaveTheCornerAndTheContentUncovered) {
  conteudo->SetCapacidadeVertical(1000);
  conteudo->SetCapacidadeHorizontal(1000);
  TScrollBar& vertical = Barra(sbVertical);
  TScrollBar& horizontal = Barra(sbHorizontal);
  ASSERT_TRUE(vertical.Visible());
  ASSERT_TRUE(horizontal.Visible());
  EXPECT_EQ(Conteudo(), (std::array<int, 4>{1, 1, 287, 187}));
  EXPECT_EQ(vertical.Max(), 1000 - 185);
  EXPECT_EQ(horizontal.Max(), 1000 - 285);
  // Each bar lies on the content's border line: right column 287, bottom row 187.
  EXPECT_EQ(Caixa(vertical), (std::array<int, 4>{287, 2, 12, 185}));
  EXPECT_EQ(Caixa(horizontal), (std::array<int, 4>{2, 187, 298, 12}));
  testsupport::SaveScreen(*painel->getJanela(), "GlideView", "both");
}

TEST_F(GlideView, UnlockingShowsAgainExactlyTheBarsThatWereVisible) {
  struct Caso { int altura, largura; bool vertical, horizontal; };
  for (Caso caso : {Caso{1000, 0, true, false}, Caso{1000, 1000, true, true}, Caso{0, 1000, false, true}}) {
    SCOPED_TRACE(std::to_string(caso.altura) + " x " + std::to_string(caso.largura));
    conteudo->SetCapacidadeVertical(caso.altura);
    conteudo->SetCapacidadeHorizontal(caso.largura);
    painel->setTravado(true);
    EXPECT_FALSE(Barra(sbVertical).Visible());
    EXPECT_FALSE(Barra(sbHorizontal).Visible());
    EXPECT_TRUE(conteudo->Travado());
    if (caso.vertical && caso.horizontal) testsupport::SaveScreen(*painel->getJanela(), "GlideView", "locked");
    painel->setTravado(false);
    EXPECT_EQ(Barra(sbVertical).Visible(), caso.vertical);
    EXPECT_EQ(Barra(sbHorizontal).Visible(), caso.horizontal);
    EXPECT_FALSE(conteudo->Travado());
  }
}

// One notch moves one LargeChange (50) when the condition allows it; the panel's wheel events are
// raised either way.
TEST_F(GlideView, TheWheelScrollsTheContentUnderItsCondition) {
  conteudo->SetCapacidadeVertical(1000);
  int descidas = 0, subidas = 0;
  painel->fOnMouseWheelDown = [&] { ++descidas; };
  painel->fOnMouseWheelUp = [&] { ++subidas; };
  painel->Preparar();
  struct Caso { THookScrollBarCondition condicao; bool dentro; int deslocamento; };
  for (Caso caso : {Caso{hkAuto, true, 50}, Caso{hkAuto, false, 50}, Caso{hkOnlyWhenMouseInside, true, 50},
                    Caso{hkOnlyWhenMouseInside, false, 0}, Caso{hkNoProcess, true, 0}}) {
    SCOPED_TRACE(std::to_string(int(caso.condicao)) + (caso.dentro ? " inside" : " outside"));
    painel->setAutoScrollVerticalMouse(caso.condicao);
    conteudo->SetDeslocamentoVertical(0);
    if (caso.dentro) MoverPonteiro(*conteudo->Janela(), 50, 50);
    else MoverPonteiro(*form, 450, 350);
    descidas = subidas = 0;
    Roda(-120);
    EXPECT_EQ(conteudo->DeslocamentoVertical(), caso.deslocamento);
    EXPECT_EQ(Barra(sbVertical).Position(), caso.deslocamento);
    Roda(120);
    EXPECT_EQ(conteudo->DeslocamentoVertical(), 0);
    EXPECT_EQ(descidas, 1);
    EXPECT_EQ(subidas, 1);
  }
}

// The pointer entering the content gives the vertical bar the focus; a notch over the focused bar
// itself moves it once, not twice.
TEST_F(GlideView, ANotchOnTheFocusedBarMovesItOnce) {
  conteudo->SetCapacidadeVertical(1000);
  TScrollBar& vertical = Barra(sbVertical);
  EntrarNoConteudo();
  ASSERT_TRUE(vertical.Focused());
  SimulateMouseWheel(vertical, 6, 50, -120);
  EXPECT_EQ(conteudo->DeslocamentoVertical(), 50);
}

// hkOnlyFocused: a notch over the content moves the bar only while that bar has the focus (the
// pointer entering the content gives it the focus unless an edit box holds it); keys never pass
// the condition, so neither the bar nor the panel moves for them.
TEST_F(GlideView, UnderOnlyFocusedTheWheelNeedsTheFocusedBar) {
  conteudo->SetCapacidadeVertical(1000);
  auto* edit = new TEdit(form.get());
  edit->SetParent(form.get());
  edit->SetBounds(10, 250, 100, 24);
  TScrollBar& vertical = Barra(sbVertical);
  painel->setAutoScrollVerticalMouse(hkOnlyFocused);
  struct Caso { const char* foco; THookScrollBarCondition condicao; int deslocamento; };
  for (Caso caso : {Caso{"bar", hkOnlyFocused, 50}, Caso{"edit", hkOnlyFocused, 0}, Caso{"edit", hkAuto, 50}}) {
    SCOPED_TRACE(std::string(caso.foco) + " " + std::to_string(int(caso.condicao)));
    painel->setAutoScrollVerticalMouse(caso.condicao);
    conteudo->SetDeslocamentoVertical(0);
    if (caso.foco == std::string("edit")) {
      edit->SetFocus();
      Application->ProcessMessages();
    }
    EntrarNoConteudo();
    ASSERT_EQ(vertical.Focused(), caso.foco == std::string("bar"));
    Roda(-120);
    EXPECT_EQ(conteudo->DeslocamentoVertical(), caso.deslocamento);
  }

  painel->setAutoLargeScrollVerticalTeclado(hkOnlyFocused);
  vertical.SetFocus();
  Application->ProcessMessages();
  ASSERT_TRUE(vertical.Focused());
  const int antes = conteudo->DeslocamentoVertical();
  SimulateKeyPress(VK_NEXT);
  EXPECT_EQ(conteudo->DeslocamentoVertical(), antes);
}

TEST_F(GlideView, KeysOnTheFocusedBarMoveTheContent) {
  conteudo->SetCapacidadeVertical(1000);
  conteudo->SetSmallVerticalChange(10);
  TScrollBar& vertical = Barra(sbVertical);
  EntrarNoConteudo();
  ASSERT_TRUE(vertical.Focused());
  SimulateKeyPress(VK_NEXT);  // the bar's own handling: one LargeChange
  EXPECT_EQ(conteudo->DeslocamentoVertical(), 50);
  SimulateKeyPress(VK_DOWN);
  EXPECT_EQ(conteudo->DeslocamentoVertical(), 60);
  SimulateKeyPress(VK_END);
  EXPECT_EQ(conteudo->DeslocamentoVertical(), 804);
  painel->setAutoExtremeScrollVerticalTeclado(hkAlways);  // the panel's handling instead
  SimulateKeyPress(VK_HOME);
  EXPECT_EQ(vertical.Position(), 0);
  EXPECT_EQ(conteudo->DeslocamentoVertical(), 0);
  painel->setAutoLargeScrollVerticalTeclado(hkNoProcess);  // neither the bar nor the panel
  SimulateKeyPress(VK_NEXT);
  EXPECT_EQ(conteudo->DeslocamentoVertical(), 0);
}

TEST_F(GlideView, TheContentDoesNotTakeTheFocusFromAnEditBox) {
  conteudo->SetCapacidadeVertical(1000);
  auto* edit = new TEdit(form.get());
  edit->SetParent(form.get());
  edit->SetBounds(10, 250, 100, 24);
  edit->SetFocus();
  Application->ProcessMessages();
  ASSERT_TRUE(edit->Focused());
  EntrarNoConteudo();
  EXPECT_TRUE(edit->Focused());
  EXPECT_FALSE(Barra(sbVertical).Focused());
}

// Another plug-in's object fills the free area but its content size drives no bar; a variable
// holding null is neither placed nor shown, and nothing throws.
TEST_F(GlideView, APlugInContentIsOnlyPlacedAndANullContentIsIgnored) {
  TScrollPanelDll interno(form.get(), 0, 0, 10, 10);
  TControleGeral* objeto = interno.DllScrollPanel;
  painel->AdicionarCampo(&objeto, caControleDll);
  objeto->setCapacidadeVertical(5000);
  EXPECT_EQ((std::array<int, 4>{objeto->getEsquerda(), objeto->getSuperior(), objeto->getLargura(),
                                objeto->getAltura()}),
            (std::array<int, 4>{1, 1, 298, 198}));
  EXPECT_TRUE(objeto->getJanela()->Visible());
  EXPECT_FALSE(Barra(sbVertical).Visible());

  TControleBase* nulo = nullptr;
  EXPECT_NO_THROW(painel->AdicionarCampo(&nulo, caControle));
  EXPECT_NO_THROW(painel->Posiciona(10, 10, 320, 220));
  EXPECT_FALSE(Barra(sbVertical).Visible());
  painel->AdicionarCampo(&conteudo, caControle);  // the fixture frees it
}

// Events reach the panel through Preparar only: one assigned afterwards waits for the next one.
TEST_F(GlideView, ScrollEventsReachTheClientAfterPreparar) {
  conteudo->SetCapacidadeVertical(1000);
  int modificado = 0;
  painel->fOnScrollVerticalModificado = [&] { ++modificado; };
  Barra(sbVertical).SetPosition(100);
  EXPECT_EQ(modificado, 0);
  painel->Preparar();
  Barra(sbVertical).SetPosition(200);
  EXPECT_EQ(modificado, 1);
  EXPECT_EQ(conteudo->DeslocamentoVertical(), 200);
}

}  // namespace
