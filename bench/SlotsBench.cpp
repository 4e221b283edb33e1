// Several analyses at once: an analysis of 128 designs whose console solver (the finite-element
// solver running the test tree's stand-in batch program) takes 0.2 s per design, run with 1, 2, 4
// and 8 analysis slots; designs per second and the speed-up over one slot, the slots' start-up
// included. The solver sleeps, so the machine's load matters less than for work that computes.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/hostcore/ExecucaoEstudo.h"
#include "host/hostcore/PluginHost.h"
#include "host/hostcore/VerificacaoEstudo.h"
#include "platform/Paths.h"
#include "platform/System.h"
#include "platform/TempFolder.h"

namespace {

using Relogio = std::chrono::steady_clock;

// At 0.2 s of sleep per design, 128 designs hold 25.6 s of solver time. The count divides evenly
// by 1, 2, 4 and 8 slots, so no slot need idle in a last partial round: eight slots could at best
// finish in 3.2 s.
constexpr int kProjetos = 128;

// Turns the low-discrepancy example into a console-solver study by putting a configured
// EvalStructural item in place of the EvalAlgebra one. The folder must end in a separator, because
// the macro's name is appended to it directly.
TSetupGlobal EstudoConsole(const std::string& pasta) {
  TSetupGlobal estudo = hostcore::LerEstudo(std::string(ORV_SOURCE_DIR) + "/examples/lowdisc.study");
  estudo.SetPropriedadeValor("PlanLowDisc", "NumeroPontos", TVetorStr{std::to_string(kProjetos)});
  const std::string macro = pasta + "modelo.mac";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // macro before anything can read it.
  std::ofstream(macro) << "*SLEEP,0.2\n*SET,f,x*y\n*WRITE,f.txt,f\n";
  auto plugin = hostcore::CriarPlugin("Solver\\EvalStructural.dll", hostcore::TRespostasHost());
  TSetupItem solver = plugin->Setup().GetItemTipo("EvalStructural", 1);
  solver.SetPropriedadeValor("Executavel", TVetorStr{std::string(ORV_FE_STANDIN)});
  solver.SetPropriedadeValor("ArquivoEntrada", TVetorStr{macro});
  solver.SetPropriedadeValor("Entrada", TVetorStr{"X1>x", "X2>y"});
  solver.SetPropriedadeValor("Saida", TVetorStr{"Y1>f.txt"});
  for (int i = 0; i < estudo.GetTotalItens(); ++i)
    if (estudo.Item[i].ID == "EvalAlgebra") estudo.SubstituirItem(i, solver);
  return hostcore::VerificarEstudo(estudo).estudo;
}

// The first number in /proc/loadavg is the one-minute average; the result stays 0 when the file
// can't be read.
double LoadMedio() {
  double carga = 0;
  std::ifstream("/proc/loadavg") >> carga;
  return carga;
}

}  // namespace

int main() {
  platform::SetProgramFolder(ORV_DIST_DIR);
  const std::string pasta = platform::PrivateTempFolder() + "bench-slots/";
  std::filesystem::remove_all(pasta);
  platform::ForceDirectories(pasta);
  const TSetupGlobal estudo = EstudoConsole(pasta);
  std::printf("analysis of %d designs, console solver of 0.2 s per design (load average %.1f on %d processors):\n", kProjetos,
              LoadMedio(), platform::GetProcessorCount());
  double umSlot = 0;
  // One slot has to come first: its rate is the divisor of every speed-up, and umSlot is 0 until
  // that pass ends.
  for (int slots : {1, 2, 4, 8}) {
    hostcore::TExecucaoEstudo execucao(estudo, slots);
    const auto inicio = Relogio::now();
    double prontos = 0;
    execucao.Avaliador().OnNovaAvaliacao = [&](const TSolucaoItem&) {
      // Zero stands for "nothing recorded yet", so later designs leave the first one's time alone.
      if (prontos == 0) prontos = std::chrono::duration<double>(Relogio::now() - inicio).count();
    };
    execucao.Executar(false, TOptStatus());
    const double segundos = std::chrono::duration<double>(Relogio::now() - inicio).count();
    const int projetos = execucao.Avaliador().NumAvaliacoesUnicas();
    // For example, 128 designs in 25.6 s give 5 per second, and in 3.2 s 40 per second, a speed-up
    // of 8.
    const double porSegundo = projetos / segundos;
    if (slots == 1) umSlot = porSegundo;
    std::printf("  %d slot%s: %5.2f s, %5.2f designs per second, speed-up %.2f (first design recorded after %.2f s)%s\n", slots,
                slots == 1 ? " " : "s", segundos, porSegundo, porSegundo / umSlot, prontos,
                execucao.Avaliador().NumFalhas() ? " (designs failed)" : "");
  }
  std::printf("load average afterwards %.1f\n", LoadMedio());
  std::filesystem::remove_all(pasta);
  return 0;
}
