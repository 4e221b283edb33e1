// The drop lists and the text-or-choice box: switching between edit and list, picking by keys,
// the value's case-insensitive match, the owner-drawn special list, locking, and the open list.

#include <gtest/gtest.h>

#include "editcontrols/controls/clMegaTEditWithComboBox.h"
#include "platform/ExtCtrls.h"
#include "platform/InputSimulation.h"
#include "tests/editcontrols/controls/CamposTeste.h"

using namespace platform;

namespace {

// Exercises the drop lists and TMegaTEditWithComboBox, which owns both an edit and a list and
// shows one of them at a time. Its options decide which: a non-empty vector brings up the list, an
// empty one the edit, and the hidden control keeps its content. The other tests follow a value
// from the options to the selected row, the change event and the painted result.
// Application->ProcessMessages() runs after input so that queued events are handled before the
// checks.
class ListasTest : public CamposTeste {};

std::vector<std::string> Itens(const TVetorStr& v) { return {v.begin(), v.end()}; }

TEST_F(ListasTest, OptionsSwitchBetweenEditAndListKeepingBoth) {
  TMegaTEditWithComboBox caixa(form.get(), 10, 10, 140, 23);
  caixa.Mostrar();
  Application->ProcessMessages();
  EXPECT_TRUE(caixa.IsEditBox);
  EXPECT_TRUE(caixa.EditBox->Visible());
  caixa.setFocus();
  Application->ProcessMessages();
  SimulateText("livre");
  EXPECT_EQ(Itens(caixa.Valor()), std::vector<std::string>{"livre"});

  // The caret is first sent to the start, so that "ção" can only end up after "livre" if
  // GoToTextEnd really moved it.
  caixa.EditBox->SetSelStart(0);
  caixa.GoToTextEnd();
  SimulateText("ção");
  EXPECT_EQ(caixa.EditBox->Text(), "livreção");
  caixa.GoToTextEnd();
  // Five letters plus three make 8: the caret counts characters, not the 10 bytes the text takes
  // in UTF-8.
  EXPECT_EQ(caixa.EditBox->SelStart(), 8);

  caixa.SetOpcoes(TVetorStr{"A", "B"});
  EXPECT_FALSE(caixa.IsEditBox);
  EXPECT_TRUE(caixa.ComboBox->Visible());
  EXPECT_FALSE(caixa.EditBox->Visible());

  // Going back to the edit must bring back the text typed before the options came.
  caixa.SetOpcoes(TVetorStr());
  EXPECT_TRUE(caixa.IsEditBox);
  EXPECT_TRUE(caixa.EditBox->Visible());
  EXPECT_FALSE(caixa.ComboBox->Visible());
  EXPECT_EQ(caixa.EditBox->Text(), "livreção");

  // An empty value changes nothing.
  caixa.SetValor(TVetorStr());
  EXPECT_EQ(Itens(caixa.Valor()), std::vector<std::string>{"livreção"});
}

TEST_F(ListasTest, UserPicksByKeysAndTheValueFollows) {
  TMegaTEditWithComboBox caixa(form.get(), 10, 10, 140, 23);
  caixa.Mostrar();
  caixa.SetOpcoes(TVetorStr{"A", "B", "C"});
  caixa.SetValor(TVetorStr{"A"});
  int modificado = 0;
  // Attached after the options and the first value, so the counts below are the user's picks
  // alone.
  caixa.fOnModificado = [&modificado] { ++modificado; };
  caixa.setFocus();
  Application->ProcessMessages();
  ASSERT_TRUE(caixa.GetIsFocused());

  // The list is still closed here, so Down picks directly, from A to B, with one change.
  SimulateKeyPress(VK_DOWN);
  Application->ProcessMessages();
  EXPECT_EQ(Itens(caixa.Valor()), std::vector<std::string>{"B"});
  EXPECT_EQ(modificado, 1);

  // F4 opens the list; Down and Enter pick the next row as the mouse would.
  SimulateKeyPress(VK_F4);
  Application->ProcessMessages();
  ASSERT_TRUE(caixa.ComboBox->DroppedDown());
  SimulateKeyPress(VK_DOWN);
  SimulateKeyPress(VK_RETURN);
  Application->ProcessMessages();
  EXPECT_FALSE(caixa.ComboBox->DroppedDown());
  EXPECT_EQ(Itens(caixa.Valor()), std::vector<std::string>{"C"});
  EXPECT_EQ(modificado, 2);
  // Alt+Down only opens the list, and Escape closes it without a pick, so the count stays at 2.
  SimulateKeyPress(VK_DOWN, ssAlt);
  Application->ProcessMessages();
  EXPECT_TRUE(caixa.ComboBox->DroppedDown());
  SimulateKeyPress(VK_ESCAPE);
  Application->ProcessMessages();
  EXPECT_FALSE(caixa.ComboBox->DroppedDown());
  EXPECT_EQ(modificado, 2);
}

TEST_F(ListasTest, ValueMatchesARowIgnoringCaseAndSurvivesNewOptions) {
  TEscolhaDropList lista(nullptr);
  ColocarEmPainel(lista, 10, 10, 120, 23);
  lista.SetOpcoes(TVetorStr{"A", "B"});
  // The match ignores case, but the value is kept as given: Valor returns "b" while the face shows
  // the row's own text, "B".
  lista.SetValor("b");
  EXPECT_EQ(lista.ItemIndex(), 1);
  EXPECT_EQ(lista.Valor(), "b");
  EXPECT_EQ(lista.SetupControl->Texto(), "B");
  // The value outlives the change of options and is matched against the new rows, where "b" is row
  // 1.
  lista.SetOpcoes(TVetorStr{"C", "b"});
  EXPECT_EQ(lista.ItemIndex(), 1);
  lista.SetValor("z");
  EXPECT_EQ(lista.ItemIndex(), -1);
  EXPECT_EQ(lista.Valor(), "z");
}

TEST_F(ListasTest, SpecialListDrawsOnlyWhatItsOwnerDraws) {
  TEspecialCombo lista(nullptr);
  ColocarEmPainel(lista, 10, 10, 120, 23);
  lista.SetOpcoes(TVetorStr{"A", "B"});
  lista.SetValor("A");
  // With no drawing handler set, the face must not fall back to writing the value as text.
  auto face = PintarGravando(*lista.SetupControl);
  EXPECT_TRUE(Chamadas(*face->Canvas(), "TextRect").empty());

  std::vector<std::string> pedidos;
  // Recording the text with the rectangle's left edge checks both arguments at once. "A@5" is the
  // value A at x 5, and the single entry means one call for one paint.
  lista.fOnDrawIteriorCustomizado = [&pedidos](TCanvas&, TRect r, const std::string& t) {
    pedidos.push_back(t + "@" + std::to_string(r.Left));
  };
  PintarGravando(*lista.SetupControl);
  EXPECT_EQ(pedidos, std::vector<std::string>{"A@5"});
}

TEST_F(ListasTest, LockingOrDeactivatingTheBoxReachesBothInnerControls) {
  TMegaTEditWithComboBox caixa(form.get(), 10, 10, 140, 23);
  caixa.Mostrar();
  caixa.SetTravado(true);
  EXPECT_TRUE(caixa.EditBox->SetupControl->Travado());
  EXPECT_TRUE(caixa.ComboBox->SetupControl->Travado());
  caixa.SetTravado(false);
  // Locked and active are separate states, so the lock is lifted first and the box then made
  // inactive.
  caixa.SetAtivado(false);
  EXPECT_FALSE(caixa.EditBox->SetupControl->Ativo());
  EXPECT_FALSE(caixa.ComboBox->SetupControl->Ativo());
}

TEST_F(ListasTest, OpenListPaintsTheSelectedRowInTheFocusColour) {
  TEscolhaDropList lista(nullptr);
  ColocarEmPainel(lista, 10, 10, 120, 23);
  lista.SetOpcoes(TVetorStr{"Alpha", "Beta", "Gamma"});
  lista.SetValor("Beta");
  TImage aberta(nullptr);
  aberta.SetAutoSize(true);
  aberta.Picture()->Bitmap()->SetSize(120, 23 + 3 * 17);
  PintarListaAberta(lista, *aberta.Picture()->Bitmap()->Canvas());
  Colocar(aberta, 10, 60, 120, 23 + 3 * 17);
  const TBitmap& imagem = *aberta.Picture()->Bitmap();
  // Rows start at 23 and are 17 high, so y 41 is one pixel into Beta, the selected row, and y 24
  // one pixel into Alpha, which keeps the normal background.
  EXPECT_EQ(testsupport::PixelAt(imagem, 60, 23 + 17 + 1), lista.SetupControl->CorFundoFocused());
  EXPECT_EQ(testsupport::PixelAt(imagem, 60, 23 + 1), lista.SetupControl->CorFundoAtivo());
  testsupport::SaveScreen(aberta, "FieldKit", "list-open");
}

}  // namespace
