// The table's layout and painting, read from the recording canvas and the pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editcontrols/contract/intGlobalEdit.h"
#include "framework/Rounding.h"
#include "framework/clRegional.h"
#include "tests/support/ControlDrawing.h"
#include "tests/table/GridSheet/TabelaFixture.h"

using namespace tpGridSheet;
using platform::TCanvasCall;

namespace {

// Checks where the table places its rows and columns and what it draws in them. The tests build
// columns and rows on the fixture's tabela, then read the geometry getters, the drawing calls of
// one recorded repaint or the pixels of a snapshot. UmaColuna fixes a single column at 101 pixels
// and the tests turn automatic title heights off, so many expected coordinates are plain numbers.
// Settings have to be made before the repaint is recorded, because a recording holds only what
// that repaint drew.
TMatrizStr Linhas(std::initializer_list<TVetorStr> linhas) {
  TMatrizStr m;
  for (const TVetorStr& l : linhas) m.Append(l);
  return m;
}

class GridSheetPintura : public TabelaTeste {
 protected:
  // The drawing calls of one repaint.
  std::vector<TCanvasCall> Gravar() { return testsupport::RecordRepaint(*tabela); }
  // Keeps the calls in the order they were drawn, so index 0 is the first one of that name; an
  // empty result means the repaint made no such call.
  static std::vector<TCanvasCall> Com(const std::vector<TCanvasCall>& todas, const std::string& nome) {
    std::vector<TCanvasCall> v;
    for (const TCanvasCall& c : todas)
      if (c.name == nome) v.push_back(c);
    return v;
  }
  // A table without the ID column and one column "A" of the kind, 101 pixels wide.
  void UmaColuna(TGridSheetTipo tipo, TAlinhamento alinhamento) {
    // Without the ID column, "A" is column 0 and starts at x = 0, which makes its right edge 101.
    tabela->SetColunaID(false);
    tabela->AdicionarColuna("A", "Título", alinhamento, true, true, tipo, 2);
    // The fixed width kind goes with the width set next; the odd 101 puts the middle at 50.5, so
    // the centred cases also pin down the rounding.
    tabela->SetColunaTipoLargura("A", cltValor);
    tabela->SetColunaLargura("A", 101);
  }
};

// Switches between the fixed and the automatic title height and back: the fixed value set earlier
// (20) has to return once the automatic one, text height plus 4, is turned off.
TEST_F(GridSheetPintura, TitleAndItemHeights) {
  ColunasABC();
  tabela->SetColunaTitulo("C", "Um título alto");
  tabela->SetAlturaLinhaZeroAuto(false);
  EXPECT_EQ(tabela->AlturaLinhaZero(), 20);
  tabela->SetAlturaLinhaZeroPadrao(31);
  EXPECT_EQ(tabela->AlturaLinhaZero(), 31);
  tabela->SetAlturaLinhaZeroPadrao(20);
  tabela->SetAlturaLinhaZeroAuto(true);
  EXPECT_EQ(tabela->AlturaLinhaZero(), tabela->AlturaTexto("Um título alto") + 4);
  tabela->SetAlturaLinhaZeroAuto(false);
  // With row one hidden, the title area is row zero alone, so the items start at y = 20.
  tabela->SetExibirLinhaUm(false);
  EXPECT_EQ(tabela->AlturaTitulo(), 20);

  tabela->AdicionarItens(Linhas({{"1", "Sim", "a"}, {"2", "Não", "b"}, {"3", "Sim", "c"}}));
  tabela->SetAlturaLinhaAuto(true);
  for (int n = 0; n < 3; ++n) EXPECT_EQ(tabela->GetItemScreenRect(n).Height(), 20) << n;
  EXPECT_EQ(tabela->GetItemScreenRect(0).Top, 20);
  EXPECT_EQ(tabela->SmallVerticalChange(), 20);
  // A page is a whole number of rows: 280 / 20 = 14 rows of 20 pixels, again 280.
  EXPECT_EQ(tabela->LargeVerticalChange(), 280);  // trunc((300 - 20) / 20) steps
  EXPECT_EQ(tabela->GetScreenRect(), platform::Rect(0, 20, 480, 300));
}

// The sort column's triangle: right edge 101, row 0 20 high, YUtil 0 (x = Round(92.5) = 92).
TEST_F(GridSheetPintura, TheSortColumnShowsItsDirection) {
  UmaColuna(tpTab_Texto, alCentro);
  tabela->SetAlturaLinhaZeroAuto(false);
  ASSERT_EQ(tabela->GetColunaScreenRect(0).Right, 101);
  tabela->Indexar(0, true);
  auto poligonos = Com(Gravar(), "Polygon");
  ASSERT_EQ(poligonos.size(), 1u);
  // Ascending points up: the apex (92, 9) lies above a base from 89 to 95 at y = 13. Descending,
  // below, swaps the two heights and keeps the x values.
  EXPECT_EQ(poligonos[0].args, (std::vector<int>{89, 13, 92, 9, 95, 13}));
  EXPECT_EQ(poligonos[0].brushColor, platform::clBlack);
  tabela->Indexar(0, false);
  poligonos = Com(Gravar(), "Polygon");
  ASSERT_EQ(poligonos.size(), 1u);
  EXPECT_EQ(poligonos[0].args, (std::vector<int>{89, 9, 92, 13, 95, 9}));
  tabela->SetPermiteRankear(false);
  EXPECT_TRUE(Com(Gravar(), "Polygon").empty());
}

// Where a cell's text, check box, error dot and a title's plot-option dot go, by alignment.
TEST_F(GridSheetPintura, CellsAreDrawnByKindAndAlignment) {
  struct Caso {
    TGridSheetTipo tipo;
    TAlinhamento alinhamento;
    std::string valor;
  };
  const Caso casos[] = {{tpTab_Texto, alEsquerda, "abc"}, {tpTab_Texto, alCentro, "abc"},
                        {tpTab_Texto, alDireita, "abc"},  {tpTab_Numero, alDireita, "3.14159"},
                        {tpTab_Boolean, alEsquerda, "Sim"}, {tpTab_Boolean, alCentro, "1"},
                        {tpTab_Boolean, alDireita, "Não"}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.valor + " " + std::to_string(caso.alinhamento));
    // Each case gets a new table, so no column, item or error mark of the case before is left in
    // the recorded calls.
    tabela = std::make_unique<TGridSheetWithExport>(form.get(), 0, 0, 480, 300);
    tabela->Mostrar();
    UmaColuna(caso.tipo, caso.alinhamento);
    tabela->SetAlturaLinhaZeroAuto(false);
    tabela->AdicionarItens(Linhas({{caso.valor}}));
    tabela->SetCellErro(0, 0, true);
    // An inserted item becomes the selected one; clearing the selection leaves the plain drawing
    // of the cell.
    tabela->DesselecionarAllItens();
    const platform::TRect r = tabela->GetCellScreenRect(0, 0);
    ASSERT_EQ(r, platform::Rect(0, 20, 101, 40));
    const auto chamadas = Gravar();

    // The error dot at the cell's top right.
    const auto elipses = Com(chamadas, "Ellipse");
    ASSERT_EQ(elipses.size(), 1u);
    // The dot is 5 pixels wide and high and stays 3 pixels off the cell's edges: 101 - 3 = 98 on
    // the right, 20 + 3 = 23 at the top.
    EXPECT_EQ(elipses[0].args, (std::vector<int>{93, 23, 98, 28}));
    EXPECT_EQ(elipses[0].brushColor, platform::clRed);

    if (caso.tipo == tpTab_Boolean) {
      // The box takes 12 pixels and a margin of 6: left 6, centre 50.5 - 6 = 44.5, right 101 - 12
      // - 6 = 83.
      const int x = caso.alinhamento == alEsquerda ? 6 : caso.alinhamento == alCentro ? 44 : 83;  // Round(44.5) = 44
      const int y = 24;  // Round(20 + 10 - 6)
      std::vector<std::vector<int>> linhas;
      for (const TCanvasCall& c : chamadas)
        if (c.name == "MoveTo" || c.name == "LineTo") linhas.push_back(c.args);
      // The outline starts at the bottom left, goes up, right, down and back, ending at x - 1, one
      // pixel beyond its start.
      std::vector<std::vector<int>> esperado = {{x, y + 11}, {x, y}, {x + 11, y}, {x + 11, y + 11}, {x - 1, y + 11}};
      // Both "Sim" and "1" count as checked. The tick is one stroke of two segments drawn three
      // times, each a pixel lower, which makes it three pixels thick.
      if (caso.valor != "Não")
        for (int k = 0; k < 3; ++k) {
          esperado.push_back({x + 3, y + 5 + k});
          esperado.push_back({x + 5, y + 7 + k});
          esperado.push_back({x + 10, y + 2 + k});
        }
      // The box's strokes, in order, among the lines of the repaint.
      auto inicio = std::find(linhas.begin(), linhas.end(), esperado[0]);
      ASSERT_NE(inicio, linhas.end());
      EXPECT_EQ(std::vector<std::vector<int>>(inicio, inicio + esperado.size()), esperado);
      // A boolean cell is judged by its strokes alone; the text checks below are for the other
      // kinds.
      continue;
    }
    // The column was added with 2 decimals, so the stored "3.14159" is looked for as it is shown,
    // cut to two digits.
    const std::string texto = caso.tipo == tpTab_Numero ? FloatToTextoDigitos(3.14159, 2) : caso.valor;
    std::vector<TCanvasCall> textos;
    for (const TCanvasCall& c : Com(chamadas, "TextRect"))
      if (c.text == texto) textos.push_back(c);
    // The title is written with TextRect too, but its text differs, so just the cell's own call is
    // left.
    ASSERT_EQ(textos.size(), 1u);
    const int largura = tabela->Tela()->TextWidth(texto);
    const int altura = tabela->Tela()->TextHeight(texto);
    const int x = caso.alinhamento == alEsquerda ? 6
                  : caso.alinhamento == alCentro ? static_cast<int>(Round(50.5 - largura / 2.0))
                                                 : 101 - largura - 6;
    // The clipping rectangle is the cell (0, 20, 101, 40) drawn in by 2 pixels at the sides and 1
    // above and below; the text is centred on y = 30.
    EXPECT_EQ(textos[0].args, (std::vector<int>{2, 21, 99, 39, x, static_cast<int>(Round(30 - altura / 2.0))}));
  }
}

