/*
 * Works out the special folders from environment variables, the password database and
 * user-dirs.dirs, afresh on each call. The user's folders fall back on PastaPessoal, while the
 * all-users ones hang from RaizSistema alone. An unknown folder comes back empty, and callers must
 * test for that before appending a name, or the path would become relative.
 */
#include "installer/unitFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/Paths.h"

namespace Instalador {

namespace {

// An unset variable and an empty one look the same to the callers, so both lead to the default.
std::string Ambiente(const char* pNome) {
  const char* valor = std::getenv(pNome);
  return valor ? valor : "";
}

std::string RaizSistema() {
  std::string raiz = Ambiente("ORVALIS_INSTALADOR_RAIZ");
  return raiz.empty() ? "/" : platform::IncludeTrailingSlash(raiz);
}

// $XDG_x_HOME when it is an absolute path (a relative one is ignored, as the XDG base
// directory rules say), else home + the default.
std::string PastaXdg(const char* pVariavel, const char* pPadrao) {
  std::string valor = Ambiente(pVariavel);
  if (platform::IsAbsolutePath(valor)) return platform::IncludeTrailingSlash(valor);
  std::string casa = PastaPessoal();
  // The default is appended as it stands, so pPadrao must bring its own final slash.
  return casa.empty() ? "" : casa + pPadrao;
}

// XDG_DESKTOP_DIR from user-dirs.dirs: a line XDG_DESKTOP_DIR="$HOME/Desktop" or an absolute
// path in quotes.
std::string PastaAreaTrabalho() {
  std::string casa = PastaPessoal();
  std::string config = PastaXdg("XDG_CONFIG_HOME", ".config/");
  std::string texto;
  if (!config.empty() && platform::ReadFile(config + "user-dirs.dirs", texto)) {
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
      std::size_t fim = texto.find('\n', inicio);
      if (fim == std::string::npos) fim = texto.size();
      std::string linha = texto.substr(inicio, fim - inicio);
      inicio = fim + 1;
      const std::string chave = "XDG_DESKTOP_DIR=\"";
      // The key itself ends in a quote, so a line holding nothing else would pass the last test;
      // the length test demands a separate closing quote and keeps the subtraction below from
      // wrapping.
      if (linha.rfind(chave, 0) != 0 || linha.size() < chave.size() + 1 || linha.back() != '"')
        continue;
      std::string valor = linha.substr(chave.size(), linha.size() - chave.size() - 1);
      // Dropping the six characters of "$HOME/" leaves the rest to follow the home's own slash:
      // "$HOME/Mesa" gives "/home/user/Mesa/".
      if (valor.rfind("$HOME/", 0) == 0 && !casa.empty()) return platform::IncludeTrailingSlash(casa + valor.substr(6));
      if (valor == "$HOME" && !casa.empty()) return casa;
      // A value of any other form is passed over and the search goes on, so the first usable line
      // wins.
      if (platform::IsAbsolutePath(valor)) return platform::IncludeTrailingSlash(valor);
    }
  }
  return casa.empty() ? "" : casa + "Desktop/";
}

}  // namespace

std::string PastaPessoal() {
  std::string casa = Ambiente("HOME");
  if (casa.empty()) {
    if (const passwd* pw = ::getpwuid(::getuid())) casa = pw->pw_dir ? pw->pw_dir : "";
  }
  // A relative home counts as unknown, just like a missing one.
  return platform::IsAbsolutePath(casa) ? platform::IncludeTrailingSlash(casa) : "";
}

std::string GetPastaEspecial(TPastaEspecial pPasta) {
  switch (pPasta) {
    case TPastaEspecial::DadosUsuario: return PastaXdg("XDG_DATA_HOME", ".local/share/");
    case TPastaEspecial::AreaTrabalho: return PastaAreaTrabalho();
    case TPastaEspecial::ProgramasTodos: return RaizSistema() + "opt/";
    case TPastaEspecial::DadosTodos: return RaizSistema() + "usr/share/";
  }
  return "";
}

}  // namespace Instalador
