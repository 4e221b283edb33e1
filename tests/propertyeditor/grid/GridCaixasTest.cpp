// The grid of edit boxes: rows placed by their boxes, combined and hidden rows, captions on the
// recording canvas, the scroll range, the wheel, Tab through rows out of view, bad input, and
// the gallery's propertygrid-* pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "framework/Rounding.h"
#include "platform/Canvas.h"
#include "platform/InputSimulation.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "tests/propertyeditor/grid/GridTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/TestEnvironment.h"

using namespace platform;

namespace {

class GridCaixasTest : public GridTeste {
 protected:
  std::array<int, 4> Caixa(int n) {
    TintGlobalEdit& c = *grid->Controles->Caixa(n);
    return {c.getEsquerda(), c.getSuperior(), c.getLargura(), c.getAltura()};
  }
  // The captions' drawing calls: the rectangle of each row and its clipped text.
  std::vector<TCanvasCall> Descricoes(TColor& corFonte, int& tamanhoFonte) {
    TControleBase& esquerdo = grid->Esquerdo();
    std::vector<TCanvasCall> chamadas;
    auto original = esquerdo.fOnDesenharComplemento;
    esquerdo.fOnDesenharComplemento = [&] {
      TCanvas& tela = *esquerdo.Tela();
      tela.ClearRecording();
      tela.StartRecording();
      original();
      chamadas = tela.Recording();
      corFonte = tela.Font.Color();
      tamanhoFonte = tela.Font.Size();
      tela.StopRecording();
      tela.ClearRecording();
    };
    esquerdo.Refresh();
    esquerdo.fOnDesenharComplemento = original;
    return chamadas;
  }
};

TEST_F(GridCaixasTest, RowsArePlacedOneUnderTheOther) {
  TGridTeste& g = NovoGrid();
  EXPECT_EQ(g.GetAlturaItensVisiveis(), -4);
  EXPECT_EQ(g.GetAlturaTotal(), g.YUtil() - 4 + 15 + 15 + g.MargemInferior());
  ASSERT_TRUE(g.AdicionarControle("A", "Primeiro", "1", tpeString));
  ASSERT_TRUE(g.AdicionarControle("B", "Segundo", "2", tpeInteger));
  ASSERT_TRUE(g.AdicionarControle("C", "Terceiro", "True", tpeBoolean));
  EXPECT_EQ(g.GetAlturaItensVisiveis(), 77);
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(g.Controles->getSuperior(n), 15 + 27 * n);
    EXPECT_EQ(g.Controles->getAltura(n), 23);
    EXPECT_TRUE(g.Controles->getVisivel(n));
  }
  EXPECT_EQ(g.Direito().CapacidadeVertical(), g.GetAlturaTotal());
  // On screen each framed box's top border line lies where its row says, the gap above it is
  // the column's background (the check box of row C has no frame).
  TBitmap foto = testsupport::Snapshot(*g.Janela());
  const TPoint origem = g.Janela()->ScreenToClient(g.Direito().Janela()->ClientToScreen(Point(0, 0)));
  for (int n = 0; n < 2; ++n) {
    const int x = origem.X + 40, topo = origem.Y + g.Controles->getSuperior(n);
    EXPECT_EQ(testsupport::PixelAt(foto, x, topo), g.Controles->getCorBordaAtual(n)) << n;
    EXPECT_EQ(testsupport::PixelAt(foto, x, topo - 2), g.Direito().CorFundo()) << n;
  }
  testsupport::SaveScreen(*g.Janela(), "propertygrid", "rows");

  // Hidden, a row takes no line: the rows below it move up, and back down when it shows again.
  g.setOculto("B", true);
  EXPECT_EQ(g.Controles->getSuperior(2), 42);
  EXPECT_FALSE(g.Controles->getVisivel(1));
  EXPECT_EQ(g.GetAlturaItensVisiveis(), 50);
  g.setOculto("B", false);
  EXPECT_EQ(g.Controles->getSuperior(2), 69);
}

