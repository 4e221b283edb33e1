// The project wizards: opening and closing the new-project dialog (the scan of the "Wizard"
// folder, which loads, registers and unloads every wizard library, the list and its window),
// the scan's loads alone, and the classic wizard's script for 100 variables, 50 constraints and
// 50 objectives (10,000 variable links). Aims: under 0.1 s to open, under 50 ms for the script.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchRatios.h"
#include "bench/OffscreenApplication.h"
#include "platform/Forms.h"
#include "platform/Paths.h"
#include "wizards/contracts/intNovoProjeto.h"
#include "wizards/contracts/intWizard.h"
#include "wizards/contracts/unitScriptWizard.h"

using namespace platform;

namespace {

void AbrirDialogo(benchmark::State& state) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 1024, 700);
  form.Show();
  Application->ProcessMessages();
  for (auto _ : state) {
    auto dialogo = std::make_unique<TNovoProjetoDll>(&form, 262, 165, 500, 370);
    Application->ProcessMessages();
    dialogo.reset();
  }
}

// What the scan does per library: load it, create the wizard, register (Padrao), free it all.
void CarregarWizards(benchmark::State& state) {
  const std::string pasta = ProgramFolder() + "Wizard/";
  for (auto _ : state)
    for (const FolderEntry& entrada : ListFolder(pasta, "*.dll")) {
      TWizardDll wizard(pasta + entrada.name);
      benchmark::DoNotOptimize(wizard.DllWizard);
    }
}

void GerarScript(benchmark::State& state) {
  TMatrizStr variaveis, restricoes, objetivos;
  for (int v = 0; v < 100; ++v) variaveis.Append(TVetorStr{"X" + std::to_string(v + 1), "0", "1", "0.01"});
  for (int r = 0; r < 50; ++r) restricoes.Append(TVetorStr{"R" + std::to_string(r + 1), "EvalAlgebra", "Maior que", "0"});
  for (int o = 0; o < 50; ++o) objetivos.Append(TVetorStr{"F" + std::to_string(o + 1), "EvalAlgebra", "Minimizar"});
  const TVetorStr modelo = {"Otimizacao", "SeekTheta", "PlanLowDisc"};
  long comandos = 0;
  for (auto _ : state) {
    TCuboStr script = GerarScriptClassico(modelo, variaveis, restricoes, objetivos);
    comandos = script.Length();
    benchmark::DoNotOptimize(script);
  }
  state.counters["comandos"] = double(comandos);
}

}  // namespace

BENCHMARK(AbrirDialogo)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(CarregarWizards)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(GerarScript)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv) {
  orvbench::StartOffscreenApplication();
  return orvbench::Run(argc, argv);
}
