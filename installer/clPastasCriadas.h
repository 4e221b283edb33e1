#pragma once
// The folders an installation created (the installation's folder and the parents it lacked, the
// folders of the shortcuts, the file type and the icon), kept in the installation's list
// "Instalador.pastas" so that uninstalling removes those of them that are empty again, and no
// folder that was there before.

#include <string>
#include <vector>

namespace Instalador {

inline constexpr const char* kListaPastas = "Instalador.pastas";

// The folders of pPasta's path that do not exist yet, the deepest first; empty when it exists.
std::vector<std::string> PastasAusentes(const std::string& pPasta);
// The list kept in the installation folder pInstalacao (empty when there is none) and its writing.
std::vector<std::string> LerPastasCriadas(const std::string& pInstalacao);
bool GravarPastasCriadas(const std::string& pInstalacao, const std::vector<std::string>& pPastas);
// Removes each of the folders that is empty, the deepest first; a folder that holds anything
// stays, and so does every folder not in the list.
void RemoverPastasVazias(std::vector<std::string> pPastas);

}  // namespace Instalador