// Settings and states: the row height moves the rows but not the wheel's step, the final gap
// counts at the next layout, a disabled grid gives each box back its own state, and changes made
// while the grid is being edited are not reported.
TEST_F(GridCaixasTest, SettingsAndStatesKeepWhatTheyShould) {
  TGridTeste& g = NovoGrid();
  for (const char* id : {"A", "B", "C"}) ASSERT_TRUE(g.AdicionarControle(id, id, "x", tpeString));
  const int total = g.GetAlturaTotal();
  g.SetGapFinal(30);
  EXPECT_EQ(g.GetAlturaTotal(), total + 15);
  EXPECT_EQ(g.Direito().CapacidadeVertical(), total);
  g.SetAlturaControles(30);
  EXPECT_EQ(g.Controles->getSuperior(1), 15 + 34);
  EXPECT_EQ(g.Controles->getAltura(1), 30);
  EXPECT_EQ(g.Direito().CapacidadeVertical(), g.GetAlturaTotal());
  EXPECT_EQ(g.Direito().LargeVerticalChange(), 108);

  g.Controles->setAtivado("B", false);
  g.SetAtivado(false);
  for (int n = 0; n < 3; ++n) EXPECT_FALSE(g.Controles->getAtivado(n)) << n;
  g.SetAtivado(true);
  EXPECT_TRUE(g.Controles->getAtivado("A"));
  EXPECT_FALSE(g.Controles->getAtivado("B"));

  std::vector<std::string> modificados;
  g.fOnModificado = [&modificados](const std::string& pID) { modificados.push_back(pID); };
  g.SetEditando(true);
  g.Controles->setValorTexto("C", "durante");
  g.SetEditando(false);
  g.Controles->setValorTexto("A", "depois");
  Application->ProcessMessages();
  EXPECT_EQ(modificados, std::vector<std::string>{"A"});

  const double antes = g.LarguraControles();
  g.SetLarguraControles(0.5);
  EXPECT_NEAR(g.LarguraControles(), 0.5, 0.01);
  EXPECT_NE(antes, g.LarguraControles());
}

// Two rows paired by the rules share one line, each half as wide, the first with the caption.
TEST_F(GridCaixasTest, PairedRowsShareOneLine) {
  TGridTeste& g = NovoGrid();
  // The split moved until the right column's usable width is 200.
  for (int vez = 0; vez < 6 && g.Direito().LarguraUtil() != 200; ++vez)
    g.SetLarguraControles(g.LarguraControles() + (g.Direito().LarguraUtil() - 200) / double(g.LarguraUtil()));
  ASSERT_EQ(g.Direito().LarguraUtil(), 200);
  for (const char* id : {"A", "Min", "Max", "D"}) ASSERT_TRUE(g.AdicionarControle(id, id, "1", tpeDouble));
  g.SubstituirRegrasEdicao(TCuboStr{TMatrizStr{{"CombinadoPos1"}, {"Min"}}, TMatrizStr{{"CombinadoPos2"}, {"Max"}},
                                    TMatrizStr{{"Descricao"}, {"Min"}, {"Faixa"}}});
  EXPECT_EQ(Caixa(0), (std::array<int, 4>{0, 15, 201, 23}));
  EXPECT_EQ(Caixa(1), (std::array<int, 4>{0, 42, 101, 23}));
  EXPECT_EQ(Caixa(2), (std::array<int, 4>{99, 42, 101, 23}));
  EXPECT_EQ(Caixa(3), (std::array<int, 4>{0, 69, 201, 23}));
  EXPECT_EQ(g.GetAlturaItensVisiveis(), 77);
  TColor cor = 0;
  int tamanho = 0;
  std::vector<std::string> textos;
  for (const TCanvasCall& c : Descricoes(cor, tamanho))
    if (c.name == "TextRect") textos.push_back(c.text);
  EXPECT_EQ(textos, (std::vector<std::string>{"A", "Faixa", "D"}));
  testsupport::SaveScreen(*g.Janela(), "propertygrid", "paired");
}

