// The text edit and the password edit: the value vector, typing, the caret kept across focus
// changes, the error mark over the text as typed, and the password's eye and masking.

#include <gtest/gtest.h>

#include "editcontrols/controls/clMegaTEdit.h"
#include "platform/InputSimulation.h"
#include "tests/editcontrols/controls/CamposTeste.h"

using namespace platform;

namespace {

class MegaTEditTest : public CamposTeste {};

// A window that paints a background and then whatever the test asks for (the password's eye).
class Moldura : public TCustomControl {
 public:
  explicit Moldura(TComponent* owner) : TCustomControl(owner) {}
  std::function<void()> depois;

 protected:
  void Paint() override {
    Canvas()->Brush.SetColor(clBtnFace);
    Canvas()->FillRect(ClientRect());
    if (depois) depois();
  }
};

std::string TextoPintado(TCanvas& canvas) {
  auto textos = Chamadas(canvas, "TextRect");
  return textos.empty() ? "<none>" : textos.back().text;
}

std::vector<std::string> Itens(const TVetorStr& v) { return {v.begin(), v.end()}; }

TEST_F(MegaTEditTest, ValorShowsItsFirstElementAndTypingMakesItTheText) {
  TMegaTEdit edit(nullptr);
  Colocar(edit, 10, 10, 120, 23);
  int modificado = 0;
  edit.fOnModificado = [&modificado] { ++modificado; };
  edit.SetValor(TVetorStr{"a", "b"});
  EXPECT_EQ(edit.Text(), "a");
  EXPECT_EQ(Itens(edit.Valor()), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(modificado, 1);
  EXPECT_EQ(TextoPintado(*PintarGravando(*edit.SetupControl)->Canvas()), "a");
  testsupport::SaveScreen(edit, "FieldKit", "edit-rest");

  edit.SetFocus();
  Application->ProcessMessages();
  SimulateKeyPress(VK_END);
  SimulateText("x");
  EXPECT_EQ(Itens(edit.Valor()), std::vector<std::string>{"ax"});
  EXPECT_EQ(modificado, 2);
  // An empty vector empties the value and leaves the text.
  edit.SetValor(TVetorStr());
  EXPECT_EQ(edit.Valor().Length(), 0);
  EXPECT_EQ(edit.Text(), "ax");
}

// A value wider than the edit shows its beginning, as any edit given a text does, until the user
// moves the caret: its first letters stand at the left margin, not its last ones.
TEST_F(MegaTEditTest, AValueWiderThanTheEditShowsItsBeginning) {
  TMegaTEdit edit(nullptr), outro(nullptr);
  Colocar(edit, 10, 10, 50, 23);
  Colocar(outro, 10, 40, 120, 23);
  outro.SetFocus();
  edit.SetValor(TVetorStr{"Iteração completa"});
  Application->ProcessMessages();
  EXPECT_EQ(edit.SelStart(), 0);
  auto face = PintarGravando(*edit.SetupControl);
  auto textos = Chamadas(*face->Canvas(), "TextRect");
  ASSERT_FALSE(textos.empty());
  EXPECT_EQ(textos.back().args[4], edit.SetupControl->MargemEsquerda() + 2);
  testsupport::SaveScreen(edit, "FieldKit", "edit-long");
}

TEST_F(MegaTEditTest, EditingAndClipboardKeysWorkAsInAnyLineEdit) {
  TMegaTEdit edit(nullptr);
  Colocar(edit, 10, 10, 160, 23);
  edit.SetFocus();
  Application->ProcessMessages();
  SimulateText("abc");
  SimulateKeyPress(VK_HOME);
  SimulateKeyPress(VK_RIGHT, ssShift);
  EXPECT_EQ(edit.SelText(), "a");
  SimulateKeyPress('A', ssCtrl);
  SimulateKeyPress('C', ssCtrl);
  SimulateKeyPress(VK_END);
  SimulateKeyPress('V', ssCtrl);
  SimulateKeyPress(VK_BACK);
  EXPECT_EQ(edit.Text(), "abcab");
  EXPECT_EQ(Itens(edit.Valor()), std::vector<std::string>{"abcab"});
}

TEST_F(MegaTEditTest, LeavingAndComingBackKeepsTheCaret) {
  TMegaTEdit edit(nullptr), outro(nullptr);
  Colocar(edit, 10, 10, 120, 23);
  Colocar(outro, 10, 40, 120, 23);
  edit.SetFocus();
  Application->ProcessMessages();
  SimulateText("abcdef");
  SimulateKeyPress(VK_LEFT);
  SimulateKeyPress(VK_LEFT);
  ASSERT_EQ(edit.SelStart(), 4);
  testsupport::SaveScreen(edit, "FieldKit", "edit-focused");
  SimulateKeyPress(VK_TAB);
  Application->ProcessMessages();
  ASSERT_TRUE(outro.Focused());
  SimulateKeyPress(VK_TAB, ssShift);
  Application->ProcessMessages();
  ASSERT_TRUE(edit.Focused());
  EXPECT_EQ(edit.SelStart(), 4);
  EXPECT_EQ(edit.SelLength(), 0);
  SimulateText("Z");
  EXPECT_EQ(edit.Text(), "abcdZef");
}

TEST_F(MegaTEditTest, ErrorShowsTheMarkAndKeepsTextSelectionAndCaret) {
  TMegaTEdit edit(nullptr);
  Colocar(edit, 10, 10, 100, 23);
  edit.SetFocus();
  Application->ProcessMessages();
  SimulateText("12,5x");
  SimulateKeyPress(VK_LEFT, ssShift);
  SimulateKeyPress(VK_LEFT, ssShift);
  int inicio = edit.SelStart(), tamanho = edit.SelLength();
  edit.SetupControl->SetError(true);
  Application->ProcessMessages();
  EXPECT_EQ(edit.Text(), "12,5x");
  EXPECT_EQ(edit.SelStart(), inicio);
  EXPECT_EQ(edit.SelLength(), tamanho);
  auto face = PintarGravando(*edit.SetupControl);
  auto marcas = Chamadas(*face->Canvas(), "Ellipse");
  ASSERT_EQ(marcas.size(), 1u);
  // A 6-pixel dot in the content's top right corner, InternalRect being (5, 1, 95, 22).
  EXPECT_EQ(marcas[0].args, (std::vector<int>{87, 3, 93, 9}));
  EXPECT_EQ(testsupport::PixelAt(*face, 90, 6), RGB(255, 0, 0));
  SimulateText("y");
  EXPECT_EQ(edit.Text(), "12,y");
  testsupport::SaveScreen(edit, "FieldKit", "edit-error");

  edit.SetupControl->SetError(false);
  edit.SetupControl->SetTravado(true);
  testsupport::SaveScreen(edit, "FieldKit", "edit-locked");
}

TEST_F(MegaTEditTest, PasswordEyeMasksAndShowsTheValue) {
  Moldura host(nullptr);
  Colocar(host, 10, 10, 116, 22);
  TMegaTEditPassword senha(nullptr);
  senha.SetParent(&host);
  senha.SetBounds(0, 0, 100, 20);
  senha.Show();
  TBitmap gravado(116, 22);
  TCanvas* canvasPai = gravado.Canvas();
  senha.fOnGetParentCanvas = [&canvasPai] { return canvasPai; };
  host.depois = [&] {
    canvasPai = host.Canvas();
    senha.DesenharOlho();
    canvasPai = gravado.Canvas();
  };
  senha.AjustarTamanho();
  EXPECT_EQ(senha.Width(), 100);
  senha.SetFocus();
  Application->ProcessMessages();
  SimulateText("segredo");

  gravado.Canvas()->StartRecording();
  auto face = PintarGravando(*senha.SetupControl);
  EXPECT_EQ(TextoPintado(*face->Canvas()), "ooooooo");
  EXPECT_EQ(Chamadas(*gravado.Canvas(), "Rectangle")[0].args, (std::vector<int>{101, 0, 116, 22}));
  auto olho = Chamadas(*gravado.Canvas(), "Ellipse");
  ASSERT_EQ(olho.size(), 2u);
  EXPECT_EQ(olho[0].args, (std::vector<int>{107, 9, 110, 12}));
  EXPECT_EQ(olho[1].args, (std::vector<int>{103, 7, 114, 14}));
  EXPECT_TRUE(Chamadas(*gravado.Canvas(), "LineTo").empty());
  host.Invalidate();
  testsupport::SaveScreen(host, "FieldKit", "password-hidden");

  // A click left of the eye changes nothing; one on it shows the value, struck through.
  senha.SetupControl->NonClientMouseDown(mbLeft, 0, 99, 5);
  EXPECT_TRUE(senha.Mascarado());
  senha.SetupControl->NonClientMouseDown(mbLeft, 0, 105, 5);
  EXPECT_FALSE(senha.Mascarado());
  gravado.Canvas()->ClearRecording();
  face = PintarGravando(*senha.SetupControl);
  EXPECT_EQ(TextoPintado(*face->Canvas()), "segredo");
  auto risco = Chamadas(*gravado.Canvas(), "LineTo");
  ASSERT_EQ(risco.size(), 1u);
  EXPECT_EQ(risco[0].args, (std::vector<int>{102, 16}));
  host.Invalidate();
  testsupport::SaveScreen(host, "FieldKit", "password-shown");

  // Shown with no value delivered: nothing, never the text behind it.
  senha.SetValor(TVetorStr());
  face = PintarGravando(*senha.SetupControl);
  EXPECT_EQ(TextoPintado(*face->Canvas()), "");
}

TEST_F(MegaTEditTest, ClicksOnlyFocusWhenAskedTo) {
  TMegaTEdit edit(nullptr), outro(nullptr);
  Colocar(edit, 10, 10, 120, 23);
  Colocar(outro, 10, 40, 120, 23);
  edit.SetText("abcdef");
  edit.SetAllowMouseOnlyToFocus(true);
  outro.SetFocus();
  Application->ProcessMessages();
  SimulateClick(edit, 30, 10);
  Application->ProcessMessages();
  EXPECT_TRUE(edit.Focused());
  EXPECT_EQ(edit.SelStart(), 0);
  SimulateDoubleClick(edit, 30, 10);
  EXPECT_EQ(edit.SelLength(), 0);
}

TEST_F(MegaTEditTest, DelayedChangeCountsEveryKeyAndReportsItOnce) {
  TMegaTEdit edit(nullptr);
  Colocar(edit, 10, 10, 120, 23);
  edit.SetText("ab");
  edit.SetupControl->SetDelayChange(true);
  int modificado = 0;
  std::vector<int> teclas;
  edit.fOnModificado = [&modificado] { ++modificado; };
  edit.SetupControl->fOnKeyDown = [&teclas](int k) { teclas.push_back(k); };
  edit.SetFocus();
  Application->ProcessMessages();
  SimulateKeyPress(VK_LEFT);
  testsupport::ProcessEventsFor(30);
  EXPECT_EQ(modificado, 1);
  EXPECT_EQ(teclas, std::vector<int>{VK_LEFT});

  // The change waits for the event loop: started twice with no event in between, it is not
  // reported yet, and then it is reported once. (Checked here rather than after a simulated key,
  // whose delivery runs the loop and may already fire the 1 ms timer on a slow machine.)
  edit.SetupControl->IniciarMudanca();
  edit.SetupControl->IniciarMudanca();
  EXPECT_EQ(modificado, 1);
  testsupport::ProcessEventsFor(30);
  EXPECT_EQ(modificado, 2);
}

}  // namespace
