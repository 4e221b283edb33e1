// The table control: columns, items, cells, look-ups, selection and sorting, driven off screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "framework/clPropriedades.h"
#include "framework/clRegional.h"
#include "tests/table/GridSheet/TabelaFixture.h"

using namespace tpGridSheet;
using testsupport::Alerts;

namespace {

TMatrizStr Linhas(std::initializer_list<TVetorStr> linhas) {
  TMatrizStr m;
  for (const TVetorStr& l : linhas) m.Append(l);
  return m;
}

std::vector<std::string> Coluna(TGridSheet& t, int c) {
  std::vector<std::string> v;
  for (int n = 0; n < t.TotalItens(); ++n) v.push_back(t.GetCell(n, c));
  return v;
}

std::vector<int> IDs(TGridSheet& t) {
  std::vector<int> v;
  for (int n = 0; n < t.TotalItens(); ++n) v.push_back(t.GetItemID(n));
  return v;
}

using GridSheet = TabelaTeste;

TEST_F(GridSheet, ANewTableHasOnlyItsIDColumn) {
  ASSERT_EQ(tabela->TotalColunas(), 1);
  const TColuna id = tabela->GetColuna(0);
  EXPECT_EQ(id.ID, "ID");
  EXPECT_EQ(id.Texto, "ID");
  EXPECT_EQ(id.Tipo, tpTab_ID);
  EXPECT_FALSE(id.Editavel);
  EXPECT_TRUE(tabela->ColunaID());
  EXPECT_EQ(tabela->GetTamanhoDosItens(), 0);
  EXPECT_EQ(tabela->GetIndexador().Coluna, 0);
  EXPECT_TRUE(tabela->GetIndexador().Crescente);
  EXPECT_EQ(tabela->TotalItens(), 0);
  EXPECT_EQ(tabela->Selecionado(), -1);
  EXPECT_TRUE(Alerts().Shown().empty());
}

TEST_F(GridSheet, TheTextLibraryHoldsTheFilterTextsInThreeLanguages) {
  const char* esperado[][2] = {{"Filtrar dados", "Ocultar, maiores/iguais a:"},
                               {"Filtrer les données", "Masquer, supérieures/égales à :"},
                               {"Filter data", "Hide, greater than/equal to:"}};
  for (int idioma = 1; idioma <= 3; ++idioma) {
    tabela->SetaIdioma(idioma);
    EXPECT_EQ(tabela->GetTextoPorIdioma(1), esperado[idioma - 1][0]);
    EXPECT_EQ(tabela->GetTextoPorIdioma(16), esperado[idioma - 1][1]);
    for (int n : {2, 10, 11, 12, 13, 14, 15}) EXPECT_NE(tabela->GetTextoPorIdioma(n), "ERRO TRADUCAO") << n;
  }
}

// With the ID column, column c reads value c - 1; without it, value c.
TEST_F(GridSheet, ColumnsReadTheirValueIndex) {
  tabela->AdicionarColuna("A", "A", alCentro, true, true, tpTab_Texto, 0);
  tabela->AdicionarColuna("B", "B", alCentro, true, true, tpTab_Texto, 0);
  tabela->AdicionarItens(Linhas({{"a0", "b0"}}));
  EXPECT_EQ(tabela->GetRegistroItem(0).Valores[1].Valor, "b0");
  EXPECT_EQ(tabela->GetCell(0, 2), "b0");
  EXPECT_EQ(tabela->GetCell(0, 0), "1");  // the ID column shows the item's ID
  EXPECT_EQ(tabela->GetColunaIndex("B"), 1);
  EXPECT_EQ(tabela->GetColunaIndex("ID"), -1);
  tabela->SetColunaID(false);
  EXPECT_EQ(tabela->GetIndexador().Coluna, -1);
  EXPECT_EQ(tabela->GetCell(0, 1), "b0");
  EXPECT_EQ(tabela->GetColunaIndex("B"), 1);
  EXPECT_TRUE(Alerts().Shown().empty());
  Alerts().Expect();
  EXPECT_EQ(tabela->GetColunaIndex("nenhuma"), -1);
  tabela->SetColunaID(true);
  Alerts().Expect();
  EXPECT_EQ(tabela->GetColunaIndex("nenhuma"), -2);
  EXPECT_EQ(Alerts().Shown().size(), 2u);
}

// The ID column goes in front also when other columns exist, and a set sort column follows
// its column.
TEST_F(GridSheet, SwitchingTheIDColumnOnPutsItInFront) {
  tabela->SetColunaID(false);
  EXPECT_EQ(tabela->TotalColunas(), 0);
  tabela->AdicionarColuna("A", "A", alCentro, true, true, tpTab_Numero, 0);
  tabela->AdicionarColuna("B", "B", alCentro, true, true, tpTab_Texto, 0);
  tabela->AdicionarItens(Linhas({{"2", "x"}, {"1", "y"}}));
  tabela->Indexar(0, true);
  EXPECT_EQ(Coluna(*tabela, 1), (std::vector<std::string>{"y", "x"}));
  tabela->SetColunaID(true);
  EXPECT_EQ(tabela->GetColunaID(0), "ID");
  EXPECT_EQ(tabela->GetColunaID(2), "B");
  EXPECT_EQ(tabela->GetIndexador().Coluna, 1);
  EXPECT_EQ(Coluna(*tabela, 2), (std::vector<std::string>{"y", "x"}));
  tabela->Indexar(1);  // the same column: now descending
  EXPECT_EQ(Coluna(*tabela, 1), (std::vector<std::string>{"2", "1"}));
  EXPECT_EQ(tabela->GetTamanhoDosItens(), 2);
}

TEST_F(GridSheet, AddedRowsAreCutOrPaddedAndNumbered) {
  ColunasABC();
  tabela->AdicionarItens(Linhas({{"1", "True", "a", "extra", "more"}}));
  tabela->AdicionarItens(Linhas({{"2"}}));
  tabela->AdicionarItens(Linhas({{}}));
  EXPECT_EQ(IDs(*tabela), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(tabela->GetItem(0).Length(), 3);
  EXPECT_EQ(tabela->GetRegistroItem(0).Valores.Length(), 3);
  EXPECT_EQ(tabela->GetCell(0, "C"), "a");
  EXPECT_EQ(tabela->GetRegistroItem(1).Valores.Length(), 3);
  EXPECT_EQ(tabela->GetCell(1, "B"), "");
  EXPECT_EQ(tabela->TotalItensNaoOcultos(), 3);
  EXPECT_EQ(tabela->Selecionado(), 2);  // the last added item is selected

  tabela->RemoverItem(0);
  EXPECT_EQ(IDs(*tabela), (std::vector<int>{1, 2}));
  tabela->SetAutoRenumerarID(false);
  tabela->RemoverItem(0);
  tabela->AdicionarItens(Linhas({{"3"}}));
  EXPECT_EQ(IDs(*tabela), (std::vector<int>{2, 2}));  // IDs may repeat; look-ups take the first
  EXPECT_EQ(tabela->GetItemNumero(2), 0);
}

TEST_F(GridSheet, IndexarFlipsTheSortColumnAndStartsANewOneAscending) {
  ColunasABC();
  tabela->AdicionarItens(Linhas({{"2", "True", "b"}, {"10", "False", "c"}, {"1", "True", "a"}}));
  tabela->Indexar(2);
  EXPECT_EQ(Coluna(*tabela, 2), (std::vector<std::string>{"False", "True", "True"}));
  EXPECT_EQ(IDs(*tabela), (std::vector<int>{2, 1, 3}));
  tabela->Indexar(2);
  EXPECT_FALSE(tabela->GetIndexador().Crescente);
  EXPECT_EQ(IDs(*tabela), (std::vector<int>{1, 3, 2}));  // stable: 1 stays before 3
  tabela->Indexar(3);
  EXPECT_EQ(tabela->GetIndexador().Coluna, 3);
  EXPECT_TRUE(tabela->GetIndexador().Crescente);
  EXPECT_EQ(Coluna(*tabela, 3), (std::vector<std::string>{"a", "b", "c"}));
  tabela->Indexar(1);
  EXPECT_EQ(Coluna(*tabela, 1), (std::vector<std::string>{"1", "2", "10"}));
  // The selected item stays selected where it went.
  EXPECT_EQ(tabela->GetCell(tabela->Selecionado(), "C"), "a");
  // Without its columns the table sorts by the ID column again.
  tabela->Indexar(3, true);
  tabela->LimparConteudo();
  EXPECT_EQ(tabela->TotalColunas(), 1);
  EXPECT_EQ(tabela->TotalItens(), 0);
  EXPECT_EQ(tabela->GetIndexador().Coluna, 0);
}

TEST_F(GridSheet, BooleanCellsAreStoredAsTextAndReadLeniently) {
  ColunasABC();
  tabela->AdicionarItens(Linhas({{"1", "", "x"}}));
  tabela->SetCell(0, "B", true);
  EXPECT_EQ(tabela->GetCell(0, "B"), "True");
  tabela->SetCell(0, "A", 7);
  EXPECT_EQ(tabela->GetCell(0, "A"), "7");
  tabela->SetCell(0, "C", "texto");
  EXPECT_EQ(tabela->GetCell(0, "C"), "texto");
  struct Caso {
    const char* texto;
    bool valor;
  };
  for (const Caso& c : {Caso{"True", true}, Caso{"Sim", true}, Caso{"1", true}, Caso{"False", false},
                        Caso{"0", false}, Caso{"", false}}) {
    tabela->SetCell(0, 2, c.texto);
    EXPECT_EQ(tabela->GetCellBoolean(0, "B"), c.valor) << c.texto;
  }
}

TEST_F(GridSheet, TheSelectionHandlerSeesTheItemBeforeItsFlagIsSet) {
  ColunasABC();
  tabela->SetAutoSelecionarItemInserido(false);
  tabela->AdicionarItens(Linhas({{"1"}, {"2"}}));
  std::vector<std::pair<int, bool>> vistos;
  tabela->fOnItemSelecionado = [&](int n) { vistos.emplace_back(n, tabela->GetRegistroItem(n).Selecionado); };
  tabela->SetSelecionado(1);
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(vistos[0], std::make_pair(1, false));
  EXPECT_EQ(tabela->Selecionado(), 1);
  EXPECT_EQ(tabela->ItemSelecionado()[0], "2");  // the ID first, then the cells
  tabela->SetSelecionado(-1);
  tabela->SetSelecionado(7);
  EXPECT_EQ(tabela->Selecionado(), 1);
  EXPECT_EQ(vistos.size(), 1u);
  tabela->SetSelecionado(0);  // one at a time without Multiplicidade
  EXPECT_EQ(tabela->ItensSelecionados().Length(), 1);
  tabela->DesselecionarAllItens();
  EXPECT_EQ(tabela->Selecionado(), -1);
  int removidos = 0;
  tabela->fOnItemDeletadoByUser = [&](int) { ++removidos; };
  tabela->RemoverItemAtual();
  EXPECT_EQ(removidos, 0);
  EXPECT_EQ(tabela->TotalItens(), 2);
}

// Every look-up by a column ID no column has shows one programming-error box and gives the
// neutral result; ExisteColuna asks without a box.
TEST_F(GridSheet, AMissingColumnIDShowsTheBoxOnceAndGivesTheNeutralResult) {
  ColunasABC();
  tabela->AdicionarItens(Linhas({{"1.5", "True", "x"}}));
  struct Caso {
    const char* nome;
    std::function<bool()> neutro;
  };
  TGridSheet& t = *tabela;
  const std::string z = "Z";
  const Caso casos[] = {
      {"GetCell", [&] { return t.GetCell(0, z).empty(); }},
      {"GetCellInteiro", [&] { return t.GetCellInteiro(0, z) == -1; }},
      {"GetCellNumero", [&] { return t.GetCellNumero(0, z) == -1.0; }},
      {"GetCellBoolean", [&] { return !t.GetCellBoolean(0, z); }},
      {"GetCellAtual", [&] { return t.GetCellAtual(z).empty(); }},
      {"GetCellAtualInteiro", [&] { return t.GetCellAtualInteiro(z) == -1; }},
      {"GetColunaLeft", [&] { return t.GetColunaLeft(z) == -1; }},
      {"GetColunaWidth", [&] { return t.GetColunaWidth(z) == -1; }},
      {"GetColunaOpcoes", [&] { return t.GetColunaOpcoes(z).Empty(); }},
      {"GetItensColuna", [&] { return t.GetItensColuna(z).Empty(); }},
      {"GetItensColunaNumero", [&] { return t.GetItensColunaNumero(z).Empty(); }},
      {"GetFirstItemIndexInColuna", [&] { return t.GetFirstItemIndexInColuna(z, "x") == -1; }},
      {"SetCell", [&] { t.SetCell(0, z, "y"); return t.GetItem(0)[2] == "x"; }},
      {"SetColunaTitulo", [&] { t.SetColunaTitulo(z, "T"); return t.GetColuna(3).Texto == "Nome"; }},
      {"SetColunaVisivel", [&] { t.SetColunaVisivel(z, false); return true; }},
      {"SetCellErro", [&] { t.SetCellErro(0, z, true); return !t.ExisteErroNosDados(); }},
  };
  for (const Caso& c : casos) {
    Alerts().Clear();
    Alerts().Expect();
    EXPECT_TRUE(c.neutro()) << c.nome;
    ASSERT_EQ(Alerts().Shown().size(), 1u) << c.nome;
    EXPECT_EQ(Alerts().Shown()[0].caption, "Erro de Programação") << c.nome;
    EXPECT_EQ(Alerts().Shown()[0].text, "Erro de Programação: Z") << c.nome;
  }
  Alerts().Clear();
  EXPECT_FALSE(t.ExisteColuna("Z"));
  EXPECT_TRUE(t.ExisteColuna("C"));
  EXPECT_FALSE(t.ExisteColuna("c"));  // IDs are case-sensitive
  EXPECT_TRUE(Alerts().Shown().empty());
}

// Indexes outside their arrays: the neutral result, nothing changed, no box, nothing thrown.
TEST_F(GridSheet, IndexesOutsideTheirArraysGiveTheNeutralResult) {
  ColunasABC();
  tabela->AdicionarItens(Linhas({{"1.5", "True", "x"}, {"2", "False", "y"}}));
  TGridSheet& t = *tabela;
  for (int fora : {-1, -7, 2, 4, 1000}) {
    const bool item = fora >= 2 && fora < 4;  // a valid column, an invalid item
    SCOPED_TRACE(fora);
    EXPECT_EQ(t.GetCell(fora, 1), "");
    EXPECT_EQ(t.GetItemAltura(fora), -1);
    EXPECT_EQ(t.GetItemID(fora), -1);
    EXPECT_TRUE(t.GetItem(fora).Empty());
    EXPECT_FALSE(t.ExisteItem(fora));
    t.RemoverItem(fora);
    t.SetCell(fora, 1, "9");
    t.SetCellErro(fora, 1, true);
    if (!item) {
      EXPECT_EQ(t.GetCell(0, fora), "");
      EXPECT_EQ(t.GetCellNumero(0, fora), -1.0);
      EXPECT_EQ(t.GetColunaID(fora), "");
      EXPECT_EQ(t.GetColunaWidth(fora), -1);
      EXPECT_EQ(t.ProcurarItemID("x", fora), -1);
      EXPECT_FALSE(t.ExisteErroNaColuna(fora));
      t.SetCell(0, fora, "9");
      t.RemoverColuna(fora);
      if (fora != -1) t.Indexar(fora);  // -1 means no sort column
    }
  }
  EXPECT_EQ(t.TotalItens(), 2);
  EXPECT_EQ(t.TotalColunas(), 4);
  EXPECT_EQ(Coluna(t, 3), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(t.GetIndexador().Coluna, 0);
  EXPECT_FALSE(t.ExisteErroNosDados());
  EXPECT_TRUE(Alerts().Shown().empty());
  EXPECT_EQ(t.LarguraColunasVisiveis(), t.GetColunaLeft("C") + t.GetColunaWidth("C"));
  t.SetColunaVisivel("A", false);
  t.SetColunaVisivel("B", false);
  t.SetColunaVisivel("C", false);
  t.SetColunaVisivel("ID", false);
  EXPECT_EQ(t.LarguraColunasVisiveis(), -1);
}

TEST_F(GridSheet, TextThatIsNoNumberReadsZero) {
  ColunasABC();
  tabela->AdicionarItens(Linhas({{"abc", "talvez", "12x"}}));
  EXPECT_EQ(tabela->GetCellNumero(0, "A"), 0.0);
  EXPECT_EQ(tabela->GetCellInteiro(0, "C"), 0);
  EXPECT_FALSE(tabela->GetCellBoolean(0, "B"));
  EXPECT_EQ(tabela->GetItensColunaNumero("A")[0], 0.0);
}

// Items added before a column have no cell for it: reading gives "" and no mark, writing pads
// that item's cells. Removing a column takes its cells away, so the next column keeps its own.
TEST_F(GridSheet, MissingCellsReadEmptyAndWritingPadsThem) {
  tabela->AdicionarColuna("A", "A", alCentro, true, true, tpTab_Texto, 0);
  tabela->AdicionarItens(Linhas({{"a0"}, {"a1"}}));
  tabela->AdicionarColuna("B", "B", alCentro, true, true, tpTab_Texto, 0);
  tabela->AdicionarColuna("C", "C", alCentro, true, true, tpTab_Texto, 0);
  EXPECT_EQ(tabela->GetCell(0, "C"), "");
  EXPECT_FALSE(tabela->ExisteErroNoItemColuna(0, 3));
  EXPECT_EQ(tabela->GetItem(0).Length(), 3);
  tabela->SetCell(1, "C", "c1");
  EXPECT_EQ(tabela->GetRegistroItem(1).Valores.Length(), 3);
  EXPECT_EQ(tabela->GetCell(1, "B"), "");
  EXPECT_EQ(tabela->GetCell(1, "C"), "c1");
  EXPECT_EQ(tabela->GetRegistroItem(0).Valores.Length(), 1);
  tabela->SetCellErro(0, "B", true);
  EXPECT_TRUE(tabela->ExisteErroNaColuna(2));
  tabela->Indexar(3, true);  // a sort over missing cells reads them as ""
  EXPECT_EQ(Coluna(*tabela, 3), (std::vector<std::string>{"", "c1"}));

  tabela->RemoverColuna(2);
  EXPECT_EQ(tabela->GetColunaID(2), "C");
  EXPECT_EQ(Coluna(*tabela, 2), (std::vector<std::string>{"", "c1"}));
  EXPECT_EQ(tabela->GetIndexador().Coluna, 2);
}

TEST_F(GridSheet, LookUpsFindTheFirstMatch) {
  ColunasABC();
  tabela->AdicionarItens(Linhas({{"1.5", "True", "x"}, {"2", "False", "y"}, {"2.0", "True", "y"}}));
  EXPECT_EQ(tabela->ProcurarItemID("y", 3), 1);
  EXPECT_EQ(tabela->ProcurarItemID("2", 0), 1);  // the ID column compares the ID's text
  EXPECT_EQ(tabela->ProcurarItemID("Y", 3), -1);
  EXPECT_EQ(tabela->GetFirstItemIndexInColunaNumero("A", 2.0), 1);
  EXPECT_EQ(tabela->GetFirstItemIndexInColunaBoolean("B", false), 1);
  EXPECT_EQ(tabela->GetFirstItemIndexInColuna("A", "2.0"), 2);
  EXPECT_EQ(tabela->GetItemByIDWithID(3)[0], "3");
  EXPECT_EQ(tabela->GetItemByID(3)[2], "y");
  EXPECT_TRUE(tabela->GetItemByID(9).Empty());
  tabela->SetCellByID(3, "C", "z");
  EXPECT_EQ(tabela->GetCell(2, "C"), "z");
  EXPECT_EQ(tabela->GetItensWithID()[1][0], "2");
}

}  // namespace

namespace {

// A client hands its handlers and settings to the table by name, as the plug-in's Preparar does.
TEST_F(GridSheet, PropertiesAndEventsAreReachedByName) {
  TGridSheet outra(form.get(), 0, 0, 100, 100);
  outra.SetMultiplicidade(true);
  outra.SetCorItemSelecionado(0x00123456);
  outra.SetAutoRenumerarID(false);
  int vistos = 0;
  outra.fOnItemSelecionado = [&](int) { ++vistos; };
  CopiarPropriedadesPublicadas(outra, *tabela);
  CopiarEventos(outra, *tabela);
  EXPECT_TRUE(tabela->Multiplicidade());
  EXPECT_EQ(tabela->CorItemSelecionado(), 0x00123456);
  EXPECT_FALSE(tabela->AutoRenumerarID());
  tabela->AdicionarItens(Linhas({{}}));
  EXPECT_EQ(vistos, 1);
}

}  // namespace

namespace {

// Removing the selected item selects the nearest one before it; a handler may remove instead of
// the table; with nothing left nothing is selected.
TEST_F(GridSheet, RemovingTheSelectedItemSelectsTheOneBefore) {
  ColunasABC();
  tabela->AdicionarItens(Linhas({{"a"}, {"b"}, {"c"}}));
  std::vector<int> removidos;
  tabela->fOnItemDeletadoByUser = [&](int n) { removidos.push_back(n); };
  tabela->SetSelecionado(2);
  tabela->RemoverItemAtual();
  EXPECT_EQ(removidos, (std::vector<int>{2}));
  EXPECT_EQ(tabela->Selecionado(), 1);
  tabela->SetSelecionado(0);
  tabela->RemoverItemAtual();
  EXPECT_EQ(tabela->Selecionado(), 0);  // nothing before it: the first item
  EXPECT_EQ(tabela->GetCell(0, "A"), "b");

  int pedidos = 0;
  tabela->fOnDeletarItem = [&](int) { ++pedidos; };
  tabela->RemoverItemAtual();
  EXPECT_EQ(pedidos, 1);
  EXPECT_EQ(tabela->TotalItens(), 1);  // the handler kept it
  tabela->fOnDeletarItem = nullptr;
  tabela->RemoverItemAtual();
  EXPECT_EQ(tabela->TotalItens(), 0);
  EXPECT_EQ(tabela->Selecionado(), -1);
  EXPECT_EQ(tabela->TotalItensNaoOcultos(), 0);
}

}  // namespace

namespace {

// The measured cell width is the widest text's, also when most texts are passed over as
// narrower without measuring them.
// A width from a damaged project or a caller (the largest int, or below zero) neither overflows
// the next column's position nor turns a column inside out.
TEST_F(GridSheet, AColumnWidthAtAnEndOfTheIntegerRangeKeepsTheColumnsInOrder) {
  ColunasABC();
  for (int largura : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), -5}) {
    tabela->SetColunaLargura("A", largura);
    EXPECT_GE(tabela->GetColunaWidth("A"), 0) << largura;
    EXPECT_EQ(tabela->GetColunaLeft("B"), tabela->GetColunaLeft("A") + tabela->GetColunaWidth("A")) << largura;
    EXPECT_GE(tabela->GetColunaWidth("B"), 0) << largura;
    EXPECT_GE(tabela->CapacidadeHorizontal(), tabela->GetColunaWidth("A")) << largura;
  }
}

TEST_F(GridSheet, TheColumnsCellWidthIsItsWidestText) {
  tabela->AdicionarColuna("T", "T", alCentro, true, true, tpTab_Texto, 0);
  const std::vector<std::string> textos = {"1111", "iiii", "WWW", "11111", "ação ÇÃO", "mmmm", "AVAV", "1"};
  int maior = 0;
  for (int volta = 0; volta < 3; ++volta)
    for (const std::string& t : textos) {
      tabela->AdicionarItens(Linhas({{t}}));
      maior = std::max(maior, tabela->LarguraTexto(t) + 12);
      EXPECT_EQ(tabela->GetColuna(1).LarguraItens, maior) << t;
    }
  TMatrizStr todos;
  for (const std::string& t : textos) todos.Append(TVetorStr{t});
  tabela->AtualizarItens(todos);  // measured together when painting resumes
  EXPECT_EQ(tabela->GetColuna(1).LarguraItens, maior);
  // In a larger font the same texts are measured again, not taken from the smaller font's widths.
  tabela->Tela()->Font.SetSize(18);
  int maiorGrande = 0;
  for (const std::string& t : textos) maiorGrande = std::max(maiorGrande, tabela->LarguraTexto(t) + 12);
  ASSERT_GT(maiorGrande, maior);
  tabela->AdicionarItens(todos);
  EXPECT_EQ(tabela->GetColuna(1).LarguraItens, maiorGrande);
}

}  // namespace

