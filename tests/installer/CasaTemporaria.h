#pragma once
// A temporary home for the installer's tests: HOME, the XDG folders, the all-users root
// (ORVALIS_INSTALADOR_RAIZ) and the administrator test (ORVALIS_INSTALADOR_ADMIN) all point
// inside one fresh folder for the life of the object, so nothing the installer does reaches
// the real system, whoever runs the tests. Programs started meanwhile inherit it.

#include <string>
#include <utility>
#include <vector>

namespace testinstalador {

class CasaTemporaria {
 public:
  explicit CasaTemporaria(bool pAdministrador = false);
  ~CasaTemporaria();
  CasaTemporaria(const CasaTemporaria&) = delete;
  CasaTemporaria& operator=(const CasaTemporaria&) = delete;

  // The folder (ending in "/") and its parts.
  const std::string& Raiz() const { return raiz_; }
  std::string Casa() const { return raiz_ + "casa/"; }
  std::string Dados() const { return Casa() + ".local/share/"; }
  std::string AreaTrabalho() const { return Casa() + "Desktop/"; }
  std::string Sistema() const { return raiz_ + "sistema/"; }
  // The default installation folders of the two modes.
  std::string PastaUsuario() const { return Dados() + "Orvalis/v2023r1/"; }
  std::string PastaTodos() const { return Sistema() + "opt/Orvalis/v2023r1/"; }

  void SetAdministrador(bool pAdministrador);

 private:
  void Definir(const char* pNome, const std::string& pValor);
  std::string raiz_;
  std::vector<std::pair<std::string, std::pair<bool, std::string>>> antigos_;
};

}  // namespace testinstalador
