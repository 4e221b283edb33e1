// The decorator: geometry of the face, the colours in force, the delayed change, the keys it
// turns into events, the locked shade and its hook's lifetime.

#include <gtest/gtest.h>

#include "editcontrols/controls/clMegaTComboBox.h"
#include "editcontrols/controls/clMegaTEdit.h"
#include "platform/ExtCtrls.h"
#include "platform/InputSimulation.h"
#include "tests/editcontrols/controls/CamposTeste.h"

using namespace platform;

namespace {

// Tests TSetupControl, the decorator that hooks a control, paints its face and turns its messages
// into events. Some tests use the decorator a control already carries, others attach one to a
// plain TEdit or a panel to test its lifetime or another style. Geometry and colours are read from
// the decorator's getters and then compared with the recorded drawing calls or pixels. Behaviour
// that depends on messages is driven by simulated input or by a THookMessage passed straight to
// evWindowProc, and delayed changes need the event loop to run before they arrive.
class SetupControlTest : public CamposTeste {};

// A drop list fills its parent: a host panel gives it its size.
struct ListaHospedada {
  // Members are destroyed in reverse order, so the list declared second goes first, while its
  // parent panel still exists.
  std::unique_ptr<TPanel> host;
  std::unique_ptr<TMegaTComboBox> lista;
};

ListaHospedada CriarLista(TWinControl* form, int largura, int altura) {
  ListaHospedada h;
  h.host = std::make_unique<TPanel>(nullptr);
  h.host->SetParent(form);
  h.host->SetBounds(10, 60, largura, altura);
  h.host->Show();
  h.lista = std::make_unique<TMegaTComboBox>(nullptr);
  h.lista->SetParent(h.host.get());
  h.lista->SetBounds(0, 0, largura, altura);
  h.lista->Show();
  // Pending events run here, so callers receive a list that has already been shown and sized.
  Application->ProcessMessages();
  return h;
}

TEST_F(SetupControlTest, InternalRectLeavesRoomForTheBorderAndTheDropButton) {
  TMegaTEdit edit(nullptr);
  Colocar(edit, 10, 10, 100, 23);
  // Each side takes the 1-pixel border plus a margin of 4, giving 5 and 100 - 5 = 95; top and
  // bottom take the border alone, 1 and 23 - 1 = 22.
  EXPECT_EQ(edit.SetupControl->InternalRect(), Rect(5, 1, 95, 22));
  edit.SetupControl->SetBordaEspessura(0);
  // Without the border only the side margin of 4 remains, and the full height is free.
  EXPECT_EQ(edit.SetupControl->InternalRect(), Rect(4, 0, 96, 23));

  ListaHospedada h = CriarLista(form.get(), 100, 23);
  // The drop button is 14 pixels wide, so the right edge moves from 95 to 81.
  EXPECT_EQ(h.lista->SetupControl->InternalRect(), Rect(5, 1, 81, 22));
  // The list's window fills its parent after every size change.
  h.lista->SetBounds(5, 5, 50, 10);
  Application->ProcessMessages();
  EXPECT_EQ(h.lista->BoundsRect(), Rect(0, 0, 100, 23));
}

TEST_F(SetupControlTest, DropButtonAndArrowKeepTheirPlaceWhateverTheHeight) {
  // Two heights show which parts stretch: the button's fill reaches down to altura - 1, while the
  // arrow stays at the same y in both.
  for (int altura : {23, 40}) {
    SCOPED_TRACE(altura);
    ListaHospedada h = CriarLista(form.get(), 100, altura);
    TSetupControl& s = *h.lista->SetupControl;
    auto face = PintarGravando(s);
    bool botao = false;
    // The face has other fills too, so the button is looked for by its rectangle, inside the
    // 1-pixel border, and by its colour.
    for (const auto& c : Chamadas(*face->Canvas(), "FillRect"))
      if (c.args == std::vector<int>{85, 1, 99, altura - 1} && c.brushColor == s.CorBotao()) botao = true;
    EXPECT_TRUE(botao);
    // Three runs of the arrow colour, 5, 3 and 1 pixels long, at y 10, 11 and 12.
    const auto& gravadas = face->Canvas()->Recording();
    std::vector<std::vector<int>> setas;
    // A line is a MoveTo directly followed by a LineTo, and the pen colour picks out the arrow's.
    // Writing i + 1 < size() also copes with an empty recording, where size() - 1 would wrap
    // around.
    for (std::size_t i = 0; i + 1 < gravadas.size(); ++i)
      if (gravadas[i].name == "MoveTo" && gravadas[i + 1].name == "LineTo" && gravadas[i + 1].penColor == s.CorArrow())
        setas.push_back({gravadas[i].args[0], gravadas[i].args[1], gravadas[i + 1].args[0], gravadas[i + 1].args[1]});
    // LineTo leaves out its end point, so 90 to 95 draws 5 pixels.
    std::vector<std::vector<int>> esperadas{{90, 10, 95, 10}, {91, 11, 94, 11}, {92, 12, 93, 12}};
    EXPECT_EQ(setas, esperadas);
    // The button's left edge in the border colour.
    EXPECT_EQ(testsupport::PixelAt(*face, 85, altura / 2), s.CorBordaAtual());
  }
}

TEST_F(SetupControlTest, ColoursInForceFollowTheStateRules) {
  struct Caso {
    bool focado, ponteiro, ativo, erro;
    TSetupControlError estilo;
    TColor borda, fundo, texto;
  };
  const TColor preto = RGB(0, 0, 0), branco = RGB(255, 255, 255), cinza = RGB(127, 127, 127);
  const TColor focoFundo = RGB(150, 186, 205), luz = RGB(194, 205, 205), vermelho = RGB(255, 0, 0);
  // Every row sets all five states, so the order of the rows does not matter. The pointer changes
  // the border alone and focus the background alone. In the scBackground row the error replaces
  // both with red, yet the text keeps the grey of the inactive state.
  const Caso casos[] = {
      {false, false, true, false, scMarca, preto, branco, preto},         // at rest
      {true, false, true, false, scMarca, preto, focoFundo, preto},       // focused
      {true, true, true, false, scMarca, luz, focoFundo, preto},          // focused, pointer inside
      {false, true, true, false, scMarca, luz, branco, preto},            // pointer inside
      {true, true, false, false, scMarca, cinza, branco, cinza},          // inactive wins
      {true, true, false, true, scBackground, vermelho, vermelho, cinza}, // error colours win
      {false, false, true, true, scMarca, preto, branco, preto},          // a mark keeps colours
      {false, false, true, true, scNone, preto, branco, preto},
  };
  TMegaTEdit edit(nullptr);
  Colocar(edit, 10, 10, 100, 23);
  TSetupControl& s = *edit.SetupControl;
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.focado << c.ponteiro << c.ativo << c.erro << int(c.estilo));
    // The states are set directly on the decorator, which allows combinations such as an inactive
    // control that has focus and pointer.
    s.SetFocused(c.focado);
    s.SetMouseInControl(c.ponteiro);
    s.SetAtivo(c.ativo);
    s.SetError(c.erro);
    s.SetStyleError(c.estilo);
    EXPECT_EQ(s.CorBordaAtual(), c.borda);
    EXPECT_EQ(s.CorFundoAtual(), c.fundo);
    EXPECT_EQ(s.CorTextoAtual(), c.texto);
    auto face = PintarGravando(s);
    EXPECT_EQ(testsupport::PixelAt(*face, 0, 10), c.borda);
    // (3, 3) is inside the border but left of the content, which starts at x 5, so no text can
    // cover the background there.
    EXPECT_EQ(testsupport::PixelAt(*face, 3, 3), c.fundo);
  }
}

