#pragma once
// A temporary home for the installer's tests: HOME, the XDG folders, the all-users root
// (ORVALIS_INSTALADOR_RAIZ) and the administrator test (ORVALIS_INSTALADOR_ADMIN) all point
// inside one fresh folder for the life of the object, so nothing the installer does reaches
// the real system, whoever runs the tests. Programs started meanwhile inherit it.

#include <functional>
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

// Runs pCorpo in a child process in which the folder pPasta (which must exist) is a file system
// of its own of pTamanho ("256k"), in a private mount namespace, so writes there fail with
// ENOSPC once it is full, as on a full disk, and nothing of it is seen outside the child.
// The child's exit status (pCorpo's result), or kSemDiscoPequeno when this machine lets no
// process mount one (the caller then skips).
constexpr int kSemDiscoPequeno = 99;
int EmDiscoPequeno(const std::string& pPasta, const char* pTamanho, const std::function<int()>& pCorpo);

}  // namespace testinstalador
