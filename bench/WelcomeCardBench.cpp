// The start-up card: loaded through its contract to a painted card (aim: under 50 ms), and the
// update's download of a 50 MB installer from a server on this machine, once without progress
// and once with the card's progress handling (TRitmoProgresso: the bar shown and the window
// system let run every 50 ms); the throughput is printed, and the share of the download's time
// spent in the progress handling ("progresso_%", aim: under 5 %).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/BenchRatios.h"
#include "bench/OffscreenApplication.h"
#include "platform/Forms.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/TempFolder.h"
#include "splash/contracts/intSplashScreen.h"
#include "splash/controls/clBarraProgresso.h"
#include "splash/controls/clRitmoProgresso.h"
#include "splash/update/clUpdate.h"
#include "splash/update/unitDownload.h"
#include "tests/splash/support/ServidorLocal.h"

using namespace platform;

namespace {

constexpr std::size_t kTamanho = 50u * 1024 * 1024;

// From the loader's creation to the card painted on screen; freeing it is not timed.
void Iniciar(benchmark::State& state) {
  for (auto _ : state) {
    auto cartao = std::make_unique<TSplashScreenDll>(nullptr, 0, 0, 0, 0);
    Application->ProcessMessages();
    state.PauseTiming();
    cartao.reset();
    Application->ProcessMessages();
    state.ResumeTiming();
  }
}

struct Servidor {
  testsupport::ServidorLocal servidor;
  Servidor() {
    std::string conteudo(kTamanho, '\0');
    for (std::size_t i = 0; i < conteudo.size(); ++i) conteudo[i] = static_cast<char>(i * 31 % 251);
    servidor.Servir("/releases/Instalador", conteudo);
    servidor.Servir("/releases/bench/DadosUpdate.txt", "Orvalis Update\r\n99.0\r\n" + std::string(64, 'a') +
                                                           "\r\n" + std::to_string(kTamanho) + "\r\n");
    WriteRegistryValue(RegistryRoot::CurrentUser, kChaveUpdate, kValorServidor, servidor.Base());
  }
};

Servidor& UmServidor() {
  static Servidor servidor;
  return servidor;
}

void Baixar(benchmark::State& state, bool pComProgresso) {
  Servidor& s = UmServidor();
  TUpdate update;
  update.SetUpdateSetup({"1.0", "bench/DadosUpdate.txt", "Instalador"});
  if (!update.ExisteUpdate()) state.SkipWithError("the local server offers nothing");
  TForm form(nullptr);
  form.SetBounds(0, 0, 800, 100);
  form.Show();
  TBarraProgresso barra(&form, 23, 40, 754, 25);
  barra.Mostrar();
  TRitmoProgresso ritmo(barra);  // as the card feeds its update bar
  // The time spent in the progress handling, against the whole download's.
  std::chrono::steady_clock::duration noProgresso{}, total{};
  if (pComProgresso)
    update.fOnUpdateProgress = [&](double p) {
      auto inicio = std::chrono::steady_clock::now();
      ritmo.Atualizar(p);
      noProgresso += std::chrono::steady_clock::now() - inicio;
    };
  const std::string destino = GetPastaUpdate() + "baixado";
  for (auto _ : state) {
    auto inicio = std::chrono::steady_clock::now();
    if (!update.BaixarArquivo(s.servidor.Base() + "/releases/Instalador", destino, true, kTamanho))
      state.SkipWithError(update.UltimoErro().c_str());
    total += std::chrono::steady_clock::now() - inicio;
    state.PauseTiming();
    DeleteFile(destino);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kTamanho));
  state.counters["progresso_%"] = 100.0 * std::chrono::duration<double>(noProgresso).count() /
                                  std::chrono::duration<double>(total).count();
}

void SemProgresso(benchmark::State& state) { Baixar(state, false); }
void ComProgresso(benchmark::State& state) { Baixar(state, true); }

}  // namespace

BENCHMARK(Iniciar)->Name("Iniciar/WelcomeCard")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(SemProgresso)->Name("Download50MB/SemProgresso")->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(ComProgresso)->Name("Download50MB/ComProgresso")->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

int main(int argc, char** argv) {
  // The update's settings and files go to private folders, never to the user's.
  std::string pasta = IncludeTrailingSlash(PrivateTempFolder()) + "welcomecard-bench-XXXXXX";
  if (!::mkdtemp(pasta.data())) return 1;
  ::setenv("XDG_CONFIG_HOME", pasta.c_str(), 1);
  ::setenv("TMPDIR", pasta.c_str(), 1);
  orvbench::StartOffscreenApplication();
  const int resultado = orvbench::RunWithRatios(argc, argv, "SemProgresso");
  RemoveTree(pasta);
  return resultado;
}
