#pragma once
// The plug-in of the non-dominated sorting genetic optimiser: registers the tool "SeekRankGen"
// with the genetic settings and runs one engine on a discipline.

#include <memory>

#include "optimisers/SeekRankGen/clSeekRankGen.h"
#include "optimisers/genetic/clDllOptGeneticoBase.h"

namespace SeekRankGen {

// Keeping pre-mutation children is hidden: this optimiser does not use it. A failure inside a
// run ends it with the log line "Algoritmo NSGA2 interrompido: <reason>".
class TCustomDllOpt : public TDllOptGeneticoBase {
  ORV_CLASSE(TCustomDllOpt)
  TCustomDllOpt();

 protected:
  void CriarMotores() override { NSGA2 = std::make_unique<TNSGA2>(); }
  void LiberarMotores() override { NSGA2.reset(); }
  bool MotoresCriados() const override { return NSGA2 != nullptr; }
  TOptBaseGenetico& Motor(const TDisciplina&) override { return *NSGA2; }

  std::unique_ptr<TNSGA2> NSGA2;  // created by Iniciar, freed by Finalizar
};

}  // namespace SeekRankGen
