// The Octave solver's test window opened in the property grid's special tab, its check run by the
// button against the real Octave, with the log in TextPad.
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

using JanelaOctave = solvertest::FormularioSolver;

TEST_F(JanelaOctave, ChecksTheConfiguredOctaveIntoTheLog) {
  auto plugin = hostcore::CriarPlugin("Solver\\EvalNumOpen.dll", {});
  TSetupGlobal dados = plugin->Setup();
  solvertest::TAbaEspecial aba(form.get(), dados, dados.GetPropriedadeIndex("EvalNumOpen", "Verificar"));
  auto* janela = dynamic_cast<TJanelaTeste*>(aba.Editor());
  ASSERT_NE(janela, nullptr);
  platform::SimulateClick(*janela->cmdOK, 90, 12);
  testsupport::ProcessEventsFor(50);
  const TVetorStr linhas = janela->memoLog->DllEditor->ExportarTexto("Log");
  EXPECT_EQ(std::vector<std::string>(linhas.begin(), linhas.end()),
            (std::vector<std::string>{"Iniciando teste com solver Octave ...", "Iniciando Octave ...",
                                      "Octave iniciado com sucesso ...", "Entradas adicionadas com sucesso ...",
                                      "Análise efetuada com sucesso ...", "Valor obtido com sucesso ...",
                                      "Verificação realizada com sucesso ...", "Finalizando Octave ...",
                                      "Octave finalizado com sucesso ..."}));
  testsupport::SaveScreen(*form, "EvalNumOpen", "test-window-log");
}
