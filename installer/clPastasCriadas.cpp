#include "installer/clPastasCriadas.h"

#include <unistd.h>

#include <algorithm>

#include "platform/Paths.h"

namespace Instalador {

std::vector<std::string> PastasAusentes(const std::string& pPasta) {
  std::vector<std::string> ausentes;
  std::string pasta = platform::SlashPath(pPasta);
  while (pasta.size() > 1 && pasta.back() == '/') pasta.pop_back();
  while (pasta.size() > 1 && !platform::PathExists(pasta)) {
    ausentes.push_back(platform::IncludeTrailingSlash(pasta));
    const std::size_t barra = pasta.rfind('/');
    if (barra == std::string::npos || barra == 0) break;
    pasta.erase(barra);
  }
  return ausentes;
}

std::vector<std::string> LerPastasCriadas(const std::string& pInstalacao) {
  std::vector<std::string> pastas;
  std::string texto;
  if (!platform::ReadFile(platform::IncludeTrailingSlash(pInstalacao) + kListaPastas, texto)) return pastas;
  for (std::size_t inicio = 0; inicio < texto.size();) {
    std::size_t fim = texto.find('\n', inicio);
    if (fim == std::string::npos) fim = texto.size();
    // Only absolute folders: a damaged list cannot point the removal at the current folder.
    if (fim > inicio && texto[inicio] == '/') pastas.push_back(texto.substr(inicio, fim - inicio));
    inicio = fim + 1;
  }
  return pastas;
}

bool GravarPastasCriadas(const std::string& pInstalacao, const std::vector<std::string>& pPastas) {
  std::string texto;
  for (const std::string& pasta : pPastas) texto += pasta + "\n";
  return platform::WriteFileAtomic(platform::IncludeTrailingSlash(pInstalacao) + kListaPastas, texto);
}

void RemoverPastasVazias(std::vector<std::string> pPastas) {
  // A folder's path is longer than its parent's: the longest first empties the parents in turn.
  std::sort(pPastas.begin(), pPastas.end(), [](const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() > b.size() : a < b;
  });
  pPastas.erase(std::unique(pPastas.begin(), pPastas.end()), pPastas.end());
  for (const std::string& pasta : pPastas) ::rmdir(pasta.c_str());  // refuses a folder that is not empty
}

}  // namespace Instalador