// Each shown row gets a cell of the caption colour, its border lines and its caption, clipped to
// the cell, in RGB(68, 68, 68) at size 8; a hidden row gets none.
TEST_F(GridCaixasTest, CaptionsAreDrawnBesideTheirRows) {
  TGridTeste& g = NovoGrid();
  for (const char* id : {"A", "B", "C"})
    ASSERT_TRUE(g.AdicionarControle(id, std::string("Campo ") + id, "", tpeString));
  g.setOculto("B", true);
  // Only the bottom line differs from the cell's colour (all white by default): only it is drawn.
  g.SetCorBordaInferiorListaEsquerda(0xC0C0C0);
  TColor cor = 0;
  int tamanho = 0;
  std::vector<TCanvasCall> chamadas = Descricoes(cor, tamanho);
  EXPECT_EQ(cor, TColor(0x444444));
  EXPECT_EQ(tamanho, 8);
  const int w = g.Esquerdo().Largura();
  std::vector<std::string> resumo;
  for (const TCanvasCall& c : chamadas) {
    if (c.name == "FillRect")
      resumo.push_back("cell " + std::to_string(c.args[1]) + "-" + std::to_string(c.args[3]) +
                       (c.args[0] == 0 && c.args[2] == w && c.brushColor == clWhite ? " full" : " ?"));
    if (c.name == "LineTo") resumo.push_back("line to " + std::to_string(c.args[0]) + "," + std::to_string(c.args[1]));
    if (c.name == "TextRect") {
      const int altura = g.Esquerdo().Tela()->TextHeight(c.text);
      const int y = c.args[1] - 1;
      EXPECT_EQ(c.args[5], y + int(Round(23 / 2.0 - altura / 2.0))) << c.text;
      EXPECT_EQ(c.args[0], 10);
      EXPECT_EQ(c.args[4], 10);
      EXPECT_EQ(c.args[2], 10 + g.Esquerdo().LarguraUtil() - 5);
      EXPECT_EQ(c.args[3], y + 22);
      resumo.push_back(c.text + " at " + std::to_string(y));
    }
  }
  const std::string fim = "line to " + std::to_string(w);
  EXPECT_EQ(resumo, (std::vector<std::string>{"cell 15-38 full", fim + ",37", "Campo A at 15", "cell 42-65 full",
                                              fim + ",64", "Campo C at 42"}));
}

// Forty rows in a window 200 pixels high: the wheel moves 108 pixels a notch over the captions,
// over a box and over the empty margin of the right column, and nothing while the grid is locked.
TEST_F(GridCaixasTest, AWheelNotchScrollsOneStepWherever) {
  TGridTeste& g = NovoGrid(400, 200);
  g.SetEditando(true);
  for (int n = 0; n < 40; ++n)
    g.AdicionarControle("R" + std::to_string(n), "Linha " + std::to_string(n), "", tpeString);
  g.SetEditando(false);
  Application->ProcessMessages();
  EXPECT_EQ(g.Direito().CapacidadeVertical(), g.GetAlturaTotal());
  int descidas = 0, subidas = 0;
  g.fOnMouseWheelDown = [&descidas] { ++descidas; };
  g.fOnMouseWheelUp = [&subidas] { ++subidas; };
  TControleBase& direito = g.Direito();
  struct Onde {
    const char* nome;
    std::function<TControl&()> controle;
    int x, y;
  };
  const Onde lugares[] = {
      {"captions", [&]() -> TControl& { return *g.Esquerdo().Janela(); }, 20, 50},
      {"box", [&]() -> TControl& { return *g.Controles->Caixa(g.Controles->TotalItens() > 0 ? 4 : 0)->getJanela(); },
       20, 10},
      {"right margin", [&]() -> TControl& { return *direito.Janela(); }, direito.Largura() - 3, 100},
  };
  for (const Onde& onde : lugares) {
    SCOPED_TRACE(onde.nome);
    direito.SetDeslocamentoVertical(108);
    Application->ProcessMessages();
    descidas = subidas = 0;
    SimulateMouseWheel(onde.controle(), onde.x, onde.y, -120);
    EXPECT_EQ(direito.DeslocamentoVertical(), 216);
    EXPECT_EQ(descidas, 1);
    SimulateMouseWheel(onde.controle(), onde.x, onde.y, 120);
    EXPECT_EQ(direito.DeslocamentoVertical(), 108);
    EXPECT_EQ(subidas, 1);
  }
  // The rows follow the offset: row 4 starts at 15 + 4 x 27 - 108.
  EXPECT_EQ(g.Controles->getSuperior(4), 15);
  EXPECT_FALSE(g.Controles->getVisivel(0));
  testsupport::SaveScreen(*g.Janela(), "propertygrid", "scrolled");

  g.SetTravado(true);
  descidas = 0;
  SimulateMouseWheel(*g.Esquerdo().Janela(), 20, 50, -120);
  EXPECT_EQ(direito.DeslocamentoVertical(), 108);
  EXPECT_EQ(descidas, 0);
  g.SetTravado(false);
}

