#pragma once
// The data of the table benchmarks: ten columns of numbers, integers and texts, and rows of
// such values drawn with a fixed seed, the same for every program that measures the table.

#include <functional>
#include <string>

#include "framework/tpMatrix.h"
#include "table/types/tpGridSheet.h"

namespace orvbench {

// n rows of ten cells (numbers, integers and texts in turn).
TMatrizStr LinhasDaTabela(int n);

// Adds the ten columns through pAdicionar (the table's AdicionarColuna, directly or through its
// contract).
using TAdicionarColuna = std::function<void(const std::string& pID, const std::string& pTexto,
                                            tpGridSheet::TGridSheetTipo pTipo)>;
void ColunasDaTabela(const TAdicionarColuna& pAdicionar);

}  // namespace orvbench
