// The mini-map alone: its drawing on the recording canvas, the view moved by the pointer, and
// the mirror's operations, including indexes that name nothing.
#include "FlowBoardTeste.h"
#include "flowchart/FlowBoard/clJanelaPan.h"
#include "platform/InputSimulation.h"
#include "tests/support/ControlDrawing.h"

namespace {

using platform::TCanvasCall;

// Mounts a 100 by 80 pixel mini-map on a shown form for each test and checks it from both ends.
// Calls that set the area, the view, nodes and links feed it, and the results are read from a
// recorded repaint, from its public pan and list values, or from the pairs its move callback
// appends to movimentos. Mouse input is simulated on the map's own window. Teardown destroys the
// map before the form it was built on, and Application drops the form before that is destroyed.
class JanelaPan : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    form = std::make_unique<platform::TForm>(nullptr);
    form->SetBounds(40, 40, 300, 200);
    platform::Application->SetMainForm(form.get());
    testsupport::ShowForm(*form);
    mapa = std::make_unique<FlowBoard::TJanelaPan>(form.get(), 10, 10, 100, 80);
    mapa->SetBordas(false);
    mapa->fOnJanelaPanMovimentada = [this](int x, int y) { movimentos.push_back({x, y}); };
  }
  void TearDown() override {
    mapa.reset();
    platform::Application->SetMainForm(nullptr);
    form.reset();
    GuiTest::TearDown();
  }
  // Each call repaints the map afresh, so the result reflects the state at that moment, with the
  // matching calls kept in drawing order.
  std::vector<TCanvasCall> Chamadas(const std::string& nome) {
    std::vector<TCanvasCall> r;
    for (const TCanvasCall& c : testsupport::RecordRepaint(*mapa))
      if (c.name == nome) r.push_back(c);
    return r;
  }
  // Reduces each link to its two node indexes so that a whole list can be compared at once; the
  // other link values are left out.
  std::vector<std::pair<int, int>> Ligacoes() {
    std::vector<std::pair<int, int>> r;
    for (const TPanLigacao& l : mapa->Ligacoes) r.push_back({l.ItemI, l.ItemF});
    return r;
  }

  std::unique_ptr<platform::TForm> form;
  std::unique_ptr<FlowBoard::TJanelaPan> mapa;
  std::vector<std::pair<int, int>> movimentos;
};

// Scale 1000 -> 100 across and 800 -> 80 down: (250, 400) lies at (25, 40) and (555, 200) at
// (56, 20) (55.5 rounds to the even 56).
TEST_F(JanelaPan, DrawsTheViewTheLinksAsElbowsAndTheNodesAsBlueDots) {
  // With the borders off the usable width is the full 100 pixels; the expected coordinates below
  // rest on this scale.
  ASSERT_EQ(mapa->LarguraUtil(), 100);
  mapa->ConfiguraAreaTotal(1000, 800);
  mapa->ConfiguraAreaPlotagem(100, 80, 200, 160);
  mapa->AdicionarItem(250, 400);
  mapa->AdicionarItem(555, 200);
  mapa->AdicionarLigacao(0, 1, 2, 4);
  mapa->AdicionarLigacao(0, 7, 2, 4);  // names no item: not drawn

  const std::vector<TCanvasCall> retangulos = Chamadas("Rectangle");
  ASSERT_EQ(retangulos.size(), 3u);
  // The view spans 100..300 across and 80..240 down, which at one tenth gives 10, 8, 30, 24.
  EXPECT_EQ(retangulos[0].args, (std::vector<int>{10, 8, 30, 24}));
  EXPECT_EQ(retangulos[0].penColor, 0xFFB9B9);
  EXPECT_EQ(retangulos[0].brushStyle, platform::bsClear);
  // A dot runs from one pixel before its centre to two past it: centre (25, 40) gives 24, 39, 27,
  // 42.
  EXPECT_EQ(retangulos[1].args, (std::vector<int>{24, 39, 27, 42}));
  EXPECT_EQ(retangulos[2].args, (std::vector<int>{55, 19, 58, 22}));
  for (int i : {1, 2}) {
    EXPECT_EQ(retangulos[i].penColor, platform::clBlue);
    EXPECT_EQ(retangulos[i].brushColor, platform::clBlue);
    EXPECT_EQ(retangulos[i].brushStyle, platform::bsSolid);
  }
  // From one pixel right of the first dot, across to one pixel left of the second, then down.
  std::vector<std::vector<int>> linha;
  for (const TCanvasCall& c : testsupport::RecordRepaint(*mapa))
    if (c.name == "MoveTo" || c.name == "LineTo") linha.push_back(c.args);
  EXPECT_EQ(linha, (std::vector<std::vector<int>>{{26, 40}, {55, 40}, {55, 20}}));
}

