// The table's mouse and keys, synthesised through the window system, its command bars, and the
// gallery pictures of its main states.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/clHookTeclado.h"
#include "framework/clRegional.h"
#include "platform/Forms.h"
#include "platform/InputSimulation.h"
#include "tests/table/GridSheet/TabelaFixture.h"

using namespace tpGridSheet;
using namespace platform;

namespace {

// Builds rows for columns A, B and C only, with no value for the ID column. Row 2, for example,
// holds 2.5, "Sim" and "item 2"; every third row from row 0 holds "Não".
TMatrizStr Linhas(int n) {
  TMatrizStr m;
  for (int k = 0; k < n; ++k)
    m.Append(TVetorStr{FloatToTextoDigitos(k * 1.25, 2), k % 3 ? "Sim" : "Não", "item " + std::to_string(k)});
  return m;
}

// Columns are numbered from the ID column, which is 0, so A, B and C are 1, 2 and 3 in these
// tests. Rows count from 0, and -1 stands for a title or for no item.
class GridSheetEntrada : public TabelaTeste {
 protected:
  void SetUp() override {
    TabelaTeste::SetUp();
    ColunasABC();
    // The tests click the title at a fixed y of 10 and expect a title row of 20 pixels, so its
    // height must not adapt to the contents.
    tabela->SetAlturaLinhaZeroAuto(false);
  }
  // Simulated events go to this window, so the coordinates in the tests are relative to the table
  // and not to the form or the screen.
  TControl& Imagem() { return *tabela->Janela(); }
  // The point inside a column's title at row 0, and on a cell.
  int XMeio(int c) { const TRect r = tabela->GetColunaScreenRect(c); return (r.Left + r.Right) / 2; }
  // The rectangle is asked for at each call, so the midpoint follows scrolling and layout changes
  // made earlier in the test.
  int YMeio(int n) { const TRect r = tabela->GetItemScreenRect(n); return (r.Top + r.Bottom) / 2; }
};

TEST_F(GridSheetEntrada, ClicksNearAColumnsEdgeHitNoColumn) {
  tabela->AdicionarItens(Linhas(3));
  // Adding rows leaves the last one selected; clearing that makes the later check of item 1 depend
  // on the click alone.
  tabela->DesselecionarAllItens();
  int celulas = 0;
  tabela->fOnCellMouseDown = [&](int, int) { ++celulas; };
  const TRect r = tabela->GetColunaScreenRect(1);
  // Three pixels inside either edge still belongs to the divider, while five pixels in belongs to
  // the column. The same x of Left + 3 is then clicked to show that the mouse path follows the
  // same rule.
  EXPECT_EQ(tabela->ColunaNaPosicao(r.Left + 3), -1);
  EXPECT_EQ(tabela->ColunaNaPosicao(r.Right - 3), -1);
  EXPECT_EQ(tabela->ColunaNaPosicao(r.Left + 5), 1);
  SimulateClick(Imagem(), r.Left + 3, YMeio(1));
  EXPECT_EQ(celulas, 0);
  SimulateClick(Imagem(), XMeio(1), YMeio(1));
  EXPECT_EQ(celulas, 1);
  EXPECT_EQ(tabela->Selecionado(), 1);
}

TEST_F(GridSheetEntrada, ASecondClickDeselectsWhenAllowedAndAClickOutsideIsReported) {
  tabela->AdicionarItens(Linhas(3));
  tabela->SetDesselecionavel(true);
  std::vector<int> desselecionados;
  int fora = 0;
  tabela->fOnItemDesselecionado = [&](int n) { desselecionados.push_back(n); };
  tabela->fOnOutsideMouseDown = [&] { ++fora; };
  SimulateClick(Imagem(), XMeio(3), YMeio(1));
  EXPECT_EQ(tabela->Selecionado(), 1);
  SimulateClick(Imagem(), XMeio(3), YMeio(1));
  EXPECT_EQ(tabela->Selecionado(), -1);
  // Exactly one report, for item 1: selecting it with the first click must not call the handler.
  EXPECT_EQ(desselecionados, std::vector<int>{1});
  SimulateClick(Imagem(), XMeio(3), 250);  // below the last item
  // A count of 1 also shows that the two earlier clicks on an item were not reported as outside.
  EXPECT_EQ(fora, 1);
}

TEST_F(GridSheetEntrada, DividersAreDraggedAndDoubleClickedBack) {
  tabela->AdicionarItens(Linhas(3));
  const TRect r = tabela->GetColunaScreenRect(1);
  // The automatic width is kept as the reference: the short drag must leave it, and the double
  // click must bring it back.
  const int largura = r.Width();
  // Released within 3 pixels of the old edge: nothing changes.
  SimulateMouseDown(Imagem(), r.Right, 50);
  // The move carries ssLeft because a drag is a move with the button held. Two pixels is inside
  // the tolerance, so the column also keeps its automatic width type.
  SimulateMouseMove(Imagem(), r.Right + 2, 50, ssLeft);
  SimulateMouseUp(Imagem(), r.Right + 2, 50);
  EXPECT_EQ(tabela->GetColunaWidth(1), largura);
  EXPECT_EQ(tabela->GetColuna(1).TipoLargura, cltAutoGeral);
  // Dragged to 10 pixels right of the column's left edge: the smallest width, 17.
  SimulateMouseDown(Imagem(), r.Right, 50);
  SimulateMouseMove(Imagem(), r.Left + 30, 50, ssLeft);
  // The pointer passes 30 pixels and ends at 10, so the width comes from where it is released. Ten
  // is below the minimum and is raised to 17.
  SimulateMouseMove(Imagem(), r.Left + 10, 50, ssLeft);
  SimulateMouseUp(Imagem(), r.Left + 10, 50);
  EXPECT_EQ(tabela->GetColuna(1).LarguraImposta, 17);
  EXPECT_EQ(tabela->GetColuna(1).TipoLargura, cltValor);
  EXPECT_EQ(tabela->GetColunaWidth(1), 17);
  // The divider has moved with the narrowed column, so its position is asked for again; r.Right is
  // the old one.
  SimulateDoubleClick(Imagem(), tabela->GetColunaScreenRect(1).Right, 50);
  EXPECT_EQ(tabela->GetColuna(1).TipoLargura, cltAutoGeral);
  EXPECT_EQ(tabela->GetColunaWidth(1), largura);
  // Resizing off: neither a drag nor a double click changes the column.
  tabela->SetPermiteRedimensionarColunas(false);
  const int direita = tabela->GetColunaScreenRect(1).Right;
  SimulateMouseDown(Imagem(), direita, 50);
  // Forty pixels is far beyond the 3-pixel tolerance, so a column still of automatic type shows
  // that the permission stopped the drag.
  SimulateMouseMove(Imagem(), direita + 40, 50, ssLeft);
  SimulateMouseUp(Imagem(), direita + 40, 50);
  EXPECT_EQ(tabela->GetColuna(1).TipoLargura, cltAutoGeral);
}

TEST_F(GridSheetEntrada, TitleClicksSortAscendingThenDescending) {
  tabela->AdicionarItens(Linhas(4));
  SimulateClick(Imagem(), XMeio(3), 10);
  EXPECT_EQ(tabela->GetIndexador().Coluna, 3);
  EXPECT_TRUE(tabela->GetIndexador().Crescente);
  // A second click on the column already sorted by turns the direction round instead of starting
  // again with ascending.
  SimulateClick(Imagem(), XMeio(3), 10);
  EXPECT_FALSE(tabela->GetIndexador().Crescente);
  testsupport::SaveScreen(Imagem(), "GridSheet", "sorted");
  tabela->SetPermiteRankear(false);
  // With nothing selected beforehand, the final -1 shows that a title click without sorting does
  // not fall through to selecting an item. The sort stays on column 3.
  tabela->DesselecionarAllItens();
  SimulateClick(Imagem(), XMeio(1), 10);
  EXPECT_EQ(tabela->GetIndexador().Coluna, 3);
  EXPECT_EQ(tabela->Selecionado(), -1);
}

TEST_F(GridSheetEntrada, ClickingRowOneCyclesThePlotOption) {
  tabela->SetExibirLinhaUm(true);
  // A fixed height keeps row one under the title where the clicks at y = 30 land.
  tabela->SetAlturaLinhaUmAuto(false);
  tabela->AdicionarColunaPlotOpcoes("A", TVetorStr{"Valor", "Log", "Escala"});
  std::vector<int> opcoes;
  tabela->fOnColunaPlotOptionChange = [&](const std::string& id, int n) {
    EXPECT_EQ(id, "A");
    opcoes.push_back(n);
  };
  tabela->AdicionarItens(Linhas(4));
  // The option starts at 0, so three clicks on three options report 1, 2 and then 0 again: the
  // last click wraps round.
  for (int k = 0; k < 3; ++k) SimulateClick(Imagem(), XMeio(1), 30);
  EXPECT_EQ(opcoes, (std::vector<int>{1, 2, 0}));
  testsupport::SaveScreen(Imagem(), "GridSheet", "plotoptions");
}

// What a right click offers, by where it was made.
TEST_F(GridSheetEntrada, ARightClickOffersTheToolsThatApply) {
  tabela->AdicionarItens(Linhas(3));
  // Only item 1 of column C is marked, so the two repair tools are expected in that case and in no
  // other.
  tabela->SetCellErro(1, 3, true);
  // The handlers do nothing because the test looks at which tools are offered and never runs a
  // repair.
  tabela->fOnAutoFixErroItem = [](int, const std::string&) {};
  tabela->fOnAutoFixErroColuna = [](const std::string&) {};
  tabela->SetEditavel(true);
  tabela->SetColunaEditavel("C", true);
  tabela->SetColunaEditavel("A", true);
  tabela->SetColunaEditavel("B", false);
  struct Caso {
    std::string onde;
    // An item of -1 means the click goes to the column's title instead of a cell.
    int coluna, item;
    std::vector<std::string> ferramentas;
  };
  const std::vector<Caso> casos = {
      {"ID column", 0, 0, {"optCopyToExcel"}},
      {"number column", 1, 0, {"optDelDecimal", "optAddDecimal", "optOcultarColuna", "optCopyToExcel",
                               "optCopiarColuna", "optCopiarDown"}},
      {"number title", 1, -1, {"optDelDecimal", "optAddDecimal", "optOcultarColuna", "optCopyToExcel"}},
      {"marked text cell", 3, 1, {"optOcultarColuna", "optFixErroColuna", "optCopyToExcel", "optFixErro",
                                  "optCopiarColuna", "optCopiarDown"}},
      {"boolean, not editable", 2, 2, {"optOcultarColuna", "optCopyToExcel"}},
  };
  // Both lists are built by walking this array, so the order of tools within a case does not
  // matter. A tool missing from here is dropped from both lists and goes unchecked, so a new tool
  // must be added here as well. Names that no case lists, such as "optFiltro", are thereby checked
  // to be hidden.
  const char* todas[] = {"optExibirColuna", "optOcultarColuna", "optDelDecimal", "optAddDecimal",
                         "optFiltro", "optCopiarColuna", "optCopiarDown", "optFixErro", "optFixErroColuna",
                         "optCopyToExcel", "optPasteFromExcel"};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.onde);
    const int y = caso.item < 0 ? 10 : YMeio(caso.item);
    SimulateClick(Imagem(), XMeio(caso.coluna), y, mbRight);
    TBar& barra = *tabela->BarraComandoColuna();
    EXPECT_TRUE(barra.Visivel());
    std::vector<std::string> visiveis;
    for (const char* id : todas)
      if (barra.IsFerramentaVisivel(id)) visiveis.push_back(id);
    std::vector<std::string> esperadas;
    for (const char* id : todas)
      if (std::find(caso.ferramentas.begin(), caso.ferramentas.end(), id) != caso.ferramentas.end())
        esperadas.push_back(id);
    EXPECT_EQ(visiveis, esperadas);
  }
  testsupport::SaveScreen(Imagem(), "GridSheet", "columnbar");
  // "Adicionar decimal" on the number column, then hiding it, which offers "Exibir colunas".
  SimulateClick(Imagem(), XMeio(1), YMeio(0), mbRight);
  tabela->BarraComandoColuna()->SelecionarFerramenta("optAddDecimal");
  // Column A starts with 2 decimals, so one use of the tool gives 3. Choosing a tool also closes
  // the bar, which is why the next step right-clicks again.
  EXPECT_EQ(tabela->GetColuna(1).Precisao, 3);
  EXPECT_FALSE(tabela->BarraComandoColuna()->Visivel());
  SimulateClick(Imagem(), XMeio(1), YMeio(0), mbRight);
  tabela->BarraComandoColuna()->SelecionarFerramenta("optOcultarColuna");
  EXPECT_TRUE(tabela->GetColuna(1).Ocultada);
  SimulateClick(Imagem(), 470, 200, mbRight);  // outside every column
  EXPECT_TRUE(tabela->BarraComandoColuna()->IsFerramentaVisivel("optExibirColuna"));
  // With no column under the pointer only the tool that brings back hidden columns applies, and it
  // is there because A has just been hidden.
  EXPECT_EQ(tabela->BarraComandoColuna()->ContaFerramentasVisiveis(), 1);
}

