// The diagram on large studies, off screen.
// - Its text form: 5,000 nodes and 10,000 links written (FluxoToTexto) and read back into an
//   empty diagram (TextoToFluxo, every link through the link rules); each aims at under 50 ms.
// - Editing, on 50, 500 and 5,000 nodes with two links each, icons and labels: a full repaint,
//   one step of a node drag (the node moved, every link re-routed, a repaint) and a press on an
//   out port (the link rules asked for every port of every node, then a repaint); at 500 nodes
//   and 1,000 links each aims at under 16 ms, one frame. And every node marked and deleted, at 500
//   and 5,000 nodes: the time should grow with the nodes, not their square (it took 20 ms and
//   2.4 s while each removal rebuilt the lists); and every other node deleted, which leaves
//   links naming the nodes after each removed one, with the ratio of the processor times.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <utility>
#include <memory>
#include <string>

#include "bench/RazaoTamanhos.h"
#include "bench/BenchRatios.h"
#include "bench/OffscreenApplication.h"
#include "diagram/NodeCanvas/clDiagrama.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Forms.h"
#include "platform/InputSimulation.h"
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

// A shown diagram of n nodes in rows of 25, each feeding the next one (right to left) and the
// one below it (bottom to top), with a centred icon and a label.
struct Edicao {
  std::unique_ptr<TForm> form;
  std::unique_ptr<NodeCanvas::TDiagrama> diagrama;
  int n = 0;

  explicit Edicao(int pNos) : n(pNos) {
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 1024, 700);
    form->Show();
    diagrama = std::make_unique<NodeCanvas::TDiagrama>(form.get(), 0, 0, 1024, 700);
    TBitmap icone(16, 16);
    icone.Canvas()->Brush.SetColor(0x7D00FF);
    icone.Canvas()->FillRect(Rect(0, 0, 16, 16));
    icone.Canvas()->Brush.SetColor(0x804000);
    icone.Canvas()->Ellipse(3, 3, 13, 13);
    diagrama->AdicionarFerramenta("Modelo", "Bloco", "Bloco", "Bloco", 60, 45);
    diagrama->ConfigurarTipoNos("Bloco", ntEntrada, ntEntrada, ntSaida, ntSaida);
    diagrama->AdicionarIcone("Bloco", &icone, poCentro);
    diagrama->ConfiguracaoGeral(false, true, true);
    diagrama->fOnGetPropriedadeItem = [](int k, const std::string&) { return "Nó " + std::to_string(k); };
    diagrama->IniciarEdicaoLonga();
    for (int i = 0; i < n; ++i) diagrama->AdicionarControle("Bloco", 100 + (i % 25) * 120, 100 + (i / 25) * 90);
    for (int i = 0; i < n; ++i) {
      diagrama->AdicionarLigacao(i, (i + 1) % n, 2, 4);
      diagrama->AdicionarLigacao(i, (i + 25) % n, 3, 1);
    }
    diagrama->FinalizarEdicaoLonga();
    Application->ProcessMessages();
  }
};

void BM_Repintar(benchmark::State& state) {
  Edicao e(int(state.range(0)));
  for (auto _ : state) e.diagrama->Refresh();
  state.counters["ligacoes"] = double(e.diagrama->Dados.Ligacoes.Length());
}

void BM_PassoArrasto(benchmark::State& state) {
  Edicao e(int(state.range(0)));
  int passo = 0;
  for (auto _ : state) {
    TControle& c = e.diagrama->Dados.Controles[0];
    c.x += (passo++ % 2) ? -1 : 1;
    e.diagrama->RecalcularLigacoes();
    e.diagrama->Refresh();
  }
}

// A press on node 0's bottom port starts a link: every port of every node is asked whether it
// would take it, and the diagram repaints with those ports lit. The release is not timed.
void BM_PressaoPortaSaida(benchmark::State& state) {
  Edicao e(int(state.range(0)));
  const int x = e.diagrama->GetNoX(0, 3), y = e.diagrama->GetNoY(0, 3);
  for (auto _ : state) {
    SimulateMouseDown(*e.diagrama->Janela(), x, y);
    state.PauseTiming();
    SimulateMouseUp(*e.diagrama->Janela(), x, y);
    state.ResumeTiming();
  }
}

// Every node marked (a rubber band over the whole drawing) and deleted, as Delete does.
void BM_DeletarTodos(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto e = std::make_unique<Edicao>(int(state.range(0)));
    e->diagrama->MarcarItensRetangulo(Point(0, 0), Point(1000000, 1000000));
    state.ResumeTiming();
    e->diagrama->DeletarItensMarcados();
    state.PauseTiming();
    if (e->diagrama->ContaControles() != 0) state.SkipWithError("nodes left");
    e.reset();
    state.ResumeTiming();
  }
}

// Every other node marked and deleted, with its links: each removal leaves links behind that name
// the nodes after it. The time should grow with the nodes, not their square.
void BM_DeletarMetade(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto e = std::make_unique<Edicao>(int(state.range(0)));
    for (int i = 0; i < e->n; i += 2) e->diagrama->Dados.Controles[i].Marcado = true;
    state.ResumeTiming();
    const double inicio = orvbench::ProcessadorAgora();
    e->diagrama->DeletarItensMarcados();
    const double segundos = orvbench::ProcessadorAgora() - inicio;
    state.PauseTiming();
    orvbench::AnotarRazao(state, "DeletarMetade", e->n, segundos);
    if (e->diagrama->ContaControles() != e->n / 2) state.SkipWithError("wrong number of nodes left");
    e.reset();
    state.ResumeTiming();
  }
}

BENCHMARK(BM_Repintar)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PassoArrasto)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PressaoPortaSaida)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeletarTodos)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeletarMetade)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  orvbench::StartOffscreenApplication();
  return orvbench::Run(argc, argv);
}
