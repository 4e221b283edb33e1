// The batch monitor fed as fast as a client can: 100,000 progress reports over 200 rows of 4
// bars, with the client giving the event loop a turn every 100 reports as a busy client would.
// Prints the time per report and the paint frames a second; the aims are under 2 µs a report and
// at most 60 frames a second.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/OffscreenApplication.h"
#include "monitors/BatchMonitor/clPlotProgresso.h"
#include "monitors/BatchMonitor/clProgressMultiSolver.h"
#include "monitors/contracts/intProgressMultiSolver.h"
#include "platform/Forms.h"

using namespace platform;

int main() {
  orvbench::StartOffscreenApplication();
  auto form = std::make_unique<TForm>(nullptr);
  form->SetBounds(0, 0, 900, 600);
  form->Show();
  auto monitor = std::make_unique<TProgressMultiSolverDll>(form.get(), 0, 0, 900, 600);
  TintProgressMultiSolver& m = *monitor->DllProgressMultiSolver;
  m.Mostrar();
  auto& lista = *static_cast<BatchMonitor::TProgressMultiSolver*>(m.ControleAtual())->ProgressoSolver;

  constexpr int kLinhas = 200, kBarras = 4, kChamadas = 100000;
  TVetorStr ids;
  std::vector<std::string> processos;
  for (int i = 0; i < kLinhas; ++i) ids.push_back(std::to_string(i + 1));
  for (int j = 0; j < kBarras; ++j) processos.push_back("p" + std::to_string(j));
  m.LoteAnalisesIniciado(ids);
  for (const std::string& id : ids)
    for (const std::string& p : processos) m.setValor(id, p, 0);
  Application->ProcessMessages();

  // Rows are reported a few at a time, as a batch runs a few analyses at once.
  const long quadros0 = lista.Quadros(), pinturas0 = lista.PinturasPendentes();
  const auto inicio = std::chrono::steady_clock::now();
  double naChamada = 0;
  for (int k = 0; k < kChamadas; ++k) {
    const int linha = (k / 500) % kLinhas;
    const auto t = std::chrono::steady_clock::now();
    m.setValor(ids[linha], processos[k % kBarras], (k % 500) / 500.0);
    naChamada += std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
    if (k % 100 == 99) Application->ProcessMessages();
  }
  Application->ProcessMessages();
  const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  const long quadros = lista.Quadros() - quadros0, pinturas = lista.PinturasPendentes() - pinturas0;
  std::printf("BatchMonitor: %d setValor over %d rows of %d bars\n", kChamadas, kLinhas, kBarras);
  std::printf("  per call (the call alone): %.3f us\n", naChamada / kChamadas * 1e6);
  std::printf("  wall time: %.3f s; paint frames: %ld (%.1f a second); rows painted: %ld\n", total, quadros,
              quadros / total, pinturas);
  monitor.reset();
  return 0;
}
