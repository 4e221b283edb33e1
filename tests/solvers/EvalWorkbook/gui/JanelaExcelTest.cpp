// The workbook solver's test window opened as the property grid's special tab opens it, its check
// run by the button against the real LibreOffice, with the log in TextPad.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/hostcore/PluginHost.h"
#include "maininterface/intEditor.h"
#include "platform/InputSimulation.h"
#include "platform/StdCtrls.h"
#include "solvers/base/clJanelaTeste.h"
#include "solvers/base/intSolver.h"
#include "tests/solvers/support/FormularioSolver.h"
#include "tests/solvers/support/GradePropriedades.h"
#include "tests/support/GuiTestSupport.h"

using JanelaExcel = solvertest::FormularioSolver;

TEST_F(JanelaExcel, WritesACellOfANewWorkbookAndReadsItBack) {
  auto plugin = hostcore::CriarPlugin("Solver\\EvalWorkbook.dll", {});
  TSetupGlobal dados = plugin->Setup();
  solvertest::TAbaEspecial aba(form.get(), dados, dados.GetPropriedadeIndex("EvalWorkbook", "Verificar"));
  // The cast gives null when the tab opened some other editor, and the assertion below then stops
  // the test before the pointer is used.
  auto* janela = dynamic_cast<TJanelaTeste*>(aba.Editor());
  ASSERT_NE(janela, nullptr);
  EXPECT_EQ(janela->ClassName(), "TExcelSetup");
  EXPECT_TRUE(janela->optCheck->Visible());
  EXPECT_EQ(janela->optCheck->Caption(), "Utilizar Excel já aberto");

  // The shared test window makes its button 180 x 25, so 90, 12 hits the middle of it.
  platform::SimulateClick(*janela->cmdOK, 90, 12);
  testsupport::ProcessEventsFor(50);

  TVetorStr linhas = janela->memoLog->DllEditor->ExportarTexto("Log");
  const std::vector<std::string> log(linhas.begin(), linhas.end());
  // front() and back() are undefined on an empty vector, so an empty log must end the test here.
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "Iniciando teste com solver Excel ...");
  // Only the first and last lines have a fixed place; this one may stand anywhere, so extra log
  // lines between them do no harm.
  EXPECT_NE(std::find(log.begin(), log.end(), "Valor recuperado com sucesso ..."), log.end());
  EXPECT_EQ(log.back(), "Verificação realizada com sucesso ...");
  EXPECT_TRUE(janela->cmdOK->Enabled());
  testsupport::SaveScreen(*form, "EvalWorkbook", "test-window-log");
}
