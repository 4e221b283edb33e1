// The exports' cell layout, the MATLAB text and the calls of the workbook export, against the
// recording automation server.
#include <gtest/gtest.h>

#include <map>

#include "framework/clFileVetorStr.h"
#include "framework/clRegional.h"
#include "plans/surface/clRedeNeuralCelulas.h"
#include "platform/automation/AutomationServer.h"
#include "platform/automation/OleErrors.h"
#include "tests/plans/support/DadosRede.h"
#include "tests/support/RecordingAutomationServer.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Keys the worksheet cells by name so that a test can look up a single one. A numeric cell becomes
// "#" plus its number, which keeps a constant 0 ("#0") apart from a formula or a label; at() on a
// name the export did not make throws and fails the test.
std::map<std::string, std::string> Formulas(const TObjetoRedeNeural& rede) {
  std::map<std::string, std::string> f;
  for (const TCelulaRede& c : CelulasRede(rede, TDestinoCelulas::Planilha))
    f[c.Nome] = c.IsNumero ? "#" + FloatToTexto(c.Numero) : c.Texto;
  return f;
}

}  // namespace

TEST(RedeNeuralCelulas, ColumnNamesDoubleTheLetterAfterZAndStopAtFiftyTwo) {
  // Past Z the letter is doubled, not counted on as a spreadsheet does: 28 is BB, where a
  // spreadsheet has AB. That leaves 52 names, so 53 has to throw.
  const struct {
    int coluna;
    const char* nome;
  } casos[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {28, "BB"}, {52, "ZZ"}};
  for (const auto& c : casos) EXPECT_EQ(GetLetraColuna(c.coluna), c.nome);
  EXPECT_THROW(GetLetraColuna(53), ERedeNeural);
  // Both arguments count from 0 here: column 27 is the 28th name, BB, and row 4 is written as 5.
  EXPECT_EQ(GetReferenciaCelula(27, 4), "BB5");
}

// Each layer after the inputs fills six columns: incoming value, weight, product, sum, threshold
// and activation. The typed inputs in B2 and B3 are scaled in A5 and A6 before the first block
// reads them.
TEST(RedeNeuralCelulas, ANetworkOfTwoInputsThreeHiddenNeuronsAndOneOutput) {
  const TObjetoRedeNeural& rede = dadosrede::RedePequena();
  const auto f = Formulas(rede);
  EXPECT_EQ(f.at("A1"), "Entradas");
  EXPECT_EQ(f.at("C1"), "Saidas");
  EXPECT_EQ(f.at("A2"), "X1");
  EXPECT_EQ(f.at("B3"), "#0");
  EXPECT_EQ(f.at("A5"), "(B2--1)/2");  // a negative minimum keeps its sign after the "-"
  EXPECT_EQ(f.at("A6"), "(B3--1)/2");
  // Hidden neuron 2: its block in rows 8 and 9, fed by the scaled inputs.
  EXPECT_EQ(f.at("B8"), "A5");
  EXPECT_EQ(f.at("B9"), "A6");
  EXPECT_EQ(f.at("C9"), "#" + FloatToTexto(rede.Peso(1, 2, 2)));
  EXPECT_EQ(f.at("D9"), "B9*C9");
  EXPECT_EQ(f.at("E8"), "SUM(D8..D9)");
  EXPECT_EQ(f.at("F8"), "#" + FloatToTexto(rede.Limiar(2, 2)));
  // Activations are stacked without gaps: neuron 2 has its block from row 8 but its result in G6,
  // so the next layer can read G5 to G7 as consecutive rows.
  EXPECT_EQ(f.at("G6"), "1/(1+2.718281^(-1*(E8+F8)))");
  // The output layer in columns H to M, one block in rows 5 to 7 fed by G5 to G7.
  EXPECT_EQ(f.at("H7"), "G7");
  EXPECT_EQ(f.at("K5"), "SUM(J5..J7)");
  EXPECT_EQ(f.at("M5"), "1/(1+2.718281^(-1*(K5+L5)))");
  EXPECT_EQ(f.at("C2"), "Rt");
  // Undoes the scaling: activation times the width of the range, plus its minimum. Range 2 is the
  // output's, after those of inputs 0 and 1.
  EXPECT_EQ(f.at("D2"), "M5*" + FloatToTexto(rede.MaximoFaixa(2) - rede.MinimoFaixa(2)) + " + " +
                            FloatToTexto(rede.MinimoFaixa(2)));
}

