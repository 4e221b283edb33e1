// The click boxes: each picker's dialog or editor sets the value and raises one change; a
// cancelled dialog, an editor giving the same value and a locked box change nothing; the colour
// swatch; the font box; the keys that open a picker.

#include <gtest/gtest.h>

#include "editcontrols/controls/clClickBox.h"
#include "framework/tpGrafico.h"
#include "platform/InputSimulation.h"
#include "tests/editcontrols/controls/CamposTeste.h"
#include "tests/support/DialogResponder.h"

using namespace platform;

namespace {

// Opens the click boxes' pickers by click, by key or by calling Abrir, and checks the value, the
// shown text and the number of change events. No real dialog answers: a test queues the answer in
// the shared testsupport::Dialogs() before the picker opens, then reads back the requests recorded
// there. That responder outlives a single test, so it is cleared on both sides of each one.
class ClickBoxTest : public CamposTeste {
 protected:
  // The base fixture is set up first and torn down last, so the responder is cleared while the
  // base is in place.
  void SetUp() override {
    CamposTeste::SetUp();
    testsupport::Dialogs().Clear();
  }
  void TearDown() override {
    testsupport::Dialogs().Clear();
    CamposTeste::TearDown();
  }
};

TEST_F(ClickBoxTest, ColourSwatchShowsTheValueOrBlack) {
  struct Caso {
    std::string valor;
    TColor cor;
  };
  TColorEdit caixa(nullptr);
  Colocar(caixa, 10, 10, 120, 23);
  TRect r = caixa.SetupControl->InternalRect();
  // TColor keeps red in its low byte, so 255 is 0x0000FF, pure red. A negative number, an empty
  // text and a text that is no number all fall back to black.
  for (Caso c : {Caso{"255", clRed}, Caso{"-16777201", clBlack}, Caso{"", clBlack}, Caso{"abc", clBlack}}) {
    SCOPED_TRACE(c.valor);
    caixa.SetValor(c.valor);
    auto face = PintarGravando(*caixa.SetupControl);
    // The sample lies 6 pixels inside the left edge at half height, within the swatch.
    EXPECT_EQ(testsupport::PixelAt(*face, r.Left + 6, (r.Top + r.Bottom) / 2), c.cor);
  }
  caixa.SetValor("255");
  testsupport::SaveScreen(caixa, "FieldKit", "color");
}

TEST_F(ClickBoxTest, ColourDialogSetsTheValueOnceAndNotWhileLocked) {
  TColorEdit caixa(nullptr);
  Colocar(caixa, 10, 10, 120, 23);
  caixa.SetValor("255");
  int mudancas = 0;
  caixa.fOnModificado = [&mudancas] { ++mudancas; };
  // 0x00FF00 is 65280 in decimal, the text the value must hold after the click.
  testsupport::Dialogs().ExpectColor(TColor(0x00FF00));
  SimulateClick(caixa, 40, 10);
  EXPECT_EQ(caixa.Valor(), "65280");
  EXPECT_EQ(mudancas, 1);
  EXPECT_EQ(testsupport::Dialogs().ColorRequests(), 1);
  caixa.SetupControl->SetTravado(true);
  SimulateClick(caixa, 40, 10);
  // The count of requests stays at 1, which shows that the locked box never asked for a dialog,
  // not merely that it dropped an answer.
  EXPECT_EQ(testsupport::Dialogs().ColorRequests(), 1);
  EXPECT_EQ(mudancas, 1);
}

TEST_F(ClickBoxTest, FileDialogsAskForAnExistingFileWithTheirFilter) {
  struct Caso {
    std::unique_ptr<TClickBox> caixa;
    std::string filtro;
  };
  Caso casos[] = {{std::make_unique<TArquivoEdit>(nullptr), "Arquivo de Entrada|*.*"},
                  {std::make_unique<TAplicativoEdit>(nullptr), "Aplicativo|*"}};
  for (Caso& c : casos) {
    SCOPED_TRACE(c.filtro);
    // Clearing for each box restarts the request list, so the count of 2 below covers this box
    // alone.
    testsupport::Dialogs().Clear();
    Colocar(*c.caixa, 10, 10, 120, 23);
    int mudancas = 0;
    c.caixa->fOnModificado = [&mudancas] { ++mudancas; };
    testsupport::Dialogs().ExpectFile("/dados/entrada.txt");
    c.caixa->Abrir();
    // The second opening is cancelled. It still counts as a request, but the value and the single
    // change of the first one must stand.
    testsupport::Dialogs().ExpectFileCancelled();
    c.caixa->Abrir();
    EXPECT_EQ(c.caixa->Valor(), "/dados/entrada.txt");
    EXPECT_EQ(c.caixa->Text(), "/dados/entrada.txt");
    EXPECT_EQ(mudancas, 1);
    const auto& pedidos = testsupport::Dialogs().FileRequests();
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].title, "Abrir Arquivo de Entrada");
    EXPECT_EQ(pedidos[0].filter, c.filtro);
    EXPECT_EQ(pedidos[0].filterIndex, 1);
    EXPECT_EQ(pedidos[0].options, ofFileMustExist);
  }
}

