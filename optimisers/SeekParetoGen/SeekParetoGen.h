#pragma once
// The plug-in of the multi-objective genetic optimiser: registers the tool "SeekParetoGen" with
// the genetic settings and runs one binary-coded engine on a discipline.

#include <memory>

#include "optimisers/SeekParetoGen/clSeekParetoGen.h"
#include "optimisers/core/clDllOpt.h"

namespace SeekParetoGen {

class TCustomDllOpt : public TDllOptGenetico {
  ORV_CLASSE(TCustomDllOpt)
  void Padrao() override;
  void Iniciar(const TSetupItem& pConfiguracao) override;
  void Finalizar() override;
  // The genetic display rules, and the two settings this optimiser does not use hidden: the
  // mutation's distribution index and keeping pre-mutation children.
  TCuboStr GetRegrasEdicaoEspecial() override;
  void Otimizar(const TDisciplina& pDisciplina, bool pResume) override;

 protected:
  std::unique_ptr<TMOGA> MOGA;  // created by Iniciar, freed by Finalizar
};

}  // namespace SeekParetoGen
