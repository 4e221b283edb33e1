// The chart container's workbook export against the real spreadsheet server (LibreOffice): the
// file it writes, opened again, holds one sheet per series named after it, the axis titles in
// row 1 and every time step's rows from row 2.
#include <gtest/gtest.h>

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

}  // namespace
