// The batch monitor fed as fast as a client can: 100,000 progress reports over 200 rows of 4
// bars, with the client giving the event loop a turn every 100 reports as a busy client would.
// Prints the time per report (aim: under 2 µs) and the wall time with the event loop's turns, in
// which the frame timer paints (at most once each 16 ms; the gui test counts the paints).
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/OffscreenApplication.h"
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

  constexpr int kLinhas = 200, kBarras = 4, kChamadas = 100000;
  TVetorStr ids;
  std::vector<std::string> processos;
  for (int i = 0; i < kLinhas; ++i) ids.Append(std::to_string(i + 1));
  for (int j = 0; j < kBarras; ++j) processos.push_back("p" + std::to_string(j));
  m.LoteAnalisesIniciado(ids);
  for (const std::string& id : ids)
    for (const std::string& p : processos) m.setValor(id, p, 0);
  Application->ProcessMessages();

  // Rows are reported a few at a time, as a batch runs a few analyses at once: first cycling
  // through all 200 rows (the list scrolls each time a new row comes up), then within the rows
  // in view (no scrolling).
  for (const int linhasNaVista : {kLinhas, 20}) {
    m.setValor(ids[0], processos[0], 0);
    Application->ProcessMessages();
    const auto inicio = std::chrono::steady_clock::now();
    double naChamada = 0;
    for (int k = 0; k < kChamadas; ++k) {
      const int linha = (k / 500) % linhasNaVista;
      const auto t = std::chrono::steady_clock::now();
      m.setValor(ids[linha], processos[k % kBarras], (k % 500) / 500.0);
      naChamada += std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
      if (k % 100 == 99) Application->ProcessMessages();
    }
    Application->ProcessMessages();
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    std::printf("BatchMonitor: %d setValor cycling over %d of %d rows of %d bars\n", kChamadas, linhasNaVista, kLinhas,
                kBarras);
    std::printf("  per call (the call alone): %.3f us; wall time with the event loop's turns: %.3f s\n",
                naChamada / kChamadas * 1e6, total);
  }
  monitor.reset();
  return 0;
}
