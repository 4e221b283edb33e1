// TExcelOle against the real LibreOffice. The whole program shares one application: every test
// works in a new workbook and closes what is open at its end.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/Rounding.h"
#include "platform/Paths.h"
#include "platform/automation/OleErrors.h"
#include "spreadsheet/AparenciaEmBloco.h"
#include "spreadsheet/clExcelOle.h"
#include "tests/support/TestEnvironment.h"

using automation::Variant;
using Linhas = std::vector<std::string>;

namespace {

// At file level because the shared wrapper keeps references to them beyond a single test. SetUp
// empties them, so a test sees its own messages alone.
Linhas erros, sucessos;
// Null until the first test starts the application, then used by all of them; the environment
// below deletes it.
TExcelOle* compartilhado = nullptr;

// Stores references, not copies: both lists have to outlive the wrapper, whose destructor still
// reports.
void Reportar(TExcelOle& excel, Linhas& pErros, Linhas& pSucessos) {
  excel.fOnOcorreuErro = [&pErros](const std::string& m) { pErros.push_back(m); };
  excel.fOnOcorreuSucesso = [&pSucessos](const std::string& m) { pSucessos.push_back(m); };
}

// Ends the shared application when the run ends.
class Aplicacao : public testing::Environment {
 public:
  // Runs once after the last test, while the lists at file level still exist for the destructor's
  // messages. If no test of this fixture ran, the pointer is null and the delete does nothing.
  void TearDown() override {
    delete compartilhado;
    compartilhado = nullptr;
  }
};
// The initializer registers the environment before the tests run. GoogleTest takes ownership of
// the object, so nothing here may delete it.
testing::Environment* const aplicacao = testing::AddGlobalTestEnvironment(new Aplicacao);

// Each test works in the workbook that SetUp adds. TearDown closes all open workbooks, so the next
// test's workbook is again number 1, which Folha and the calls without a workbook rely on. What a
// test changes in the application itself is not undone here.
class ExcelOleOffice : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ExcelInstalado()) << "LibreOffice is not installed";
    // The application is started by whichever test comes first, so the tests do not depend on
    // their order or on a filter.
    if (!compartilhado) {
      compartilhado = new TExcelOle();
      Reportar(*compartilhado, erros, sucessos);
      compartilhado->IniciarExcel(false, false);
      // IniciarExcel reports a failure instead of raising it, so the object itself has to be
      // checked. The last message says why the start failed.
      ASSERT_TRUE(compartilhado->Excel.IsObject()) << (erros.empty() ? "" : erros.back());
    }
    excel = compartilhado;
    excel->NovoArquivo();
    // Done after NovoArquivo, so that nothing reported by the start or by the new workbook reaches
    // the expectations of the test.
    erros.clear();
    sucessos.clear();
  }
  void TearDown() override { excel->FecharArquivo(); }

  // Reaches a sheet by number or name through the object model, past the wrapper's own cell
  // methods. Tests use it to prepare what the wrapper would write differently, such as a formula,
  // and to check results independently.
  Variant Folha(const Variant& planilha) const { return excel->Excel.Get("WorkBooks", {1}).Get("Sheets", {planilha}); }
  int Livros() const { return excel->Excel.Get("WorkBooks").Get("Count").ToInt(); }

  TExcelOle* excel = nullptr;
  // GoogleTest builds a new fixture object for every test, so files saved by one test are not in
  // the folder of the next.
  testsupport::ScratchFolder pasta;
};

