// The lower bar loaded through its contract, off screen, built by the main interface's sequence:
// progress reported by a run (the bar's screen updates 2000 ms apart, as during a run), and a new
// status text, which lays the eight fields out again and paints them. The aims: 100,000 progress
// reports in under 0.2 s, so a run of 50,000 designs a second does not feel them, and a relayout
// with its paint under 1 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "bars/contracts/intLowerBand.h"
#include "bench/BenchRatios.h"
#include "bench/OffscreenApplication.h"
#include "platform/Forms.h"

using namespace platform;

namespace {

struct Bancada {
  std::unique_ptr<TForm> form;
  std::unique_ptr<TLowerBandDll> barra;

  Bancada() {
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(40, 40, 1024, 200);
    Application->SetMainForm(form.get());
    form->Show();
    for (int i = 0; i < 1000 && !form->Active(); ++i) {
      Application->ProcessMessages();
      ::usleep(2000);
    }
    barra = std::make_unique<TLowerBandDll>(form.get(), 0, form->ClientHeight() - 23, form->ClientWidth(), 23);
    TintLowerBand& b = *barra->DllLowerBand;
    b.Preparar();
    b.AdicionarCampoIdioma();
    b.AdicionarCampoTexto();
    b.AdicionarBarraAbas();
    b.AdicionarBarraProgresso();
    b.AdicionarCampoModificado();
    b.AdicionarCampoProtegido();
    b.AdicionarCampoInternet();
    b.AdicionarCampoMemoria();
    b.ConfiguracaoPadrao();
    b.Mostrar();
    b.CriarInterfaceProblema();
    Application->ProcessMessages();
  }
  ~Bancada() {
    barra.reset();
    Application->SetMainForm(nullptr);
  }
};

// 100,000 reports over both parts of the bar per iteration, during a run.
void AtualizaProgresso(benchmark::State& state) {
  Bancada bancada;
  TintLowerBand& b = *bancada.barra->DllLowerBand;
  b.ProcessoIniciado(false);
  for (auto _ : state) {
    for (int i = 1; i <= 100000; ++i) {
      b.AtualizaProgresso(i / 100000.0, clGreen, 2);
      b.AtualizaProgresso((i % 1000) / 1000.0, clBlue, 3);
    }
  }
  b.ProcessoFinalizado(false);
}

// A status text that changes width: the eight fields laid out again and painted.
void AtualizaStatusTexto(benchmark::State& state) {
  Bancada bancada;
  TintLowerBand& b = *bancada.barra->DllLowerBand;
  int n = 0;
  for (auto _ : state) b.AtualizaStatusTexto(n++ % 2 ? "Projeto salvo" : "Executando a disciplina 3 de 10");
}

}  // namespace

BENCHMARK(AtualizaProgresso)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(AtualizaStatusTexto)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

int main(int argc, char** argv) {
  orvbench::StartOffscreenApplication();
  return orvbench::Run(argc, argv);
}