// The dot depends on the number of options: two give a choice and show it, while replacing them
// with one takes it away.
TEST_F(GridSheetPintura, APlotOptionTitleWithAChoiceGetsItsDot) {
  UmaColuna(tpTab_Numero, alCentro);
  tabela->SetAlturaLinhaZeroAuto(false);
  tabela->SetAlturaLinhaUmAuto(false);
  tabela->SetExibirLinhaUm(true);
  tabela->AdicionarColunaPlotOpcoes("A", TVetorStr{"Linear", "Log"});
  auto elipses = Com(Gravar(), "Ellipse");
  ASSERT_EQ(elipses.size(), 1u);
  // x = Round(101 - 8.5) = 92, y = Round(0 + 20 + 20 / 2) = 30.
  EXPECT_EQ(elipses[0].args, (std::vector<int>{89, 28, 95, 34}));
  tabela->AtualizarColunaPlotOpcoes("A", TVetorStr{"Linear"});
  EXPECT_TRUE(Com(Gravar(), "Ellipse").empty());
}

// A text of 5000 letters is far wider than the column, so this shows that the clipping rectangle
// follows the column and not the text.
TEST_F(GridSheetPintura, LongTextsStayInTheirCellsAndAnEmptyTablePaintsNothing) {
  UmaColuna(tpTab_Texto, alEsquerda);
  tabela->AdicionarItens(Linhas({{std::string(5000, 'W')}}));
  // Set again after the insertion, so the column is 101 pixels wide whatever the long text did to
  // it.
  tabela->SetColunaTipoLargura("A", cltValor);
  tabela->SetColunaLargura("A", 101);
  for (const TCanvasCall& c : Com(Gravar(), "TextRect")) {
    EXPECT_GE(c.args[0], 0);
    EXPECT_LE(c.args[2], 101);
  }
  tabela->Posiciona(0, 0, 0, 0);
  EXPECT_TRUE(Gravar().empty());
}