TEST_F(SetupControlTest, DelayedChangeArrivesOnceWhenIdleBeforeExitAndNeverAfterFreeing) {
  auto edit = std::make_unique<TMegaTEdit>(nullptr);
  TMegaTEdit outro(nullptr);
  Colocar(*edit, 10, 10, 100, 23);
  Colocar(outro, 10, 40, 100, 23);
  TSetupControl& s = *edit->SetupControl;
  s.SetDelayChange(true);
  s.fOnModificado = [this] { log.push_back("modificado"); };
  s.fOnExit = [this] { log.push_back("exit"); };

  // Three requests before the event loop runs merge into one: the log is empty now and holds a
  // single entry afterwards.
  for (int i = 0; i < 3; ++i) s.IniciarMudanca();
  EXPECT_TRUE(Log().empty());
  testsupport::ProcessEventsFor(30);
  EXPECT_EQ(Log(), std::vector<std::string>{"modificado"});

  edit->SetFocus();
  Application->ProcessMessages();
  s.IniciarMudanca();
  // Focus leaves while a change is still pending. The change must be reported before the exit, so
  // that an exit handler sees the new value already announced.
  outro.SetFocus();
  Application->ProcessMessages();
  // Only the events since the previous Log() check are expected here, not the first "modificado"
  // as well.
  EXPECT_EQ(Log(), (std::vector<std::string>{"modificado", "exit"}));

  int depois = 0;
  s.fOnModificado = [&depois] { ++depois; };
  s.IniciarMudanca();
  // The edit is freed with a change pending, which must never be delivered. From here on s refers
  // to a freed decorator and must not be used.
  edit.reset();
  testsupport::ProcessEventsFor(30);
  EXPECT_EQ(depois, 0);
}

