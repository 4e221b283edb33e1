#include "host/desk/ArquivoProjeto.h"

#include <cerrno>
#include <cstring>

#include "framework/Exceptions.h"
#include "framework/clFileVetorStr.h"
#include "platform/Paths.h"

namespace hostdesk {

void GravarArquivoProjeto(const std::string& pArquivo, const TVetorStr& pLinhas) {
  std::string texto;
  for (const std::string& linha : pLinhas) {
    texto += linha;
    texto += '\n';
  }
  if (!platform::WriteFileAtomic(pArquivo, texto))
    throw EFCreateError("Cannot create file \"" + platform::NativePath(pArquivo) + "\". " + std::strerror(errno));
}

}  // namespace hostdesk
