/*
 * Describes the optimiser to its genetic base through constructor arguments and passes the class
 * to ORV_DLLFUNC.
 */
#include "optimisers/SeekParetoGen/SeekParetoGen.h"

#include "framework/RttiRegistro.h"

namespace SeekParetoGen {

TClass TCustomDllOpt::ClassInfo() {
  // Built once, on the first call, so the returned pointer stays valid.
  static const TClassInfo info = rtti::Classe<TCustomDllOpt, TDllOptGeneticoBase>("TCustomDllOpt").Montar();
  return &info;
}

TCustomDllOpt::TCustomDllOpt()
    : TDllOptGeneticoBase(
          {"SeekParetoGen", "MOGA", {"IndiceDistribuicaoMutacao", "ManterFilhoPreMutacao"}, "Algoritmo MOGA"}) {}

}  // namespace SeekParetoGen

ORV_DLLFUNC(SeekParetoGen::TCustomDllOpt)