TEST_F(SetupControlTest, FreedDecoratorTakesItsHookAlong) {
  // A plain TEdit has no decorator of its own, so the one attached below can end before the
  // control does.
  TEdit edit(nullptr);
  Colocar(edit, 10, 10, 100, 23);
  int chamadas = 0;
  {
    TSetupControl s(&edit);
    s.SetStyle(scTextBox);
    s.fOnKeyDown = [&chamadas](int) { ++chamadas; };
    EXPECT_TRUE(HasControlHook(edit));
    edit.SetFocus();
    Application->ProcessMessages();
    SimulateKeyPress('A');
    EXPECT_EQ(chamadas, 1);
  }
  EXPECT_FALSE(HasControlHook(edit));
  // The edit lives on; its events reach nothing freed.
  SimulateText("bc");
  // Typing, resizing and repainting send the edit several kinds of message. The counter must stay
  // at 1, and the text shows that the edit itself still works.
  edit.SetBounds(10, 10, 140, 30);
  edit.Repaint();
  testsupport::ProcessEventsFor(10);
  EXPECT_EQ(chamadas, 1);
  EXPECT_EQ(edit.Text(), "abc");
}

TEST_F(SetupControlTest, LockedShadeDarkensTheControlsOwnFace) {
  TMegaTEdit edit(nullptr);
  Colocar(edit, 10, 10, 100, 23);
  edit.SetupControl->SetTravado(true);
  EXPECT_FALSE(edit.Enabled());
  auto face = PintarGravando(*edit.SetupControl);
  // White at 30 %: the black layer's opacity is 178 of 255.
  EXPECT_EQ(testsupport::PixelAt(*face, 3, 3), RGB(77, 77, 77));
  EXPECT_EQ(testsupport::PixelAt(*face, 0, 3), RGB(0, 0, 0));
  // Clearing one lock while the other holds keeps the control disabled.
  edit.SetupControl->SetAtivo(false);
  edit.SetupControl->SetTravado(false);
  EXPECT_FALSE(edit.Enabled());
  edit.SetupControl->SetAtivo(true);
  EXPECT_TRUE(edit.Enabled());
}

TEST_F(SetupControlTest, TabMovesOnAndEnterOrEscapeMakeNoCharacter) {
  TMegaTEdit a(nullptr), b(nullptr), c(nullptr);
  Colocar(a, 10, 10, 100, 23);
  Colocar(b, 10, 40, 100, 23);
  Colocar(c, 10, 70, 100, 23);
  std::vector<int> teclas;
  // The handler belongs to the first edit alone, so keys pressed after Tab has moved on are not
  // recorded.
  a.SetupControl->fOnKeyDown = [&teclas](int k) { teclas.push_back(k); };
  a.SetFocus();
  Application->ProcessMessages();
  SimulateText("x");
  SimulateKeyPress(VK_RETURN);
  SimulateKeyPress(VK_ESCAPE);
  EXPECT_EQ(a.Text(), "x");
  SimulateKeyPress(VK_TAB);
  Application->ProcessMessages();
  EXPECT_TRUE(b.Focused());
  // The event carries key codes, not characters: typing "x" reports 'X'. Enter, Escape and Tab are
  // reported too, although they add nothing to the text.
  EXPECT_EQ(teclas, (std::vector<int>{'X', VK_RETURN, VK_ESCAPE, VK_TAB}));
  SimulateKeyPress(VK_TAB);
  Application->ProcessMessages();
  EXPECT_TRUE(c.Focused());
  SimulateKeyPress(VK_TAB, ssShift);
  SimulateKeyPress(VK_TAB, ssShift);
  Application->ProcessMessages();
  EXPECT_TRUE(a.Focused());
}