TEST_F(ClickBoxTest, SpecialEditTakesANewAnswerOnlyAndNothingWithoutAnEditor) {
  TEspecialEdit caixa(nullptr);
  Colocar(caixa, 10, 10, 120, 23);
  caixa.SetValor("a");
  int mudancas = 0;
  caixa.fOnModificado = [&mudancas] { ++mudancas; };
  // With no fOnEditarEspecial set, opening leaves the value as it was.
  caixa.Abrir();
  EXPECT_EQ(caixa.Valor(), "a");
  std::string resposta = "a";
  // The answer is captured by reference, so assigning resposta later changes what the same editor
  // returns.
  caixa.fOnEditarEspecial = [&resposta] { return resposta; };
  caixa.Abrir();
  EXPECT_EQ(mudancas, 0);
  resposta = "b";
  caixa.Abrir();
  EXPECT_EQ(caixa.Valor(), "b");
  EXPECT_EQ(caixa.Text(), "b");
  EXPECT_EQ(mudancas, 1);
}

TEST_F(ClickBoxTest, SpaceF4AndAltDownOpenThePickerEnterDoesNot) {
  TEspecialEdit caixa(nullptr);
  Colocar(caixa, 10, 10, 120, 23);
  int pedidos = 0;
  // Each opening returns a new number, so every one changes the value. Ending at "3" means that
  // Enter and a plain Down opened nothing.
  caixa.fOnEditarEspecial = [&pedidos] { return std::to_string(++pedidos); };
  caixa.SetFocus();
  Application->ProcessMessages();
  ASSERT_TRUE(caixa.Focused());
  SimulateKeyPress(VK_SPACE);
  SimulateKeyPress(VK_F4);
  SimulateKeyPress(VK_DOWN, ssAlt);
  SimulateKeyPress(VK_RETURN);
  SimulateKeyPress(VK_DOWN);
  EXPECT_EQ(pedidos, 3);
  EXPECT_EQ(caixa.Valor(), "3");
}

TEST_F(ClickBoxTest, FontBoxShowsTheNameAndIgnoresBlankText) {
  TFonteEdit caixa(nullptr);
  Colocar(caixa, 10, 10, 160, 23);
  // The first part of the value is the font's name, which the box shows, and the second its size,
  // applied to the box's own font.
  caixa.SetValor("DejaVu Sans;12;255;Bold");
  EXPECT_EQ(caixa.Text(), "DejaVu Sans");
  EXPECT_EQ(caixa.Font.Size(), 12);
  caixa.SetValor("   ");
  EXPECT_EQ(caixa.Valor(), "DejaVu Sans;12;255;Bold");
  TFont escolhida;
  escolhida.SetName("DejaVu Serif");
  escolhida.SetSize(10);
  testsupport::Dialogs().ExpectFont(escolhida);
  int mudancas = 0;
  // Counting starts after the values set by code, so the one change comes from the dialog.
  caixa.fOnModificado = [&mudancas] { ++mudancas; };
  caixa.Abrir();
  EXPECT_EQ(caixa.Text(), "DejaVu Serif");
  EXPECT_EQ(caixa.Valor(), GetTextoFonte(caixa.Font));
  EXPECT_EQ(mudancas, 1);
  testsupport::SaveScreen(caixa, "FieldKit", "font");
}

}  // namespace
