// The finite-element solver's test window opened in the property grid's special tab, its check
// run by the button. The test tree's stand-in program runs the beam macro but computes no
// stresses, so the check must end in an error; a missing program ends in one before any run. A
// check that found an error says so last: no "com sucesso" of the program's end follows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/clUseResource.h"
#include "host/hostcore/PluginHost.h"
#include "maininterface/intEditor.h"
#include "platform/InputSimulation.h"
#include "platform/Paths.h"
#include "platform/StdCtrls.h"
#include "solvers/base/clJanelaTeste.h"
#include "solvers/base/intSolver.h"
#include "tests/solvers/support/FormularioSolver.h"
#include "tests/solvers/support/GradePropriedades.h"
#include "tests/support/GuiTestSupport.h"

using JanelaAnsys = solvertest::FormularioSolver;

namespace {

// The log of the check run against the given program; the window as it ends is saved in the
// gallery under `estado` when one is given.
std::vector<std::string> LogDoTeste(platform::TForm& form, const std::string& executavel,
                                    const std::string& estado = "") {
  auto plugin = hostcore::CriarPlugin("Solver\\EvalStructural.dll", {});
  TSetupGlobal dados = plugin->Setup();
  dados.SetPropriedadeValor(0, "Executavel", TVetorStr{executavel});
  solvertest::TAbaEspecial aba(&form, dados, dados.GetPropriedadeIndex("EvalStructural", "Verificar"));
  auto* janela = dynamic_cast<TJanelaTeste*>(aba.Editor());
  EXPECT_NE(janela, nullptr);
  if (!janela) return {};
  EXPECT_EQ(janela->ClassName(), "TAnsysSetup");
  platform::SimulateClick(*janela->cmdOK, 90, 12);
  testsupport::ProcessEventsFor(50);
  TVetorStr linhas = janela->memoLog->DllEditor->ExportarTexto("Log");
  if (!estado.empty()) testsupport::SaveScreen(form, "EvalStructural", estado);
  return {linhas.begin(), linhas.end()};
}

}  // namespace

TEST_F(JanelaAnsys, TheCheckFailsUnlessTheProgramFindsTheBeamsStress) {
  const std::string pastaTeste = GetPastaTemporariaPrograma("") + "AnsysTest";
  EXPECT_EQ(LogDoTeste(*form, ORV_FE_STANDIN, "test-window-log"),
            (std::vector<std::string>{"Iniciando teste com solver Ansys ...", "Iniciando Ansys ...",
                                      "Ansys iniciado com sucesso ...", "Análise efetuada com sucesso ...",
                                      "Erro ao obter resultado da análise",
                                      "Arquivo de resultado não encontrado: " + pastaTeste + "/tensao.txt",
                                      "Erro no valor obtido da análise", "Erro na verificação da configuração ..."}));
  EXPECT_FALSE(platform::DirectoryExists(pastaTeste));  // the test's folder is removed

  EXPECT_EQ(LogDoTeste(*form, "/nao/existe/mapdl"),
            (std::vector<std::string>{"Iniciando teste com solver Ansys ...", "Iniciando Ansys ...",
                                      "Erro ao procurar executável do Ansys", "Erro no valor obtido da análise",
                                      "Erro na verificação da configuração ..."}));
}
