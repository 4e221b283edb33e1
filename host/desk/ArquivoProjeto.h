#pragma once
// The project file of the workbench: the project text, one line per line of the file.
//
// Written as UTF-8, each line ended by LF, through a temporary file renamed into place, so a
// failed save leaves the file as it was. Read leniently: LF or CR LF ends a line and a UTF-8
// byte-order mark at the start is skipped, so a project edited or copied on another system
// still opens.

#include <string>

#include "framework/tpMatrix.h"

namespace hostdesk {

// The lines of the project file. Throws EFOpenError when it cannot be read or is no text (holds
// control bytes other than tab and line ends).
TVetorStr LerArquivoProjeto(const std::string& pArquivo);
// Replaces the file with the lines. Throws EFCreateError, the file untouched, when it cannot.
void GravarArquivoProjeto(const std::string& pArquivo, const TVetorStr& pLinhas);

}  // namespace hostdesk
