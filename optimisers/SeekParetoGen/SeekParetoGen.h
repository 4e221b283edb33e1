#pragma once
// The plug-in of the multi-objective genetic optimiser: registers the tool "SeekParetoGen" with
// the genetic settings and runs one binary-coded engine on a discipline.

#include <memory>

#include "optimisers/SeekParetoGen/clSeekParetoGen.h"
#include "optimisers/genetic/clDllOptGeneticoBase.h"

namespace SeekParetoGen {

// The two settings this optimiser does not use are hidden: the mutation's distribution index
// and keeping pre-mutation children. A failure inside a run ends it with the log line
// "Algoritmo MOGA interrompido: <reason>".
class TCustomDllOpt : public TDllOptGeneticoBase {
  ORV_CLASSE(TCustomDllOpt)
  TCustomDllOpt();

 protected:
  void CriarMotores() override { MOGA = std::make_unique<TMOGA>(); }
  void LiberarMotores() override { MOGA.reset(); }
  bool MotoresCriados() const override { return MOGA != nullptr; }
  TOptBaseGenetico& Motor(const TDisciplina&) override { return *MOGA; }

  std::unique_ptr<TMOGA> MOGA;  // created by Iniciar, freed by Finalizar
};

}  // namespace SeekParetoGen