TEST_F(SetupControlTest, ClickBoxShowsItsPanelTextAndTheDotsButton) {
  TPanelWithText painel(nullptr);
  Colocar(painel, 10, 10, 100, 23);
  // Declared after the panel, the decorator is destroyed first and so lets go of a control that
  // still exists.
  TSetupControl s(&painel);
  s.SetStyle(scClickBox);
  painel.SetText("#FF0000");
  EXPECT_EQ(s.Texto(), "#FF0000");
  // The button with the dots takes the same 14 pixels as a drop button, so the content again ends
  // at 81.
  EXPECT_EQ(s.InternalRect(), Rect(5, 1, 81, 22));
  auto face = PintarGravando(s);
  std::vector<std::vector<int>> pontos;
  for (const auto& c : Chamadas(*face->Canvas(), "Ellipse")) pontos.push_back(c.args);
  // Round(23 / 2 - 1) = 10 and Round(23 / 2 + 1) = 12, halves to even.
  EXPECT_EQ(pontos, (std::vector<std::vector<int>>{{88, 10, 90, 12}, {92, 10, 94, 12}, {96, 10, 98, 12}}));
  EXPECT_EQ(Chamadas(*face->Canvas(), "TextRect").at(0).text, "#FF0000");

  std::vector<std::string> rodas;
  painel.fOnMouseWheelUp = [&rodas] { rodas.push_back("up"); };
  painel.fOnMouseWheelDown = [&rodas] { rodas.push_back("down"); };
  // The panel and the decorator both have a handler for the wheel. One notch down, -120, must
  // reach the decorator's alone.
  s.fOnMouseWheelDown = [&rodas] { rodas.push_back("decorator down"); };
  SimulateMouseWheel(painel, 20, 10, -120);
  EXPECT_EQ(rodas, std::vector<std::string>{"decorator down"});
}

TEST_F(SetupControlTest, LockedControlIgnoresWheelAndPointerAndHintsOnlyWhenAlways) {
  TMegaTEdit edit(nullptr);
  Colocar(edit, 10, 10, 100, 23);
  TSetupControl& s = *edit.SetupControl;
  int rodas = 0;
  s.fOnMouseWheelUp = [&rodas] { ++rodas; };
  // The unlocked control must count this notch first, or the unchanged count after locking would
  // prove nothing.
  SimulateMouseWheel(edit, 20, 10, 120);
  EXPECT_EQ(rodas, 1);
  s.SetTravado(true);
  SimulateMouseWheel(edit, 20, 10, 120);
  EXPECT_EQ(rodas, 1);
  THookMessage entrada;
  entrada.Kind = hkMouseEnter;
  // The message bypasses the window, so the decorator itself has to refuse the pointer while
  // locked.
  s.evWindowProc(entrada);
  EXPECT_FALSE(s.MouseInControl());

  struct Caso {
    THintStyle estilo;
    bool travado;
    bool permitido;  // the owner's test for hstOnlyOverMark
    bool suprimido;
  };
  // hstNone hides the hint even if the owner allows it, and hstAlways shows it even when locked
  // and refused. hstOnlyOverMark needs both an unlocked control and the owner's consent, so its
  // last row is suppressed by the lock alone.
  const Caso casos[] = {
      {hstNone, false, true, true},          {hstAlways, true, false, false},
      {hstOnlyOverMark, false, false, true}, {hstOnlyOverMark, false, true, false},
      {hstOnlyOverMark, true, true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << int(c.estilo) << c.travado << c.permitido);
    s.SetTravado(c.travado);
    s.SetHintStyle(c.estilo);
    s.fOnHintShow = [&c] { return c.permitido; };
    THookMessage dica;
    dica.Kind = hkHintQuery;
    s.evWindowProc(dica);
    EXPECT_EQ(dica.HintSuppressed, c.suprimido);
  }
}

}  // namespace