// Tab and Shift+Tab go through the shown, enabled rows, scrolling each into view: forty rows in
// a window 200 pixels high are filled by keys alone.
TEST_F(GridCaixasTest, TabFillsRowsOutOfViewByKeysAlone) {
  TGridTeste& g = NovoGrid(400, 200);
  g.SetEditando(true);
  for (int n = 0; n < 40; ++n)
    g.AdicionarControle("R" + std::to_string(n), "Linha " + std::to_string(n), "", n % 2 ? tpeInteger : tpeString);
  g.SetEditando(false);
  g.setOculto("R5", true);
  g.SubstituirRegrasEdicao(TCuboStr{TMatrizStr{{"Desativar"}, {"R7"}}});
  std::vector<std::string> modificados;
  g.fOnModificado = [&modificados](const std::string& pID) { modificados.push_back(pID); };
  Application->ProcessMessages();
  g.Controles->Caixa(0)->Focus();
  Application->ProcessMessages();
  for (int n = 0; n < 40; ++n) {
    if (n == 5 || n == 7) continue;
    SCOPED_TRACE(n);
    ASSERT_TRUE(g.Controles->getIsFocused(n));
    SimulateText(std::to_string(n * 3));
    const int topo = g.Controles->getSuperior(n);
    EXPECT_GE(topo, 0);
    EXPECT_LE(topo + 23, g.Direito().AlturaUtil());
    if (n < 39) SimulateKeyPress(VK_TAB);
    Application->ProcessMessages();
  }
  for (int n = 0; n < 40; ++n) {
    const std::string esperado = n == 5 || n == 7 ? "" : std::to_string(n * 3);
    EXPECT_EQ(g.Controles->getValorTexto(n), esperado) << n;
  }
  std::sort(modificados.begin(), modificados.end());
  modificados.erase(std::unique(modificados.begin(), modificados.end()), modificados.end());
  EXPECT_EQ(modificados.size(), 38u);
  EXPECT_GT(g.Direito().DeslocamentoVertical(), 0);
  // Back over the hidden and the disabled row, to the top.
  for (int n : {38, 37, 36, 35, 34}) {
    SimulateKeyPress(VK_TAB, ssShift);
    EXPECT_TRUE(g.Controles->getIsFocused(n)) << n;
  }
  for (int vez = 0; vez < 27; ++vez) SimulateKeyPress(VK_TAB, ssShift);
  EXPECT_TRUE(g.Controles->getIsFocused(6));
  SimulateKeyPress(VK_TAB, ssShift);
  EXPECT_TRUE(g.Controles->getIsFocused(4));
  for (int vez = 0; vez < 4; ++vez) SimulateKeyPress(VK_TAB, ssShift);
  EXPECT_TRUE(g.Controles->getIsFocused(0));
  EXPECT_EQ(g.Direito().DeslocamentoVertical(), 0);
}

