// The finite-element solver's test window opened in the property grid's special tab, its check
// run by the button. The test tree's stand-in program runs the beam macro but computes no
// stresses, so the check must end in an error; a missing program ends in one before any run. A
// check that found an error says so last: no "com sucesso" of the program's end follows it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/clUseResource.h"
#include "host/hostcore/PluginHost.h"
#include "maininterface/intEditor.h"
#include "platform/InputSimulation.h"
#include "platform/Paths.h"
#include "platform/StdCtrls.h"
#include "platform/System.h"
#include "platform/Timers.h"
#include "solvers/base/clJanelaTeste.h"
#include "solvers/base/intSolver.h"
#include "tests/solvers/support/FormularioSolver.h"
#include "tests/solvers/support/GradePropriedades.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/TestEnvironment.h"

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

// The folders of this process's checks in the program's temporary folder, but for those named in
// pAntes: a program killed earlier may have left folders under the process id this test program
// has again, and the test takes those before its checks.
std::vector<std::string> PastasDeVerificacao(const std::vector<std::string>& pAntes = {}) {
  std::vector<std::string> pastas;
  const std::string mascara = "AnsysTest-" + std::to_string(platform::GetCurrentProcessId()) + "-*";
  for (const platform::FolderEntry& e : platform::ListFolder(GetPastaTemporariaPrograma(""), mascara))
    if (std::find(pAntes.begin(), pAntes.end(), e.name) == pAntes.end()) pastas.push_back(e.name);
  return pastas;
}

}  // namespace

TEST_F(JanelaAnsys, TheCheckFailsUnlessTheProgramFindsTheBeamsStress) {
  const std::vector<std::string> antes = PastasDeVerificacao();
  std::vector<std::string> log = LogDoTeste(*form, ORV_FE_STANDIN, "test-window-log");
  // The result is looked for in the check's own folder.
  const std::string ausente = "Arquivo de resultado não encontrado: " + GetPastaTemporariaPrograma("") + "AnsysTest-";
  ASSERT_GE(log.size(), 6u);
  EXPECT_EQ(log[5].rfind(ausente, 0), 0u) << log[5];
  EXPECT_TRUE(log[5].ends_with("/tensao.txt")) << log[5];
  log[5] = "(result missing)";
  EXPECT_EQ(log, (std::vector<std::string>{"Iniciando teste com solver Ansys ...", "Iniciando Ansys ...",
                                           "Ansys iniciado com sucesso ...", "Análise efetuada com sucesso ...",
                                           "Erro ao obter resultado da análise", "(result missing)",
                                           "Erro no valor obtido da análise", "Erro na verificação da configuração ..."}));
  EXPECT_EQ(PastasDeVerificacao(antes), std::vector<std::string>{});  // the check's folder is removed

  EXPECT_EQ(LogDoTeste(*form, "/nao/existe/mapdl"),
            (std::vector<std::string>{"Iniciando teste com solver Ansys ...", "Iniciando Ansys ...",
                                      "Erro ao procurar executável do Ansys", "Erro no valor obtido da análise",
                                      "Erro na verificação da configuração ..."}));
}

// Two checks at once (two instances of the program, or two test programs, share the temporary
// folder): one is made while the other's program runs. Each keeps to a folder of its own, so the
// first still finds the beam's stress its program wrote; with one folder for every check, the
// second removed it at its end.
TEST_F(JanelaAnsys, ACheckMadeWhileAnotherRunsLeavesTheOthersFolderAlone) {
  const std::vector<std::string> antes = PastasDeVerificacao();
  testsupport::ScratchFolder sinais;
  // The first check's program writes the beam's stress, says it has started and waits until the
  // second check has ended.
  const std::string programa = sinais.Write("fe_lento",
                                            "#!/bin/sh\n"
                                            "printf '  0.12000000E-02\\n' > tensao.txt\n"
                                            ": > '" + sinais.Path() + "iniciado'\n"
                                            "i=0\n"
                                            "while [ ! -e '" + sinais.Path() + "continuar' ] && [ $i -lt 600 ]; do\n"
                                            "  sleep 0.05; i=$((i + 1))\n"
                                            "done\n");
  ASSERT_EQ(::chmod(programa.c_str(), 0755), 0);
  std::vector<std::string> segundo;
  platform::TTimer durante(nullptr);
  durante.SetInterval(10);
  durante.OnTimer = [&](platform::TObject*) {
    if (!platform::FileExists(sinais.Path() + "iniciado")) return;
    durante.SetEnabled(false);
    segundo = LogDoTeste(*form, ORV_FE_STANDIN);
    sinais.Write("continuar", "");
  };
  durante.SetEnabled(true);
  const std::vector<std::string> primeiro = LogDoTeste(*form, programa);
  durante.SetEnabled(false);
  ASSERT_FALSE(segundo.empty()) << "the second check was not made while the first ran";
  EXPECT_EQ(segundo.back(), "Erro na verificação da configuração ...");
  EXPECT_NE(std::find(primeiro.begin(), primeiro.end(), "Valor obtido com sucesso ..."), primeiro.end())
      << testing::PrintToString(primeiro);
  EXPECT_EQ(std::find(primeiro.begin(), primeiro.end(), "Erro no valor obtido da análise"), primeiro.end())
      << testing::PrintToString(primeiro);
  EXPECT_EQ(PastasDeVerificacao(antes), std::vector<std::string>{});
}
