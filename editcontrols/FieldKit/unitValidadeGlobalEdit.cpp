#include "editcontrols/FieldKit/unitValidadeGlobalEdit.h"

#include <unistd.h>

#include <cctype>
#include <fstream>
#include <string>

#include "framework/clRegional.h"
#include "platform/Paths.h"

namespace FieldKit {

namespace {

bool ExtensaoExe(std::string_view pCaminho) {
  std::string nome = platform::ExtractFileName(pCaminho);
  if (nome.size() < 4) return false;
  std::string ext = nome.substr(nome.size() - 4);
  for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".exe";
}

bool ComecaComElf(const std::string& pNativo) {
  std::ifstream f(pNativo, std::ios::binary);
  char cabecalho[4] = {};
  return f.read(cabecalho, 4) && std::string_view(cabecalho, 4) == "\x7f" "ELF";
}

// Without the spaces around it that the number reading skips, so that an integer box and a real
// box accept the same surroundings (" 1" and "1 ").
std::string_view SemBrancos(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

// The invariant texts of the infinities, which the number text writes for an unbounded value.
bool IsInfinito(std::string_view t) { return t == "+INF" || t == "-INF"; }

}  // namespace

bool IsAplicativo(std::string_view pCaminho) {
  if (pCaminho.empty() || !platform::FileExists(pCaminho) || platform::FileSize(pCaminho) <= 0) return false;
  std::string nativo = platform::NativePath(pCaminho);
  return ::access(nativo.c_str(), X_OK) == 0 || ComecaComElf(nativo) || ExtensaoExe(pCaminho);
}

bool ValorEmErro(TTipoEdit pTipo, const TVetorStr& v) {
  if (pTipo == tpeArray) return false;
  if (v.Length() == 0) return true;
  const std::string& texto = v[0];
  switch (pTipo) {
    case tpePassword:
    case tpeStringEscolha:
    case tpeEspecialEdit:
    case tpeEspecialCombo:
      return texto.empty();
    case tpeInteger:
      return !IsInteiro(SemBrancos(texto));
    case tpeDouble:
      return !IsNumero(texto) && !IsInfinito(SemBrancos(texto));
    case tpeArquivo:
      return texto.empty() || !platform::FileExists(texto);
    case tpeAplicativo:
      return !IsAplicativo(texto);
    default:
      return false;
  }
}

}  // namespace FieldKit
