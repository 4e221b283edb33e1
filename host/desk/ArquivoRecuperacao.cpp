/*
 * Derives the recovery copy's name and path from the process id, keeping no state.
 */
#include "host/desk/ArquivoRecuperacao.h"

#include <unistd.h>

#include "framework/clUseResource.h"

namespace hostdesk {

std::string NomeArquivoRecuperacao() { return "Recuperacao-" + std::to_string(::getpid()) + ".orv"; }

// Nothing is inserted between the two, so the folder must end in a separator.
std::string ArquivoRecuperacao() { return GetPastaTemporariaPrograma("") + NomeArquivoRecuperacao(); }

}  // namespace hostdesk
