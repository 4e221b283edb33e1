// The box list on a form off screen, without borders (XUtil = YUtil = 0), with two boxes whose
// panels are plain floating controls 30 pixels high.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editcontrols/boxlist/clBoxList.h"
#include "platform/InputSimulation.h"
#include "tests/support/ControlDrawing.h"
#include "tests/framework/controls/FormularioTeste.h"

using namespace platform;

namespace {

class BoxListTest : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    lista = std::make_unique<TBoxList>(form.get(), 10, 10, 300, 250);
    lista->SetBordas(false);
    // The list gets raw pointers to these panels; the fixture keeps ownership.
    for (auto& painel : paineis) painel = std::make_unique<TControleBaseFlutuante>(form.get(), 0, 0, 120, 30);
    lista->fOnBlocoSelecionado = [this](const std::string& id, bool v) { log.push_back("Bloco " + id + (v ? " 1" : " 0")); };
    lista->fOnAfterBlocoSelecionado = [this](const std::string& id, bool v) {
      log.push_back("After " + id + (v ? " 1" : " 0"));
    };
    lista->fOnBoxSelecionado = [this](int n, bool v) { log.push_back("Box " + std::to_string(n) + (v ? " 1" : " 0")); };
    lista->AdicionarBox("A", paineis[0].get(), "Alpha");
    lista->AdicionarBox("B", paineis[1].get(), "Beta");
  }
  void TearDown() override {
    // The list goes before the panels it points to. Left to the destructors, the order would be
    // the opposite, because paineis is declared after lista.
    lista.reset();
    for (auto& painel : paineis) painel.reset();
    FormularioTeste::TearDown();
  }
  // The drawing calls of one paint over the background.
  std::vector<TCanvasCall> Desenho() { return testsupport::RecordRepaint(*lista); }
  // Compares only the leading arguments, so a call with further ones still matches. The size check
  // comes first because std::equal would otherwise read past the end of a shorter call.
  static bool Tem(const std::vector<TCanvasCall>& chamadas, const std::string& nome, std::vector<int> args) {
    for (const TCanvasCall& c : chamadas)
      if (c.name == nome && c.args.size() >= args.size() && std::equal(args.begin(), args.end(), c.args.begin()))
        return true;
    return false;
  }

  std::unique_ptr<TBoxList> lista;
  std::unique_ptr<TControleBaseFlutuante> paineis[2];
};

TEST_F(BoxListTest, ClosedBoxesStackWithTheirSquaresAndTheContentHeight) {
  const auto& boxes = lista->Boxs();
  // With both boxes closed, each square is 9 pixels high and the next starts 15 below it: 17 + 15
  // = 32. The content ends 15 below the last square: 41 + 15 = 56.
  EXPECT_EQ(std::vector<int>({boxes[0].Xi, boxes[0].Yi, boxes[0].Xf, boxes[0].Yf}), std::vector<int>({6, 8, 15, 17}));
  EXPECT_EQ(boxes[1].Yi, 32);
  EXPECT_EQ(boxes[1].Yf, 41);
  EXPECT_EQ(lista->CalcularAlturaConteudo(), 56);
  EXPECT_EQ(lista->CapacidadeVertical(), 56);
  EXPECT_FALSE(paineis[0]->Visivel());

  // Opening box 0 moves box 1 below its panel: 17 + 5 + 30 + 10.
  lista->AtivarBox("A", true);
  EXPECT_TRUE(paineis[0]->Visivel());
  EXPECT_EQ(paineis[0]->Superior(), 22);
  EXPECT_EQ(boxes[1].Yi, 62);
  EXPECT_EQ(lista->CalcularAlturaConteudo(), 71 + 15);
}

TEST_F(BoxListTest, PanelIndentFollowsTheIndentStyle) {
  struct Caso {
    TRecuoStyle recuo;
    int x;
  };
  // The boxes stay closed here, so a hidden panel must be moved as soon as the style changes, not
  // when its box opens.
  for (Caso caso : {Caso{rsNulo, 0}, Caso{rsLinhaCentral, 11}, Caso{rsTitulo, 24}, Caso{rsIcone, 20}}) {
    lista->SetRecuo(caso.recuo);
    EXPECT_EQ(paineis[0]->Esquerda(), caso.x) << int(caso.recuo);
  }
}

