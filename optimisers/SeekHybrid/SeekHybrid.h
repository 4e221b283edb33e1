#pragma once
// The plug-in of the hybrid genetic optimiser: registers the tool "SeekHybrid" with the genetic
// settings, holds one engine of each variant and runs the single-objective one on a discipline
// with one objective, the multi-objective one otherwise.

#include <memory>

#include "optimisers/SeekHybrid/clSeekHybrid_Mono.h"
#include "optimisers/SeekHybrid/clSeekHybrid_Multi.h"
#include "optimisers/genetic/clDllOptGeneticoBase.h"

namespace SeekHybrid {

// The crossover probability is hidden: this optimiser does not use it. A failure inside a run
// reaches the caller.
class TCustomDllOpt : public TDllOptGeneticoBase {
  ORV_CLASSE(TCustomDllOpt)
  TCustomDllOpt();

 protected:
  void CriarMotores() override;
  void LiberarMotores() override;
  bool MotoresCriados() const override { return HDGA_Mono && HDGA_Multi; }
  TOptBaseGenetico& Motor(const TDisciplina& pDisciplina) override;

  std::unique_ptr<THDGA_Mono> HDGA_Mono;    // created by Iniciar, freed by Finalizar
  std::unique_ptr<THDGA_Multi> HDGA_Multi;
};

}  // namespace SeekHybrid
