// TExcelOle against the recording server: the calls it makes, what it reports, and how it ends
// a connection. The real application is in ExcelOleOfficeTest.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "framework/Exceptions.h"
#include "platform/automation/AutomationServer.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/OleErrors.h"
#include "spreadsheet/clExcelOle.h"
#include "tests/support/RecordingAutomationServer.h"

using automation::Variant;
using testsupport::RecordingAutomationServer;
using Linhas = std::vector<std::string>;

namespace {

// Prefix the recorder gives to calls on the first sheet of the first workbook. Wrapper calls that
// name no sheet go there, so GetCelulaValor(3, 2) is recorded as this prefix plus ".Cells(2,
// 3).Get Value".
const std::string kFolha1 = "Application.WorkBooks(1).Sheets(1)";
// A Variant that holds an object reference with no object behind it. The empty-sheet test gives it
// as the answer to a search that finds nothing.
const Variant kNothing{std::shared_ptr<automation::Dispatch>()};

// A recording server under "Excel.Application" and a wrapper whose events are collected.
struct Gravacao {
  // The events are hooked here, after all members exist. Both lambdas keep `this`, so a Gravacao
  // has to stay where it was built. IniciarExcel is left to the test, because its arguments and
  // the answers prepared before it differ.
  explicit Gravacao(bool capturar = false) {
    excel->fOnOcorreuErro = [this](const std::string& m) { erros.push_back(m); };
    excel->fOnOcorreuSucesso = [this](const std::string& m) { sucessos.push_back(m); };
    // Creates the application on the server directly, without the wrapper, so that a later
    // IniciarExcel(true, ...) finds one already running. The member keeps hold of it for the
    // length of the test.
    if (capturar) usuario = servidor->Create();
  }
  // The recorded lines that contain `texto`.
  Linhas Chamadas(const std::string& texto) const {
    // Plain substring search that keeps the recorded order, so a test can compare one kind of call
    // and leave out the calls made on the way to it.
    Linhas achadas;
    for (const std::string& linha : servidor->Calls())
      if (linha.find(texto) != std::string::npos) achadas.push_back(linha);
    return achadas;
  }
  // Separates the preparation of a test from the part it checks. Prepared answers and failures
  // stay in force: FailOn("Run(") set before this call still makes RunMacro throw after it.
  void Esquecer() {
    servidor->ClearCalls();
    erros.clear();
    sucessos.clear();
  }

