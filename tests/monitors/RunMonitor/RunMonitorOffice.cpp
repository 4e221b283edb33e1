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

namespace {

// The export of every iteration writes a sheet in blocks of about 3000 cells; a block that ended
// with an iteration's last point left the next block beginning with the empty row after it, and
// the export failed. The points per iteration are chosen so that the first block of the points
// sheet ends there.
TEST_F(RunMonitorTeste, AllIterationsExportWhereverTheirBlocksEnd) {
  ASSERT_TRUE(ExcelInstalado()) << "LibreOffice is not installed";
  const testsupport::ScratchFolder scratch;
  S().AdicionarIteracao(Iteracao("Gen 0", {"p"}, {"7"}));
  TVetorStr cabecalho;
  Tabela(*Estacao().LogIteracao->tpPontos).ExportarColunasExcel(cabecalho, false);
  const int largura = 1 + Resultados().GetItem(0).Length();  // a point's label and its results row
  const int pontos = (3000 - cabecalho.Length()) / largura + 1;
  estacao.reset();
  estacao = NovaEstacao();
  std::vector<std::string> rotulos, ids;
  for (int i = 0; i < pontos; ++i) {
    rotulos.push_back("p" + std::to_string(i));
    ids.push_back("9");
  }
  S().AdicionarIteracao(Iteracao("Gen 1", rotulos, ids));
  S().AdicionarIteracao(Iteracao("Gen 2", rotulos, ids));
  const std::string arquivo = scratch.Path() + "todas.xlsx";
  testsupport::Dialogs().ExpectFile(arquivo);
  Estacao().SetupIteracoes->SelecionarFerramenta("ExportarExcelAll");
  ASSERT_EQ(status.back(), "Dados exportados no arquivo: " + arquivo);

  TExcelOle excel;
  excel.IniciarExcel(false, false);
  excel.AbrirArquivo(arquivo);
  // The header, each iteration's points and the empty row between them.
  EXPECT_EQ(excel.GetNumberRows(2), 2 * pontos + 2);
  const automation::Variant folha = excel.Excel.Get("WorkBooks", {1}).Get("Sheets", {2});
  EXPECT_TRUE(folha.Get("Cells", {pontos + 2, 1}).Get("Value").IsEmpty());
  EXPECT_EQ(folha.Get("Cells", {pontos + 3, 1}).Get("Value").ToString(), "p0");
  EXPECT_EQ(folha.Get("Cells", {2 * pontos + 2, 1}).Get("Value").ToString(), "p" + std::to_string(pontos - 1));
  excel.FecharArquivo();
}

}  // namespace