namespace {

// A number column is measured by the text it shows (the value with the column's decimals); most
// cells are passed over by a bound found from the value alone, which must never pass over a
// cell that widens the column: a value that rounds into one more integer digit, one whose
// decimals are cut to the 15 digits a double carries, a negative zero, texts beyond the fixed
// notation, and integer columns.
TEST_F(GridSheet, ANumberColumnsCellWidthIsItsWidestShownText) {
  const struct {
    TGridSheetTipo tipo;
    int precisao;
    std::vector<std::string> valores;  // added one at a time, narrow ones first
  } casos[] = {
      {tpTab_Numero, 4, {"0.5", "1.25", "-0.25", "3.5", "9.99996", "0.1", "-0.00001", "99.99999", "12"}},
      {tpTab_Numero, 0, {"1", "9.4", "9.5", "99.5", "-0.4", "5"}},
      {tpTab_Numero, 10, {"1.5", "999999999.9999999", "123456789.123", "-2"}},
      {tpTab_Numero, 2, {"1", "1E12", "+INF", "-INF", "abc", "-99999999999", "3"}},
      {tpTab_Inteiro, 0, {"7", "7.6", "-12", "123456", "99.5", "1"}},
  };
  for (const auto& caso : casos) {
    tabela->LimparConteudo();
    tabela->AdicionarColuna("N", "N", alCentro, true, true, caso.tipo, caso.precisao);
    int maior = 0;
    for (const std::string& v : caso.valores) {
      tabela->AdicionarItens(Linhas({{v}}));
      const double x = TextoToFloat(v);
      const std::string mostrado =
          caso.tipo == tpTab_Numero ? FloatToTextoDigitos(x, caso.precisao) : IntToTexto(TextoToInt(v));
      maior = std::max(maior, tabela->LarguraTexto(mostrado) + 12);
      EXPECT_EQ(tabela->GetColuna(1).LarguraItens, maior) << v << " shown as " << mostrado;
    }
  }
}

}  // namespace
