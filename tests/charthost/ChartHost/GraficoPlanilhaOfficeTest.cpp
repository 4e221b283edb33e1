// The chart container's workbook export against the real spreadsheet server (LibreOffice): the
// file it writes, opened again, holds one sheet per series named after it, the axis titles in
// row 1 and every time step's rows from row 2.
#include <gtest/gtest.h>

#include <string>

#include "platform/Paths.h"
#include "spreadsheet/clExcelOle.h"
#include "tests/charthost/ChartHost/GraficoFixture.h"

namespace {

using testsupport::GraficoPlanilha;

TEST_F(GraficoPlanilha, TheWorkbookHoldsOneSheetPerSeriesWithEveryTimeStep) {
  ASSERT_TRUE(ExcelInstalado());
  const std::string arquivo = Pasta() + "dados.xlsx";
  ASSERT_TRUE(grafico->ExportarPlanilha(arquivo)) << (status.empty() ? "" : status.back());
  ASSERT_TRUE(platform::FileExists(arquivo));

  TExcelOle excel;
  excel.IniciarExcel(false, false);
  excel.AbrirArquivo(arquivo);
  int erro = 0;
  EXPECT_EQ(excel.GetCelula("Pressure", "A1", erro), "x");
  EXPECT_EQ(excel.GetCelula("Pressure", "C1", erro), "z");
  EXPECT_EQ(excel.GetCelula("Flow", "B1", erro), "y");
  // Pressure: two time steps of five points (p, p (t + 1), 0.5), from row 2 to row 11.
  EXPECT_DOUBLE_EQ(excel.GetCelulaValor("Pressure", "A3", erro), 1);
  EXPECT_DOUBLE_EQ(excel.GetCelulaValor("Pressure", "B11", erro), 8);
  EXPECT_DOUBLE_EQ(excel.GetCelulaValor("Pressure", "C11", erro), 0.5);
  EXPECT_EQ(excel.GetCelula("Pressure", "A12", erro), "");
  EXPECT_DOUBLE_EQ(excel.GetCelulaValor("Flow", "C6", erro), 0.25);
  EXPECT_EQ(erro, 0);
}

// Series names a sheet cannot hold as they are: every series still gets a sheet of its own, with
// its data, named after it as closely as a sheet name allows.
TEST_F(GraficoPlanilha, EverySeriesGetsASheetWhateverItsName) {
  ASSERT_TRUE(ExcelInstalado());
  struct Case {
    std::string descricao, planilha;
  } cases[] = {
      {"x2 - x1/sqrt(3)", "x2 - x1_sqrt(3)"},
      {"a[1]:b*c?d\\e", "a_1__b_c_d_e"},
      {"Pressão média na saída do compressor", "Pressão média na saída do comp"},  // 30 characters
      {"PRESSÃO MÉDIA NA SAÍDA DO COMPRESSOR", "PRESSÃO MÉDIA NA SAÍDA DO  (2)"},  // the same, in capitals
      {"", "8"},                                                                  // sheet 7: the count + 1
      {"8", "8 (2)"},
      {"Flow", "Flow (2)"},
      {"FLOW", "FLOW (3)"},
      {"a/b", "a_b"},
      {"a:b", "a_b (2)"},
      {"'p' of 'q'", "_p' of 'q_"},  // an apostrophe may not begin or end a sheet name
  };
  int n = 2;  // the fixture's Pressure and Flow come first
  for (const Case& c : cases) {
    ++n;
    TSerie serie = testsupport::SerieHistorica("S" + std::to_string(n), c.descricao, 1, platform::clGreen, n);
    for (TMatriz& passo : serie.Valores)
      for (TVetor& ponto : passo) ponto.Append(n);
    AdicionarSerie(serie);
  }
  const std::string arquivo = Pasta() + "nomes.xlsx";
  ASSERT_TRUE(grafico->ExportarPlanilha(arquivo)) << (status.empty() ? "" : status.back());

  TExcelOle excel;
  excel.IniciarExcel(false, false);
  excel.AbrirArquivo(arquivo);
  EXPECT_EQ(excel.GetNumberPlanilhas(), n);
  n = 2;
  for (const Case& c : cases) {
    ++n;
    int erro = 0;
    EXPECT_EQ(excel.GetCelula(c.planilha, "A1", erro), "x") << c.descricao;
    EXPECT_DOUBLE_EQ(excel.GetCelulaValor(c.planilha, "B6", erro), 4.0 * n) << c.descricao;
    EXPECT_DOUBLE_EQ(excel.GetCelulaValor(c.planilha, "C2", erro), n) << c.descricao;
    EXPECT_EQ(erro, 0) << c.descricao;
  }
}

}  // namespace
