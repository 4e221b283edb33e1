#pragma once
// Workbooks written for the tests and the benchmarks of the workbook plan: values on the first
// sheet from A1, then the look of some cells, saved as a file, through the program's shared
// spreadsheet server.

#include <string>
#include <vector>

#include "platform/Colors.h"

namespace planilhateste {

// The look of one cell (A1 reference); a field left at its default is not set.
struct TFormato {
  std::string Celula;
  platform::TColor Fundo = -1;
  std::string Fonte;
  int Tamanho = 0;
  bool Negrito = false;
  bool Italico = false;
  bool Sublinhado = false;
  platform::TColor CorFonte = -1;
  int Alinhamento = 0;  // the application's code: -4152 right, -4108 centre, -4131 left
};

// Writes the rows from A1 in one block (a number text becomes a number, "=" begins a formula, an
// empty text leaves the cell empty), sets the formats and saves the workbook as pCaminho (the
// ending chooses the format). The workbook is closed afterwards.
void GravarPlanilha(const std::string& pCaminho, const std::vector<std::vector<std::string>>& pValores,
                    const std::vector<TFormato>& pFormatos = {});

}  // namespace planilhateste