  Linhas erros, sucessos;  // before the wrapper: its destructor still reports
  std::shared_ptr<RecordingAutomationServer> servidor = std::make_shared<RecordingAutomationServer>();
  automation::ScopedAutomationServer uso{"Excel.Application", servidor};
  Variant usuario;  // an application the user started, to be captured
  // Declared last and so destroyed first: its destructor still calls the application and reports,
  // which needs the registration, the server and both lists alive. A member that the wrapper's end
  // relies on has to be declared above it.
  std::unique_ptr<TExcelOle> excel = std::make_unique<TExcelOle>();
};

// The comparison is of whole lists, so it fixes the order and also the absence of other calls:
// create, hide, then switch the alerts off. No workbook was opened, so the end is a single Quit
// with no Close before it.
TEST(ExcelOleGravado, StartsAHiddenApplicationWithoutAlertsAndQuitsItAtTheEnd) {
  Gravacao g;
  EXPECT_TRUE(ExcelInstalado());
  g.excel->IniciarExcel(false, false);
  EXPECT_EQ(g.servidor->Calls(),
            (Linhas{"Create", "Application.Put Visible := False", "Application.Put DisplayAlerts := False"}));
  EXPECT_EQ(g.sucessos, (Linhas{"Iniciando Excel ...", "Excel aberto com sucesso ..."}));
  g.Esquecer();
  g.excel.reset();
  EXPECT_EQ(g.servidor->Calls(), Linhas{"Application.Call Quit()"});
  EXPECT_EQ(g.sucessos, (Linhas{"Finalizando Excel ...", "Excel encerrado com sucesso ..."}));
  EXPECT_TRUE(g.erros.empty());
}

// A failed capture does not fall back to creating an application: GetActive is the sole call, and
// Visible and DisplayAlerts are not touched. The failure arrives as a report, not as an exception,
// so a caller has to look at the event or at Excel.IsEmpty().
TEST(ExcelOleGravado, CapturingWithNothingRunningReportsAndStartsNothing) {
  Gravacao g;
  g.excel->IniciarExcel(true, true);
  EXPECT_EQ(g.sucessos, Linhas{"Iniciando Excel ..."});
  EXPECT_EQ(g.erros, Linhas{"Erro ao capturar Excel"});
  EXPECT_EQ(g.servidor->Calls(), Linhas{"GetActive"});
  EXPECT_TRUE(g.excel->Excel.IsEmpty());
  g.Esquecer();
  g.excel.reset();  // the quit request has no object to go to
  EXPECT_EQ(g.sucessos, Linhas{"Finalizando Excel ..."});
  EXPECT_EQ(g.erros, Linhas{"Erro ao fechar Excel"});
}

TEST(ExcelOleGravado, ACapturedApplicationKeepsRunningWithItsSwitchesAndWorkbooks) {
  Gravacao g(true);
  // Both switches start as True, the opposite of what a hidden start without alerts uses, so the
  // two writes at the end can be recognised as a return to the user's own settings.
  g.usuario.Put("Visible", true);
  g.usuario.Put("DisplayAlerts", true);
  g.servidor->Answer("Count", 1);  // Open gives back a workbook the user had open already
  g.excel->IniciarExcel(true, false);
  EXPECT_EQ(g.sucessos.back(), "Excel capturado com sucesso ...");
  g.excel->NovoArquivo();
  // Count answers 1 however often it is read, so this Open shows no additional workbook. The
  // wrapper therefore leaves the file open at its end, unlike the one from NovoArquivo.
  g.excel->AbrirArquivo("/dados/modelo.xlsx");
  g.Esquecer();
  g.excel.reset();
  // Only the workbook this object added is closed; the application is not asked to quit.
  EXPECT_EQ(g.servidor->Calls(), (Linhas{"Application.WorkBooks.Add().Call Close()",
                                         "Application.Put DisplayAlerts := True", "Application.Put Visible := True"}));
  EXPECT_EQ(g.sucessos, (Linhas{"Finalizando Excel ...", "Excel liberado com sucesso ..."}));
  EXPECT_TRUE(g.erros.empty());
}

// Runs ten operations, each with one failing call, and expects the same of all: no exception, and
// exactly one error message. Operations that return something give a substitute instead, such as
// "" for the sheet name or infinity for a number.
TEST(ExcelOleGravado, OperationsThatReportCatchTheirFailures) {
  int erro = 0;
  struct Case {
    std::function<void(TExcelOle&)> operacao;
    // A piece of the recorded line is enough: "Open(" matches whatever the arguments are, and
    // "Sheets.Call Add(" tells adding a sheet from adding a workbook.
    const char* falha;  // the recorded call that fails
    const char* mensagem;
  } cases[] = {
      {[](TExcelOle& e) { e.NovoArquivo(); }, "Add()", "Erro ao criar um arquivo novo no Excel"},
      {[](TExcelOle& e) { e.AbrirArquivo("a.xlsx"); }, "Open(", "Erro ao abrir arquivo no Excel"},
      {[](TExcelOle& e) { e.FecharArquivo(); }, "Close()", "Erro ao fechar arquivo no Excel"},
      {[](TExcelOle& e) { e.Salvar(); }, "Save()", "Erro ao salvar arquivo no Excel"},
      {[](TExcelOle& e) { e.Salvar("b.xlsx"); }, "SaveAs(", "Erro ao salvar arquivo no Excel"},
      {[](TExcelOle& e) { e.AdicionarPlanilha("Dados"); }, "Sheets.Call Add(", "Erro ao adicionar nova planilha"},
      {[](TExcelOle& e) { EXPECT_EQ(e.GetPlanilhaAtualNome(), ""); }, "ActiveSheet",
       "Erro ao obter o nome da planilha atual do Excel"},
      {[](TExcelOle& e) { e.SetCelula("Dados", "A1", std::string("x")); }, "Put Value", "Erro ao alocar valor no Excel"},
      {[](TExcelOle& e) { e.SetCelula(2, "A1", 1.5); }, "Put Value", "Erro ao alocar valor no Excel"},
      {[&](TExcelOle& e) { EXPECT_TRUE(std::isinf(e.GetCelulaValor("Dados", "B2", erro))); }, "Get Value",
       "Erro ao obter valor do Excel de [Dados : B2]"},
  };
  for (const Case& c : cases) {
    Gravacao g;
    // FecharArquivo closes nothing when no workbook is open, so without a count above zero its
    // case would have no Close call to fail.
    g.servidor->Answer("Count", 2);
    // Set before the start, which is harmless because none of these pieces occurs in the lines for
    // creating the application or setting its two switches.
    g.servidor->FailOn(c.falha);
    g.excel->IniciarExcel(false, false);
    EXPECT_NO_THROW(c.operacao(*g.excel)) << c.mensagem;
    EXPECT_EQ(g.erros, Linhas{c.mensagem}) << c.falha;
  }
  // Written by the last case alone, through the reference its lambda captures: the failed read
  // turns the initial 0 into -1.
  EXPECT_EQ(erro, -1);

  // The others let the failure reach the caller and report nothing.
  Gravacao g;
  g.servidor->FailOn("Run(");
  g.excel->IniciarExcel(false, false);
  g.Esquecer();
  EXPECT_THROW(g.excel->RunMacro("NaoExiste"), automation::EOleException);
  EXPECT_TRUE(g.erros.empty() && g.sucessos.empty());
}

// The expected texts do not depend on regional settings: a point for decimals and E for large
// exponents. 0.1 + 0.2 is stored as 0.30000000000000004, so getting "0.3" requires rounding to
// fewer than 17 digits. An empty value reads as an empty text, not as an error.
TEST(ExcelOleGravado, CellValuesReadAsInvariantText) {
  Gravacao g;
  g.excel->IniciarExcel(false, false);
  struct Case {
    Variant valor;
    const char* texto;
  } cases[] = {{1.5, "1.5"}, {1e20, "1E20"}, {-0.001, "-0.001"}, {0.1 + 0.2, "0.3"}, {42, "42"},
               {true, "True"}, {Variant(), ""}, {"texto", "texto"}};
  for (const Case& c : cases) {
    g.servidor->Answer("Value", c.valor);
    EXPECT_EQ(g.excel->GetCelula("A1"), c.texto);
  }
  g.servidor->Answer("Value", 2.5);
  // Cell positions are given to the wrapper as column, row, while the application takes row,
  // column: (3, 2) has to reach it as Cells(2, 3). With three numbers the first one is the sheet.
  EXPECT_DOUBLE_EQ(g.excel->GetCelulaValor(3, 2), 2.5);
  EXPECT_EQ(g.excel->GetCelulaInteiro(1, 3, 2), 2);  // half to even
  EXPECT_EQ(g.Chamadas("Get Value").back(), kFolha1 + ".Cells(2, 3).Get Value");

  // An error value has no text: the plain forms raise, the reporting ones report.
  g.servidor->Answer("Value", Variant::CellError(2007));
  g.servidor->Answer("Name", "Plan7");
  EXPECT_THROW(g.excel->GetCelula("A1"), automation::EVariantError);
  int erro = 0;
  // What a failed read returns depends on the form called. With `erro` the text is "+INF" and erro
  // becomes -1; with a sheet number and no `erro` the text is "" and the number is 0, so there the
  // report is the only sign of failure.
  EXPECT_EQ(g.excel->GetCelula("Dados", "B2", erro), "+INF");
  EXPECT_EQ(erro, -1);
  EXPECT_EQ(g.excel->GetCelula(7, "B2"), "");
  EXPECT_EQ(g.erros, (Linhas{"Erro ao obter valor do Excel de [Dados : B2]", "Erro ao obter valor do Excel de [Plan7 : B2]"}));
  // A sheet whose name cannot be read is named by its number.
  g.servidor->FailOn("Get Name");
  EXPECT_DOUBLE_EQ(g.excel->GetCelulaValor(9, "B2"), 0);
  EXPECT_EQ(g.erros.back(), "Erro ao obter valor do Excel de [9 : B2]");
}

// Numbers are sent as text, infinity as "+INF". A text that begins with '=' gets an apostrophe in
// front, or the application would take it for a formula. One that begins with an apostrophe gets a
// second, because the application takes the first as a text mark and drops it.
TEST(ExcelOleGravado, WritesEveryValueAsTextThatStaysText) {
  Gravacao g;
  g.excel->IniciarExcel(false, false);
  g.Esquecer();
  g.excel->SetCelula("A1", 0.5);
  g.excel->SetCelula(2, 3, std::numeric_limits<double>::infinity());
  g.excel->SetCelula("Dados", "C1", 42);
  g.excel->SetCelula(2, "D1", std::string("=1+1"));
  g.excel->SetCelula(1, 2, 3, std::string("'citado"));
  // The parameter says visible and the property says hidden, so the value is inverted: false is
  // recorded as Hidden := True.
  g.excel->SetColunaVisivel(2, 3, false);
  EXPECT_EQ(g.Chamadas(".Put "), (Linhas{
                                     kFolha1 + ".Range(\"A1\").Put Value := \"0.5\"",
                                     kFolha1 + ".Cells(3, 2).Put Value := \"+INF\"",
                                     "Application.WorkBooks(1).Sheets(\"Dados\").Range(\"C1\").Put Value := \"42\"",
                                     "Application.WorkBooks(1).Sheets(2).Range(\"D1\").Put Value := \"'=1+1\"",
                                     kFolha1 + ".Cells(3, 2).Put Value := \"''citado\"",
                                     "Application.WorkBooks(1).Sheets(2).Columns(3).Put Hidden := True",
                                 }));
  EXPECT_EQ(g.sucessos.back(), "Valor alocado com sucesso no Excel ...");
}

TEST(ExcelOleGravado, SheetNamesFollowTheNamingRule) {
  Gravacao g;
  // A blank name is replaced by the number of sheets plus one, here 3 + 1 = "4".
  g.servidor->Answer("Count", 3);
  g.excel->IniciarExcel(false, false);
  // The limit the rule keeps is 30 characters, and the cut comes before the check for an
  // apostrophe at either end. 29 x's plus "'y" are 31 characters; the cut leaves the apostrophe
  // last, and it then becomes '_'. In the opposite order the result would still end in an
  // apostrophe. Apostrophes inside a name stay, and so do outer blanks.
  const std::string trinta(30, 'x');
  struct Case {
    std::string nome, valido;
  } cases[] = {
      {"", "4"},  {"   ", "4"}, {" Dados ", " Dados "}, {trinta, trinta}, {trinta + "y", trinta},
      {"Informações de entrada do estudo", "Informações de entrada do estu"},  // 30 characters, not bytes
      {"Pontos 'ótimos'", "Pontos 'ótimos_"},
      // The characters a sheet name cannot hold become '_'.
      {"x2 - x1/sqrt(3)", "x2 - x1_sqrt(3)"}, {"a[1]:b*c?d\\e", "a_1__b_c_d_e"}, {"'citado'", "_citado_"},
      {"'", "_"}, {"//", "__"}, {trinta + "/", trinta}, {std::string(29, 'x') + "'y", std::string(29, 'x') + "_"},
  };
  for (const Case& c : cases) EXPECT_EQ(g.excel->GeraNomeValidoPlanilha(c.nome), c.valido) << c.nome;
}

TEST(ExcelOleGravado, ARepeatedSheetNameGetsTheFirstFreeNumber) {
  const std::string trinta(30, 'x');
  // Names are compared without regard to case, accented letters included, but blanks count. "FLOW"
  // collides with "Flow", its (2) collides with "flow (2)", so it gets (3); "Flow (2) " with its
  // final blank is free.
  const std::vector<std::string> usados = {"Flow", "flow (2)", "Pressão", trinta, "8"};
  struct Case {
    std::string nome, distinto;
  } cases[] = {
      {"Vazão", "Vazão"}, {"Flow (2) ", "Flow (2) "}, {"FLOW", "FLOW (3)"}, {"PRESSÃO", "PRESSÃO (2)"},
      {"8", "8 (2)"}, {trinta, std::string(26, 'x') + " (2)"},  // still 30 characters
      {"Pressão média na saída do comp", "Pressão média na saída do comp"},
  };
  for (const Case& c : cases) EXPECT_EQ(TExcelOle::NomePlanilhaDistinto(c.nome, usados), c.distinto) << c.nome;
  // Past nine the number takes one character more of the name.
  std::vector<std::string> muitos = {trinta};
  // Occupies the numbers 2 to 9, so the first free one is 10. " (10)" takes 5 characters, which
  // leaves 25 of the name within the limit of 30.
  for (int n = 2; n <= 9; ++n) muitos.push_back(std::string(26, 'x') + " (" + std::to_string(n) + ")");
  EXPECT_EQ(TExcelOle::NomePlanilhaDistinto(trinta, muitos), std::string(25, 'x') + " (10)");
}

TEST(ExcelOleGravado, SetRangeSendsBatchesOfJustOverThreeThousandTexts) {
  // Builds a matrix where the shape alone matters: the recorder writes an array as its rows and
  // columns, not its contents.
  auto matriz = [](int linhas, int colunas) {
    TMatrizStr m;
    TVetorStr linha;
    for (int j = 0; j < colunas; ++j) linha.Append("v");
    for (int i = 0; i < linhas; ++i) AdicionarVetorStrToMatrizStr(m, linha);
    return m;
  };
  // The recorded line of one batch, for a block whose first column is 2. escrita(5, 8, 1000) runs
  // from Cells(5, 2) to Cells(8, 1001) and sends Array(4 x 1000).
  auto escrita = [](int linha0, int linha1, int colunas) {
    return kFolha1 + ".Range(" + kFolha1 + ".Cells(" + std::to_string(linha0) + ", 2), " + kFolha1 + ".Cells(" +
           std::to_string(linha1) + ", " + std::to_string(colunas + 1) + ")).Put Value := Array(" +
           std::to_string(linha1 - linha0 + 1) + " x " + std::to_string(colunas) + ")";
  };
  // A batch is made of whole rows and ends once it holds more than 3000 texts. With 1000 columns
  // three rows make exactly 3000, so a fourth joins: 10 rows go as 4, 4 and 2. With 3000 columns
  // two rows go together, and a single row of 4000 is not split.
  struct Case {
    int linhas, colunas;
    Linhas escritas;
  } cases[] = {
      {10, 1000, {escrita(5, 8, 1000), escrita(9, 12, 1000), escrita(13, 14, 1000)}},
      {4, 3000, {escrita(5, 6, 3000), escrita(7, 8, 3000)}},
      {1, 4000, {escrita(5, 5, 4000)}},
      {0, 0, {}},
  };
  for (const Case& c : cases) {
    Gravacao g;
    g.excel->IniciarExcel(false, false);
    g.Esquecer();
    g.excel->SetRange(2, 5, matriz(c.linhas, c.colunas));
    EXPECT_EQ(g.Chamadas("Put Value"), c.escritas) << c.linhas << " x " << c.colunas;
    if (c.linhas == 0) {
      EXPECT_TRUE(g.servidor->Calls().empty());
    }
  }
}

TEST(ExcelOleGravado, SetRangeFullBuildsTheWholeBlockBeforeWriting) {
  Gravacao g;
  g.excel->IniciarExcel(false, false);
  // The first row sets the width, so the block is 2 x 3 and has room for the short second row.
  g.excel->SetRangeFull(1, 1, TMatrizStr{{"a", "b", "=c"}, {"d"}});
  Variant escrito = g.excel->GetRange(1, 1, 3, 2).Get("Value");  // what the block received
  ASSERT_TRUE(escrito.IsArray());
  EXPECT_EQ(escrito.At(1, 3), Variant("'=c"));
  EXPECT_EQ(escrito.At(2, 1), Variant("d"));
  EXPECT_TRUE(escrito.At(2, 2).IsEmpty());  // a shorter row leaves its last cells empty
  g.Esquecer();
  // Here the second row is longer than the first and does not fit the array. It raises while the
  // array is being filled, so the sheet is left untouched.
  EXPECT_THROW(g.excel->SetRangeFull(1, 1, TMatrizStr{{"a"}, {"b", "c"}}), automation::EVariantError);
  EXPECT_TRUE(g.Chamadas("Put").empty());
}

TEST(ExcelOleGravado, ScatteredCellsAreReadAndWrittenAsOneBlock) {
  Gravacao g;
  g.excel->IniciarExcel(false, false);
  // B2:D5 as the application holds it: a formula in C3, texts in D4 and B5, a number in C5.
  Variant valores = Variant::Array(1, 4, 1, 3), formulas = Variant::Array(1, 4, 1, 3);
  // Value and formula differ in this cell, which marks it as a real formula: it has to go back as
  // "=B2*2", not as the 2 it shows.
  valores.Set(2, 2, 2.0);
  formulas.Set(2, 2, "=B2*2");
  // Value and formula are equal here, so this is a text that merely looks like a formula. Writing
  // it back bare would turn it into one, hence the apostrophe expected below.
  valores.Set(3, 3, "=texto");
  formulas.Set(3, 3, "=texto");
  valores.Set(4, 1, "0123");
  formulas.Set(4, 1, "0123");
  // The formula of a number is a text, "0.1", so the type has to come from the value. "0123" above
  // is a text in both and needs its apostrophe to keep the leading zero.
  valores.Set(4, 2, 0.1);
  formulas.Set(4, 2, "0.1");
  g.servidor->Answer("Value2", valores);
  g.servidor->Answer("Formula2", formulas);
  g.Esquecer();
  // The addresses span B2 to D5, which gives a block of 4 rows by 3 columns. Both reads have to
  // come before the single write, as it also covers the cells not named here.
  g.excel->SetNonContiguousRange("Dados", TVetorStr{"B2", "D5", "B2"}, TVetorStr{"1", "=x", "3"});
  const std::string folha = "Application.WorkBooks(1).Sheets(\"Dados\")";
  const std::string bloco = folha + ".Range(" + folha + ".Cells(2, 2), " + folha + ".Cells(5, 4))";
  EXPECT_EQ(g.Chamadas(bloco + "."),
            (Linhas{bloco + ".Get Value2", bloco + ".Get Formula2", bloco + ".Put Value := Array(4 x 3)"}));
  Variant dados = g.excel->Excel.Get("WorkBooks", {1}).Get("Sheets", {"Dados"});
  Variant escrito = dados.Get("Range", {dados.Get("Cells", {2, 2}), dados.Get("Cells", {5, 4})}).Get("Value");
  ASSERT_TRUE(escrito.IsArray());
  EXPECT_EQ(escrito.At(1, 1), Variant("3"));  // a later value for the same cell wins
  EXPECT_EQ(escrito.At(4, 3), Variant("'=x"));
  // The cells in between go back as they were: the formula as one, texts as texts, numbers
  // as numbers.
  EXPECT_EQ(escrito.At(2, 2), Variant("=B2*2"));
  EXPECT_EQ(escrito.At(3, 3), Variant("'=texto"));
  EXPECT_EQ(escrito.At(4, 1), Variant("'0123"));
  EXPECT_EQ(escrito.At(4, 2), Variant(0.1));
  EXPECT_TRUE(escrito.At(1, 2).IsEmpty());

  g.Esquecer();
  // An empty list of values ends the call before the lengths are compared, so one address with no
  // value is accepted. Other differences in length raise, and in both cases the application is not
  // called.
  g.excel->SetNonContiguousRange(TVetorStr{"B2"}, TVetorStr{});
  EXPECT_THROW(g.excel->SetNonContiguousRange(TVetorStr{"B2", "C3"}, TVetorStr{"1"}), Exception);
  EXPECT_THROW(g.excel->SetNonContiguousRange(TVetorInt{2}, TVetorInt{2, 3}, TVetorStr{"1"}), Exception);
  EXPECT_TRUE(g.servidor->Calls().empty());
}

TEST(ExcelOleGravado, AnEmptySheetHasNoRowsNoColumnsAndEmptySnapshots) {
  Gravacao g;
  // The last row and the last column come from two searches that differ in SearchOrder. Both have
  // to find nothing for the sheet to count as empty.
  g.servidor->Answer("Find(\"*\", SearchDirection := 2, SearchOrder := 1)", kNothing);
  g.servidor->Answer("Find(\"*\", SearchDirection := 2, SearchOrder := 2)", kNothing);
  g.excel->IniciarExcel(false, false);
  EXPECT_EQ(g.excel->GetNumberRows(), 0);
  EXPECT_EQ(g.excel->GetNumberCols(2), 0);
  EXPECT_TRUE(g.excel->GetRange().IsEmpty());
  EXPECT_EQ(g.excel->GetRangeTexto().Texto.Length(), 0);
  EXPECT_EQ(g.excel->GetRangeData(3).Length(), 0);
  TExcelRangeVariant recorte = g.excel->GetRangeVariant();
  EXPECT_TRUE(recorte.Range.IsEmpty());
  EXPECT_EQ(recorte.Data.Length(), 0);
  // With no cells, even position 0, 0 is outside the snapshot and raises instead of giving a
  // default.
  EXPECT_THROW(g.excel->GetTextoFromVariant(recorte, 0, 0), Exception);
}

TEST(ExcelOleGravado, TheLazySnapshotReadsEachCellOnceAndErrorCellsNever) {
  Gravacao g;
  Variant valores = Variant::Array(1, 2, 1, 2);
  valores.Set(1, 1, 1.5);
  valores.Set(1, 2, "a");
  valores.Set(2, 1, Variant::CellError(2007));
  valores.Set(2, 2, true);
  g.servidor->Answer("Value2", valores);
  g.servidor->Answer("Count", 2);
  g.servidor->Answer("Name", "Arial");
  g.servidor->Answer("Size", 12.0);
  g.servidor->Answer("Bold", true);
  g.servidor->Answer("Italic", false);
  g.servidor->Answer("Underline", 2);
  g.servidor->Answer("Color", 255);
  g.excel->IniciarExcel(false, false);
  g.Esquecer();
  TExcelRangeVariant recorte = g.excel->GetRangeVariant("A1:B2");
  EXPECT_EQ(g.Chamadas(".Range(\"A1:B2\").").size(), 5u);  // its values, rows and columns counted

  // Values come from the snapshot itself; an error cell reads its defaults with no call.
  g.Esquecer();
  // Positions are column, row from 0, while the array is row, column from 1: (1, 0) is the array's
  // (1, 2). The flags are indexed row first, like ReadTexto[1][1].
  EXPECT_EQ(g.excel->GetTextoFromVariant(recorte, 1, 0), "a");
  EXPECT_DOUBLE_EQ(g.excel->GetValorFromVariant(recorte, 0, 0), 1.5);
  EXPECT_FALSE(g.excel->HasErrorFromVariant(recorte, 1, 1));
  EXPECT_TRUE(recorte.ReadTexto[1][1]);  // the check loaded the cell's text
  EXPECT_TRUE(g.excel->HasErrorFromVariant(recorte, 0, 1));
  EXPECT_EQ(g.excel->GetTextoFromVariant(recorte, 0, 1), "#ERRO!");
  EXPECT_EQ(g.excel->GetFontSizeFromVariant(recorte, 0, 1), 11);
  EXPECT_EQ(g.excel->GetFormatBackColorFromVariant(recorte, 0, 1), 16777215);
  EXPECT_EQ(g.excel->GetFontNameFromVariant(recorte, 0, 1), "Calibri");
  EXPECT_TRUE(g.servidor->Calls().empty());

  // A font is read once, then kept.
  EXPECT_EQ(g.excel->GetFontSizeFromVariant(recorte, 0, 0), 12);
  // The number of calls after the first read; the second read must leave it unchanged.
  const std::size_t leituras = g.servidor->Calls().size();
  EXPECT_EQ(g.Chamadas(".Get Cells(1, 1)").size(), 1u);
  EXPECT_EQ(g.excel->GetFontSizeFromVariant(recorte, 0, 0), 12);
  EXPECT_EQ(g.servidor->Calls().size(), leituras);
  EXPECT_THROW(g.excel->GetFontSizeFromVariant(recorte, 2, 0), Exception);

  // A kept copy has flags of its own and shares the cells read so far.
  TExcelRangeVariant copia;
  // Clearing a flag in the copy must not make the original read that cell again, while the rows of
  // cells remain shared blocks until something separates them.
  CopiarExcelRangeVariant(copia, recorte);
  copia.ReadFont[0][0] = false;
  EXPECT_TRUE(recorte.ReadFont[0][0]);
  EXPECT_TRUE(copia.Data[0].SameBlock(recorte.Data[0]));
  EXPECT_EQ(copia.Range, recorte.Range);
}

}  // namespace