TEST_F(GridSheetEntrada, TheItemBarFollowsPermissionsAndSelection) {
  TBar& barra = *tabela->BarraSetup();
  EXPECT_TRUE(barra.Visivel());  // copying an item is allowed by default
  EXPECT_TRUE(barra.IsFerramentaVisivel("optCopiar"));
  EXPECT_FALSE(barra.IsFerramentaVisivel("optAdicionar"));
  tabela->SetPermiteAdicionar(true);
  tabela->SetPermiteRemover(true);
  EXPECT_TRUE(barra.IsFerramentaAtiva("optAdicionar"));
  // Adding needs only the permission, but deleting also needs a selected item, and the table is
  // still empty here.
  EXPECT_FALSE(barra.IsFerramentaAtiva("optDeletar"));
  tabela->AdicionarItens(Linhas(2));
  tabela->SetSelecionado(1);
  EXPECT_TRUE(barra.IsFerramentaAtiva("optDeletar"));
  // The bar is centred in the 20-pixel title row: a bar 16 pixels high would sit at 10 - 8 = 2.
  // Its right edge stops one pixel short of the table's width of 480.
  EXPECT_EQ(barra.Superior(), static_cast<int>(std::lround(20 / 2.0 - barra.Altura() / 2.0)));
  EXPECT_EQ(barra.Esquerda() + barra.Largura(), 480 - 1);
  testsupport::SaveScreen(Imagem(), "GridSheet", "itembar");
  barra.SelecionarFerramenta("optDeletar");
  EXPECT_EQ(tabela->TotalItens(), 1);
  for (bool v : {false, false, false})  // every permission off hides the bar
    tabela->SetPermiteAdicionar(v), tabela->SetPermiteRemover(v), tabela->SetPermiteCopiarItem(v);
  EXPECT_FALSE(barra.Visivel());
  tabela->SetAtivado(false);
  EXPECT_EQ(tabela->ItensSelecionados().Length(), 0);
  testsupport::SaveScreen(Imagem(), "GridSheet", "inactive");
}

