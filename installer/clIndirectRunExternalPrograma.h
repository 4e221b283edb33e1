#pragma once
#include <string>

namespace Instalador {

// Starts the installed program in its own folder, detached from the installer: a session of
// its own, standard input and output on /dev/null, so it lives on after the installer ends and
// holds none of its pipes. Started from an argument vector, never through a shell. Returns the
// process id, or -1 when it could not start.
int ExecutarPrograma(const std::string& pPrograma);

}  // namespace Instalador
