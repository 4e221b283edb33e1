#pragma once
// Deleting an installation's folder, guarded: a folder is emptied only when it is an
// installation (it holds the program and the installer's list of files) or empty. The root,
// the home folder and any folder that holds the home folder are never touched, nor a folder
// that holds anything else: a wrong path typed or passed on the command line must not cost a
// user their files.

#include <string>

namespace Instalador {

enum class TEstadoPasta {
  Inexistente,  // nothing there yet: may be created
  Vazia,        // an empty folder
  Instalacao,   // an earlier installation: may be emptied
  Recusada,     // anything else: left untouched
};

// The folder's real path (links resolved), ending in "/"; empty when it cannot be resolved.
std::string CaminhoRealPasta(const std::string& pPasta);
// What the folder is, for an installation whose program file is pPrograma.
TEstadoPasta AvaliarPasta(const std::string& pPasta, const std::string& pPrograma);
// Deletes the folder tree when it is an installation; true when the folder is gone or empty
// afterwards. A refused folder is left as it is and gives false.
bool DesinstalarPasta(const std::string& pPasta, const std::string& pPrograma);

}  // namespace Instalador
