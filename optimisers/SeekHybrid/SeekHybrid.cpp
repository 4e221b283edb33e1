/*
 * Supplies the hybrid optimiser's two engines and picks one per discipline, leaving the rest of
 * the plug-in's work to the genetic base class.
 */
#include "optimisers/SeekHybrid/SeekHybrid.h"

#include "framework/RttiRegistro.h"

namespace SeekHybrid {

TClass TCustomDllOpt::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDllOpt, TDllOptGeneticoBase>("TCustomDllOpt").Montar();
  return &info;
}

TCustomDllOpt::TCustomDllOpt() : TDllOptGeneticoBase({"SeekHybrid", "HDGA", {"ProbCruzamento"}, ""}) {}

void TCustomDllOpt::CriarMotores() {
  HDGA_Mono = std::make_unique<THDGA_Mono>();
  HDGA_Multi = std::make_unique<THDGA_Multi>();
}

void TCustomDllOpt::LiberarMotores() {
  HDGA_Mono.reset();
  HDGA_Multi.reset();
}

// Dereferences the engine without a test, so CriarMotores must have run and LiberarMotores must
// not have followed.
TOptBaseGenetico& TCustomDllOpt::Motor(const TDisciplina& pDisciplina) {
  if (pDisciplina.IsMonoObjetive()) return *HDGA_Mono;
  return *HDGA_Multi;
}

}  // namespace SeekHybrid

ORV_DLLFUNC(SeekHybrid::TCustomDllOpt)
