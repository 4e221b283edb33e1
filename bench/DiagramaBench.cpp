// The diagram's text form on a large study: 5,000 nodes and 10,000 links written (FluxoToTexto)
// and read back into an empty diagram (TextoToFluxo, every link through the link rules). Plain
// timings; each aims at under 50 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/BenchRatios.h"
#include "bench/OffscreenApplication.h"
#include "diagram/NodeCanvas/clDiagrama.h"
#include "platform/Forms.h"
#include "platform/Paths.h"

using namespace platform;

namespace {

constexpr int kNos = 5000;
constexpr int kLigacoes = 10000;

struct Bancada {
  std::unique_ptr<TForm> form;
  std::unique_ptr<NodeCanvas::TDiagrama> diagrama;
  TVetorStr texto;

  Bancada() {
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 1024, 700);
    diagrama = std::make_unique<NodeCanvas::TDiagrama>(form.get(), 0, 0, 1024, 700);
    diagrama->AdicionarFerramenta("Modelo", "Bloco", "Bloco", "Bloco", 60, 45);
    diagrama->ConfigurarTipoNos("Bloco", ntEntrada, ntEntrada, ntSaida, ntSaida);
    diagrama->ConfiguracaoGeral(false, true, true);
    diagrama->IniciarEdicaoLonga();
    for (int i = 0; i < kNos; ++i) diagrama->AdicionarControle("Bloco", 100 + (i % 100) * 120, 100 + (i / 100) * 90);
    // Each node feeds the next one right to left and the one below it bottom to top.
    for (int i = 0; i < kLigacoes / 2; ++i) {
      diagrama->AdicionarLigacao(i, (i + 1) % kNos, 2, 4);
      diagrama->AdicionarLigacao(i, (i + 100) % kNos, 3, 1);
    }
    diagrama->FinalizarEdicaoLonga();
    texto = diagrama->FluxoToTexto();
  }
};

Bancada& GetBancada() {
  static Bancada bancada;
  return bancada;
}

void BM_FluxoToTexto(benchmark::State& state) {
  Bancada& b = GetBancada();
  for (auto _ : state) benchmark::DoNotOptimize(b.diagrama->FluxoToTexto());
  state.counters["linhas"] = double(b.texto.Length());
}

void BM_TextoToFluxo(benchmark::State& state) {
  Bancada& b = GetBancada();
  for (auto _ : state) {
    state.PauseTiming();
    b.diagrama->LimparConteudo();
    state.ResumeTiming();
    b.diagrama->TextoToFluxo(b.texto);
  }
  state.counters["ligacoes"] = double(b.diagrama->Dados.Ligacoes.Length());
}

BENCHMARK(BM_FluxoToTexto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextoToFluxo)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  orvbench::StartOffscreenApplication();
  return orvbench::Run(argc, argv);
}
