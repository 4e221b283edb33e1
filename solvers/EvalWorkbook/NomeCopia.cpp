/*
 * Builds the copy's name by plain text work, without touching the disk.
 */
#include "solvers/EvalWorkbook/NomeCopia.h"

namespace EvalWorkbook {

std::string NomeCopia(const std::string& pArquivo, int pID) {
  const std::size_t inicioNome = pArquivo.find_last_of("/\\") + 1;  // 0 without a folder
  const std::size_t ponto = pArquivo.rfind('.');
  const std::string marca = "_" + std::to_string(pID);
  // A dot in a folder name, or one that starts the file name, is no extension: ".xls" with 12
  // gives ".xls_12".
  if (ponto == std::string::npos || ponto <= inicioNome) return pArquivo + marca;
  return pArquivo.substr(0, ponto) + marca + pArquivo.substr(ponto);
}

}  // namespace EvalWorkbook
