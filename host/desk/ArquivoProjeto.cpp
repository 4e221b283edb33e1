#include "host/desk/ArquivoProjeto.h"

#include <cerrno>
#include <cstring>

#include "framework/Exceptions.h"
#include "framework/clFileVetorStr.h"
#include "framework/TextoIdiomas.h"
#include "platform/Language.h"
#include "platform/Paths.h"

namespace hostdesk {

void GravarArquivoProjeto(const std::string& pArquivo, const TVetorStr& pLinhas) {
  std::string texto;
  for (const std::string& linha : pLinhas) {
    texto += linha;
    texto += '\n';
  }
  if (platform::WriteFileAtomic(pArquivo, texto)) return;
  const std::string motivo = std::strerror(errno);  // before anything else can change errno
  throw EFCreateError(Traduzir({"Não é possível criar o arquivo \"%1\". %2",
                                          "Impossible de créer le fichier \"%1\". %2", "Cannot create file \"%1\". %2"},
                                         platform::InterfaceLanguage(), {platform::NativePath(pArquivo), motivo}));
}

}  // namespace hostdesk
