// The iteration log's workbook export against the real LibreOffice: three named sheets, the
// points with their results row and the statistics, and the status texts of a saved workbook.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "spreadsheet/clExcelOle.h"
#include "tests/monitors/RunMonitor/RunMonitorFixture.h"
#include "tests/support/DialogResponder.h"
#include "tests/support/TestEnvironment.h"

namespace {

TEST_F(RunMonitorTeste, TheCurrentIterationReopensAsThreeSheets) {
  ASSERT_TRUE(ExcelInstalado()) << "LibreOffice is not installed";
  const testsupport::ScratchFolder scratch;  // this process's own: another run may work beside it
  const std::string& pasta = scratch.Path();
  const std::string arquivo = pasta + "iteracao.xlsx";
  S().AdicionarIteracao(Iteracao("Gen 1", {"p1", "p2"}, {"7", "9"}));
  testsupport::Dialogs().ExpectFile(arquivo);
  Estacao().SetupIteracoes->SelecionarFerramenta("ExportarExcelAtual");
  EXPECT_EQ(status.back(), "Dados exportados no arquivo: " + arquivo);

  TExcelOle excel;
  std::vector<std::string> erros;  // the wrapper reports its failures here rather than throwing
  excel.fOnOcorreuErro = [&erros](const std::string& e) { erros.push_back(e); };
  excel.IniciarExcel(false, false);
  excel.AbrirArquivo(arquivo);
  ASSERT_TRUE(erros.empty()) << erros.front();
  automation::Variant livro = excel.Excel.Get("WorkBooks", {1});
  EXPECT_EQ(livro.Get("Sheets", {1}).Get("Name").ToString(), "Informações");
  EXPECT_EQ(livro.Get("Sheets", {2}).Get("Name").ToString(), "Pontos");
  EXPECT_EQ(livro.Get("Sheets", {3}).Get("Name").ToString(), "Estatisticas");
  EXPECT_EQ(excel.GetNumberRows(2), 3);  // the header and two points
  EXPECT_EQ(excel.GetNumberRows(3), 5);  // the header and four statistics
  EXPECT_EQ(livro.Get("Sheets", {2}).Get("Cells", {2, 1}).Get("Value").ToString(), "p1");
  excel.FecharArquivo();
}

}  // namespace
