// The table's in-place editing (with FieldKit's edit box), the paste rule, copying and pasting
// items and columns in the spreadsheet form, and filling a column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editcontrols/contract/tpGlobalEdit.h"
#include "framework/clRegional.h"
#include "platform/Clipboard.h"
#include "platform/InputSimulation.h"
#include "platform/Keys.h"
#include "table/GridSheet/control/EditorCampo.h"
#include "table/GridSheet/control/TextoClipboard.h"
#include "tests/table/GridSheet/TabelaFixture.h"

using namespace tpGridSheet;

namespace {

// A 4 x 3 block as a spreadsheet puts it on the clipboard: TAB between cells, CR LF after every
// row, the last one too.
const std::string kBlocoPlanilha = "2.50\tword\tTrue\r\n-1\tdois\tFalse\r\n3e2\t\tx\r\nabc\tquatro\tTrue\r\n";

class GridSheetEdicao : public TabelaTeste {
 protected:
  void SetUp() override {
    TabelaTeste::SetUp();
    tabela->SetEditavel(true);
    tabela->AdicionarColuna("N", "Valor", alDireita, true, true, tpTab_Numero, 2);
    tabela->AdicionarColuna("T", "Nome", alEsquerda, true, true, tpTab_Texto, 0);
    tabela->AdicionarColuna("B", "Marca", alCentro, true, true, tpTab_Boolean, 0);
    tabela->AdicionarItens(TMatrizStr{TVetorStr{"1", "a", "True"}, TVetorStr{"2", "b", "Sim"},
                                      TVetorStr{"3", "c", "x"}, TVetorStr{"4", "d", ""}});
    tabela->DesselecionarAllItens();
  }
  TEditorCampo& Box() { return *tabela->ControleTemp(); }
  void Tecla(std::uint16_t tecla) { Box().OnKeyDown(tecla, 0); }
  std::vector<std::string> Coluna(const std::string& id) {
    const TVetorStr v = tabela->GetItensColuna(id);
    return {v.begin(), v.end()};
  }
  int XMeio(int c) { const auto r = tabela->GetColunaScreenRect(c); return (r.Left + r.Right) / 2; }
  int YMeio(int n) { const auto r = tabela->GetItemScreenRect(n); return (r.Top + r.Bottom) / 2; }
};

TEST_F(GridSheetEdicao, AClickOnABooleanCellTogglesIt) {
  std::vector<int> editados;
  tabela->fOnCellEditado = [&](int n, int c) { editados.push_back(n * 10 + c); };
  for (int n = 0; n < 4; ++n) platform::SimulateClick(*tabela->Janela(), XMeio(3), YMeio(n));
  // "True" turns off; "Sim", "x" and "" turn on as "True".
  EXPECT_EQ(Coluna("B"), (std::vector<std::string>{"False", "True", "True", "True"}));
  EXPECT_EQ(editados, (std::vector<int>{3, 13, 23, 33}));
  EXPECT_FALSE(tabela->EditandoCampo());
}

TEST_F(GridSheetEdicao, AnEditOpensOverTheCellAndStoresOnlyAChange) {
  std::vector<int> editados;
  tabela->fOnCellEditado = [&](int n, int c) { editados.push_back(n * 10 + c); };
  platform::SimulateClick(*tabela->Janela(), XMeio(1), YMeio(1));
  ASSERT_TRUE(tabela->EditandoCampo());
  EXPECT_TRUE(Box().Visivel());
  EXPECT_EQ(tabela->Selecionado(), 1);
  EXPECT_EQ(Box().getValor()[0], "2");
  tabela->ConfirmarEdicaoCampo();  // unchanged: no event
  EXPECT_TRUE(editados.empty());
  EXPECT_FALSE(Box().Visivel());

  tabela->IniciarEdicaoCampo(1, 1);
  Box().setValor(TVetorStr{"2.75"});
  tabela->ConfirmarEdicaoCampo();
  EXPECT_EQ(tabela->GetCell(1, "N"), "2.75");
  EXPECT_EQ(editados, (std::vector<int>{11}));

  tabela->IniciarEdicaoCampo(1, 1);
  Box().setValor(TVetorStr{"abc"});  // no number: the box reports it, the edit is dropped
  tabela->ConfirmarEdicaoCampo();
  EXPECT_EQ(tabela->GetCell(1, "N"), "2.75");
  EXPECT_EQ(editados.size(), 1u);
}

TEST_F(GridSheetEdicao, TheStoredTextIsTheRealTextHandlersAnswer) {
  tabela->fOnGetRealTexto = [](const std::string& v, const std::string&, int, int) { return "<" + v + ">"; };
  int editados = 0;
  tabela->fOnCellEditado = [&](int, int) { ++editados; };
  tabela->IniciarEdicaoCampo(0, 2);
  Box().setValor(TVetorStr{"z"});
  tabela->ConfirmarEdicaoCampo();
  EXPECT_EQ(tabela->GetCell(0, "T"), "<z>");
  tabela->IniciarEdicaoCampo(0, 2);
  Box().setValor(TVetorStr{"z"});  // the answer equals the stored text: no event
  tabela->ConfirmarEdicaoCampo();
  EXPECT_EQ(editados, 1);
}

TEST_F(GridSheetEdicao, TabEnterAndEscMoveAndCloseTheEdit) {
  tabela->SetColunaEditavel("B", false);
  tabela->IniciarEdicaoCampo(2, 1);
  Tecla(platform::VK_TAB);
  EXPECT_EQ(tabela->GetColunaEditada(), 2);
  EXPECT_EQ(tabela->GetItemEditado(), 2);
  Tecla(platform::VK_TAB);  // no editable column after it: the first on the next item
  EXPECT_EQ(tabela->GetColunaEditada(), 1);
  EXPECT_EQ(tabela->GetItemEditado(), 3);
  Tecla(platform::VK_TAB);
  Tecla(platform::VK_TAB);  // after the last item, the first item not hidden
  EXPECT_EQ(tabela->GetItemEditado(), 0);
  EXPECT_EQ(tabela->GetColunaEditada(), 1);
  Box().setValor(TVetorStr{"9"});
  Tecla(platform::VK_RETURN);  // stored, then the same column on the next item
  EXPECT_EQ(tabela->GetCell(0, "N"), "9");
  EXPECT_EQ(tabela->GetItemEditado(), 1);
  EXPECT_TRUE(tabela->EditandoCampo());
  Box().setValor(TVetorStr{"8"});
  Tecla(platform::VK_ESCAPE);
  EXPECT_FALSE(tabela->EditandoCampo());
  EXPECT_EQ(tabela->GetCell(1, "N"), "2");
}

TEST_F(GridSheetEdicao, ARefusedEditDoesNotOpenAndTheItemStaysSelected) {
  tabela->fOnCanEditarItem = [](int, int c) { return c != 2; };
  tabela->IniciarEdicaoCampo(3, 2);
  EXPECT_FALSE(tabela->EditandoCampo());
  EXPECT_EQ(tabela->Selecionado(), 3);
  tabela->IniciarEdicaoCampo(3, 0);  // the ID column is never edited
  EXPECT_FALSE(tabela->EditandoCampo());
}

TEST_F(GridSheetEdicao, PastingAnItemAppliesThePasteRule) {
  struct Caso {
    std::string clipboard;
    std::vector<std::string> celulas;
  };
  const std::vector<Caso> casos = {
      {"2.50\tword\tx", {"2.5", "word", ""}},                   // a boolean takes only True or False
      {"2.5\tword\tTrue\n", {"2.5", "word", "True"}},           // the trailing break is no part of a cell
      {kBlocoPlanilha, {"2.5", "word", "True"}},                // the first row of a block
      {"abc\t\tFalse\r\n", {"0", "", "False"}},                 // no number reads 0
      {"7", {"7", "b", "Sim"}},                                 // parts run out: the rest stays
      {std::string("7\tab\0cd\tTrue", 13), {"7", "ab", "Sim"}},  // the clipboard's text ends at a NUL
  };
  for (const Caso& c : casos) {
    tabela->AtualizarItens(TMatrizStr{TVetorStr{"1", "a", "True"}, TVetorStr{"2", "b", "Sim"}});
    tabela->SetSelecionado(1);
    int editados = 0;
    tabela->fOnItemEditado = [&](int n) { editados += n == 1; };
    platform::Clipboard()->SetAsText(c.clipboard);
    tabela->ColarItemClipboard();
    const TVetorStr item = tabela->GetItem(1);
    EXPECT_EQ(std::vector<std::string>(item.begin(), item.end()), c.celulas) << c.clipboard;
    EXPECT_EQ(editados, 1);
  }
}

TEST_F(GridSheetEdicao, PastingAColumnTakesTheFirstCellOfEachRow) {
  struct Caso {
    std::string clipboard;
    std::vector<std::string> coluna;
  };
  const std::vector<Caso> casos = {
      {kBlocoPlanilha, {"2.50", "-1", "3e2", "abc"}},
      {"\tx\r\ny\r\n", {"", "y", "c", "d"}},            // an empty first cell stays empty
      {"p\nq\nr\ns\nt\nu\n", {"p", "q", "r", "s"}},     // rows beyond the items are dropped
  };
  // Outlives the loop: the handler is still set for the paste into the number column below.
  int preenchidas = 0;
  tabela->fOnColunaAutoPreenchida = [&preenchidas](int col) { preenchidas += col == 2; };
  for (const Caso& c : casos) {
    tabela->SetCellsInColuna("T", "");
    tabela->AtualizarItens(TMatrizStr{TVetorStr{"1", "a"}, TVetorStr{"2", "b"}, TVetorStr{"3", "c"},
                                      TVetorStr{"4", "d"}});
    preenchidas = 0;
    platform::Clipboard()->SetAsText(c.clipboard);
    tabela->SetCelulaEditada(-1, 2);
    tabela->ColarColunaClipboard();
    EXPECT_EQ(Coluna("T"), c.coluna) << c.clipboard;
    EXPECT_EQ(preenchidas, 1);
  }
  // Into a number column the paste rule converts.
  platform::Clipboard()->SetAsText(kBlocoPlanilha);
  tabela->SetCelulaEditada(-1, 1);
  tabela->ColarColunaClipboard();
  EXPECT_EQ(Coluna("N"), (std::vector<std::string>{"2.5", "-1", "300", "0"}));
}

TEST_F(GridSheetEdicao, CopiesAreInTheSpreadsheetFormAndPasteBackUnchanged) {
  tabela->SetColunaVisivel("B", false);  // a hidden column is left out of an item
  tabela->CopiarItemClipboard(2);
  EXPECT_EQ(platform::Clipboard()->AsText(), "3\tc\r\n");
  EXPECT_EQ(tabela->GetItemCopiado(), 2);
  tabela->CopiarColunaClipboard(2);
  EXPECT_EQ(platform::Clipboard()->AsText(), "a\r\nb\r\nc\r\nd\r\n");
  EXPECT_EQ(tabela->GetColunaCopiado(), 2);
  tabela->CopiarColunaClipboard(0);
  EXPECT_EQ(platform::Clipboard()->AsText(), "1\r\n2\r\n3\r\n4\r\n");

  tabela->CopiarColunaClipboard(2);
  tabela->SetCelulaEditada(-1, 2);
  tabela->ColarColunaClipboard();
  EXPECT_EQ(Coluna("T"), (std::vector<std::string>{"a", "b", "c", "d"}));
  tabela->CopiarItemClipboard(0);
  tabela->SetSelecionado(3);
  tabela->ColarItemClipboard();
  EXPECT_EQ(tabela->GetCell(3, "N"), "1");
  EXPECT_EQ(tabela->GetCell(3, "T"), "a");
}

TEST_F(GridSheetEdicao, CtrlCAndCtrlVCopyAndPasteTheSelectedItemWhenAllowed) {
  tabela->SetSelecionado(2);
  platform::Clipboard()->SetAsText("");
  tabela->TeclaPressionada(67, true);
  EXPECT_EQ(platform::Clipboard()->AsText(), "3\tc\tx\r\n");
  tabela->SetSelecionado(0);
  tabela->TeclaPressionada(86, true);  // pasting is off by default
  EXPECT_EQ(tabela->GetCell(0, "T"), "a");
  tabela->SetPermiteColarItem(true);
  tabela->TeclaPressionada(118, true);
  EXPECT_EQ(tabela->GetCell(0, "T"), "c");
  EXPECT_EQ(tabela->GetCell(0, "B"), "");  // "x" is no boolean
}

TEST_F(GridSheetEdicao, FillingCopiesTheCellAndItsMark) {
  tabela->SetCellErro(1, 2, true);
  tabela->AplicarFiltro(1, ftIgual, "4");  // item 3 hidden: not filled
  tabela->SetCelulaEditada(1, 2);
  tabela->PreencherAbaixo();
  EXPECT_EQ(Coluna("T"), (std::vector<std::string>{"a", "b", "b", "d"}));
  EXPECT_TRUE(tabela->ExisteErroNoItemColuna(2, 2));
  EXPECT_FALSE(tabela->ExisteErroNoItemColuna(0, 2));
  tabela->PreencherColuna();
  EXPECT_EQ(Coluna("T"), (std::vector<std::string>{"b", "b", "b", "d"}));
  EXPECT_TRUE(tabela->ExisteErroNoItemColuna(0, 2));
}

TEST_F(GridSheetEdicao, GalleryAnEditOpenAndACopiedColumn) {
  tabela->AdicionarColuna("E", "Escolha", alCentro, true, true, tpTab_Escolha, 0);
  tabela->AtualizarColunaOpcoes("E", TVetorStr{"Baixo", "Alto"});
  tabela->SetCellsInColuna("E", "Alto");
  tabela->CopiarColunaClipboard(2);
  tabela->IniciarEdicaoCampo(1, 1);
  Box().setValor(TVetorStr{"2.5"});
  testsupport::ProcessEventsFor(50);
  testsupport::SaveScreen(*tabela->Janela(), "GridSheet", "editing");
  EXPECT_TRUE(Box().Visivel());
  tabela->CancelarEdicaoCampo();
}

TEST(TextoClipboard, RowsEndAtEveryKindOfBreakAndATrailingOneStartsNoRow) {
  using textoclipboard::Linhas;
  EXPECT_EQ(Linhas("").Length(), 0);
  EXPECT_EQ(Linhas("a\r\nb\nc\rd").Length(), 4);
  EXPECT_EQ(Linhas("a\r\n").Length(), 1);
  EXPECT_EQ(Linhas("a\r\n\r\n").Length(), 2);  // an empty row before the end is a row
  EXPECT_EQ(textoclipboard::Celulas("\tx\t").Length(), 3);
}

}  // namespace
