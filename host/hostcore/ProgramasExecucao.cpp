#include "host/hostcore/ProgramasExecucao.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ProcessTable.h"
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
  for (const platform::ProcessEntry& p : platform::ListProcesses())
    if (p.parent == eu) filhos.push_back({p.pid, p.group});
  return filhos;
}

bool Aguardado(const std::vector<int>& pAguardados, long pPid) {
  return std::find(pAguardados.begin(), pAguardados.end(), pPid) != pAguardados.end();
}

void Matar(const std::vector<TFilho>& pFilhos) {
  for (const TFilho& f : pFilhos) {
    // The group first, while its leader still holds its id; then the child itself.
    if (f.grupo == f.pid) ::kill(static_cast<pid_t>(-f.pid), SIGKILL);
    ::kill(static_cast<pid_t>(f.pid), SIGKILL);
  }
}

}  // namespace

TProgramasExecucao::TProgramasExecucao() {
  for (const TFilho& f : Filhos()) anteriores_.insert(f.pid);
}

int TProgramasExecucao::Encerrar() {
  // A child that was there before is the run's too while a call waits on it (the server kept
  // from an earlier use).
  const std::vector<int> aguardados = platform::AwaitedPrograms();
  std::vector<TFilho> daExecucao;
  for (const TFilho& f : Filhos())
    if (!anteriores_.count(f.pid) || Aguardado(aguardados, f.pid)) daExecucao.push_back(f);
  // Noted before the first signal: the design that waits on one of these programs comes back as
  // soon as it ends, on another thread, and must then find its failure to be the stop's.
  if (!daExecucao.empty()) encerrados_ = true;
  Matar(daExecucao);
  return static_cast<int>(daExecucao.size());
}

int TProgramasExecucao::EncerrarAguardados() {
  const std::vector<int> aguardados = platform::AwaitedPrograms();
  if (aguardados.empty()) return 0;
  std::vector<TFilho> filhos;
  for (const TFilho& f : Filhos())
    if (Aguardado(aguardados, f.pid)) filhos.push_back(f);
  Matar(filhos);
  return static_cast<int>(filhos.size());
}

}  // namespace hostcore
