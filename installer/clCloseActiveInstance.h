#pragma once
// Finding and closing the running copies of an installation's program before its folder is
// replaced. Only copies of this very file count (the executable of the process, compared as a
// real path), and only this user's processes: a program of the same name elsewhere, or another
// user's copy, is none of the installer's business.

#include <string>
#include <vector>

namespace Instalador {

// The ids of this user's processes whose executable is pPrograma.
std::vector<int> ProcessosDoPrograma(const std::string& pPrograma);
bool IsProgramaAtivo(const std::string& pPrograma);
// Asks every such process to end (SIGTERM), and after a grace period kills what is left
// (SIGKILL), for at most pLimiteMs in all. True when none runs any more.
bool FecharProgramaAtivo(const std::string& pPrograma, int pLimiteMs = 10000);

}  // namespace Instalador
