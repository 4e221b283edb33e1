#pragma once
// Where the workbench keeps the recovery copy of the open project during a run.
//
// The copy lives in the program's folder below the user's private temporary folder
// ("$TMPDIR/Orvalis-<uid>/", mode 0700, closed to other users), where the workbench's content
// looks for it by name, and is named after the process, "Recuperacao-<pid>.orv", so two running
// copies of the program never write the same file.

#include <string>

namespace hostdesk {

// "Recuperacao-<pid>.orv": the name the content is given (setRecoverySaveFilename).
std::string NomeArquivoRecuperacao();
// The full path of that file.
std::string ArquivoRecuperacao();

}  // namespace hostdesk
