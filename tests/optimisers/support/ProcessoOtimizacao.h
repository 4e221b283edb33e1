#pragma once
// The optimisation process run by a test host on its disciplines.

#include <memory>
#include <string>

#include "optimisers/process/intProcesso.h"
#include "tests/optimisers/support/HostOtimizador.h"

namespace hostteste {

// The optimisation process loaded from the program folder, as the host drives it: its events
// answered by the evaluator, configured, given the disciplines and run. The host sees the
// optimum as the last "SolucaoOtimaAtual" chart of the run.
class TRunImprove {
 public:
  TRunImprove();
  TintProcesso& Processo() const;
  // Binds the events to the evaluator, configures the process and hands it the disciplines,
  // which loads their optimisers (a test may rebind an event before the run).
  void Preparar(TAvaliador& pAvaliador, const TVetorDisciplina& pDisciplinas);
  void Executar(bool pResume);
  // Both, on one discipline.
  void Executar(TAvaliador& pAvaliador, const TDisciplina& pDisciplina, bool pResume);

 private:
  std::unique_ptr<hostcore::TPlugin> plugin_;
};

// The designs of the last chart of that name that the run sent; empty when it sent none.
TVetorSolucaoItem UltimoGrafico(const TAvaliador& pAvaliador, const std::string& pID);

}  // namespace hostteste
