#pragma once
// The special folders the installer writes to, as the freedesktop conventions name them. The
// all-users folders lie below the system root, which the environment variable
// ORVALIS_INSTALADOR_RAIZ may move elsewhere (the tests do, so they never touch the real
// system). Folders returned end in "/".

#include <string>

namespace Instalador {

enum class TPastaEspecial {
  DadosUsuario,      // $XDG_DATA_HOME, default ~/.local/share
  AreaTrabalho,      // the XDG desktop folder (user-dirs.dirs), default ~/Desktop
  ProgramasTodos,    // <root>/opt: programs installed for all users
  DadosTodos,        // <root>/usr/share: data shared by all users
};

// The folder, as the environment names it now; empty when it cannot be told (no HOME).
std::string GetPastaEspecial(TPastaEspecial pPasta);
// The user's home folder, ending in "/" (empty when unknown).
std::string PastaPessoal();

}  // namespace Instalador