// A table laid out before it has any column (a study's history before its first run) has no title
// row yet; once the columns arrive, the item bar sits centred in their title row, inside the table.
TEST_F(TabelaTeste, TheItemBarMovesIntoTheTitleRowWhenTheFirstColumnsArrive) {
  // An empty column array takes away even the ID column, so the table is laid out with no title
  // row.
  tabela->SubstituirColunas(TArrayColuna());
  tabela->Posiciona(0, 0, 470, 290);
  TBar& barra = *tabela->BarraSetup();
  ASSERT_TRUE(barra.Visivel());
  // There is no second call to Posiciona: the arrival of the columns must itself move the bar.
  ColunasABC();
  // Without a title height the centring below would give a negative position, so the test stops
  // here if the row is missing.
  ASSERT_GT(tabela->AlturaLinhaZero(), 0);
  EXPECT_EQ(barra.Superior(),
            static_cast<int>(std::lround(tabela->AlturaLinhaZero() / 2.0 - barra.Altura() / 2.0)));
  EXPECT_GE(barra.Superior(), 0);
  EXPECT_EQ(barra.Esquerda() + barra.Largura(), 470 - 1);
}

// Keys through the process's keyboard monitor, with and without a single selection; screen
// updating is on again after each.
class GridSheetTeclas : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(40, 40, 500, 320);
    Application->SetMainForm(form.get());
    monitor = new THookTeclado;
    // The control arrives as a void pointer, and the cast is valid only if it was stored as a
    // TControleBase pointer; one stored as a derived type could give a wrong address.
    monitor->OnTeclaMonitoradaPressionada = [](void* c, int tecla, bool ctrl) {
      static_cast<TControleBase*>(c)->TeclaMonitoradaPressionada(tecla, ctrl);
    };
    testsupport::ShowForm(*form);
    // The form is the table's parent, but the fixture owns the table. It is deleted through a
    // TGridSheet pointer, which requires a virtual destructor.
    tabela = std::make_unique<TGridSheetWithExport>(form.get(), 0, 0, 480, 300);
    tabela->AdicionarColuna("C", "Nome", alEsquerda, true, true, tpTab_Texto, 0);
    tabela->SetAlturaLinhaZeroAuto(false);
    // The tests send keys without clicking the table first, so the monitor has to pass them on
    // under this condition.
    tabela->SetHookTecladoCondition(tpHookTeclado::hkAlways);
    tabela->Mostrar();
    TMatrizStr m;
    for (int k = 0; k < 100; ++k) m.Append(TVetorStr{"linha " + std::to_string(k)});
    tabela->AdicionarItens(m);
  }
  void TearDown() override {
    // The table goes before the form it was built on, and the application's main form is cleared
    // before that form is destroyed, so neither is left pointing at a dead object.
    tabela.reset();
    delete monitor;
    Application->SetMainForm(nullptr);
    form.reset();
    GuiTest::TearDown();
  }
  // Keys are sent through this helper so that a handler that leaves screen updating off is caught
  // at the key that did it, whose code is printed.
  void Tecla(std::uint16_t vk) {
    SimulateKeyPress(vk);
    EXPECT_TRUE(tabela->UpdateTela()) << vk;
  }
  std::unique_ptr<TForm> form;
  THookTeclado* monitor = nullptr;
  std::unique_ptr<TGridSheet> tabela;
};

