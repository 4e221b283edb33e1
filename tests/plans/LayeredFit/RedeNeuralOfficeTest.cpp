// The workbook export opened in LibreOffice: typed inputs give the network's outputs.
#include <gtest/gtest.h>

#include "platform/automation/ComObj.h"
#include "platform/automation/OleErrors.h"
#include "tests/plans/support/DadosRede.h"
#include "tests/support/TestEnvironment.h"

using automation::Variant;

TEST(RedeNeuralOffice, TheWorkbooksFormulasGiveTheNetworksOutputs) {
  // A missing installation fails the test instead of skipping it.
  ASSERT_TRUE(automation::ProgIDToClassID("Excel.Application")) << "LibreOffice is not installed";
  TObjetoRedeNeural& rede = dadosrede::RedePequena();
  testsupport::ScratchFolder pasta;
  const std::string arquivo = pasta.Path() + "rede.xlsx";
  rede.ExportarExcel(arquivo);
  // The export quit the application it started.
  EXPECT_THROW(automation::GetActiveOleObject("Excel.Application"), automation::EOleException);

  const Variant excel = automation::CreateOleObject("Excel.Application");
  // The inputs typed below leave the workbook changed, and with alerts on, closing it could wait
  // for an answer about saving.
  excel.Put("DisplayAlerts", false);
  excel.Get("WorkBooks").Call("Open", {arquivo});
  const Variant folha = excel.Get("WorkBooks", {1}).Get("Sheets", {1});
  EXPECT_EQ(folha.Get("Range", {"A1"}).Get("Value").ToString(), "Entradas");
  const double faixa = rede.MaximoFaixa(2) - rede.MinimoFaixa(2);
  // Both ends of the input range, -1 and 1, are among the points.
  for (const std::vector<double>& x : std::vector<std::vector<double>>{{0.3, -0.7}, {-1, 1}, {0.95, 0.05}}) {
    folha.Get("Range", {"B2"}).Put("Value", x[0]);
    folha.Get("Range", {"B3"}).Put("Value", x[1]);
    // Leaves the network's prediction in Resultado, to compare with what D2 gives for the same
    // inputs.
    rede.AvaliarPonto(TVetor{x[0], x[1]});
    // 2.718281 stands for e in the formulas, and they do not cut the activation at +-10.
    EXPECT_NEAR(folha.Get("Range", {"D2"}).Get("Value").ToDouble(), rede.Resultado[0], 1e-4 * faixa);
  }
  // The checks in the loop are EXPECTs, so a wrong value still lets the run reach Close and Quit.
  excel.Get("WorkBooks", {1}).Call("Close");
  excel.Call("Quit");
}

// No folder can be created under /proc, so the saving fails in the real application; afterwards no
// running instance may be found.
TEST(RedeNeuralOffice, AFailedExportQuitsTheApplicationItStarted) {
  EXPECT_ANY_THROW(dadosrede::RedePequena().ExportarExcel("/proc/no/such/folder/rede.xlsx"));
  EXPECT_THROW(automation::GetActiveOleObject("Excel.Application"), automation::EOleException);
}
