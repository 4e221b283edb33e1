#pragma once
// The plug-in of the hybrid genetic optimiser: registers the tool "SeekHybrid" with the genetic
// settings, holds one engine of each variant and runs the single-objective one on a discipline
// with one objective, the multi-objective one otherwise.

#include <memory>

#include "optimisers/SeekHybrid/clSeekHybrid_Mono.h"
#include "optimisers/SeekHybrid/clSeekHybrid_Multi.h"
#include "optimisers/core/clDllOpt.h"

namespace SeekHybrid {

class TCustomDllOpt : public TDllOptGenetico {
  ORV_CLASSE(TCustomDllOpt)
  void Padrao() override;
  void Iniciar(const TSetupItem& pConfiguracao) override;
  void Finalizar() override;
  // The genetic display rules, and the crossover probability hidden: this optimiser does not
  // use it.
  TCuboStr GetRegrasEdicaoEspecial() override;
  void Otimizar(const TDisciplina& pDisciplina, bool pResume) override;

 protected:
  std::unique_ptr<THDGA_Mono> HDGA_Mono;    // created by Iniciar, freed by Finalizar
  std::unique_ptr<THDGA_Multi> HDGA_Multi;
};

}  // namespace SeekHybrid