TEST_F(GridSheetTeclas, NavigationKeysMoveTheSelectionOrTheView) {
  // 14 rows on screen (280 / 20); adding the rows selected and showed the last.
  tabela->SetSelecionado(0);
  tabela->SetDeslocamentoVertical(0);
  struct Caso {
    std::uint16_t tecla;
    int selecionado, primeiro;
  };
  // The cases run on from one another, so their order matters. Page Down first goes to the last
  // visible row, 13, and then a page further to 27, with rows 14 to 27 showing. Page Up goes to
  // the first visible row, 14, without scrolling. End shows 100 - 14 = 86 first.
  const Caso comSelecao[] = {{VK_DOWN, 1, 0},   {VK_UP, 0, 0},   {VK_NEXT, 13, 0}, {VK_NEXT, 27, 14},
                             {VK_PRIOR, 14, 14}, {VK_UP, 13, 13}, {VK_END, 99, 86}, {VK_HOME, 0, 0}};
  for (const Caso& c : comSelecao) {
    Tecla(c.tecla);
    EXPECT_EQ(tabela->Selecionado(), c.selecionado) << c.tecla;
    EXPECT_EQ(tabela->PrimeiroNaTela(), c.primeiro) << c.tecla;
  }
  tabela->DesselecionarAllItens();
  // With no selection the same keys scroll and select nothing. The view starts at 0, where Home
  // left it: Down gives 1, Page Down adds 14 for 15, and Up returns to 14.
  const Caso semSelecao[] = {{VK_DOWN, -1, 1}, {VK_NEXT, -1, 15}, {VK_UP, -1, 14}, {VK_END, -1, 86}, {VK_HOME, -1, 0}};
  for (const Caso& c : semSelecao) {
    Tecla(c.tecla);
    EXPECT_EQ(tabela->Selecionado(), c.selecionado) << c.tecla;
    EXPECT_EQ(tabela->PrimeiroNaTela(), c.primeiro) << c.tecla;
  }
}

