#pragma once
// The project file of the workbench: the project text, one line per line of the file.
//
// Written as UTF-8, each line ended by LF, through a temporary file renamed into place, so a
// failed save leaves the file as it was (and keeps the replaced file's mode).

#include <string>

#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"
#include "maininterface/ArquivoProjeto.h"

namespace hostdesk {

// The lines of the project file, read as maininterface/ArquivoProjeto.h says: EFOpenError when
// it cannot be read or is not a whole project.
using ::LerArquivoProjeto;
// Replaces the file with the lines. Throws EFCreateError, the file untouched, when it cannot.
void GravarArquivoProjeto(const std::string& pArquivo, const TVetorStr& pLinhas);
// Throws EFCreateError, naming pArquivo and the setting, when the flowchart's settings pDados hold
// a text their stored form cannot carry (framework/tpSetupLinhas.h, ProblemaTextoSetup): the open
// would misread the file. A save checks them first, before the project's text is made.
void ChecarPropriedadesProjeto(const std::string& pArquivo, const TSetupGlobal& pDados);

}  // namespace hostdesk
