#include "installer/clCloseActiveInstance.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "platform/System.h"

namespace Instalador {

namespace {

std::string CaminhoReal(const std::string& pCaminho) {
  char real[PATH_MAX];
  return ::realpath(pCaminho.c_str(), real) ? std::string(real) : std::string();
}

// The executable of a process; empty for another user's process, a process that ended or a
// zombie (which has none).
std::string ExecutavelDoProcesso(int pPid) {
  const std::string pasta = "/proc/" + std::to_string(pPid);
  struct stat st {};
  if (::stat(pasta.c_str(), &st) != 0 || st.st_uid != ::getuid()) return "";
  char destino[PATH_MAX];
  ssize_t n = ::readlink((pasta + "/exe").c_str(), destino, sizeof destino - 1);
  if (n <= 0) return "";
  return std::string(destino, static_cast<std::size_t>(n));
}

}  // namespace

std::vector<int> ProcessosDoPrograma(const std::string& pPrograma) {
  std::vector<int> pids;
  const std::string alvo = CaminhoReal(pPrograma);
  if (alvo.empty()) return pids;
  DIR* proc = ::opendir("/proc");
  if (!proc) return pids;
  const int proprio = ::getpid();
  while (const dirent* e = ::readdir(proc)) {
    char* fim = nullptr;
    long pid = std::strtol(e->d_name, &fim, 10);
    if (!fim || *fim != '\0' || pid <= 0 || pid == proprio) continue;
    if (ExecutavelDoProcesso(static_cast<int>(pid)) == alvo) pids.push_back(static_cast<int>(pid));
  }
  ::closedir(proc);
  return pids;
}

bool IsProgramaAtivo(const std::string& pPrograma) {
  return !ProcessosDoPrograma(pPrograma).empty();
}

bool FecharProgramaAtivo(const std::string& pPrograma, int pLimiteMs) {
  const unsigned inicio = platform::GetTickCount();
  const int prazoTerm = pLimiteMs / 2;  // half the time to end on their own, then killed
  bool matando = false;
  for (;;) {
    std::vector<int> pids = ProcessosDoPrograma(pPrograma);
    if (pids.empty()) return true;
    const int passado = static_cast<int>(platform::GetTickCount() - inicio);
    if (passado >= pLimiteMs) return false;
    if (!matando && passado >= prazoTerm) matando = true;
    for (int pid : pids) {
      ::kill(pid, matando ? SIGKILL : SIGTERM);
      // A stopped copy (suspended in a terminal) only sees SIGTERM once it runs again.
      if (!matando) ::kill(pid, SIGCONT);
    }
    platform::Sleep(50);
  }
}

}  // namespace Instalador