// A long table scrolled to its middle without a scroll bar paints only the rows on screen.
TEST_F(GridSheetPintura, OnlyTheRowsOnScreenArePainted) {
  ColunasABC();
  TMatrizStr linhas;
  for (int n = 0; n < 2000; ++n) linhas.Append(TVetorStr{std::to_string(n), "Sim", "linha " + std::to_string(n)});
  tabela->AdicionarItens(linhas);
  const int topo = tabela->GetScreenRect().Top;
  // The offset is in pixels, so row 1000 at 20 pixels a row is offset 20000.
  tabela->SetDeslocamentoVertical(1000 * 20);
  EXPECT_EQ(tabela->PrimeiroNaTela(), 1000);
  // Integer division counts whole rows only: a title area of 20 would give 280 / 20 = 14 rows, the
  // last being 1013.
  const int porTela = (300 - topo) / 20;
  EXPECT_EQ(tabela->UltimoNaTela(), 1000 + porTela - 1);
  int celulas = 0;
  for (const TCanvasCall& c : Com(Gravar(), "TextRect"))
    if (c.text.rfind("linha ", 0) == 0) {
      ++celulas;
      const int n = std::stoi(c.text.substr(6));
      // One row beyond either end is tolerated, for a row partly on screen.
      EXPECT_GE(n, 999);
      EXPECT_LE(n, 1000 + porTela);
    }
  // Without this count the test would pass if no row had been painted at all.
  EXPECT_GE(celulas, porTela);
}

