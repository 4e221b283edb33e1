// TMenuPainel and TMenuBox on a form: the edit boxes' grid, the rows of embedded edit boxes, the
// checked state against the enabled state, the reports of clicks, and the box titles.
#include <gtest/gtest.h>

#include "bars/menu/clMenuBox.h"
#include "platform/InputSimulation.h"
#include "platform/StdCtrls.h"
#include "tests/framework/controls/FormularioTeste.h"

using namespace platform;

namespace {

// A step of 0 leaves the value as it is, so 7 stays 7. With step 3, 101 lies between 99 and 102
// and goes to 102, which is 1 away against 2; with step 4, 5 goes down to 4 and 7 goes up to 8.
TEST(MenuPainelPasso, SnapsToTheNearerGridLineTheLowerAtHalfWay) {
  struct Caso {
    int a, d, esperado;
  };
  const Caso casos[] = {{100, 3, 99}, {101, 3, 102}, {99, 3, 99}, {7, 0, 7}, {5, 4, 4}, {7, 4, 8}};
  for (const Caso& c : casos) EXPECT_EQ(TMenuPainel::AjustarPasso(c.a, c.d), c.esperado) << c.a << " " << c.d;
}

class MenuPainelTeste : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    caixa = std::make_unique<TMenuBox>("Menu", form.get());
    // Each report becomes one line made of the menu's ID, the box's ID and the item's ID, so
    // checking "ck" in box "B1" logs "Menu B1 ck".
    caixa->fOnModificarPainelItem = [this](const std::string& pID, const std::string& pIDBox, const std::string& pItem) {
      log.push_back(pID + " " + pIDBox + " " + pItem);
    };
    caixa->AdicionarBox("B1", "Primeira");
    // The panel is borrowed from caixa, so painel is good only while caixa keeps box "B1".
    painel = caixa->Painel("B1");
  }
  void TearDown() override {
    // The menu was built on the base fixture's form, so it goes before that fixture is torn down.
    caixa.reset();
    FormularioTeste::TearDown();
  }
  // An unknown ID throws with the ID as its message, so a mistyped ID ends the test instead of
  // yielding a bad reference. The reference points into the panel's own list, so take it after the
  // last AddItem.
  const TMenuPainel::TItemPanel& Item(const std::string& pID) {
    for (const auto& item : painel->Itens)
      if (item.ID == pID) return item;
    throw std::runtime_error(pID);
  }
  std::unique_ptr<TMenuBox> caixa;
  TMenuPainel* painel = nullptr;
};

TEST_F(MenuPainelTeste, EmbeddedEditBoxesShareTheRowAboveOrSitOneLowerOnTheirLine) {
  const std::string filtro = "Usar filtro proximidade ||||||||";
  caixa->AddItem("B1", "ck", 2, 0, filtro, true);
  caixa->AddItem("B1", "txt", 4, 0, filtro, true);
  caixa->AddItem("B1", "linha", 5, 0, "Porcentagem de uso |||||||| %", true);
  const auto& ck = Item("ck");
  const auto& txt = Item("txt");
  const auto& linha = Item("linha");
  TCanvas& tela = *painel->Tela();
  // The border is worked out from the item's real width, which is the check mark, the text, four
  // borders and 2 pixels. If 14 pixels remain beside mark and text, the border is (14 - 2) / 4 =
  // 3.
  const int borda = (ck.Xf - ck.Xi - painel->SysCheckWidth - tela.TextWidth(filtro) - 2) / 4;

  // The edit box lies on the check box's row, over its bars, and adds no height.
  EXPECT_EQ(txt.Yi, ck.Yi);
  EXPECT_EQ(txt.Yf, ck.Yf);
  EXPECT_EQ(linha.Yi, ck.Yf);
  EXPECT_EQ(txt.Xi, TMenuPainel::AjustarPasso(
                        ck.Xi + painel->SysCheckWidth + 4 * borda + tela.TextWidth("Usar filtro proximidade ") + 1, 3));
  EXPECT_EQ(txt.Controle->Left(), txt.Xi);
  // The run of bars in the text reserves the place of the edit box, so its width is exactly that
  // of the eight bars.
  EXPECT_EQ(txt.Controle->Width(), tela.TextWidth("||||||||"));
  EXPECT_EQ(painel->Altura(), linha.Yf + painel->MargemInferior);

  // The line's edit box covers its bars and sits one pixel below the centre.
  EXPECT_EQ(linha.Controle->Left(), TMenuPainel::AjustarPasso(linha.Xi + tela.TextWidth("Porcentagem de uso "), 3));
  // For a row from 20 to 40 and an edit box 16 high, the top is (60 - 16) / 2 + 1 = 23.
  EXPECT_EQ(linha.Controle->Top(), (linha.Yi + linha.Yf - linha.Controle->Height()) / 2 + 1);
}

TEST_F(MenuPainelTeste, DisablingKeepsTheCheckUntilDeselecionaSeInativo) {
  caixa->AddItem("B1", "ck", 2, 0, "Opção", true);
  caixa->Put("B1", "ck", 2, true);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Menu B1 ck"}));  // a change by the program reports too
  caixa->ModificarItemStatus("B1", "ck", false);
  EXPECT_TRUE(caixa->Get("B1", "ck", 2));
  EXPECT_FALSE(caixa->IsOpcaoMenuAtiva("B1", "ck"));
  // The result tells whether this call cleared a check: true the first time, false on the repeat
  // below because nothing is checked any more.
  EXPECT_TRUE(caixa->DeselecionaSeInativo("B1", "ck"));
  EXPECT_FALSE(caixa->Get("B1", "ck", 2));
  EXPECT_FALSE(caixa->DeselecionaSeInativo("B1", "ck"));
  // Unknown boxes do nothing, silently.
  EXPECT_FALSE(caixa->Get("B9", "ck", 2));
}

TEST_F(MenuPainelTeste, AClickOnACheckBoxIsReportedWithItsBox) {
  caixa->AddItem("B1", "ck", 2, 0, "Opção", true);
  caixa->Mostrar();
  // The pending messages are handled first, so that the click meets a window already shown and
  // laid out.
  Application->ProcessMessages();
  TWinControl* controle = Item("ck").Controle;
  SimulateClick(*controle, 5, controle->Height() / 2);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Menu B1 ck"}));
  EXPECT_TRUE(caixa->Get("B1", "ck", 2));
}

TEST_F(MenuPainelTeste, OneBoxShowsNoTitleSeveralShowTheirs) {
  EXPECT_EQ(caixa->Recuo(), rsNulo);
  EXPECT_TRUE(caixa->Boxs()[0].Ativo);
  caixa->AdicionarBox("B2", "Segunda");
  EXPECT_EQ(caixa->Recuo(), rsTitulo);
  // With B1 gone, B2 moves to index 0, becomes the active box and loses its title again. The
  // fixture's painel belonged to B1 and must not be used from here on.
  caixa->RemoverBox("B1");
  EXPECT_EQ(caixa->Recuo(), rsNulo);
  ASSERT_EQ(caixa->TotalItens(), 1);
  EXPECT_EQ(caixa->GetBoxID(0), "B2");
  EXPECT_TRUE(caixa->Boxs()[0].Ativo);
  EXPECT_EQ(caixa->BoxPaineis.size(), 1u);
}

}  // namespace