TEST_F(ExcelOleOffice, SheetsAreCountedAddedAndNamedByTheRules) {
  ASSERT_EQ(excel->GetNumberPlanilhas(), 1);
  EXPECT_TRUE(excel->ExistePlanilha(0));
  EXPECT_TRUE(excel->ExistePlanilha(1));
  EXPECT_FALSE(excel->ExistePlanilha(2));
  // Creates the sheets that are missing up to number 5 and names the fifth; the workbook had one.
  excel->CriarOuNomearPlanilha(5, "Quinta");
  ASSERT_EQ(excel->GetNumberPlanilhas(), 5);
  EXPECT_EQ(Folha(5).Get("Name").ToString(), "Quinta");
  // The argument is the total wanted, not how many to add: five sheets already satisfy 2, so
  // nothing changes.
  excel->CriarPlanilhas(2);
  EXPECT_EQ(excel->GetNumberPlanilhas(), 5);
  // The name of an unnamed sheet is asked for after it exists: 6 sheets, named "7".
  excel->AdicionarPlanilha("");
  ASSERT_EQ(excel->GetNumberPlanilhas(), 6);
  EXPECT_EQ(Folha(6).Get("Name").ToString(), "7");
  const std::string trinta(30, 'x');
  excel->AdicionarPlanilha(trinta + "y");
  EXPECT_EQ(Folha(7).Get("Name").ToString(), trinta);
  // An added sheet becomes the active one, so the current name is that of the last sheet added,
  // cut to 30 characters.
  EXPECT_EQ(excel->GetPlanilhaAtualNome(), trinta);
  excel->NomearPlanilha(2, " com brancos ");
  EXPECT_EQ(Folha(2).Get("Name").ToString(), " com brancos ");
  // Two messages for the two AdicionarPlanilha calls; creating sheets by number and renaming
  // report no success.
  EXPECT_EQ(sucessos, Linhas(2, "Nova planilha adicionada com sucesso ..."));
  EXPECT_TRUE(erros.empty());
}

TEST_F(ExcelOleOffice, CellsAreWrittenAndReadAsText) {
  const std::string nome = excel->GetPlanilhaAtualNome();
  excel->SetCelula("A1", 0.5);
  excel->SetCelula(2, 1, 42);
  excel->SetCelula(1, "C1", std::string("=1+1"));  // a text, not a formula
  excel->SetCelula(nome, "D1", std::numeric_limits<double>::infinity());
  // Sheet 1, column 1, row 2, which is A2. The apostrophe belongs to the text and has to come back
  // when the cell is read.
  excel->SetCelula(1, 1, 2, std::string("'citado"));
  excel->SetCelula(2, 2, std::string("1.25"));  // number text becomes a number
  // Written past the wrapper, because SetCelula would store "=1/0" as a text and there would be no
  // error value to read.
  Folha(1).Get("Range", {"E1"}).Put("Formula", "=1/0");
  // Of the six writes, the two that give both a sheet and an address like "C1" report success; the
  // others are silent.
  EXPECT_EQ(sucessos, Linhas(2, "Valor alocado com sucesso no Excel ..."));

  EXPECT_EQ(excel->GetCelula("A1"), "0.5");
  EXPECT_EQ(excel->GetCelulaInteiro(2, 1), 42);
  EXPECT_EQ(excel->GetCelula(1, "C1"), "=1+1");
  // Starts at 1, neither of the two results, so the 0 below proves that a successful read sets it.
  int erro = 1;
  EXPECT_TRUE(std::isinf(excel->GetCelulaValor(nome, "D1", erro)));
  EXPECT_EQ(erro, 0);
  EXPECT_EQ(excel->GetCelula(1, 1, 2), "'citado");
  EXPECT_DOUBLE_EQ(excel->GetCelulaValor(1, 2, 2), 1.25);
  EXPECT_EQ(Folha(1).Get("Range", {"B2"}).Get("Value").Type(), automation::VarType::Double);

  erros.clear();
  EXPECT_EQ(excel->GetCelula(nome, "E1", erro), "+INF");  // an error value is a failed read
  EXPECT_EQ(erro, -1);
  EXPECT_EQ(excel->GetCelula("Inexistente", "A1", erro), "+INF");
  EXPECT_EQ(excel->GetCelula(9, "A1"), "");
  EXPECT_EQ(erros, (Linhas{"Erro ao obter valor do Excel de [" + nome + " : E1]",
                           "Erro ao obter valor do Excel de [Inexistente : A1]",
                           "Erro ao obter valor do Excel de [9 : A1]"}));

  // Cells were written in rows 1 and 2 and in columns A to E. The error formula in E1 counts as
  // content, which is why the column count is 5.
  EXPECT_EQ(excel->GetNumberRows(), 2);
  EXPECT_EQ(excel->GetNumberCols(), 5);
  EXPECT_EQ(excel->GetNumberFormattedRows(1), 2);
  EXPECT_EQ(excel->GetNumberFormattedCols(), 5);
  excel->AdicionarPlanilha("Vazia");  // an empty sheet: no rows, no columns, no error
  EXPECT_EQ(excel->GetNumberRows(2), 0);
  EXPECT_EQ(excel->GetNumberCols(2), 0);
  EXPECT_EQ(excel->GetRangeTexto(2).Texto.Length(), 0);
}

