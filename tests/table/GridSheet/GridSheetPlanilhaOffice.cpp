// The table's workbook export and import against the real LibreOffice.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "spreadsheet/clExcelOle.h"
#include "tests/table/GridSheet/TabelaFixture.h"
#include "tests/support/TestEnvironment.h"

using namespace tpGridSheet;

namespace {

class GridSheetPlanilha : public TabelaTeste {
 protected:
  void SetUp() override {
    TabelaTeste::SetUp();
    ASSERT_TRUE(ExcelInstalado()) << "LibreOffice is not installed";
    tabela->fOnAtualizarStatus = [this](const std::string& t) { status.push_back(t); };
    tabela->fOnAtualizarProgresso = [this](double v) { progresso.push_back(v); };
  }
  void Colunas() {
    tabela->AdicionarColuna("N", "Valor", alDireita, true, true, tpTab_Numero, 2);
    tabela->AdicionarColuna("T", "Nome", alEsquerda, true, true, tpTab_Texto, 0);
    tabela->AdicionarColuna("B", "Marca", alCentro, true, true, tpTab_Boolean, 0);
    tabela->AdicionarColuna("H", "Oculta", alCentro, true, true, tpTab_Texto, 0);
  }
  std::vector<std::vector<std::string>> Itens() const {
    std::vector<std::vector<std::string>> m;
    for (const TVetorStr& linha : tabela->GetItens()) m.emplace_back(linha.begin(), linha.end());
    return m;
  }
  // This process's own folder: another run of these tests may work beside it.
  const testsupport::ScratchFolder scratch;
  const std::string pasta = scratch.Path();
  std::vector<std::string> status;
  std::vector<double> progresso;
};

TEST_F(GridSheetPlanilha, AnExportReopensWithTitlesRowsTheHiddenColumnAndNumbersAndImportsBack) {
  Colunas();
  tabela->AdicionarItens(TMatrizStr{TVetorStr{"3.14159", "um", "True", "h1"}, TVetorStr{"2", "dois", "False", "h2"},
                                    TVetorStr{"-1.5", "três", "True", "h3"}});
  tabela->SetColunaVisivel("H", false);
  tabela->AplicarFiltro(1, ftIgual, "2");  // a hidden item is exported too
  const std::string arquivo = pasta + "tabela.xlsx";
  ASSERT_TRUE(tabela->ExportarDadosExcel(arquivo, false));
  EXPECT_EQ(status, (std::vector<std::string>{"Iniciando exportação no arquivo: " + arquivo,
                                              "Dados exportados no arquivo: " + arquivo}));
  ASSERT_FALSE(progresso.empty());
  EXPECT_EQ(progresso[progresso.size() - 2], 1.0);
  EXPECT_EQ(progresso.back(), 0.0);
  EXPECT_EQ(platform::ListFolder(pasta).size(), 1u);  // no temporary file left

  {
    TExcelOle excel;
    excel.IniciarExcel(false, false);
    excel.AbrirArquivo(arquivo);
    const TMatrizStr texto = excel.GetRangeTexto().Texto;
    ASSERT_EQ(texto.Length(), 4);
    const std::vector<std::string> titulos(texto[0].begin(), texto[0].end());
    EXPECT_EQ(titulos, (std::vector<std::string>{"ID", "Valor", "Nome", "Marca", "Oculta"}));
    EXPECT_EQ(texto[1][1], "3.14");
    EXPECT_EQ(texto[2][2], "dois");
    EXPECT_TRUE(excel.GetRange("B2").Get("Value").IsNumeric());
    EXPECT_FALSE(excel.GetRange("C2").Get("Value").IsNumeric());
    EXPECT_TRUE(excel.Excel.Get("WorkBooks", {1}).Get("Sheets", {1}).Get("Columns", {5}).Get("Hidden").ToBool());
    EXPECT_FALSE(excel.Excel.Get("WorkBooks", {1}).Get("Sheets", {1}).Get("Columns", {4}).Get("Hidden").ToBool());
    excel.FecharArquivo();
  }

  const TVetorStr colunas = tabela->ExportarColunas();
  TabelaTeste::TearDown();
  TabelaTeste::SetUp();
  tabela->ImportarColunas(colunas);
  status.clear();
  tabela->fOnAtualizarStatus = [this](const std::string& t) { status.push_back(t); };
  ASSERT_TRUE(tabela->ImportarDadosExcel(arquivo));
  EXPECT_EQ(status.back(), "Dados importados do arquivo: " + arquivo);
  // Each sheet column back in its column: the IDs are not read as data.
  EXPECT_EQ(Itens(), (std::vector<std::vector<std::string>>{
                         {"3.14", "um", "True", "h1"}, {"2", "dois", "False", "h2"}, {"-1.5", "três", "True", "h3"}}));
}

// An export over a workbook the user keeps private leaves it private: the replacing file takes the
// replaced one's permissions.
TEST_F(GridSheetPlanilha, AnExportOverAWorkbookKeepsItsPermissions) {
  Colunas();
  tabela->AdicionarItens(TMatrizStr{TVetorStr{"1", "a", "True", "x"}});
  const std::string arquivo = pasta + "privada.xlsx";
  ASSERT_TRUE(platform::WriteFileAtomic(arquivo, "the user's old workbook"));
  ASSERT_EQ(::chmod(arquivo.c_str(), 0600), 0);
  ASSERT_TRUE(tabela->ExportarDadosExcel(arquivo, false));
  struct stat info {};
  ASSERT_EQ(::stat(arquivo.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  EXPECT_GT(info.st_size, 100);
  EXPECT_EQ(platform::ListFolder(pasta).size(), 1u);  // no temporary file left
}

// A workbook of the longest name a file may have is exported like any other: the temporary
// workbook beside it, named after it, was longer than a file name may be, and the export failed.
TEST_F(GridSheetPlanilha, AnExportToAFileOfTheLongestNameSucceeds) {
  Colunas();
  tabela->AdicionarItens(TMatrizStr{TVetorStr{"1", "a", "True", "x"}});
  std::string acentos;
  for (int i = 0; i < 122; ++i) acentos += "\xC3\xA9";  // "é", two bytes
  const std::string arquivo = pasta + acentos + ".xlsx";
  EXPECT_TRUE(tabela->ExportarDadosExcel(arquivo, false)) << status.back();
  EXPECT_GT(platform::FileSize(arquivo), 100);
  EXPECT_EQ(platform::ListFolder(pasta).size(), 1u);  // no temporary file left
}

TEST_F(GridSheetPlanilha, FailuresAreReportedAndLeaveTheTableAndNoFile) {
  Colunas();
  tabela->AdicionarItens(TMatrizStr{TVetorStr{"1", "a", "True", "x"}});
  // A folder of the path is a file: nothing can be written there.
  ASSERT_TRUE(platform::WriteFileAtomic(pasta + "arquivo", "x"));
  const std::string semPasta = pasta + "arquivo/tabela.xlsx";
  EXPECT_FALSE(tabela->ExportarDadosExcel(semPasta, false));
  EXPECT_EQ(status.back(), "Falha na exportação do arquivo: " + semPasta);
  EXPECT_FALSE(platform::FileExists(semPasta));

  const std::string ausente = pasta + "ausente.xlsx";
  EXPECT_FALSE(tabela->ImportarDadosExcel(ausente));
  EXPECT_EQ(status.back(), "Falha na importação do arquivo: " + ausente);
  EXPECT_EQ(tabela->TotalItens(), 1);
  // A file that is no workbook.
  const std::string estragado = pasta + "estragado.xlsx";
  ASSERT_TRUE(platform::WriteFileAtomic(estragado, std::string("PK\x03\x04 not a workbook")));
  EXPECT_FALSE(tabela->ImportarDadosExcel(estragado));
  EXPECT_EQ(status.back(), "Falha na importação do arquivo: " + estragado);
  EXPECT_EQ(tabela->TotalItens(), 1);
  EXPECT_EQ(tabela->GetCell(0, "T"), "a");
  // A text of a few kilobytes whose last line reaches the sheet's last column: a sheet of more
  // cells than a snapshot reads is refused before its values are read.
  const std::string larga = pasta + "larga.csv";
  const int linhas = static_cast<int>(TExcelOle::kMaxCelulasDados / 1024) + 1;
  ASSERT_TRUE(platform::WriteFileAtomic(larga, "1\n" + std::string(linhas - 2, '\n') + std::string(1023, ',') + "1\n"));
  EXPECT_FALSE(tabela->ImportarDadosExcel(larga));
  EXPECT_EQ(status.back(), "Falha na importação do arquivo: " + larga);
  EXPECT_EQ(tabela->TotalItens(), 1);
  EXPECT_EQ(tabela->GetCell(0, "T"), "a");
}

}  // namespace