TEST(RedeNeuralCelulas, FourHiddenLayersReachColumnEEAndEightAreRefused) {
  // One column for the scaled inputs and six for each of the five later layers make 31, which is
  // EE.
  TObjetoRedeNeural rede(1, 0, 1, 4, 2);
  const auto f = Formulas(rede);
  // The sixth layer block (the output layer) in columns Z, AA, BB, CC, DD and EE.
  EXPECT_EQ(f.at("Z4"), "Y4");
  EXPECT_EQ(f.at("BB4"), "Z4*AA4");
  EXPECT_EQ(f.at("CC4"), "SUM(BB4..BB5)");
  EXPECT_EQ(f.at("EE4"), "1/(1+2.718281^(-1*(CC4+DD4)))");
  EXPECT_EQ(f.at("D2").substr(0, 4), "EE4*");
  // Seven hidden layers need 1 + 6 * 8 = 49 columns and still fit in the 52 names; eight need 55.
  EXPECT_NO_THROW(CelulasRede(TObjetoRedeNeural(1, 0, 1, 7, 2), TDestinoCelulas::MatLab));
  EXPECT_THROW(CelulasRede(TObjetoRedeNeural(1, 0, 1, 8, 2), TDestinoCelulas::MatLab), ERedeNeural);
}

TEST(RedeNeuralExportacao, MatLabTextIsAFunctionOfOneAssignmentALine) {
  const TObjetoRedeNeural& rede = dadosrede::RedePequena();
  testsupport::ScratchFolder pasta;
  rede.ExportarMatLab(pasta.Path() + "RedeNeural.m");
  const TVetorStr linhas = CarregarVetorStr(pasta.Path() + "RedeNeural.m", false);
  ASSERT_GT(linhas.Length(), 5);
  // MATLAB and Octave find a function by its file name, so this name has to match RedeNeural.m.
  EXPECT_EQ(linhas[0], "function [S1] = RedeNeural(X1,X2)");
  EXPECT_EQ(linhas[1], "B2 = X1;");
  EXPECT_EQ(linhas[2], "B3 = X2;");
  // A negative minimum in parentheses: Octave reads "--" as its decrement operator.
  EXPECT_EQ(linhas[3], "A5 = (B2-(-1))/2;");
  EXPECT_EQ(linhas[5], "B5 = A5;");
  EXPECT_EQ(linhas[7], "D5 = B5*C5;");
  // The script runs from top to bottom, so D5 and D6 must be assigned before this sum, which is
  // spelled out term by term instead of as a cell range.
  EXPECT_EQ(linhas[11], "E5 = D5 + D6;");
  EXPECT_EQ(linhas[linhas.High() - 1].substr(0, 8), "S1 = M5*");
  EXPECT_EQ(linhas.Last(), "end");
}

TEST(RedeNeuralExportacao, WorkbookExportMakesItsCallsInOrderAndQuits) {
  auto servidor = std::make_shared<testsupport::RecordingAutomationServer>();
  automation::ScopedAutomationServer usar("Excel.Application", servidor);
  dadosrede::RedePequena().ExportarExcel("/tmp/rede.xlsx");
  const std::vector<std::string>& c = servidor->Calls();
  ASSERT_GE(c.size(), 8u);
  EXPECT_EQ(c[1], "Application.Put Visible := False");
  EXPECT_EQ(c[2], "Application.Put DisplayAlerts := False");
  // Searched for instead of indexed, so the test does not fix where the cell falls among the
  // calls.
  EXPECT_NE(std::find(c.begin(), c.end(), "Application.WorkBooks(1).Sheets(1).Range(\"A1\").Put Value := \"Entradas\""),
            c.end());
  EXPECT_EQ(c.back(), "Application.Call Quit()");
}

TEST(RedeNeuralExportacao, AFailedWorkbookExportQuitsTheApplicationItStarted) {
  auto servidor = std::make_shared<testsupport::RecordingAutomationServer>();
  automation::ScopedAutomationServer usar("Excel.Application", servidor);
  // The failure comes at the saving, with the application already started: the exception must
  // reach the caller and Quit must still be the last call.
  servidor->FailOn("SaveAs");
  EXPECT_THROW(dadosrede::RedePequena().ExportarExcel("/tmp/rede.xlsx"), automation::EOleException);
  EXPECT_EQ(servidor->Calls().back(), "Application.Call Quit()");
}