TEST_F(GridSheetTeclas, InsertDeleteEscAndTheColumnKeys) {
  tabela->SetPermiteAdicionar(true);
  tabela->SetPermiteRemover(true);
  Tecla(VK_INSERT);
  EXPECT_EQ(tabela->TotalItens(), 101);
  // Delete acts on the selected item, so one is chosen first; the count then goes from 101 back to
  // 100.
  tabela->SetSelecionado(5);
  Tecla(VK_DELETE);
  EXPECT_EQ(tabela->TotalItens(), 100);
  Tecla(VK_ESCAPE);
  // Columns wider than the view: Right scrolls to the next column, Left back to 0.
  tabela->AdicionarColuna("D", "Outra", alEsquerda, true, true, tpTab_Texto, 0);
  tabela->AdicionarColuna("E", "Mais uma", alEsquerda, true, true, tpTab_Texto, 0);
  // Three columns of 200 make at least 600 pixels against a view of 480, so there is something to
  // scroll.
  for (const char* id : {"C", "D", "E"}) tabela->SetColunaLargura(id, 200);
  Tecla(VK_RIGHT);
  EXPECT_GT(tabela->DeslocamentoHorizontal(), 0);
  Tecla(VK_RIGHT);
  // The second Right stops at the furthest offset, where the last column's right edge meets the
  // view's edge.
  EXPECT_EQ(tabela->DeslocamentoHorizontal(), tabela->CapacidadeHorizontal() - 480);
  Tecla(VK_LEFT);
  Tecla(VK_LEFT);
  // One Left more than there were Rights: the offset must stop at 0 and not go negative.
  Tecla(VK_LEFT);
  EXPECT_EQ(tabela->DeslocamentoHorizontal(), 0);
}