TEST_F(ExcelOleOffice, SizesFontsAndColoursOfCells) {
  excel->SetCelula(2, 1, std::string("x"));
  // The application takes row, column: Cells(1, 2) is the B1 that the wrapper calls column 2, row
  // 1.
  Variant b1 = Folha(1).Get("Cells", {1, 2});
  Variant fonte = b1.Get("Font");
  fonte.Put("Bold", true);
  fonte.Put("Italic", true);
  fonte.Put("Size", 14.0);
  fonte.Put("Color", 255);
  fonte.Put("Name", "Liberation Serif");
  fonte.Put("Underline", 2);
  b1.Get("Interior").Put("Color", 0xFF0000);
  b1.Put("HorizontalAlignment", -4108);
  EXPECT_TRUE(excel->GetCellFontBold(2, 1));
  EXPECT_TRUE(excel->GetCellFontItalic(1, 2, 1));
  EXPECT_EQ(excel->GetCellFontSize(2, 1), 14);
  EXPECT_EQ(excel->GetCellFontColor(2, 1), 255);
  EXPECT_EQ(excel->GetCellFontName(1, 2, 1), "Liberation Serif");
  EXPECT_TRUE(excel->GetCellFontUnderline(2, 1));
  EXPECT_EQ(excel->GetCellBackColor(2, 1), 0xFF0000);
  EXPECT_EQ(excel->GetCellAlligment(2, 1), -4108);
  fonte.Put("Underline", -4119);
  // The boolean form answers for the single underline alone; any code that needs to tell the other
  // kinds apart has to use the number kept in a snapshot.
  EXPECT_FALSE(excel->GetCellFontUnderline(1, 2, 1));  // double underline
  EXPECT_FALSE(excel->GetCellFontBold(3, 3));
  // A cell that was never given a fill reads 16777215, the same value the snapshots use for an
  // error cell.
  EXPECT_EQ(excel->GetCellBackColor(1, 3, 3), 16777215);

  // The true sizes are fractions that depend on the installation, so the expected number is read
  // from the application and rounded in the same way.
  EXPECT_EQ(excel->GetRowHeight(1), Round(Folha(1).Get("Rows", {1}).Get("Height").ToDouble()));
  EXPECT_EQ(excel->GetColumnWidth(1, 2), Round(Folha(1).Get("Columns", {2}).Get("Width").ToDouble()));
  EXPECT_GT(excel->GetColumnWidth(2), 0);
  excel->SetColunaVisivel(3, false);
  EXPECT_TRUE(Folha(1).Get("Columns", {3}).Get("Hidden").ToBool());
  excel->SetColunaVisivel(excel->GetPlanilhaAtualNome(), 3, true);
  EXPECT_FALSE(Folha(1).Get("Columns", {3}).Get("Hidden").ToBool());
}

