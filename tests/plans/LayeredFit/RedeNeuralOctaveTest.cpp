// The MATLAB export run in GNU Octave gives the network's own outputs.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/Process.h"
#include "tests/plans/support/DadosRede.h"
#include "tests/support/TestEnvironment.h"

namespace {

// The test data's network with its outputs (-0.5 to 0.5) multiplied by 3.4e308: a range near
// -1.7e308 to 1.7e308, wider than any double.
TObjetoRedeNeural& RedeFaixaLarga() {
  static TObjetoRedeNeural* rede = dadosrede::NovaRedePequena([](double g) { return g * 2 * 1.7e308; });
  return *rede;
}

}  // namespace

TEST(RedeNeuralOctave, TheExportedFunctionGivesTheNetworksOutputs) {
  ASSERT_FALSE(platform::FindProgram("octave-cli").empty()) << "GNU Octave is not installed";
  const struct {
    const char* oque;
    TObjetoRedeNeural& rede;
  } casos[] = {{"the test data's network", dadosrede::RedePequena()},
               {"an output range wider than any double", RedeFaixaLarga()}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.oque);
    TObjetoRedeNeural& rede = c.rede;
    testsupport::ScratchFolder pasta;
    rede.ExportarMatLab(pasta.Path() + "RedeNeural.m");
    const std::vector<std::vector<double>> entradas = {{0.3, -0.7}, {-1, 1}, {0.95, 0.05}, {1.5, -2}};
    std::ostringstream script;
    script.precision(17);
    script << "addpath('" << pasta.Path() << "');\n";
    for (const auto& x : entradas) script << "printf('%.17g\\n', RedeNeural(" << x[0] << ", " << x[1] << "));\n";
    const std::string arquivoScript = pasta.Write("rodar.m", script.str());
    const std::string arquivoSaida = pasta.Path() + "saida.txt";
    const int saida = open(arquivoSaida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(saida, 0);
    platform::ProcessOptions opcoes;
    opcoes.argv = {"octave-cli", "--no-gui", "--quiet", "--norc", arquivoScript};
    opcoes.stdoutFd = saida;
    std::string erro;
    auto octave = platform::Process::Start(opcoes, &erro);
    close(saida);
    ASSERT_TRUE(octave) << erro;
    ASSERT_TRUE(octave->Wait(60000));
    ASSERT_EQ(octave->ExitCode(), 0);
    std::ifstream lidos(arquivoSaida);
    // The text uses 2.718281 for e and does not cut the activation at +-10, so it differs from the
    // network only by a few millionths of the output range (compared in halves, which are finite
    // for a range wider than any double).
    const double meiaFaixa = rede.MaximoFaixa(2) / 2 - rede.MinimoFaixa(2) / 2;
    for (const auto& x : entradas) {
      double octaveDiz = 0;
      ASSERT_TRUE(lidos >> octaveDiz);
      rede.AvaliarPonto(TVetor{x[0], x[1]});
      ASSERT_TRUE(std::isfinite(octaveDiz)) << x[0] << ", " << x[1];
      EXPECT_NEAR(octaveDiz / 2, rede.Resultado[0] / 2, 1e-4 * meiaFaixa) << x[0] << ", " << x[1];
    }
  }
}