TEST_F(GridSheetEntrada, TheSplitCursorShowsOverADividerAndLeavesWithThePointer) {
  tabela->AdicionarItens(Linhas(3));
  const int divisor = tabela->GetColunaScreenRect(1).Right;
  SimulateMouseMove(Imagem(), divisor, YMeio(1));
  EXPECT_EQ(Screen->Cursor(), crHSplit);
  SimulateMouseMove(Imagem(), XMeio(2), YMeio(1));
  EXPECT_EQ(Screen->Cursor(), crDefault);
  SimulateMouseMove(Imagem(), divisor, YMeio(1));
  // The leave is worth testing only while the split cursor is showing, so the test stops here if
  // it is not.
  ASSERT_EQ(Screen->Cursor(), crHSplit);
  tabela->Janela()->fOnMouseLeave();  // the pointer leaves the table's window
  EXPECT_EQ(Screen->Cursor(), crDefault);
  Screen->SetCursor(crCross);  // another control's cursor is not touched by a second leave
  tabela->Janela()->fOnMouseLeave();
  EXPECT_EQ(Screen->Cursor(), crCross);
  // The screen's cursor is shared by the whole process, so it is put back for the tests that
  // follow.
  Screen->SetCursor(crDefault);
}

TEST_F(GridSheetEntrada, TheHintComesFromTheHandlerForTheCellUnderThePointer) {
  tabela->AdicionarItens(Linhas(3));
  std::vector<std::pair<int, int>> pedidos;
  tabela->fOnGetHintText = [&](int n, int c) {
    pedidos.emplace_back(n, c);
    return "item " + std::to_string(n) + " coluna " + std::to_string(c);
  };
  tabela->SetShowHint(true);
  SimulateMouseMove(Imagem(), XMeio(2), YMeio(1));
  EXPECT_EQ(tabela->Janela()->Hint(), "item 1 coluna 2");
  // The handler is asked even when no cell is under the pointer, and receives -1 for both item and
  // column, so a real handler must accept those values.
  SimulateMouseMove(Imagem(), 470, 290);  // below the rows, right of the columns
  EXPECT_EQ(tabela->Janela()->Hint(), "item -1 coluna -1");
  tabela->SetShowHint(false);
  // The count is taken after hints are switched off, and the pointer then moves to a different
  // cell, which would have asked for a text had they been on.
  const std::size_t antes = pedidos.size();
  SimulateMouseMove(Imagem(), XMeio(1), YMeio(0));
  EXPECT_EQ(pedidos.size(), antes);
}

TEST_F(GridSheetEntrada, TheBasicPicture) {
  tabela->AdicionarColuna("I", "Inteiro", alCentro, true, true, tpTab_Inteiro, 0);
  tabela->AdicionarColuna("E", "Escolha", alCentro, true, true, tpTab_Escolha, 0);
  tabela->AdicionarColunaOpcoes("E", TVetorStr{"Baixo", "Alto"});
  TMatrizStr m = Linhas(8);
  // The rows come with three values for A, B and C; these two fill the columns just added. Row 3
  // gets "21" and "Alto".
  for (int k = 0; k < m.Length(); ++k) {
    m[k].Append(std::to_string(k * 7));
    m[k].Append(k % 2 ? "Alto" : "Baixo");
  }
  tabela->AdicionarItens(m);
  tabela->SetCellErro(2, 1, true);
  tabela->SetSelecionado(3);
  tabela->SetExibirLinhasHorizontais(true);
  tabela->CopiarItemClipboard(5);  // the dotted copy mark
  // Pending events have to run so that the copy mark is painted before the snapshot is taken.
  testsupport::ProcessEventsFor(20);
  const TRect copiado = tabela->GetItemScreenRect(5);
  const TBitmap imagem = testsupport::Snapshot(Imagem());
  int verdes = 0;
  // Twenty neighbouring pixels are read along the mark's top edge. As the span is even, alternate
  // dots give 10 whichever pixel the pattern starts on.
  for (int x = copiado.Left + 1; x < copiado.Left + 21; ++x) verdes += testsupport::PixelAt(imagem, x, copiado.Top + 1) == clGreen;
  EXPECT_EQ(verdes, 10);  // every second pixel of the mark's top edge
  testsupport::SaveScreen(Imagem(), "GridSheet", "basic");
}

}  // namespace
