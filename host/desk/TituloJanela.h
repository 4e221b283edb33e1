#pragma once
// The main window's title: the program's name, the open project's file name and "*" while the
// project has changes that are not saved.

#include <string>

namespace hostdesk {

// "Orvalis" without a project; "Orvalis - box.orv", "Orvalis - box.orv *"; a project not yet
// saved to a file is "Novo projeto".
std::string TituloJanela(bool pProjetoAberto, const std::string& pArquivo, bool pModificado);

}  // namespace hostdesk
