#include "host/hostcore/ProgramasExecucao.h"

#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ServerCalls.h"

namespace hostcore {

namespace {

struct TFilho {
  long pid = 0, grupo = 0;
};

// This process's children that are alive or not yet reaped, with their process groups, from /proc.
// A child stays this process's until it is reaped here, so its process id (and the group id of a
// group it leads) cannot name another process while it is listed.
std::vector<TFilho> Filhos() {
  std::vector<TFilho> filhos;
  const long eu = ::getpid();
  DIR* pasta = ::opendir("/proc");
  if (!pasta) return filhos;
  while (const dirent* entrada = ::readdir(pasta)) {
    char* fim = nullptr;
    const long pid = std::strtol(entrada->d_name, &fim, 10);
    if (pid <= 0 || *fim != '\0') continue;
    std::ifstream stat(std::string("/proc/") + entrada->d_name + "/stat");
    std::string conteudo;
    std::getline(stat, conteudo);
    // After the name in parentheses: state, parent, group.
    const std::size_t fecha = conteudo.rfind(')');
    char estado = 0;
    long pai = 0, grupo = 0;
    if (fecha == std::string::npos || std::sscanf(conteudo.c_str() + fecha + 1, " %c %ld %ld", &estado, &pai, &grupo) != 3) continue;
    if (pai == eu) filhos.push_back({pid, grupo});
  }
  ::closedir(pasta);
  return filhos;
}

}  // namespace

TProgramasExecucao::TProgramasExecucao() {
  for (const TFilho& f : Filhos()) anteriores_.insert(f.pid);
}

int TProgramasExecucao::Encerrar() {
  // A child that was there before is the run's too while a call waits on it (the server kept
  // from an earlier use).
  const std::vector<int> aguardados = platform::AwaitedPrograms();
  auto aguardado = [&](long pid) { return std::find(aguardados.begin(), aguardados.end(), pid) != aguardados.end(); };
  std::vector<TFilho> daExecucao;
  for (const TFilho& f : Filhos())
    if (!anteriores_.count(f.pid) || aguardado(f.pid)) daExecucao.push_back(f);
  // Noted before the first signal: the design that waits on one of these programs comes back as
  // soon as it ends, on another thread, and must then find its failure to be the stop's.
  if (!daExecucao.empty()) encerrados_ = true;
  for (const TFilho& f : daExecucao) {
    // The group first, while its leader still holds its id; then the child itself.
    if (f.grupo == f.pid) ::kill(static_cast<pid_t>(-f.pid), SIGKILL);
    ::kill(static_cast<pid_t>(f.pid), SIGKILL);
  }
  return static_cast<int>(daExecucao.size());
}

}  // namespace hostcore
