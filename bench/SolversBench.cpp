// Designs per second of the two solvers that drive an automation server, on a small model each:
// the workbook solver on LibreOffice (three inputs on two sheets, two formula outputs) and the
// MATLAB solver on GNU Octave (three inputs, a one-line script, two outputs). The start of the
// server is timed apart from the designs.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "host/hostcore/PluginHost.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "solvers/base/intSolver.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// pModelo is the setting that names the model file; the inputs are X1, X2 and K1.
void Medir(const char* nome, const std::string& biblioteca, const char* pModelo, const std::string& arquivo,
           const TVetorStr& entradas, const TVetorStr& saidas, int designs) {
  auto plugin = hostcore::CriarPlugin(biblioteca, {});
  auto& solver = dynamic_cast<TDllSolver&>(plugin->Objeto());
  TSetupItem item = plugin->Setup().GetItem(0);
  item.SetPropriedadeValor(pModelo, TVetorStr{arquivo});
  item.SetPropriedadeValor("Entrada", entradas);
  item.SetPropriedadeValor("Saida", saidas);
  const auto inicio = Clock::now();
  solver.IniciarSolver(item);
  const double partida = Seconds(inicio);
  int falhas = 0;
  const auto lote = Clock::now();
  for (int d = 0; d < designs; ++d) {
    TSolucaoItem s;
    s.ID = d;
    s.X = TVetor{1.0 + d, 2.0};
    s.K = TVetor{0.5};
    solver.Executar(TVetorSolucaoItem{s});
    falhas += solver.AnaliseSolucao[0].OcorreuErro ? 1 : 0;
  }
  const double tempo = Seconds(lote);
  solver.Finalizar();
  std::printf("%-13s start %6.3f s   %4d designs in %6.3f s   %8.1f designs/s   %d failed\n", nome, partida, designs,
              tempo, designs / tempo, falhas);
}

}  // namespace

int main() {
  platform::SetProgramFolder(ORV_DIST_DIR);
  const std::string pasta = platform::PrivateTempFolder() + "solvers_bench/";
  platform::ForceDirectories(pasta);
  platform::CopyFile(ORV_SOURCE_DIR "/tests/solvers/EvalWorkbook/modelo.ods", pasta + "modelo.ods", false);
  platform::WriteFileAtomic(pasta + "modelo.m", "area = largura * altura;\nsoma = largura + altura + k;\n");
  Medir("EvalWorkbook", "Solver\\EvalWorkbook.dll", "ArquivoEntrada", pasta + "modelo.ods",
        TVetorStr{"X1 > Entradas!B1", "X2 > Entradas!B3", "K1 > Calculo!C1"},
        TVetorStr{"Y1 > Calculo!C2", "Y2 > Entradas!B2"}, 200);
  Medir("EvalNumPro", "Solver\\EvalNumPro.dll", "Input", pasta + "modelo.m",
        TVetorStr{"X1 > largura", "X2 > altura", "K1 > k"}, TVetorStr{"Y1 > area", "Y2 > soma"}, 200);
  platform::RemoveTree(pasta);
  return 0;
}
