#include "host/desk/ArquivoProjeto.h"

#include <cerrno>
#include <cstring>

#include "framework/Exceptions.h"
#include "framework/clFileVetorStr.h"
#include "platform/Paths.h"

namespace hostdesk {

namespace {

constexpr std::string_view kBomUtf8 = "\xEF\xBB\xBF";

}  // namespace

TVetorStr LerArquivoProjeto(const std::string& pArquivo) {
  std::string texto;
  if (!platform::FileExists(pArquivo) || !platform::ReadFile(pArquivo, texto))
    throw EFOpenError("Cannot open file \"" + platform::NativePath(pArquivo) + "\".");
  // A project is text: a file with control bytes (a binary or a damaged file) is none.
  if (!IsTexto(texto))
    throw EFOpenError("\"" + platform::NativePath(pArquivo) + "\" is not a project file.");
  std::size_t inicio = texto.compare(0, kBomUtf8.size(), kBomUtf8) == 0 ? kBomUtf8.size() : 0;
  TVetorStr linhas;
  while (inicio < texto.size()) {
    std::size_t fim = texto.find('\n', inicio);
    if (fim == std::string::npos) fim = texto.size();
    std::size_t corte = fim;
    if (corte > inicio && texto[corte - 1] == '\r') --corte;
    linhas.Append(texto.substr(inicio, corte - inicio));
    inicio = fim + 1;
  }
  return linhas;
}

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
