// The workbook solver as a step of the host's evaluation, with its LibreOffice killed under it.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "host/hostcore/EtapaSolver.h"
#include "platform/Paths.h"
#include "tests/host/EstudoBox.h"
#include "tests/support/OfficeProcesses.h"
#include "tests/support/TestEnvironment.h"

using namespace hostcore;

// A step whose office was killed fails its designs with the office's loss as the reason, and
// when it ends, what its solver reports on the way out (the office could not be closed) no longer
// reaches the run's log handler: the run has ended, and what the handler writes into may be gone.
TEST(WorkbookSolverStep, AStepWhoseOfficeWasKilledFailsItsDesignsAndEndsWithoutLogging) {
  testsupport::ScratchFolder dir;
  const std::string modelo = dir.Path() + "modelo.ods";
  ASSERT_TRUE(platform::CopyFile(std::string(ORV_SOURCE_DIR) + "/tests/solvers/EvalWorkbook/modelo.ods", modelo, false));
  const TSetupItem item = estudo_box::ItemRegistrado(
      "Solver\\EvalWorkbook.dll", "EvalWorkbook",
      {{"ArquivoEntrada", modelo.c_str()}, {"Entrada", "X1 > Entradas!B1"}, {"Saida", "Y1 > Entradas!B2"}});
  bool terminando = false;
  std::vector<std::string> linhasAoTerminar;
  auto etapa = std::make_unique<TEtapaSolver>(item, [&](const std::string& linha) {
    if (terminando) linhasAoTerminar.push_back(linha);
  });
  TSolucaoItem projeto;
  projeto.X = TVetor{2};
  TVetor resultados;
  ASSERT_TRUE(etapa->Avaliar(projeto, resultados));
  EXPECT_EQ(resultados[0], 20);

  const std::vector<testsupport::OfficeSeen> offices = testsupport::OfficesOf(::getpid());
  ASSERT_EQ(offices.size(), 1u);
  ASSERT_EQ(::kill(offices[0].pid, SIGKILL), 0);
  for (int i = 0; i < 500 && ::kill(offices[0].pid, 0) == 0; ++i) ::usleep(10000);

  for (int id = 2; id <= 3; ++id) {
    projeto.ID = id;
    EXPECT_FALSE(etapa->Avaliar(projeto, resultados)) << id;
    EXPECT_NE(etapa->MotivoFalha().find("stopped unexpectedly"), std::string::npos) << etapa->MotivoFalha();
  }
  terminando = true;
  etapa.reset();
  EXPECT_EQ(linhasAoTerminar, std::vector<std::string>{});
}
