#include "tests/installer/CasaTemporaria.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/Paths.h"
#include "platform/TempFolder.h"

namespace testinstalador {

CasaTemporaria::CasaTemporaria(bool pAdministrador) {
  std::string modelo = platform::PrivateTempFolder() + "instalador-XXXXXX";
  if (!::mkdtemp(modelo.data())) throw std::runtime_error("no temporary folder");
  raiz_ = modelo + "/";
  platform::ForceDirectories(Casa());
  platform::ForceDirectories(Sistema());
  Definir("HOME", Casa().substr(0, Casa().size() - 1));
  Definir("XDG_DATA_HOME", Dados());
  Definir("XDG_CONFIG_HOME", Casa() + ".config");
  Definir("ORVALIS_INSTALADOR_RAIZ", Sistema());
  SetAdministrador(pAdministrador);
}

CasaTemporaria::~CasaTemporaria() {
  for (auto it = antigos_.rbegin(); it != antigos_.rend(); ++it) {
    if (it->second.first) ::setenv(it->first.c_str(), it->second.second.c_str(), 1);
    else ::unsetenv(it->first.c_str());
  }
  platform::RemoveTree(raiz_);
}

void CasaTemporaria::SetAdministrador(bool pAdministrador) {
  Definir("ORVALIS_INSTALADOR_ADMIN", pAdministrador ? "1" : "0");
}

void CasaTemporaria::Definir(const char* pNome, const std::string& pValor) {
  const char* antigo = std::getenv(pNome);
  antigos_.push_back({pNome, {antigo != nullptr, antigo ? antigo : ""}});
  ::setenv(pNome, pValor.c_str(), 1);
}

}  // namespace testinstalador
