// The table's record text, column records and plain text export.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

#include "framework/Exceptions.h"
#include "framework/clRegional.h"
#include "tests/support/DialogResponder.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "platform/automation/AutomationServer.h"
#include "tests/table/GridSheet/TabelaFixture.h"
#include "tests/support/TestEnvironment.h"

using namespace tpGridSheet;

namespace {

using GridSheetExport = TabelaTeste;

std::vector<std::string> Vetor(const TVetorStr& v) { return {v.begin(), v.end()}; }

TEST_F(GridSheetExport, RecordTextOfANewTable) {
  const TVetorStr t = tabela->ExportarDados();
  ASSERT_EQ(t.Length(), 52);
  EXPECT_EQ(t[0], "<Record>");
  EXPECT_EQ(t[1], "0");
  EXPECT_EQ(t[2], "True");
  EXPECT_EQ(t[3], "</Record>");
  EXPECT_EQ(t[4], "<Record>");
  EXPECT_EQ(t[6], "ID");
  EXPECT_EQ(t[7], "ID");
  EXPECT_EQ(t[t.High() - 2], "</Record>");
  EXPECT_EQ(t[t.High() - 1], "<Record>");
  EXPECT_EQ(t[t.High()], "</Record>");
  const auto v = Vetor(t);
  const auto tipo = std::find(v.begin(), v.end(), "Tipo");
  ASSERT_NE(tipo, v.end());
  EXPECT_EQ(*(tipo + 1), "tpTab_ID");
}

TEST_F(GridSheetExport, RecordTextRestoresColumnsItemsFlagsAndSort) {
  ColunasABC();
  tabela->AdicionarColuna("D", " Escolha ", alCentro, true, false, tpTab_Escolha, 0);
  tabela->AtualizarColunaOpcoes("D", TVetorStr{"um", "dois"});
  tabela->SetColunaVisivel("B", false);
  tabela->SetColunaTitulo("C", "Nome\nlongo");
  tabela->AdicionarItens(TMatrizStr{TVetorStr{"1.5", "True", "a\nb", "um"}, TVetorStr{"-2", "False", " x ", "dois"},
                                    TVetorStr{"7", "Sim", "", ""}});
  tabela->AplicarFiltro(1, ftMaior, "5");  // hides the third item
  tabela->Indexar(1, false);
  const TVetorStr antes = tabela->ExportarDados();

  TabelaTeste::TearDown();
  TabelaTeste::SetUp();
  ASSERT_TRUE(tabela->ImportarDados(antes));
  const TVetorStr depois = tabela->ExportarDados();
  ASSERT_EQ(depois.Length(), antes.Length());
  // Everything comes back as it was, except that titles lose their surrounding blanks.
  for (int k = 0; k < antes.Length(); ++k)
    EXPECT_EQ(depois[k], antes[k] == " Escolha " ? "Escolha" : antes[k]) << "line " << k;
  EXPECT_EQ(tabela->TotalItens(), 3);
  EXPECT_EQ(tabela->TotalItensNaoOcultos(), 2);
  EXPECT_EQ(tabela->GetIndexador().Coluna, 1);
  EXPECT_FALSE(tabela->GetIndexador().Crescente);
  EXPECT_EQ(tabela->GetColuna(3).Texto, "Nome\nlongo");
  EXPECT_EQ(tabela->GetColuna(4).Texto, "Escolha");  // titles come back trimmed
  EXPECT_EQ(Vetor(tabela->GetColunaOpcoes("D")), (std::vector<std::string>{"um", "dois"}));
  EXPECT_TRUE(tabela->GetColuna(2).Ocultada);
  const int comQuebra = tabela->GetFirstItemIndexInColuna("C", "a\nb");
  ASSERT_GE(comQuebra, 0);
  EXPECT_EQ(tabela->GetCell(tabela->GetFirstItemIndexInColuna("C", " x "), "C"), " x ");  // cells exactly
}

TEST_F(GridSheetExport, EveryItemHasOneLinePerValueColumnAndLineBreaksStayInTheirLine) {
  ColunasABC();
  tabela->AdicionarItens(TMatrizStr{TVetorStr{"1", "True", "duas\r\nlinhas"}});
  tabela->AdicionarColuna("D", "Nova", alCentro, true, false, tpTab_Texto, 0);  // the item has no cell for it
  const TVetorStr t = tabela->ExportarDados();
  // ID, Ativo, Oculto, four cells between the item block's tags.
  EXPECT_EQ(t[t.High() - 8], "<Record>");
  EXPECT_EQ(t[t.High() - 2], "duas\xE2\x80\xA8linhas");
  EXPECT_EQ(t[t.High() - 1], "");
}

TEST_F(GridSheetExport, RecordTextCutShort) {
  ColunasABC();
  tabela->AdicionarItens(TMatrizStr{TVetorStr{"1", "True", "a"}, TVetorStr{"2", "False", "b"}});
  const TVetorStr inteiro = tabela->ExportarDados();
  // Cut inside the second item: the first whole item comes back.
  TVetorStr cortado;
  for (int k = 0; k < inteiro.Length() - 3; ++k) cortado.Append(inteiro[k]);
  ASSERT_TRUE(tabela->ImportarDados(cortado));
  EXPECT_EQ(tabela->TotalItens(), 1);
  EXPECT_EQ(tabela->GetCell(0, "C"), "a");
  // Cut inside the column block: refused, the table as it was.
  TVetorStr semColunas;
  for (int k = 0; k < 30; ++k) semColunas.Append(inteiro[k]);
  EXPECT_FALSE(tabela->ImportarDados(semColunas));
  EXPECT_EQ(tabela->TotalItens(), 1);
  EXPECT_EQ(tabela->TotalColunas(), 4);
  EXPECT_FALSE(tabela->ImportarDados(TVetorStr{"<Record>", "0"}));
  EXPECT_EQ(tabela->TotalColunas(), 4);
  // The column block's closing line written twice: every item would be read two lines off, each
  // value in the wrong column. Refused, the table as it was.
  const int fimColunas = 4 + 1 + tabela->ExportarColunas().Length();
  ASSERT_EQ(inteiro[fimColunas], "</Record>");
  TVetorStr dobrado = inteiro;
  dobrado.Insert(fimColunas, "</Record>");
  EXPECT_FALSE(tabela->ImportarDados(dobrado));
  EXPECT_EQ(tabela->TotalItens(), 1);
  EXPECT_EQ(tabela->GetCell(0, "C"), "a");
}

// A closed item block whose lines are no whole number of items lost or gained a line (a damaged
// project): every item after that line would be read one line off, its values under the wrong
// columns and the next item's ID among them, without a word. Refused, the table as it was.
TEST_F(GridSheetExport, AClosedItemBlockOfNoWholeNumberOfItemsIsRefused) {
  ColunasABC();
  tabela->AdicionarItens(
      TMatrizStr{TVetorStr{"1", "True", "a"}, TVetorStr{"2", "False", "b"}, TVetorStr{"3", "True", "c"}});
  const TVetorStr inteiro = tabela->ExportarDados();
  const int itens = inteiro.Length() - 1 - 3 * 6;  // the item block's first line: three items of six lines
  ASSERT_EQ(inteiro[itens - 1], "<Record>");
  ASSERT_EQ(inteiro[itens + 5], "a");  // the first item's value of "C"
  const struct {
    const char* dano;
    int linha;      // from the item block's first line
    bool inserida;  // a line inserted there, else the line there deleted
  } casos[] = {{"the first item's value of A deleted", 3, false},
               {"the last item's last value deleted", 17, false},
               {"the second item's ID deleted", 6, false},
               {"a line inserted in the second item", 8, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.dano);
    TVetorStr danificado = inteiro.Clone();
    if (c.inserida) danificado.Insert(itens + c.linha, "9");
    else danificado.Delete(itens + c.linha);
    EXPECT_FALSE(tabela->ImportarDados(danificado));
    ASSERT_EQ(tabela->TotalItens(), 3);
    EXPECT_EQ(Vetor(tabela->ExportarDados()), Vetor(inteiro));
  }
}

// Titles and choices are the user's texts (a history's column title is a variable's description)
// and may read like the record text's tag lines: the table reads back whole, its items with it.
TEST_F(GridSheetExport, TitlesAndChoicesThatReadLikeTagsReadBackWhole) {
  const struct {
    const char* titulo;
    const char* opcao;
  } casos[] = {{"<Record>", "um"}, {"</Record>", "um"}, {"Nome", "<Record>"}, {"Nome", "</Record>"}, {"<Record>", "</Record>"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(caso.titulo) + " " + caso.opcao);
    TabelaTeste::TearDown();
    TabelaTeste::SetUp();
    ColunasABC();
    tabela->SetColunaTitulo("C", caso.titulo);
    tabela->AdicionarColuna("D", "Escolha", alCentro, true, false, tpTab_Escolha, 0);
    tabela->AtualizarColunaOpcoes("D", TVetorStr{caso.opcao, "dois"});
    tabela->AdicionarItens(TMatrizStr{TVetorStr{"1.5", "True", "a", "dois"}, TVetorStr{"-2", "False", "b", caso.opcao}});
    const TVetorStr antes = tabela->ExportarDados();

    TabelaTeste::TearDown();
    TabelaTeste::SetUp();
    ASSERT_TRUE(tabela->ImportarDados(antes));
    EXPECT_EQ(Vetor(tabela->ExportarDados()), Vetor(antes));
    EXPECT_EQ(tabela->TotalItens(), 2);
    EXPECT_EQ(tabela->GetColuna(3).Texto, caso.titulo);
  }
}

// A damaged project's number of decimals (the largest int) is held to those of the smallest
// double: every number cell of the column was otherwise shown as a text of two gigabytes. A
// number of decimals a person can set by hand comes back as it was.
TEST_F(GridSheetExport, ANumberOfDecimalsFromARecordTextIsHeldToThoseOfADouble) {
  ColunasABC();
  tabela->AdicionarItens(TMatrizStr{TVetorStr{"1.5", "True", "a"}});
  const TVetorStr inteiro = tabela->ExportarDados();
  const auto v = Vetor(inteiro);
  // Column A is the second column record: the second "Precisao" field.
  const auto primeira = std::find(v.begin(), v.end(), "Precisao");
  ASSERT_NE(primeira, v.end());
  const auto precisao = std::find(primeira + 1, v.end(), "Precisao");
  ASSERT_NE(precisao, v.end());
  ASSERT_EQ(*(precisao + 1), "2");
  const struct {
    const char* lido;
    int mantido;
  } casos[] = {{"2147483647", 324}, {"325", 324}, {"324", 324}, {"40", 40}, {"0", 0}};
  for (const auto& caso : casos) {
    TVetorStr danificado = inteiro;
    danificado[static_cast<int>(precisao - v.begin()) + 1] = caso.lido;
    ASSERT_TRUE(tabela->ImportarDados(danificado)) << caso.lido;
    EXPECT_EQ(tabela->GetColuna(1).Precisao, caso.mantido) << caso.lido;
  }
}

// A column field that is no number (a hand-edited project's "2.5" decimals) is refused before the
// table changes, as a text cut short is (false): the table keeps its columns, rows and painting.
// It was emptied first, so it was left without a column and not painting, and every row given to
// it afterwards (the next run's history) was shown nowhere. The reader's error went on to the
// client, whose user saw its English text in a box of its own.
TEST_F(GridSheetExport, AColumnFieldThatIsNoNumberLeavesTheTableAsItWas) {
  ColunasABC();
  tabela->AdicionarItens(TMatrizStr{TVetorStr{"1.5", "True", "a"}, TVetorStr{"-2", "False", "b"}});
  const TVetorStr inteiro = tabela->ExportarDados();
  for (const auto& [campo, lido] : {std::pair{"Precisao", "2.5"}, std::pair{"Xi", "}"}, std::pair{"CorFundo", ""}}) {
    TVetorStr danificado = inteiro.Clone();
    // The last column's field: the first columns' records were read whole by then.
    int linha = -1;
    for (int k = 0; k < danificado.Length(); ++k)
      if (danificado[k] == campo) linha = k + 1;
    ASSERT_GT(linha, 0) << campo;
    danificado[linha] = lido;
    EXPECT_FALSE(tabela->ImportarDados(danificado)) << campo;
    EXPECT_EQ(Vetor(tabela->ExportarDados()), Vetor(inteiro)) << campo;
    EXPECT_TRUE(tabela->UpdateTela()) << campo;
  }
  tabela->AdicionarItens(TMatrizStr{TVetorStr{"3", "True", "c"}});
  EXPECT_EQ(tabela->TotalItens(), 3);
  EXPECT_EQ(tabela->GetCell(2, "C"), "c");
}

// A column kind that the table does not know (a damaged project's history, whose first column
// holds the designs' numbers) makes a text column that keeps its cells through a save and a
// second open: the first column was written back as the ID column, which holds no cells, so the
// next read moved every item's values one column to the left.
TEST_F(GridSheetExport, AColumnOfAnUnknownKindKeepsItsCellsThroughASecondRead) {
  tabela->SetColunaID(false);
  ColunasABC();
  tabela->AdicionarItens(TMatrizStr{TVetorStr{"1.5", "True", "a"}, TVetorStr{"-2", "False", "b"}});
  TVetorStr danificado = tabela->ExportarDados();
  // Column A is the first column record: its kind is the first "Tipo" field.
  int tipo = -1;
  for (int k = 0; k < danificado.Length() && tipo < 0; ++k)
    if (danificado[k] == "Tipo") tipo = k + 1;
  ASSERT_GT(tipo, 0);
  ASSERT_EQ(danificado[tipo], "tpTab_Numero");
  danificado[tipo] = "tpTab_Nada";
  ASSERT_TRUE(tabela->ImportarDados(danificado));
  EXPECT_EQ(tabela->GetColuna(0).Tipo, tpTab_Texto);
  ASSERT_TRUE(tabela->ImportarDados(tabela->ExportarDados()));
  ASSERT_EQ(tabela->TotalColunas(), 3);
  for (const auto& [item, a, b, c] : {std::tuple{0, "1.5", "True", "a"}, std::tuple{1, "-2", "False", "b"}}) {
    EXPECT_EQ(tabela->GetCell(item, "A"), a) << item;
    EXPECT_EQ(tabela->GetCell(item, "B"), b) << item;
    EXPECT_EQ(tabela->GetCell(item, "C"), c) << item;
  }
}

TEST_F(GridSheetExport, ColumnRecords) {
  ColunasABC();
  EXPECT_EQ(tabela->ExportarColunas().Length(), 4 * 44);
  const TVetorStr numeros = tabela->ExportarColunasByTipo(tpTab_Numero);
  ASSERT_EQ(numeros.Length(), 44);
  EXPECT_EQ(numeros[2], "A");
  tabela->ImportarColunasExtras(numeros);
  EXPECT_EQ(tabela->TotalColunas(), 5);
  tabela->ImportarColunas(TVetorStr());
  EXPECT_EQ(tabela->TotalColunas(), 0);
}

TEST_F(GridSheetExport, PlainTextHasASeparatorBetweenEveryTwoCells) {
  tabela->AdicionarColuna("T", "Texto", alCentro, true, false, tpTab_Texto, 0);
  tabela->AdicionarItens(TMatrizStr{TVetorStr{"a"}, TVetorStr{"b"}});
  EXPECT_EQ(Vetor(tabela->ExportarConteudoFormaTexto(';')), (std::vector<std::string>{"1;a", "2;b"}));
  tabela->SetColunaID(false);
  tabela->AdicionarColuna("U", "U", alCentro, true, false, tpTab_Texto, 0);
  tabela->AtualizarItens(TMatrizStr{TVetorStr{"", "x"}, TVetorStr{"", ""}});
  EXPECT_EQ(Vetor(tabela->ExportarConteudoFormaTexto('\t')), (std::vector<std::string>{"\tx", "\t"}));
  tabela->RemoverItens();
  EXPECT_EQ(tabela->ExportarConteudoFormaTexto(';').Length(), 0);
}

TEST_F(GridSheetExport, ACancelledFileDialogDoesNothingElse) {
  int status = 0;
  tabela->fOnAtualizarStatus = [&](const std::string&) { ++status; };
  struct Caso {
    std::function<void()> comando;
    std::string titulo;
  };
  const std::vector<Caso> casos = {
      {[&] { tabela->ExportarExcel(true); }, "Exportar dados filtrados para o Excel"},
      {[&] { tabela->ExportarExcel(false); }, "Exportar dados para o Excel"},
      {[&] { tabela->ImportarExcel(); }, ""},
  };
  for (const Caso& c : casos) {
    testsupport::Dialogs().Clear();
    testsupport::Dialogs().ExpectFileCancelled();
    c.comando();
    ASSERT_EQ(testsupport::Dialogs().FileRequests().size(), 1u);
    if (!c.titulo.empty()) {
      EXPECT_EQ(testsupport::Dialogs().FileRequests()[0].title, c.titulo);
    }
  }
  EXPECT_EQ(status, 0);
}

// A spreadsheet server that is not installed here.
class ServidorAusente : public automation::AutomationServer {
 public:
  std::string ClassID() const override { return "{00000000-0000-0000-0000-000000000000}"; }
  bool CanStart() const override { return false; }
  automation::Variant Create() override { return {}; }
  automation::Variant GetActive() override { return {}; }
};

TEST_F(GridSheetExport, WithoutTheSpreadsheetApplicationWorkbooksFailAndSayIt) {
  const automation::ScopedAutomationServer ausente("Excel.Application", std::make_shared<ServidorAusente>());
  ColunasABC();
  tabela->AdicionarItens(TMatrizStr{TVetorStr{"1", "True", "a"}});
  std::vector<std::string> status;
  tabela->fOnAtualizarStatus = [&](const std::string& t) { status.push_back(t); };
  const testsupport::ScratchFolder pasta;
  const std::string arquivo = pasta.Path() + "sem-planilha.xlsx";
  EXPECT_FALSE(tabela->ExportarDadosExcel(arquivo, false));
  EXPECT_EQ(status.back(), "Falha na exportação do arquivo: " + arquivo);
  EXPECT_FALSE(platform::FileExists(arquivo));
  EXPECT_FALSE(tabela->ImportarDadosExcel(arquivo));
  EXPECT_EQ(status.back(), "Falha na importação do arquivo: " + arquivo);
  EXPECT_EQ(tabela->TotalItens(), 1);
  EXPECT_EQ(tabela->ExcelFile, nullptr);
}

}  // namespace