TEST_F(ExcelOleOffice, BlocksAreWrittenInBatchesAndScatteredCellsKeepTheirNeighbours) {
  TMatrizStr bloco;
  for (int i = 0; i < 10; ++i) {
    TVetorStr linha;
    for (int j = 0; j < 1000; ++j) linha.Append(std::to_string(i * 1000 + j));
    AdicionarVetorStrToMatrizStr(bloco, linha);
  }
  // The two special texts sit in the first and the last batch, so both ends of the split write are
  // checked.
  bloco[0][1] = "=texto";
  bloco[9][999] = "abc";
  excel->SetRange(2, 3, bloco);  // three calls of 4, 4 and 2 rows
  // Corners as column, row: 2 + 1000 - 1 = 1001 and 3 + 10 - 1 = 12. Inside the snapshot the first
  // index is the row, counted from 0, so Texto[5][7] is 5 * 1000 + 7 and comes from the second
  // batch.
  TExcelRangeTexto escrito = excel->GetRangeTexto(2, 3, 1001, 12);
  ASSERT_EQ(escrito.Texto.Length(), 10);
  ASSERT_EQ(escrito.Texto[9].Length(), 1000);
  EXPECT_EQ(escrito.Texto[0][0], "0");
  EXPECT_EQ(escrito.Texto[0][1], "=texto");
  EXPECT_EQ(escrito.Texto[5][7], "5007");
  EXPECT_EQ(escrito.Texto[9][999], "abc");
  EXPECT_EQ(excel->GetNumberRows(), 12);
  EXPECT_EQ(excel->GetNumberCols(), 1001);

  excel->AdicionarPlanilha("Entradas");
  Variant entradas = Folha("Entradas");
  // C3, D2 and C4 lie inside the block from B2 to D5 but are not named in the call, so they are
  // read and written back with it. They stand for the three kinds that can be damaged: a formula,
  // digits kept as text and a text that begins with '='.
  entradas.Get("Range", {"C3"}).Put("Formula", "=B2*2");
  entradas.Get("Range", {"D2"}).Put("Value", "'0123");  // a text of digits
  excel->SetCelula("Entradas", "C4", std::string("=texto"));
  excel->SetNonContiguousRange("Entradas", TVetorStr{"B2", "D5"}, TVetorStr{"1.5", "texto"});
  EXPECT_DOUBLE_EQ(excel->GetCelulaValor(2, "B2"), 1.5);
  EXPECT_EQ(excel->GetCelula(2, "D5"), "texto");
  EXPECT_EQ(entradas.Get("Range", {"C3"}).Get("Formula2").ToString(), "=B2*2");
  // 1.5 * 2, so the formula was not only kept but calculated again from the new B2.
  EXPECT_DOUBLE_EQ(excel->GetCelulaValor(2, "C3"), 3);
  EXPECT_EQ(excel->GetCelula(2, "C4"), "=texto");
  EXPECT_EQ(entradas.Get("Range", {"D2"}).Get("Value"), Variant("0123"));
}