// A number row holding "1,5" shows FieldKit's mark, keeps the text and puts the grid in error
// until it holds a number.
TEST_F(GridCaixasTest, ANumberRowWithACommaIsInErrorUntilItHoldsANumber) {
  TGridTeste& g = NovoGrid(400, 160);
  ASSERT_TRUE(g.AdicionarControle("Nome", "Nome", "Viga", tpeString));
  ASSERT_TRUE(g.AdicionarControle("L", "Comprimento", "2.5", tpeDouble));
  EXPECT_FALSE(g.Controles->ExisteErro());
  g.Controles->setValorTexto("L", "1,5");
  Application->ProcessMessages();
  EXPECT_TRUE(g.Controles->ExisteErro());
  EXPECT_TRUE(g.Controles->getError("L"));
  EXPECT_EQ(g.Controles->getValorTexto("L"), "1,5");
  TBitmap foto = testsupport::Snapshot(*g.Controles->Caixa(1)->getJanela());
  int vermelhos = 0;
  for (int y = 0; y < foto.Height(); ++y)
    for (int x = 0; x < foto.Width(); ++x) vermelhos += testsupport::PixelAt(foto, x, y) == clRed;
  EXPECT_GT(vermelhos, 4);
  testsupport::SaveScreen(*g.Janela(), "propertygrid", "error");
  g.Controles->setValorTexto("L", "1.5");
  EXPECT_FALSE(g.Controles->ExisteErro());
}

// A box that has the focus when the rows go would hand it to the next box on its way out; the
// grid empties whole and can be filled again, the rules it held staying.
TEST_F(GridCaixasTest, ClearingWhileABoxHasTheFocusLeavesAnEmptyGrid) {
  TGridTeste& g = NovoGrid();
  for (const char* id : {"A", "B", "C"}) ASSERT_TRUE(g.AdicionarControle(id, id, "", tpeString));
  g.SubstituirRegrasEdicao(TCuboStr{TMatrizStr{{"Ocultar"}, {"B"}}});
  g.Controles->Caixa(0)->Focus();
  Application->ProcessMessages();
  ASSERT_TRUE(g.Controles->getIsFocused(0));
  g.LimparConteudo();
  EXPECT_EQ(g.Controles->TotalItens(), 0);
  EXPECT_EQ(g.GetAlturaItensVisiveis(), -4);
  EXPECT_EQ(g.Direito().CapacidadeVertical(), g.GetAlturaTotal());
  for (const char* id : {"A", "B"}) ASSERT_TRUE(g.AdicionarControle(id, id, "", tpeString));
  g.AdicionarRegrasEdicao(TCuboStr());
  EXPECT_TRUE(g.Controles->getOcultoByRegra("B"));
}

// Without the edit-box library a row cannot have its box: the loader says so once per attempt and
// no row is added, so no row ever holds a missing box.
TEST_F(GridCaixasTest, ARowWhoseBoxCannotBeCreatedIsNotAdded) {
  TGridTeste& g = NovoGrid();
  ASSERT_TRUE(g.AdicionarControle("A", "A", "1", tpeString));
  const std::string programa = ProgramFolder();
  const testsupport::ScratchFolder vazia;  // this process's own: another run may be in its place
  SetProgramFolder(vazia.Path());
  testsupport::Alerts().Expect();
  const bool adicionada = g.AdicionarControle("B", "B", "2", tpeString);
  SetProgramFolder(programa);
  EXPECT_FALSE(adicionada);
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_NE(testsupport::Alerts().Shown()[0].text.find("não foi lida corretamente"), std::string::npos);
  EXPECT_EQ(g.Controles->TotalItens(), 1);
  EXPECT_EQ(g.Controles->getNumItem("B"), -1);
  EXPECT_EQ(g.GetAlturaItensVisiveis(), 23);
}

}  // namespace
