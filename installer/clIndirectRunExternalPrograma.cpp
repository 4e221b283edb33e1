/*
 * Launches a program as a detached process through posix_spawn, preparing the file actions and
 * attributes first and releasing both once the call returns.
 */
#include "installer/clIndirectRunExternalPrograma.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>

#include "platform/Paths.h"

extern char** environ;

namespace Instalador {

int ExecutarPrograma(const std::string& pPrograma) {
  const std::string programa = platform::SlashPath(pPrograma);
  const std::string pasta = platform::ExtractFilePath(programa);
  posix_spawn_file_actions_t acoes;
  posix_spawnattr_t atributos;
  posix_spawn_file_actions_init(&acoes);
  posix_spawnattr_init(&atributos);
  for (int fd = 0; fd <= 2; ++fd)
    posix_spawn_file_actions_addopen(&acoes, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  if (!pasta.empty()) posix_spawn_file_actions_addchdir_np(&acoes, pasta.c_str());
  // These flags make the mask and default set below take effect. Signals blocked or ignored in the
  // installer would otherwise stay so in the program.
  posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK |
                                           POSIX_SPAWN_SETSIGDEF);
  sigset_t vazio, todos;
  sigemptyset(&vazio);
  sigfillset(&todos);
  posix_spawnattr_setsigmask(&atributos, &vazio);
  posix_spawnattr_setsigdefault(&atributos, &todos);
  char* argumentos[] = {const_cast<char*>(programa.c_str()), nullptr};
  pid_t pid = -1;
  // posix_spawn returns the error number itself, and pid is meaningful only when that is 0.
  int erro = posix_spawn(&pid, programa.c_str(), &acoes, &atributos, argumentos, environ);
  posix_spawn_file_actions_destroy(&acoes);
  posix_spawnattr_destroy(&atributos);
  return erro == 0 ? pid : -1;
}

}  // namespace Instalador
