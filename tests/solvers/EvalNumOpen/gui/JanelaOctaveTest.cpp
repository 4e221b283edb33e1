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

namespace {

// The log of the check run with the item's settings, the executable replaced when one is given;
// with a state name, the window with its log goes to the gallery while it is still open.
std::vector<std::string> LogDoTeste(platform::TForm& form, const std::string& executavel = "",
                                    const std::string& estado = "") {
  auto plugin = hostcore::CriarPlugin("Solver\\EvalNumOpen.dll", {});
  TSetupGlobal dados = plugin->Setup();
  if (!executavel.empty()) dados.SetPropriedadeValor(0, "Executavel", TVetorStr{executavel});
  solvertest::TAbaEspecial aba(&form, dados, dados.GetPropriedadeIndex("EvalNumOpen", "Verificar"));
  auto* janela = dynamic_cast<TJanelaTeste*>(aba.Editor());
  EXPECT_NE(janela, nullptr);
  if (!janela) return {};
  platform::SimulateClick(*janela->cmdOK, 90, 12);
  testsupport::ProcessEventsFor(50);
  const TVetorStr linhas = janela->memoLog->DllEditor->ExportarTexto("Log");
  if (!estado.empty()) {
    testsupport::SaveScreen(form, "EvalNumOpen", estado);
    // The picture shows the log: its "sucesso" words in green.
    EXPECT_GT(solvertest::PixelsDominados(testsupport::Snapshot(form), 1), 20);
  }
  return {linhas.begin(), linhas.end()};
}

}  // namespace

TEST_F(JanelaOctave, ChecksTheConfiguredOctaveIntoTheLog) {
  EXPECT_EQ(LogDoTeste(*form, "", "test-window-log"),
            (std::vector<std::string>{"Iniciando teste com solver Octave ...", "Iniciando Octave ...",
                                      "Octave iniciado com sucesso ...", "Entradas adicionadas com sucesso ...",
                                      "Análise efetuada com sucesso ...", "Valor obtido com sucesso ...",
                                      "Verificação realizada com sucesso ...", "Finalizando Octave ...",
                                      "Octave finalizado com sucesso ..."}));
}

// A check that found an error says so last, with no "com sucesso" of Octave's end after it.
TEST_F(JanelaOctave, ACheckThatFailsEndsSayingSo) {
  EXPECT_EQ(LogDoTeste(*form, "/nao/existe/octave-cli"),
            (std::vector<std::string>{"Iniciando teste com solver Octave ...", "Iniciando Octave ...",
                                      "Erro ao procurar executável do Octave", "Erro na verificação da configuração ..."}));
}
