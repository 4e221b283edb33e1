// The workbook plan loaded from the program folder as the host loads it, generating from
// workbooks written by the real LibreOffice: the registration, the points read from the runs,
// the exact look-up of a variable's line, and what a missing workbook or run gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/Resources.h"
#include "tests/plans/support/PlanilhaTeste.h"
#include "tests/plans/support/PlanoTeste.h"
#include "tests/support/TestEnvironment.h"

using planilhateste::GravarPlanilha;
using planoteste::TPlano;
using planoteste::TVariavel;
using Entradas = std::vector<std::vector<double>>;

namespace {

std::vector<std::string> Std(const TVetorStr& v) { return {v.begin(), v.end()}; }

// n common variables from 0 to 1000.
std::vector<TVariavel> Comuns(int n) { return std::vector<TVariavel>(n, TVariavel{"VariavelComum", 0, 1000, 1}); }

// Every TEST_F gets a fresh fixture, so the plan, its log and the scratch folder start new in each
// test. Within one test the log keeps growing across generations, which is why the checks look at
// its last line or search it.
class PlanWorkbook : public testing::Test {
 protected:
  // The study of these variables with the plan's runs and workbook.
  TSetupGlobal Estudo(int nPontos, const std::vector<TVariavel>& variaveis, const TVetorStr& entradas,
                      const std::string& arquivo) {
    TSetupGlobal estudo = plano.Estudo(nPontos, variaveis);
    // The two settings are made on a local item, and SubstituirItem then puts it in the study at
    // the same index. Without that last step the study would keep the plan's own values.
    TSetupItem item = estudo.GetItem(TPlano::ItemDoPlano(estudo));
    item.SetPropriedadeValor("Entradas", entradas);
    item.SetPropriedadeValor("ArquivoEntrada", TVetorStr{arquivo});
    estudo.SubstituirItem(TPlano::ItemDoPlano(estudo), item);
    return estudo;
  }
  // True when the line is somewhere in the log. The whole text must match, including the plan's
  // name in brackets at its end.
  bool NoLog(const std::string& linha) const { return std::find(plano.log.begin(), plano.log.end(), linha) != plano.log.end(); }

