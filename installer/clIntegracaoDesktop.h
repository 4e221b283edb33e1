#pragma once
// What makes the desktop know the program beyond its shortcuts: the project file type
// ("*.orv", a shared-mime-info package) and the program's icon in the hicolor theme, in the
// user's data folder or, for all users, the system's; and the refresh of the desktop's caches
// (MIME, desktop entries, icons) through their tools, when those are installed.

#include <string>

namespace Instalador {

inline constexpr const char* kTipoProjeto = "application/x-orvalis-project";
inline constexpr const char* kNomeIcone = "orvalis";

// The files this writes for a scope: the MIME package and the icon.
std::string ArquivoTipoProjeto(bool pTodos);
std::string ArquivoIcone(bool pTodos);

// Writes the MIME package and the icon (the installer's resource "ICONE"). False on failure.
bool RegistrarTipoProjeto(bool pTodos);
// Deletes them again.
void RemoverTipoProjeto(bool pTodos);
// Runs update-mime-database, update-desktop-database and gtk-update-icon-cache on the scope's
// folders, each only when installed; their failures are not the installation's.
void AtualizarBancos(bool pTodos);

}  // namespace Instalador
