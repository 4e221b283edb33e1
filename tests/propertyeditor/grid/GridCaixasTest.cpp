// The grid of edit boxes: rows placed by their boxes, combined and hidden rows, captions on the
// recording canvas, the scroll range, the wheel, Tab through rows out of view, bad input, and
// the gallery's propertygrid-* pictures.
#include <gtest/gtest.h>

#include <array>

#include "platform/Canvas.h"
#include "platform/InputSimulation.h"
#include "tests/propertyeditor/grid/GridTeste.h"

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
  testsupport::SaveScreen(*g.Janela(), "propertygrid", "rows");

  // Hidden, a row takes no line: the rows below it move up, and back down when it shows again.
  g.setOculto("B", true);
  EXPECT_EQ(g.Controles->getSuperior(2), 42);
  EXPECT_FALSE(g.Controles->getVisivel(1));
  EXPECT_EQ(g.GetAlturaItensVisiveis(), 50);
  g.setOculto("B", false);
  EXPECT_EQ(g.Controles->getSuperior(2), 69);
}

}  // namespace