TEST_F(JanelaPan, APressAndADragCentreTheViewOnThePointerWithinTheArea) {
  mapa->ConfiguraAreaTotal(1000, 800);
  mapa->ConfiguraAreaPlotagem(0, 0, 200, 160);
  platform::SimulateMouseDown(*mapa->Janela(), 50, 40);
  // Pixel (50, 40) stands for (500, 400) in the area; taking off half the 200 by 160 view leaves
  // (400, 320).
  EXPECT_EQ(mapa->PanX, 400);
  EXPECT_EQ(mapa->PanY, 320);
  ASSERT_EQ(movimentos.size(), 1u);
  platform::SimulateMouseMove(*mapa->Janela(), 95, 40, platform::ssLeft);
  // Pixel 95 would put the left edge at 950 - 100 = 850, but a 200 wide view in a 1000 wide area
  // can start no further than 800.
  EXPECT_EQ(mapa->PanX, 800);  // clamped: the view's right edge stays on the area's
  EXPECT_EQ(movimentos, (std::vector<std::pair<int, int>>{{400, 320}, {800, 320}}));
  platform::SimulateMouseUp(*mapa->Janela(), 95, 40);
  // After the release, moving the pointer no longer pans, so the count stays at two.
  platform::SimulateMouseMove(*mapa->Janela(), 10, 10);
  EXPECT_EQ(movimentos.size(), 2u);

  mapa->SetTravado(true);
  platform::SimulateMouseDown(*mapa->Janela(), 10, 10);
  EXPECT_EQ(movimentos.size(), 2u);
}

TEST_F(JanelaPan, RemovingANodeDropsItsLinksAndRenumbersTheRest) {
  for (int i = 0; i < 3; ++i) mapa->AdicionarItem(100 * i, 50);
  mapa->AdicionarLigacao(0, 1, 2, 4);
  mapa->AdicionarLigacao(1, 2, 2, 4);
  mapa->AdicionarLigacao(0, 2, 2, 4);
  mapa->RemoverItem(1);
  EXPECT_EQ(mapa->Itens.Length(), 2);
  // Links 0-1 and 1-2 touched the removed node and go; link 0-2 survives as 0-1 because node 2
  // moved down to index 1.
  EXPECT_EQ(Ligacoes(), (std::vector<std::pair<int, int>>{{0, 1}}));
}

// Indexes that name nothing, an empty area and a mini-map without a usable size change nothing
// and raise nothing.
TEST_F(JanelaPan, IndexesThatNameNothingAndAnEmptyAreaChangeNothing) {
  for (int i = 0; i < 3; ++i) mapa->AdicionarItem(100 * i, 50);
  mapa->AdicionarLigacao(0, 1, 2, 4);
  mapa->MoverItem(9, 5, 5);
  mapa->MoverItem(-1, 5, 5);
  mapa->RemoverItem(9);
  mapa->RemoverLigacao(4);
  EXPECT_EQ(mapa->Itens.Length(), 3);
  EXPECT_EQ(mapa->Itens[2].XReal, 200);
  EXPECT_EQ(Ligacoes(), (std::vector<std::pair<int, int>>{{0, 1}}));

  mapa->ConfiguraAreaTotal(0, -5);
  // Zero and negative sizes are both raised to 1, which keeps the scale's divisor above zero.
  EXPECT_EQ(mapa->LarguraReal, 1);
  EXPECT_EQ(mapa->AlturaReal, 1);

  mapa->ConfiguraAreaPlotagem(7, 8, 20, 20);
  // With a zero size there is no scale to convert the pointer by, so centring must leave the view
  // at (7, 8) and call no callback.
  mapa->Posiciona(10, 10, 0, 0);
  mapa->CentralizarPan(5, 5);
  EXPECT_EQ(mapa->PanX, 7);
  EXPECT_EQ(mapa->PanY, 8);
  EXPECT_TRUE(movimentos.empty());
}

}  // namespace
