#pragma once
// The formula solver as the host drives it: its item as the property editor leaves it, and the
// solver's own model check of that item.

#include <string>

#include "framework/tpSetup.h"
#include "solvers/base/intSolver.h"

namespace solvertest {

// The tool's item (pPadrao, as the plug-in publishes it) with a formula, its inputs and outputs.
inline TSetupItem ItemFormula(const TSetupItem& pPadrao, const std::string& pFormula, const TVetorStr& pEntradas,
                              const TVetorStr& pSaidas) {
  TSetupItem item = pPadrao;
  item.SetPropriedadeValor("Input", TVetorStr{pFormula});
  item.SetPropriedadeValor("Entrada", pEntradas);
  item.SetPropriedadeValor("Saida", pSaidas);
  return item;
}

// The solver's own model check of one item: its messages.
inline TVetorStr VerificarItem(TDllSolver& pSolver, const TSetupItem& pItem) {
  TSetupGlobal dados;
  dados.AdicionarItem("Parametro");
  dados.AdicionarItem(pItem);
  return pSolver.VerificarViabilidade(1, dados);
}

}  // namespace solvertest
