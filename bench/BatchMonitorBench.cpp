// The batch monitor fed as fast as a client can: 100,000 progress reports over 200 rows of 4
// bars, with the client giving the event loop a turn every 100 reports as a busy client would.
// Prints the time per report (aim: under 2 µs) and the wall time with the event loop's turns, in
// which the frame timer paints (at most once each 16 ms; the gui test counts the paints). Then
// batches of 100 and 1,000 rows started and reported row by row, as analysis slots go through a
// batch (each report of a new row scrolls it into view): processor time per row and its growth
// (near 1 is linear).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/OffscreenApplication.h"
#include "bench/RazaoTamanhos.h"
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
  double porLinha[2] = {};
  const int tamanhos[2] = {100, 1000};
  for (int k = 0; k < 2; ++k) {
    TVetorStr lote;
    for (int i = 0; i < tamanhos[k]; ++i) lote.Append(std::to_string(i + 1));
    double melhor = 1e9;
    for (int vez = 0; vez < 2; ++vez) {
      const double inicio = orvbench::ProcessadorAgora();
      m.LoteAnalisesIniciado(lote);
      for (const std::string& id : lote)
        for (const std::string& p : processos) m.setValor(id, p, 0.5);
      Application->ProcessMessages();
      melhor = std::min(melhor, orvbench::ProcessadorAgora() - inicio);
    }
    porLinha[k] = melhor / tamanhos[k];
    std::printf("BatchMonitor: a batch of %d rows started and reported row by row (%d bars each): %.3f s of processor, "
                "%.2f ms a row (best of 2)\n",
                tamanhos[k], kBarras, melhor, porLinha[k] * 1e3);
  }
  std::printf("  growth of the time per row from 100 to 1,000 rows: %.2fx\n", porLinha[1] / porLinha[0]);
  monitor.reset();
  return 0;
}