  TPlano plano{"PlanWorkbook"};
  testsupport::ScratchFolder pasta;
};

TEST_F(PlanWorkbook, RegistersItsRunsAndWorkbookAfterTheNumberOfPoints) {
  const TSetupItem& item = plano.Registrado();
  std::vector<std::string> ids;
  for (int i = 0; i < item.GetNumeroPropriedades(); ++i) ids.push_back(item.GetPropriedadeID(i));
  // Only the properties from NumeroPontos on are compared, names and order both, so those before
  // it are left to other tests.
  const auto n = std::find(ids.begin(), ids.end(), "NumeroPontos");
  ASSERT_NE(n, ids.end());
  EXPECT_EQ(std::vector<std::string>(n, ids.end()),
            (std::vector<std::string>{"NumeroPontos", "Entradas", "ArquivoEntrada", "DOE"}));
  EXPECT_EQ(item.GetPropriedadeValor("Entradas").Length(), 0);
  EXPECT_EQ(Std(item.GetPropriedadeValor("ArquivoEntrada")), (std::vector<std::string>{""}));
  // The icons are looked up in the plug-in's own module, so each must be built into that library.
  for (const char* nome : {"icon", "icoVariavelComum", "icoVariavelRelativa"})
    EXPECT_TRUE(platform::FindResource(plano.Modulo(), "bitmaps", nome).has_value()) << nome;
}

TEST_F(PlanWorkbook, TheCheckNamesTheVariablesWithoutARunWithoutOpeningTheWorkbook) {
  // The second entry ends at its ">", so the relative variable has no run. The workbook path names
  // a file that was never written, and since exactly one message is expected, a complaint about
  // the file would fail the test.
  const TSetupGlobal estudo = Estudo(4, {TVariavel{"VariavelComum", 0, 1, 1}, TVariavel{"VariavelRelativa", 0, 1, 1}},
                                     TVetorStr{"#Comuns#VariavelComum1>0#1#Vertical", "#Relativas#VariavelRelativa1>"},
                                     pasta.Path() + "nenhuma.xlsx");
  EXPECT_EQ(Std(plano.Doe().VerificarViabilidade(TPlano::ItemDoPlano(estudo), estudo)),
            (std::vector<std::string>{"Variável relativa não foi definida no DOE"}));
}

TEST_F(PlanWorkbook, GeneratesAsManyPointsAsEveryRunSuppliesDiscardingTextCells) {
  // Column A from row 3 holds 8 values; columns B and C from row 5 hold 6, B with a text in row 7.
  std::vector<std::vector<std::string>> linhas(10, std::vector<std::string>{"", "", ""});
  // Index r is zero-based, so sheet row 3 holds 20 and row 10 holds 90.
  for (int r = 2; r < 10; ++r) linhas[r][0] = std::to_string(r * 10);
  for (int r = 4; r < 10; ++r) {
    linhas[r][1] = std::to_string(r) + ".5";
    linhas[r][2] = std::to_string(r);
  }
  linhas[6][1] = "x";
  const std::string arquivo = pasta.Path() + "pontos.xlsx";
  GravarPlanilha(arquivo, linhas);
  // The limits are wide enough for every number used here, because a value outside its variable's
  // limits would also cost a point.
  const std::vector<TVariavel> variaveis{TVariavel{"VariavelComum", 0, 1000, 1}, TVariavel{"VariavelRelativa", 0, 10, 0.5}};
  // In a vertical run the first number is the rows to skip and the second the column counted from
  // 1: ">2#1" starts at row 3 of column A, ">4#3" at row 5 of column C.
  const TSetupGlobal numeros =
      Estudo(10, variaveis, TVetorStr{"#Comuns#VariavelComum1>2#1#Vertical", "#Relativas#VariavelRelativa1>4#3#Vertical"}, arquivo);
  // Point k joins the k-th cell of each run, not cells of one sheet row: 20 from row 3 goes with 4
  // from row 5. The runs supply 8 and 6 values, so the shorter one sets the count at 6 although 10
  // were asked.
  EXPECT_EQ(planoteste::Entradas(plano.Gerar(numeros)),
            (Entradas{{20, 4}, {30, 5}, {40, 6}, {50, 7}, {60, 8}, {70, 9}}));
  EXPECT_EQ(plano.log.back(), "DOE foi capaz de gerar apenas 6 pontos (PlanWorkbook)");

  const TSetupGlobal texto =
      Estudo(10, variaveis, TVetorStr{"#Comuns#VariavelComum1>2#1#Vertical", "#Relativas#VariavelRelativa1>4#2#Vertical"}, arquivo);
  // The "x" in row 7 is the third cell of a run starting at row 5, so point 3 is dropped whole and
  // its 40 goes with it. The later pairs keep their places: 50 still meets 7.5.
  EXPECT_EQ(planoteste::Entradas(plano.Gerar(texto)), (Entradas{{20, 4.5}, {30, 5.5}, {50, 7.5}, {60, 8.5}, {70, 9.5}}));
  EXPECT_TRUE(NoLog("DOE descartou o ponto 3 devido à erros nos dados (PlanWorkbook)"));
  EXPECT_EQ(plano.log.back(), "DOE foi capaz de gerar apenas 5 pontos (PlanWorkbook)");
}

TEST_F(PlanWorkbook, EachVariableReadsItsOwnLineAndARunMayBeHorizontal) {
  // Row 1 holds 1..10, row 2 holds 101..110; variable 10's line comes first.
  std::vector<std::vector<std::string>> linhas(2);
  for (int c = 1; c <= 10; ++c) {
    linhas[0].push_back(std::to_string(c));
    linhas[1].push_back(std::to_string(100 + c));
  }
  const std::string arquivo = pasta.Path() + "linhas.xlsx";
  GravarPlanilha(arquivo, linhas);
  // This line comes first on purpose. A look-up by prefix would take "VariavelComum10" for
  // variable 1 and read row 2, giving 102 where 2 is expected.
  TVetorStr entradas{"#Comuns#VariavelComum10>1#1#Horizontal"};
  for (int v = 1; v <= 9; ++v) entradas.Append("#Comuns#VariavelComum" + std::to_string(v) + ">0#1#Horizontal");
  const TSetupGlobal estudo = Estudo(3, Comuns(10), entradas, arquivo);
  const Entradas pontos = planoteste::Entradas(plano.Gerar(estudo));
  // An assertion that stops the test, since the next checks index into the second point.
  ASSERT_EQ(pontos.size(), 3u);
  EXPECT_EQ(pontos[1][0], 2);    // variable 1: row 1
  EXPECT_EQ(pontos[1][9], 102);  // variable 10: row 2
  // A horizontal run that ends at the last used column supplies all its cells.
  const TSetupGlobal fim = Estudo(4, Comuns(1), TVetorStr{"#Comuns#VariavelComum1>0#7#Horizontal"}, arquivo);
  // The run starts at column 7 of 10, so exactly four cells are left for the four points asked.
  // Stopping one cell early would give three points and the "apenas" line instead.
  EXPECT_EQ(planoteste::Entradas(plano.Gerar(fim)), (Entradas{{7}, {8}, {9}, {10}}));
  EXPECT_EQ(plano.log.back(), "DOE finalizou a geração de 4 pontos (PlanWorkbook)");
}

TEST_F(PlanWorkbook, AMissingWorkbookOrRunGivesNoPointAndSaysWhy) {
  struct Caso {
    TVetorStr entradas;
    std::string arquivo, motivo;
  };
  // This file exists but holds plain text, so its case gets past the missing-file message and
  // fails on opening.
  const std::string falsa = pasta.Write("falsa.xlsx", "this is no workbook at all");
  // The second case lacks both the run and the workbook and expects the message about the run, so
  // a missing run has to be reported even when the file is absent too.
  const std::vector<Caso> casos = {
      {TVetorStr{"#Comuns#VariavelComum1>0#1#Vertical"}, pasta.Path() + "nenhuma.xlsx",
       "Arquivo de entrada não encontrado: " + pasta.Path() + "nenhuma.xlsx (PlanWorkbook)"},
      {TVetorStr{"#Comuns#VariavelComum1>"}, pasta.Path() + "nenhuma.xlsx",
       "Variável comum não foi definida no DOE (PlanWorkbook)"},
      {TVetorStr{"#Comuns#VariavelComum1>0#1#Vertical"}, falsa, "Erro ao abrir arquivo no Excel: " + falsa + " (PlanWorkbook)"},
  };
  for (const Caso& c : casos) {
    // Cleared so that a line logged by an earlier case cannot satisfy this one.
    plano.log.clear();
    EXPECT_EQ(plano.Gerar(Estudo(5, Comuns(1), c.entradas, c.arquivo)).Length(), 0);
    EXPECT_TRUE(NoLog(c.motivo)) << c.motivo;
    EXPECT_EQ(plano.log.back(), "DOE foi capaz de gerar apenas 0 pontos (PlanWorkbook)");
  }
}

}  // namespace
