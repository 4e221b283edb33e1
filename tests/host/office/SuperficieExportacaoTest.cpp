// A response surface's workbook export through orvalis run: the network trained on the plan's
// designs is written as a workbook (the surface starts the spreadsheet application itself), a
// relative file name taken from the study's folder, and the run's log names the file.
#include <gtest/gtest.h>

#include "framework/clFileVetorStr.h"
#include "host/hostcore/ExecucaoEstudo.h"
#include "tests/host/ProgramaOrvalis.h"

using namespace programa_orvalis;

TEST(ResponseSurfaceExport, ARunWritesTheNetworkAsAWorkbookBesideTheStudy) {
  testsupport::ScratchFolder dir;
  TSetupGlobal estudo = hostcore::LerEstudo(kExemplos + "surface.study");
  estudo.Item[7].SetPropriedadeValor("ExportExcel", TVetorStr{"net.xlsx"});  // element 8, the network
  const std::string arquivo = dir.Path() + "surface.study";
  SalvarVetorStr(estudo.ExportToVetorStr(), arquivo, true);
  std::string texto;
  ASSERT_EQ(Executar({"run", arquivo, "--out", dir.Path() + "resultados", "--seed", "1", "--quiet"}, texto), 0) << texto;
  EXPECT_GT(platform::FileSize(dir.Path() + "net.xlsx"), 0) << texto;
  EXPECT_NE(Ler(dir.Path() + "resultados/log.txt").find("Superfície de resposta 'net' exportada para " + dir.Path() + "net.xlsx"),
            std::string::npos);
}

// An export that cannot be written ends the run with an error naming the surface and the file, and
// leaves no file: here the workbook's folder is a file.
TEST(ResponseSurfaceExport, AnExportThatFailsIsToldWithTheSurfaceAndTheFile) {
  testsupport::ScratchFolder dir;
  ASSERT_TRUE(platform::WriteFileAtomic(dir.Path() + "arquivo", "x"));
  TSetupGlobal estudo = hostcore::LerEstudo(kExemplos + "surface.study");
  estudo.Item[7].SetPropriedadeValor("ExportExcel", TVetorStr{"arquivo/net.xlsx"});
  const std::string arquivo = dir.Path() + "surface.study";
  SalvarVetorStr(estudo.ExportToVetorStr(), arquivo, true);
  std::string texto;
  EXPECT_EQ(Executar({"run", arquivo, "--out", dir.Path() + "resultados", "--seed", "1", "--quiet"}, texto), 1) << texto;
  EXPECT_NE(texto.find("response surface 'net': the workbook export to " + dir.Path() + "arquivo/net.xlsx failed: "),
            std::string::npos)
      << texto;
  EXPECT_FALSE(platform::PathExists(dir.Path() + "arquivo/net.xlsx"));
}
