// The MATLAB export run in GNU Octave gives the network's own outputs.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/Process.h"
#include "tests/plans/support/DadosRede.h"
#include "tests/support/TestEnvironment.h"

TEST(RedeNeuralOctave, TheExportedFunctionGivesTheNetworksOutputs) {
  ASSERT_FALSE(platform::FindProgram("octave-cli").empty()) << "GNU Octave is not installed";
  TObjetoRedeNeural& rede = dadosrede::RedePequena();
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
  // network only by a few millionths of the output range.
  const double faixa = rede.MaximoFaixa(2) - rede.MinimoFaixa(2);
  for (const auto& x : entradas) {
    double octaveDiz = 0;
    ASSERT_TRUE(lidos >> octaveDiz);
    rede.AvaliarPonto(TVetor{x[0], x[1]});
    EXPECT_NEAR(octaveDiz, rede.Resultado[0], 1e-4 * faixa) << x[0] << ", " << x[1];
  }
}
