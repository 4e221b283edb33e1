#pragma once
// The progress of a run's analysis slots in the workbench: a window beside the main one, shown
// from the start of a run with more than one slot until the next run, holding the batch monitor (BatchMonitor): a row
// per new design of the batch under way ("Solução <number in the record>"), whose bar, named by
// the slot that evaluates it, is green while it runs, black once evaluated and in the error
// colour when it failed.

#include <memory>
#include <vector>

#include "optimisers/core/tpOtimizacao.h"

namespace platform {
class TForm;
}
class TProgressMultiSolverDll;

namespace hostdesk {

class TMonitorSlots {
 public:
  // pNumSlots: the run's slots; pIdioma: the interface language (1 to 3) of the caption, which
  // then follows each change of the interface language.
  TMonitorSlots(int pNumSlots, int pIdioma);
  ~TMonitorSlots();
  TMonitorSlots(const TMonitorSlots&) = delete;
  TMonitorSlots& operator=(const TMonitorSlots&) = delete;

  void Lote(const TVetorSolucaoItem& pProjetos);
  void Iniciado(int pSlot, const TSolucaoItem& pProjeto);
  void Concluido(int pSlot, const TSolucaoItem& pProjeto, bool pAvaliado);

  platform::TForm& Janela() const { return *janela_; }
  // How many designs slot pSlot (from 0) has begun in this run.
  int NumProjetos(int pSlot) const { return projetosPorSlot_[static_cast<std::size_t>(pSlot)]; }

 private:
  std::unique_ptr<platform::TForm> janela_;
  std::unique_ptr<TProgressMultiSolverDll> monitor_;
  std::vector<int> projetosPorSlot_;
  int avisoIdioma_ = 0;  // the caption follows the interface language while the window exists
};

}  // namespace hostdesk