TEST_F(GridSheetPintura, SelectedRowsAndCopyMarksShowInThePicture) {
  ColunasABC();
  tabela->AdicionarItens(Linhas({{"1.5", "Sim", "primeiro"}, {"2.25", "Não", "segundo"}, {"3", "1", "terceiro"}}));
  tabela->SetSelecionado(1);
  const platform::TBitmap imagem = testsupport::Snapshot(*tabela->Janela());
  const platform::TRect r = tabela->GetItemScreenRect(1);
  // Three pixels from the left and two below the row's top is background, clear of the text.
  EXPECT_EQ(testsupport::PixelAt(imagem, 3, r.Top + 2), tabela->CorItemSelecionado());
  EXPECT_EQ(testsupport::PixelAt(imagem, 3, tabela->GetItemScreenRect(0).Top + 2), platform::clWhite);
}

TEST_F(GridSheetPintura, AChoiceColumnLeavesRoomForTheEditBoxsListButton) {
  tabela->AdicionarColuna("E", "E", alCentro, true, true, tpTab_Escolha, 0);
  tabela->AtualizarColunaOpcoes("E", TVetorStr{"Baixo", "Muito mais alto"});
  TGlobalEditDll box(form.get(), 0, 0, 0, 0);  // FieldKit's own answer for a choice box
  box.DllGlobalEdit->setTipo(tpeEscolha);
  const int botao = box.DllGlobalEdit->getExtraWidth();
  EXPECT_GT(botao, 0);
  // Column 0 is the ID, so the choice column is 1. Its width follows the longest option, not the
  // short title, plus 12 and the button.
  EXPECT_EQ(tabela->GetColuna(1).LarguraItens, tabela->LarguraTexto("Muito mais alto") + 12 + botao);
}

TEST_F(GridSheetPintura, HorizontalGridLinesFollowOnlyTheRowsShown) {
  ColunasABC();
  tabela->SetExibirLinhasHorizontais(true);
  tabela->AdicionarItens(Linhas({{"1", "Sim", "a"}, {"2", "Sim", "b"}, {"3", "Sim", "c"}, {"4", "Sim", "d"},
                                 {"5", "Sim", "e"}}));
  tabela->AplicarFiltro(1, ftMaior, "3");  // the last two rows hidden; they keep their old places
  tabela->DesselecionarAllItens();
  const platform::TBitmap imagem = testsupport::Snapshot(*tabela->Janela());
  // A dotted grey line leaves every second pixel of its row grey, right of the columns too.
  auto linha = [&](int y) {
    int cinzas = 0;
    // A dotted line colours about 20 of these 40 pixels; asking for 15 leaves some slack and still
    // rules out stray grey ones.
    for (int x = 400; x < 440; ++x) cinzas += testsupport::PixelAt(imagem, x, y) == platform::clGray;
    return cinzas >= 15;
  };
  const int topo = tabela->GetScreenRect().Top;
  // Rows 1 to 3 remain, so lines are expected at 20, 40 and 60 below the title area and none at 80
  // and 100.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(linha(topo + 20 * k), k <= 3) << "below row " << k;
}

}  // namespace