TEST_F(ExcelOleOffice, SnapshotsGiveTextsFormatsAndErrorFlags) {
  excel->SetCelula("A1", 1.5);
  excel->SetCelula("B1", std::string("abc"));
  // The cells cover the cases of a snapshot: a number, a text, an error, and B2, which has a fill
  // but no content.
  Folha(1).Get("Range", {"C1"}).Put("Formula", "=1/0");
  excel->SetCelula("A2", std::string("x"));
  Folha(1).Get("Range", {"B1"}).Get("Font").Put("Bold", true);
  Folha(1).Get("Range", {"B1"}).Get("Font").Put("Color", 255);
  Folha(1).Get("Range", {"A2"}).Get("Font").Put("Size", 14.0);
  Folha(1).Get("Range", {"A2"}).Get("Font").Put("Italic", true);
  Folha(1).Get("Range", {"B2"}).Get("Interior").Put("Color", 65280);

  TExcelRangeData dados = excel->GetRangeData("A1:C2");
  ASSERT_EQ(dados.Length(), 2);
  ASSERT_EQ(dados[0].Length(), 3);
  EXPECT_EQ(dados[0][0].Texto, "1.5");
  EXPECT_EQ(dados[0][0].Font.Underline, -4142);
  EXPECT_EQ(dados[0][0].Format.Alligment, 1);
  EXPECT_TRUE(dados[0][1].Font.Bold);
  EXPECT_EQ(dados[0][1].Font.Color, 255);
  EXPECT_TRUE(dados[0][2].Erro);
  EXPECT_EQ(dados[0][2].Texto, "#ERRO!");
  // An error cell gets fixed defaults for its look, whatever the sheet holds there.
  EXPECT_EQ(dados[0][2].Font.Name, "Calibri");
  EXPECT_EQ(dados[0][2].Font.Size, 11);
  EXPECT_EQ(dados[0][2].Format.BackColor, 16777215);
  EXPECT_EQ(dados[1][0].Font.Size, 14);
  EXPECT_TRUE(dados[1][0].Font.Italic);
  EXPECT_EQ(dados[1][1].Format.BackColor, 65280);
  EXPECT_EQ(dados[1][2].Texto, "");

  TExcelRangeTexto texto = excel->GetRangeTexto();  // sheet 1 from A1 to its last row and column
  ASSERT_EQ(texto.Texto.Length(), 2);
  ASSERT_EQ(texto.Texto[0].Length(), 3);
  EXPECT_EQ(texto.Texto[0][1], "abc");
  // Here an error leaves the text empty, while the other two snapshots give "#ERRO!". A caller of
  // the text form has to look at Erro to tell an error from an empty cell.
  EXPECT_EQ(texto.Texto[0][2], "");  // the text snapshot marks errors only in Erro
  EXPECT_TRUE(texto.Erro[0][2]);
  EXPECT_FALSE(texto.Erro[0][0]);

  TExcelRangeVariant recorte = excel->GetRangeVariant(1, 1, 1, 3, 2);
  EXPECT_EQ(excel->GetTextoFromVariant(recorte, 2, 0), "#ERRO!");
  EXPECT_TRUE(excel->HasErrorFromVariant(recorte, 2, 0));
  EXPECT_EQ(excel->GetFontSizeFromVariant(recorte, 2, 0), 11);
  EXPECT_DOUBLE_EQ(excel->GetValorFromVariant(recorte, 0, 0), 1.5);
  // 1.5 rounds to the even neighbour 2, as 2.5 does.
  EXPECT_EQ(excel->GetInteiroFromVariant(recorte, 0, 0), 2);
  EXPECT_EQ(excel->GetFontSizeFromVariant(recorte, 0, 1), 14);
  EXPECT_TRUE(excel->GetFontItalicFromVariant(recorte, 0, 1));
  EXPECT_TRUE(excel->GetFontBoldFromVariant(recorte, 1, 0));
  EXPECT_EQ(excel->GetFontColorFromVariant(recorte, 1, 0), 255);
  EXPECT_EQ(excel->GetFormatBackColorFromVariant(recorte, 1, 1), 65280);
  EXPECT_EQ(excel->GetFormatAlligmentFromVariant(recorte, 0, 0), 1);
  EXPECT_EQ(excel->GetFontUnderlineFromVariant(recorte, 0, 0), -4142);
  // The default font depends on the installation, so it is enough that there is a name.
  EXPECT_FALSE(excel->GetFontNameFromVariant(recorte, 0, 0).empty());

  // One cell gives a 1 x 1 snapshot in all three.
  EXPECT_EQ(excel->GetRangeData("B1")[0][0].Texto, "abc");
  EXPECT_EQ(excel->GetRangeTexto("B1").Texto[0][0], "abc");
  TExcelRangeVariant celula = excel->GetRangeVariant("B1");
  EXPECT_EQ(celula.Data.Length(), 1);
  EXPECT_EQ(excel->GetTextoFromVariant(celula, 0, 0), "abc");

  // The data block of a sheet starts at A1 even when its data starts at C5.
  excel->AdicionarPlanilha("Deslocada");
  // Sheet 2, column 3, row 5, value 7: the cell C5. With E7 as the last cell the block has 7 rows
  // and 5 columns, and C5 is found at Texto[4][2].
  excel->SetCelula(2, 3, 5, 7);
  excel->SetCelula(2, "E7", std::string("fim"));
  TExcelRangeTexto deslocada = excel->GetRangeTexto(2);
  ASSERT_EQ(deslocada.Texto.Length(), 7);
  ASSERT_EQ(deslocada.Texto[0].Length(), 5);
  EXPECT_EQ(deslocada.Texto[4][2], "7");
  EXPECT_EQ(deslocada.Texto[6][4], "fim");
}

