#include "bars/StatusDock/clMemory.h"

#include <dirent.h>
#include <unistd.h>

#include <fstream>

#include "framework/Rounding.h"
#include "framework/clRegional.h"
#include "platform/WindowCount.h"

namespace StatusDock {

namespace {
// The entries of a folder of /proc, "." and ".." left out; -1 when it cannot be read.
int ContarEntradas(const char* pPasta) {
  DIR* pasta = opendir(pPasta);
  if (!pasta) return -1;
  int n = 0;
  while (const dirent* e = readdir(pasta))
    if (e->d_name[0] != '.') ++n;
  closedir(pasta);
  return n;
}
}  // namespace

int GetNumeroThreads() { return ContarEntradas("/proc/self/task"); }

// The descriptor that lists the folder is counted too, as the process holds it while it counts.
int GetNumeroHandles() { return ContarEntradas("/proc/self/fd"); }

int GetNumeroGDIHandles() { return platform::LiveWindowCount(); }

double GetMemoriaUsada() {
  std::ifstream statm("/proc/self/statm");
  long total = 0, residentes = 0;
  if (!(statm >> total >> residentes)) return -1;
  return double(residentes) * double(sysconf(_SC_PAGESIZE));
}

std::string TextoMemoria(double pBytes) {
  if (pBytes < 0) return "?";
  static const char* const unidades[] = {"bytes", "kbytes", "mbytes", "gbytes"};
  int u = 0;
  while (u < 3 && pBytes > 1000) {
    pBytes = Round(pBytes / 10) / 100.0;
    ++u;
  }
  return FloatToTextoDigitos(pBytes, 2) + " " + unidades[u];
}

std::string GetMemoriaUsadaTexto() { return TextoMemoria(GetMemoriaUsada()); }

}  // namespace StatusDock
