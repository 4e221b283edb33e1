/*
 * Gives tests a throwaway home and system root, and runs code on a disk of limited size. The
 * constructor creates the folders and points environment variables at them, logging each former
 * value; the destructor replays that log and removes the tree. The environment is process-wide, so
 * objects whose lives overlap must end in reverse order of creation.
 */
#include "tests/installer/CasaTemporaria.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/Paths.h"
#include "platform/TempFolder.h"

namespace testinstalador {

CasaTemporaria::CasaTemporaria(bool pAdministrador) {
  std::string modelo = platform::PrivateTempFolder() + "instalador-XXXXXX";
  if (!::mkdtemp(modelo.data())) throw std::runtime_error("no temporary folder");
  raiz_ = modelo + "/";
  platform::ForceDirectories(Casa());
  platform::ForceDirectories(Sistema());
  Definir("HOME", Casa().substr(0, Casa().size() - 1));
  Definir("XDG_DATA_HOME", Dados());
  Definir("XDG_CONFIG_HOME", Casa() + ".config");
  Definir("ORVALIS_INSTALADOR_RAIZ", Sistema());
  SetAdministrador(pAdministrador);
}

CasaTemporaria::~CasaTemporaria() {
  // Newest first, so a variable set twice (administrator "1", then "0") ends with the value it had
  // before the first change.
  for (auto it = antigos_.rbegin(); it != antigos_.rend(); ++it) {
    if (it->second.first) ::setenv(it->first.c_str(), it->second.second.c_str(), 1);
    else ::unsetenv(it->first.c_str());
  }
  platform::RemoveTree(raiz_);
}

void CasaTemporaria::SetAdministrador(bool pAdministrador) {
  Definir("ORVALIS_INSTALADOR_ADMIN", pAdministrador ? "1" : "0");
}

void CasaTemporaria::Definir(const char* pNome, const std::string& pValor) {
  const char* antigo = std::getenv(pNome);
  // Copied before setenv, which may invalidate the pointer; the flag tells an unset variable from
  // an empty one.
  antigos_.push_back({pNome, {antigo != nullptr, antigo ? antigo : ""}});
  ::setenv(pNome, pValor.c_str(), 1);
}

namespace {

bool Escrever(const char* pArquivo, const std::string& pTexto) {
  const int fd = ::open(pArquivo, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::write(fd, pTexto.data(), pTexto.size()) == static_cast<ssize_t>(pTexto.size());
  return ::close(fd) == 0 && ok;
}

// A mount namespace of this process's own: directly with the right to mount, else inside a user
// namespace that maps this user to its root.
bool NamespaceProprio() {
  if (::unshare(CLONE_NEWNS) == 0) return true;
  // Read before unshare: inside the new user namespace the ids stay unmapped until the maps are
  // written.
  const std::string uid = std::to_string(::getuid()), gid = std::to_string(::getgid());
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  // Without privileges the kernel refuses gid_map until setgroups is denied.
  return Escrever("/proc/self/setgroups", "deny") && Escrever("/proc/self/uid_map", "0 " + uid + " 1") &&
         Escrever("/proc/self/gid_map", "0 " + gid + " 1");
}

}  // namespace

// Returns the body's exit status, cut to its low 8 bits (256 reads as 0), or -1 if a signal ended
// the child.
int EmDiscoPequeno(const std::string& pPasta, const char* pTamanho, const std::function<int()>& pCorpo) {
  const pid_t filho = ::fork();
  if (filho < 0) return kSemDiscoPequeno;
  if (filho == 0) {
    // Mounts made here stay in the child's namespace: private before anything is mounted.
    if (!NamespaceProprio() || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", pPasta.c_str(), "tmpfs", 0, (std::string("size=") + pTamanho).c_str()) != 0)
      ::_exit(kSemDiscoPequeno);
    ::_exit(pCorpo());
  }
  int estado = 0;
  if (::waitpid(filho, &estado, 0) != filho || !WIFEXITED(estado)) return -1;
  return WEXITSTATUS(estado);
}

}  // namespace testinstalador