// A block of 12 rows by 7 columns in bands of fill, fonts and alignment, with single cells that
// differ, an error cell and empty cells: the look read block by block equals the look read
// cell by cell, and a property read on a block whose cells differ in it gives Null.
TEST_F(ExcelOleOffice, TheLookOfABlockReadInBulkEqualsTheLookReadCellByCell) {
  Variant folha = Folha(1);
  // Column G stays empty down to G12, so the comparison also covers cells with a look and no
  // content.
  for (int r = 1; r <= 12; ++r)
    for (int c = 1; c <= 6; ++c) excel->SetCelula(c, r, r * 10 + c);
  folha.Get("Range", {"D5"}).Put("Formula", "=1/0");
  excel->SetCelula("G12", std::string("fim"));
  folha.Get("Range", {"A1:C12"}).Get("Interior").Put("Color", 0x00FFFF);
  folha.Get("Range", {"A1:C12"}).Put("HorizontalAlignment", -4108);
  folha.Get("Range", {"D1:G12"}).Get("Font").Put("Name", "Liberation Serif");
  folha.Get("Range", {"D1:G12"}).Get("Font").Put("Italic", true);
  folha.Get("Range", {"A1:G1"}).Get("Font").Put("Bold", true);
  folha.Get("Range", {"A1:G1"}).Get("Font").Put("Size", 14.0);
  folha.Get("Range", {"B7"}).Get("Font").Put("Color", 255);
  folha.Get("Range", {"B7"}).Get("Font").Put("Underline", 2);
  folha.Get("Range", {"F9"}).Get("Interior").Put("Color", 65280);
  folha.Get("Range", {"F9"}).Put("HorizontalAlignment", -4152);

  // Null is how a mixed block shows itself. A uniform block answers with the value itself, as the
  // two checks on smaller ranges show, and one call can then serve all its cells.
  EXPECT_TRUE(folha.Get("Range", {"A1:G12"}).Get("Font").Get("Bold").IsNull());
  EXPECT_TRUE(folha.Get("Range", {"A1:G12"}).Get("Interior").Get("Color").IsNull());
  EXPECT_TRUE(folha.Get("Range", {"A1:G12"}).Get("HorizontalAlignment").IsNull());
  EXPECT_EQ(folha.Get("Range", {"A2:C6"}).Get("Interior").Get("Color").ToInt(), 0x00FFFF);
  EXPECT_TRUE(folha.Get("Range", {"D2:E6"}).Get("Font").Get("Italic").ToBool());

  // Two snapshots of the same range with flags of their own: this one is filled cell by cell by
  // the getters, the other in bulk, so neither can supply the other's answers.
  TExcelRangeVariant celulas = excel->GetRangeVariant("A1:G12");
  TExcelRangeVariant emBloco = excel->GetRangeVariant("A1:G12");
  // Two blocks that meet inside the sheet's bands, then the whole sheet: nothing is read twice.
  planilha::LerAparenciaDoBloco(*excel, emBloco, 0, 0, 6, 4);
  planilha::LerAparenciaDoBloco(*excel, emBloco, 0, 5, 99, 99);
  // Without the flags set, the getters below would fetch the cells one by one and the comparison
  // would hold even if the bulk read had done nothing.
  EXPECT_TRUE(emBloco.ReadFont[11][6] && emBloco.ReadFormat[11][6]);
  for (int r = 0; r < 12; ++r)
    for (int c = 0; c < 7; ++c) {
      SCOPED_TRACE("row " + std::to_string(r) + ", column " + std::to_string(c));
      EXPECT_EQ(excel->GetFormatBackColorFromVariant(emBloco, c, r), excel->GetFormatBackColorFromVariant(celulas, c, r));
      EXPECT_EQ(excel->GetFormatAlligmentFromVariant(emBloco, c, r), excel->GetFormatAlligmentFromVariant(celulas, c, r));
      EXPECT_EQ(excel->GetFontNameFromVariant(emBloco, c, r), excel->GetFontNameFromVariant(celulas, c, r));
      EXPECT_EQ(excel->GetFontSizeFromVariant(emBloco, c, r), excel->GetFontSizeFromVariant(celulas, c, r));
      EXPECT_EQ(excel->GetFontBoldFromVariant(emBloco, c, r), excel->GetFontBoldFromVariant(celulas, c, r));
      EXPECT_EQ(excel->GetFontItalicFromVariant(emBloco, c, r), excel->GetFontItalicFromVariant(celulas, c, r));
      EXPECT_EQ(excel->GetFontUnderlineFromVariant(emBloco, c, r), excel->GetFontUnderlineFromVariant(celulas, c, r));
      EXPECT_EQ(excel->GetFontColorFromVariant(emBloco, c, r), excel->GetFontColorFromVariant(celulas, c, r));
    }
  // The fixture's marks came through.
  EXPECT_EQ(excel->GetFontColorFromVariant(emBloco, 1, 6), 255);
  EXPECT_EQ(excel->GetFormatBackColorFromVariant(emBloco, 5, 8), 65280);
  // D5 lies in the range set to Liberation Serif, yet an error cell answers with its default font
  // in the bulk read too.
  EXPECT_EQ(excel->GetFontNameFromVariant(emBloco, 3, 4), "Calibri");  // the error cell's look
  // G1 has no content, but its bold was read all the same.
  EXPECT_TRUE(excel->GetFontBoldFromVariant(emBloco, 6, 0));
}

