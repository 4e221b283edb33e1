// The desktop program's cost: the start to a usable main window with every plug-in loaded
// (`orvalis --exit-when-ready`, off screen), bare and with Box's project opened, with the peak
// memory of each; then Box's study run inside the workbench (one process: the workbench as the
// program builds it, the project opened, the run command), with its time and the peak memory
// after the run.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/MedidaProcesso.h"
#include "bench/OffscreenApplication.h"
#include "host/desk/AreaTrabalho.h"
#include "host/desk/ExecucaoWorkbench.h"
#include "host/desk/Workbench.h"
#include "maininterface/intInterface.h"
#include "platform/Forms.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"

namespace {

const std::string kProjetoBox = std::string(ORV_SOURCE_DIR) + "/examples/box.orv";

double PicoMB() {
  struct rusage uso {};
  ::getrusage(RUSAGE_SELF, &uso);
  return uso.ru_maxrss / 1024.0;
}

// The medians of several starts: on a shared machine a single start says little.
void Inicio(const char* nome, std::vector<std::string> argumentos) {
  const int vezes = 7;
  std::vector<double> paredes, processadores;
  double pico = 0;
  for (int i = 0; i < vezes; ++i) {
    const orvbench::TMedida m = orvbench::Medir(argumentos);
    if (m.status != 0) {
      std::printf("%s: the program ended with status %d\n", nome, m.status);
      return;
    }
    paredes.push_back(m.segundos);
    processadores.push_back(m.processador);
    pico = std::max(pico, m.picoMB);
  }
  auto mediana = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  std::printf("%s: median of %d %.0f ms wall, %.0f ms processor; peak %.0f MB\n", nome, vezes, mediana(paredes) * 1000,
              mediana(processadores) * 1000, pico);
}

void ExecucaoBox() {
  orvbench::StartOffscreenApplication();
  // A copy: the run leaves the project modified, and the sample stays as it is.
  const std::string projeto = platform::PrivateTempFolder() + "bench-box.orv";
  std::string texto;
  if (!platform::ReadFile(kProjetoBox, texto) || !platform::WriteFileAtomic(projeto, texto, false)) return;
  hostdesk::TWorkbench workbench({"bench", projeto});
  const double antes = PicoMB();
  const auto inicio = std::chrono::steady_clock::now();
  workbench.Area().Desk().ProcessaComando(TMatrizStr{{"ForcedExecutar"}});
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  std::printf("Box's study run in the workbench: %.2f s, %zu designs; peak memory %.0f MB after the start, %.0f MB after the run\n",
              segundos, workbench.Area().Execucao().Projetos().size(), antes, PicoMB());
  platform::DeleteFile(projeto);
}

}  // namespace

int main() {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::string orvalis = std::string(ORV_DIST_DIR) + "/orvalis";
  Inicio("orvalis --exit-when-ready (start to a usable main window, every plug-in loaded)", {orvalis, "--exit-when-ready"});
  Inicio("orvalis --exit-when-ready examples/box.orv (the same, Box's project opened)",
         {orvalis, "--exit-when-ready", kProjetoBox});
  ExecucaoBox();
  return 0;
}