TEST_F(BoxListTest, PaintsBarSquaresPlusAndMinusTitlesAndTheErrorDot) {
  lista->AtivarBox("A", true);
  lista->MarcarErroBox("B", true);
  const auto chamadas = Desenho();
  EXPECT_TRUE(Tem(chamadas, "Rectangle", {0, 0, 21, 250}));  // the bar
  EXPECT_TRUE(Tem(chamadas, "Rectangle", {6, 8, 15, 17}));   // square of box 0
  EXPECT_TRUE(Tem(chamadas, "MoveTo", {8, 12}));             // its minus
  // The plus stroke starts 2 pixels below the top of its square. Box 1 has been pushed down to 62
  // by the open panel, giving 64; the same stroke for box 0 would start at 8 + 2 = 10, which the
  // next line rules out.
  EXPECT_TRUE(Tem(chamadas, "MoveTo", {10, 64}));            // the plus stroke of closed box 1
  EXPECT_FALSE(Tem(chamadas, "MoveTo", {10, 10}));           // open box 0 has none
  int textos = 0, pontos = 0;
  for (const TCanvasCall& c : chamadas) {
    if (c.name == "TextRect") {
      ++textos;
      EXPECT_EQ(c.args.at(0), 24);  // the title starts after square, margin and gap
    }
    // Only B is marked, so exactly one red ellipse is expected.
    if (c.name == "Ellipse" && c.brushColor == clRed) ++pontos;
  }
  EXPECT_EQ(textos, 2);
  EXPECT_EQ(pontos, 1);
}

TEST_F(BoxListTest, ClicksOpenBoxesAndSelectTitles) {
  SimulateClick(*lista->Janela(), 10, 12);  // square of box 0
  EXPECT_TRUE(lista->Boxs()[0].Ativo);
  // The position is read at the time of the click, because opening box 0 has just moved box 1 from
  // 32 to 62. By default one box is open at a time, and the box closed this way is not reported:
  // the log holds no "Box 0 0".
  SimulateClick(*lista->Janela(), 10, lista->Boxs()[1].Yi + 4);  // square of box 1 closes box 0
  EXPECT_FALSE(lista->Boxs()[0].Ativo);
  EXPECT_TRUE(lista->Boxs()[1].Ativo);
  EXPECT_EQ(Log(), std::vector<std::string>({"Box 0 1", "Box 1 1"}));

  // Without selection a title click is only reported; with it the box is selected.
  SimulateClick(*lista->Janela(), 60, 12);
  EXPECT_EQ(Log(), std::vector<std::string>({"Bloco A 1"}));
  EXPECT_EQ(lista->BoxSelecionado(), -1);
  // With selection on, the same click raises a second event after the first, and the index becomes
  // 0 instead of -1.
  lista->PermiteSelecao = true;
  SimulateClick(*lista->Janela(), 60, 12);
  EXPECT_EQ(Log(), std::vector<std::string>({"Bloco A 1", "After A 1"}));
  EXPECT_EQ(lista->BoxSelecionado(), 0);
  // A click on the title already selected would now have to deselect it, so it is dropped whole:
  // no event, and the selection stays.
  lista->PermiteDesselecionar = false;
  SimulateClick(*lista->Janela(), 60, 12);
  EXPECT_TRUE(Log().empty());
  EXPECT_EQ(lista->BoxSelecionado(), 0);
}

TEST_F(BoxListTest, LookUpsByIdTakeTheFirstAndIgnoreUnknownIds) {
  // IDs need not be unique and a box may come without a panel. Changes by ID reach the first
  // match, so the box at index 2 keeps its title.
  lista->AdicionarBox("A", nullptr, "Second A");
  lista->ModificarBox("A", "First");
  EXPECT_EQ(lista->GetBoxTexto("A"), "First");
  EXPECT_EQ(lista->Boxs()[2].Texto, "Second A");
  // Indexes on either side of the valid range 0 to 2 give an empty text.
  EXPECT_EQ(lista->GetBoxID(-1), "");
  EXPECT_EQ(lista->GetBoxID(3), "");
  EXPECT_EQ(lista->LinhaCentral_PosX(), 0);
  // Neither call finds a box, so the count stays at 3.
  lista->RemoverBox("X");
  lista->AtivarBox("X", true);
  EXPECT_EQ(lista->TotalItens(), 3);
  // Removes one box, not both: the later A then becomes the first match.
  lista->RemoverBox("A");
  EXPECT_EQ(lista->GetBoxTexto("A"), "Second A");
  EXPECT_FALSE(lista->ExisteBoxErro());
}

}  // namespace