// A sheet laid out by columns in rows 1 to 8, in alternating row fills in rows 9 to 16, and by
// columns again below, read in bands of 4 rows with one mould: the bands that repeat the band
// before are read by its areas, those that do not are read afresh, and every cell's look equals
// the look read cell by cell, up to the short last band.
TEST_F(ExcelOleOffice, BandsReadByTheMouldOfTheBandBeforeKeepEveryCellsLook) {
  Variant folha = Folha(1);
  for (int r = 1; r <= 22; ++r)
    for (int c = 1; c <= 5; ++c) excel->SetCelula(c, r, r * 10 + c);
  folha.Get("Range", {"A1:B22"}).Get("Interior").Put("Color", 0x00FFFF);
  folha.Get("Range", {"C1:E22"}).Get("Font").Put("Bold", true);
  folha.Get("Range", {"E1:E22"}).Put("HorizontalAlignment", -4152);
  // Fills rows 9, 11, 13 and 15 over the column layout, so the bands for rows 9 to 12 and 13 to 16
  // are alike but differ from the bands around them.
  for (int r = 9; r <= 16; r += 2) folha.Get("Range", {"A" + std::to_string(r) + ":E" + std::to_string(r)}).Get("Interior").Put("Color", 0xE0E0E0);
  // Breaks the pattern in a single cell of the band for rows 17 to 20.
  folha.Get("Range", {"B19"}).Get("Font").Put("Italic", true);

  TExcelRangeVariant celulas = excel->GetRangeVariant("A1:E22");
  TExcelRangeVariant emFaixas = excel->GetRangeVariant("A1:E22");
  // Carries what one band found to the next, so the same object has to be passed to all the calls,
  // from top to bottom.
  planilha::TMoldeAparencia molde;
  // Six bands: the last starts at row 20 and asks for rows up to 23, but the snapshot ends at row
  // 21, so it holds two rows.
  for (int faixa = 0; faixa * 4 < 22; ++faixa)
    planilha::LerAparenciaDoBloco(*excel, emFaixas, 0, faixa * 4, 4, faixa * 4 + 3, &molde);
  for (int r = 0; r < 22; ++r)
    for (int c = 0; c < 5; ++c) {
      SCOPED_TRACE("row " + std::to_string(r) + ", column " + std::to_string(c));
      // Checked before the getters, since they would load a cell that was left out and hide the
      // gap.
      ASSERT_TRUE(emFaixas.ReadFormat[r][c] && emFaixas.ReadFont[r][c]);
      EXPECT_EQ(excel->GetFormatBackColorFromVariant(emFaixas, c, r), excel->GetFormatBackColorFromVariant(celulas, c, r));
      EXPECT_EQ(excel->GetFormatAlligmentFromVariant(emFaixas, c, r), excel->GetFormatAlligmentFromVariant(celulas, c, r));
      EXPECT_EQ(excel->GetFontBoldFromVariant(emFaixas, c, r), excel->GetFontBoldFromVariant(celulas, c, r));
      EXPECT_EQ(excel->GetFontItalicFromVariant(emFaixas, c, r), excel->GetFontItalicFromVariant(celulas, c, r));
      EXPECT_EQ(excel->GetFontNameFromVariant(emFaixas, c, r), excel->GetFontNameFromVariant(celulas, c, r));
    }
  // The fixture's marks came through.
  EXPECT_EQ(excel->GetFormatBackColorFromVariant(emFaixas, 3, 10), 0xE0E0E0);
  EXPECT_EQ(excel->GetFormatBackColorFromVariant(emFaixas, 0, 11), 0x00FFFF);
  EXPECT_TRUE(excel->GetFontItalicFromVariant(emFaixas, 1, 18));
  // The row just above the italic cell, in the same band: the mark must not spread to its
  // neighbours.
  EXPECT_FALSE(excel->GetFontItalicFromVariant(emFaixas, 1, 17));
  EXPECT_EQ(excel->GetFormatAlligmentFromVariant(emFaixas, 4, 21), -4152);
}

