/*
 * Composes the window title from the project's state; a file's folder is dropped, and without an
 * open project the other arguments are ignored.
 */
#include "host/desk/TituloJanela.h"

#include "platform/Paths.h"

namespace hostdesk {

std::string TituloJanela(bool pProjetoAberto, const std::string& pArquivo, bool pModificado) {
  if (!pProjetoAberto) return "Orvalis";
  std::string titulo = "Orvalis - " + (pArquivo.empty() ? std::string("Novo projeto") : platform::ExtractFileName(pArquivo));
  if (pModificado) titulo += " *";
  return titulo;
}

}  // namespace hostdesk
