#pragma once
// The plug-in of the non-dominated sorting genetic optimiser: registers the tool "SeekRankGen"
// with the genetic settings and runs one engine on a discipline.

#include <memory>

#include "optimisers/SeekRankGen/clSeekRankGen.h"
#include "optimisers/core/clDllOpt.h"

namespace SeekRankGen {

class TCustomDllOpt : public TDllOptGenetico {
  ORV_CLASSE(TCustomDllOpt)
  void Padrao() override;
  void Iniciar(const TSetupItem& pConfiguracao) override;
  void Finalizar() override;
  // The genetic display rules, and keeping pre-mutation children hidden: this optimiser does
  // not use it.
  TCuboStr GetRegrasEdicaoEspecial() override;
  void Otimizar(const TDisciplina& pDisciplina, bool pResume) override;

 protected:
  std::unique_ptr<TNSGA2> NSGA2;  // created by Iniciar, freed by Finalizar
};

}  // namespace SeekRankGen