TEST_F(ExcelOleOffice, WorkbooksAreSavedClosedAndOpened) {
  excel->Salvar();  // a new workbook has no file yet
  EXPECT_EQ(erros, Linhas{"Erro ao salvar arquivo no Excel"});
  excel->SetCelula("A1", 3);
  const std::string arquivo = pasta.Path() + "modelo.xlsx";
  excel->Salvar(arquivo);
  EXPECT_TRUE(platform::FileExists(arquivo));
  excel->NovoArquivo();
  excel->NovoArquivo();
  ASSERT_EQ(Livros(), 3);
  // Closes all three workbooks, not just the current one: the one from SetUp and the two added
  // here.
  excel->FecharArquivo();
  EXPECT_EQ(Livros(), 0);
  excel->FecharArquivo();  // nothing open: closes nothing, reports the same
  EXPECT_EQ(sucessos, Linhas(2, "Planilha atual fechada com sucesso no Excel ..."));

  excel->AbrirArquivo(arquivo);
  EXPECT_DOUBLE_EQ(excel->GetCelulaValor("A1"), 3);
  excel->SetCelula("A1", 4);
  // Saves to the file it was opened from, with no name given. Reopening that file at the end and
  // reading 4 proves that it was written.
  excel->Salvar();
  erros.clear();
  sucessos.clear();
  EXPECT_THROW(excel->RunMacro("NaoExiste"), automation::EOleException);
  EXPECT_TRUE(erros.empty() && sucessos.empty());
  // A missing file is reported and not raised, unlike the macro above.
  excel->AbrirArquivo(pasta.Path() + "falta.xlsx");
  EXPECT_EQ(erros, Linhas{"Erro ao abrir arquivo no Excel"});
  excel->FecharArquivo();
  excel->AbrirArquivo(arquivo);
  EXPECT_DOUBLE_EQ(excel->GetCelulaValor("A1"), 4);
}

TEST_F(ExcelOleOffice, ACapturedApplicationKeepsRunningWithItsAlertsAndWorkbooks) {
  // The shared application runs with alerts off. They are switched on here so that the captured
  // session has a setting to put back.
  excel->Excel.Put("DisplayAlerts", true);
  const int livros = Livros();
  {
    // Declared before `outro`, so that they still exist when its destructor reports at the end of
    // the block.
    Linhas errosOutro, sucessosOutro;
    TExcelOle outro;
    Reportar(outro, errosOutro, sucessosOutro);
    outro.IniciarExcel(true, false);
    EXPECT_EQ(sucessosOutro.back(), "Excel capturado com sucesso ...");
    EXPECT_EQ(outro.Excel.Object(), excel->Excel.Object());
    EXPECT_FALSE(excel->Excel.Get("DisplayAlerts").ToBool());
    outro.NovoArquivo();
    EXPECT_EQ(Livros(), livros + 1);
  }
  // The end of `outro` closed the workbook it had added and left the one from SetUp, which still
  // answers with its single sheet.
  EXPECT_EQ(Livros(), livros);
  EXPECT_TRUE(excel->Excel.Get("DisplayAlerts").ToBool());
  EXPECT_EQ(excel->GetNumberPlanilhas(), 1);
  // Later tests share this application and expect it without alerts; no one else would switch them
  // off again.
  excel->Excel.Put("DisplayAlerts", false);
}

}  // namespace
