// The host's own cost: designs per second of an analysis of 20,000 designs through the formula
// solver (the host's evaluation machinery, the solver plug-in and the plan), and the start-up time
// of `orvalis run` on the smallest example, a whole run of 64 designs.
#include <chrono>
#include <cstdio>

#include "framework/clFileVetorStr.h"
#include "host/hostcore/ExecucaoEstudo.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/TempFolder.h"

namespace {

using Relogio = std::chrono::steady_clock;

double Segundos(Relogio::time_point inicio) { return std::chrono::duration<double>(Relogio::now() - inicio).count(); }

void AnaliseGrande() {
  TSetupGlobal estudo = hostcore::LerEstudo(std::string(ORV_SOURCE_DIR) + "/examples/lowdisc.study");
  estudo.SetPropriedadeValor("PlanLowDisc", "NumeroPontos", TVetorStr{"20000"});
  for (int n = 1; n <= 2; ++n) estudo.SetPropriedadeValor("VariavelComum", n, "Resolucao", TVetorStr{"0.0001"});
  hostcore::TExecucaoEstudo execucao(estudo);
  auto inicio = Relogio::now();
  execucao.Executar(false, TOptStatus());
  double tempo = Segundos(inicio);
  int projetos = execucao.Avaliador().NumAvaliacoesUnicas();
  std::printf("analysis of %d designs through the formula solver: %.2f s, %.0f designs per second (%.1f us each)\n",
              projetos, tempo, projetos / tempo, tempo * 1e6 / projetos);
}

void InicioDoPrograma() {
  const int vezes = 5;
  double total = 0;
  for (int i = 0; i < vezes; ++i) {
    platform::ProcessOptions opcoes;
    opcoes.argv = {std::string(ORV_DIST_DIR) + "/orvalis", "run", std::string(ORV_SOURCE_DIR) + "/examples/lowdisc.study",
                   "--out", platform::PrivateTempFolder() + "bench-lowdisc", "--quiet"};
    platform::Pipe saida;
    opcoes.stdoutFd = saida.WriteFd();
    opcoes.stderrFd = saida.WriteFd();
    auto inicio = Relogio::now();
    auto processo = platform::Process::Start(opcoes);
    if (!processo) return;
    while (!processo->Wait(1)) saida.ReadAvailable();
    total += Segundos(inicio);
  }
  std::printf("orvalis run of the smallest example (64 designs), start to end: %.0f ms on average of %d\n",
              total / vezes * 1000, vezes);
}

}  // namespace

int main() {
  platform::SetProgramFolder(ORV_DIST_DIR);
  AnaliseGrande();
  InicioDoPrograma();
  return 0;
}
