#pragma once
// Clipboard text in the form spreadsheets write it: cells separated by TAB, each row ended by
// CR LF, the last row too. Reading takes CR LF, LF or a lone CR as the end of a row, and a break
// at the very end ends the last row rather than starting an empty one.

#include <string>

#include "framework/tpMatrix.h"

namespace textoclipboard {

// The rows of a text; an empty text has none.
TVetorStr Linhas(const std::string& pTexto);
// The cells of one row (an empty row is one empty cell).
TVetorStr Celulas(const std::string& pLinha);
// One row of cells, ended by CR LF.
std::string Linha(const TVetorStr& pCelulas);
// One cell per row, each ended by CR LF.
std::string Coluna(const TVetorStr& pCelulas);

}  // namespace textoclipboard
