#pragma once
// One step of a design's evaluation: a model (usually a solver plug-in) that takes the design's
// inputs and answers one value per output symbol ("Y1", "M2": a pass-through or a monitored
// attribute). The host runs the steps of a discipline in the model's order.

#include <string>

#include "optimisers/core/tpOtimizacao.h"

namespace hostcore {

class TEtapaAvaliacao {
 public:
  virtual ~TEtapaAvaliacao() = default;
  virtual std::string Nome() const = 0;
  // The symbols of the outputs, in the order of the results.
  virtual TVetorStr SimbolosSaida() const = 0;
  // Evaluates one design; false when the analysis failed (the results are then not used).
  virtual bool Avaliar(const TSolucaoItem& pSolucao, TVetor& pResultados) = 0;
  // Why the last evaluation failed, as far as the model said; empty when it did not say.
  virtual std::string MotivoFalha() const { return {}; }
};

}  // namespace hostcore
