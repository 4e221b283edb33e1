/*
 * Classifies a folder and deletes its tree only when it is recognised as an installation.
 * AvaliarPasta judges the spelling of the path first and then the real folder behind it;
 * DesinstalarPasta acts on that answer. Whatever no test recognises ends as Recusada.
 */
#include "installer/clUninstall.h"

#include <climits>
#include <cstdlib>

#include "installer/clInstalacao.h"
#include "installer/unitFolders.h"
#include "platform/Paths.h"

namespace Instalador {

std::string CaminhoRealPasta(const std::string& pPasta) {
  char real[PATH_MAX];
  return ::realpath(pPasta.c_str(), real) ? platform::IncludeTrailingSlash(real) : std::string();
}

TEstadoPasta AvaliarPasta(const std::string& pPasta, const std::string& pPrograma) {
  const std::string pasta = platform::IncludeTrailingSlash(platform::SlashPath(pPasta));
  // The slash added above lets a final ".." match as well: "/opt/x/.." is tested as "/opt/x/../".
  if (!platform::IsAbsolutePath(pasta) || pasta.find("/../") != std::string::npos ||
      pasta.find("/./") != std::string::npos || pasta == "/")
    return TEstadoPasta::Recusada;
  if (!platform::PathExists(pasta.substr(0, pasta.size() - 1))) {
    return TEstadoPasta::Inexistente;
  }
  const std::string real = CaminhoRealPasta(pasta);
  if (real.empty() || !platform::DirectoryExists(real) || real == "/")
    return TEstadoPasta::Recusada;
  // The home folder and every folder above it.
  const std::string casa = CaminhoRealPasta(PastaPessoal());
  // Both paths end in "/", so only whole names match: for the home "/home/user/", "/home/" is
  // refused here but "/home/us/" is not.
  if (!casa.empty() && casa.rfind(real, 0) == 0) return TEstadoPasta::Recusada;
  if (platform::ListFolder(real).empty()) return TEstadoPasta::Vazia;
  if (platform::FileExists(real + pPrograma) && platform::FileExists(real + kListaArquivos))
    return TEstadoPasta::Instalacao;
  return TEstadoPasta::Recusada;
}

bool DesinstalarPasta(const std::string& pPasta, const std::string& pPrograma) {
  switch (AvaliarPasta(pPasta, pPrograma)) {
    case TEstadoPasta::Inexistente:
    case TEstadoPasta::Vazia:
      return true;
    case TEstadoPasta::Instalacao: {
      // The tree goes through the real path, so a link to the folder removes the folder it
      // stands for, never what lies beside the link.
      std::string real = CaminhoRealPasta(platform::SlashPath(pPasta));
      // The path is resolved a second time here; if that fails, nothing is removed and the answer
      // is false.
      return !real.empty() && platform::RemoveTree(real.substr(0, real.size() - 1));
    }
    case TEstadoPasta::Recusada:
      break;
  }
  return false;
}

}  // namespace Instalador
