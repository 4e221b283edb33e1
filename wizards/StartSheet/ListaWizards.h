#pragma once
// The wizards of the program's "Wizard" folder as the new-project dialog lists them.

#include <string>
#include <vector>

#include "framework/tpMatrix.h"

namespace StartSheet {

// The folder the wizards are read from and run from: the program folder's "Wizard", ending in "/".
std::string PastaWizards();

// One row per wizard library of the folder, in name order: [file name, "Nome", "Descricao"].
// Each library is loaded, asked for its registration (Padrao) and unloaded again. Only regular
// files ending in ".dll" whose real place is inside the program folder are read; a library that
// is no wizard gets no row, one that cannot be loaded neither (after the loader's message), and
// one whose registration fails is reported and skipped.
TMatrizStr ListarWizards();

}  // namespace StartSheet
