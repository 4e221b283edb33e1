// The MATLAB solver's test window opened as the property grid's special tab opens it, its check
// run by the button against the real GNU Octave server, with the log in TextPad.
#include <gtest/gtest.h>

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

using JanelaMatLab = solvertest::FormularioSolver;

// Drives the check from the click to the log: the special tab creates the window for the Verificar
// property, the button runs the check, and the log is read back through the editor that displays
// it.
TEST_F(JanelaMatLab, WritesAVariableToTheServerAndReadsItBack) {
  auto plugin = hostcore::CriarPlugin("Solver\\EvalNumPro.dll", {});
  TSetupGlobal dados = plugin->Setup();
  solvertest::TAbaEspecial aba(form.get(), dados, dados.GetPropriedadeIndex("EvalNumPro", "Verificar"));
  // The cast gives null for any other kind of editor, and the assertion then ends the test before
  // the pointer is used.
  auto* janela = dynamic_cast<TJanelaTeste*>(aba.Editor());
  ASSERT_NE(janela, nullptr);
  EXPECT_EQ(janela->ClassName(), "TOMatLabOleSetup");
  EXPECT_FALSE(janela->optCheck->Visible());

  platform::SimulateClick(*janela->cmdOK, 90, 12);
  // Pending events are processed before the log and the button's state are read.
  testsupport::ProcessEventsFor(50);

  TVetorStr linhas = janela->memoLog->DllEditor->ExportarTexto("Log");
  // The whole log is compared, so an extra or misplaced line fails too. The verdict comes after
  // the server has ended.
  EXPECT_EQ(std::vector<std::string>(linhas.begin(), linhas.end()),
            (std::vector<std::string>{"Iniciando teste com solver MatLab ...", "Iniciando MatLab ...",
                                      "Entradas adicionadas com sucesso ...", "Análise efetuada com sucesso ...",
                                      "Valor obtido com sucesso ...", "Finalizando MatLab ...",
                                      "MatLab finalizado com sucesso ...", "Verificação realizada com sucesso ..."}));
  // The button must be usable again, so that the check can be repeated.
  EXPECT_TRUE(janela->cmdOK->Enabled());
  testsupport::SaveScreen(*form, "EvalNumPro", "test-window-log");
}
