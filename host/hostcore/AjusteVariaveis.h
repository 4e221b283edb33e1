#pragma once
// The variables element "Basico\Variaveis.dll" as the evaluator's adjustment of relative
// variables: given to TAvaliadorEstudo::SetAjusteVariaveis, it gives every design the final
// values W of its relative variables. Copies share the one plug-in object, which lives as long
// as the last copy.

#include <memory>

#include "host/hostcore/PluginHost.h"
#include "optimisers/core/tpOtimizacao.h"

class TDllVariaveis;

namespace hostcore {

class TAjusteVariaveisPlugin {
 public:
  // Loads the element, starts it and hands it the discipline. Raises EDllLoadError when the
  // library cannot be loaded or is not the variables element.
  explicit TAjusteVariaveisPlugin(const TDisciplina& pDisciplina);

  TVetorSolucaoItem operator()(const TVetorSolucaoItem& pSolucoes) const;
  // The final range of variable n of the discipline's list (common and relative together).
  double ValorFinalMaximo(int nVariavel) const;
  double ValorFinalMinimo(int nVariavel) const;

 private:
  std::shared_ptr<TPlugin> plugin_;
  TDllVariaveis* variaveis_ = nullptr;
};

}  // namespace hostcore
