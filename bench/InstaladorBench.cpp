// The installer: a silent installation of the whole program into a temporary home (close the
// running copy, empty the folder, unpack, shortcuts, file type, icon, the desktop's caches), run
// as the real executable five times over the previous installation; the archive's size beside
// it. Aim: under 5 s an installation.
#include <cstdio>
#include <cstdlib>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/TempFolder.h"

namespace {

using Relogio = std::chrono::steady_clock;

int Executar(const std::vector<std::string>& pArgumentos) {
  platform::ProcessOptions opcoes;
  opcoes.argv = pArgumentos;
  auto processo = platform::Process::Start(opcoes);
  if (!processo) return -1;
  processo->Wait(-1);
  return processo->ExitCode();
}

// The bytes of the program folder's files, its "Testes" folder left out as the archive does.
double TamanhoPrograma() {
  namespace fs = std::filesystem;
  double total = 0;
  std::error_code erro;
  for (auto it = fs::recursive_directory_iterator(ORV_DIST_DIR, erro);
       !erro && it != fs::recursive_directory_iterator(); it.increment(erro)) {
    if (it.depth() == 0 && it->path().filename() == "Testes") it.disable_recursion_pending();
    else if (it->is_regular_file() && !it->is_symlink()) total += static_cast<double>(it->file_size());
  }
  return total;
}

}  // namespace

int main() {
  const std::string casa = platform::PrivateTempFolder() + "bench-instalador/";
  platform::RemoveTree(casa);
  platform::ForceDirectories(casa);
  ::setenv("HOME", casa.c_str(), 1);
  ::setenv("XDG_DATA_HOME", (casa + ".local/share").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (casa + ".config").c_str(), 1);
  ::setenv("ORVALIS_INSTALADOR_RAIZ", (casa + "sistema").c_str(), 1);
  ::setenv("ORVALIS_INSTALADOR_ADMIN", "0", 1);
  const std::string pasta = casa + ".local/share/Orvalis/v2023r1/";

  std::vector<double> tempos;
  for (int i = 0; i < 5; ++i) {
    auto inicio = Relogio::now();
    if (Executar({ORV_INSTALADOR, pasta}) != 0) {
      std::fprintf(stderr, "the installation failed\n");
      return 1;
    }
    tempos.push_back(std::chrono::duration<double>(Relogio::now() - inicio).count());
  }
  Executar({ORV_INSTALADOR, "--uninstall"});
  platform::RemoveTree(casa);

  std::sort(tempos.begin(), tempos.end());
  std::printf("silent installation of the whole program: median %.2f s (best %.2f, worst %.2f, "
              "%zu runs; aim under 5 s)\n",
              tempos[tempos.size() / 2], tempos.front(), tempos.back(), tempos.size());
  std::printf("program archive: %.1f MB packed from %.1f MB; installer executable %.1f MB\n",
              platform::FileSize(ORV_PROGRAMA_ZIP) / 1e6, TamanhoPrograma() / 1e6,
              platform::FileSize(ORV_INSTALADOR) / 1e6);
  return 0;
}
