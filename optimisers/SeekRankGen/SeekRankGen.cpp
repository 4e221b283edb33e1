/*
 * Configures the shared genetic plug-in base through its constructor: tool name, engine name, the
 * setting to hide and the prefix of its log lines.
 */
#include "optimisers/SeekRankGen/SeekRankGen.h"

#include "framework/RttiRegistro.h"

namespace SeekRankGen {

TClass TCustomDllOpt::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDllOpt, TDllOptGeneticoBase>("TCustomDllOpt").Montar();
  return &info;
}

TCustomDllOpt::TCustomDllOpt()
    : TDllOptGeneticoBase({"SeekRankGen", "NSGA2", {"ManterFilhoPreMutacao"}, "Algoritmo NSGA2"}) {}

}  // namespace SeekRankGen

ORV_DLLFUNC(SeekRankGen::TCustomDllOpt)
