// The random plan plug-in, the tool "PlanChance" of the "DOE" folder: designs drawn at random on
// the grids of the study's variables.
#include <memory>

#include "framework/RttiRegistro.h"
#include "plans/PlanChance/clPlanChance.h"
#include "plans/base/clDllDoeGerador.h"

namespace PlanChance {

class TCustomDllDoe : public TDllDoeGerador {
  ORV_CLASSE(TCustomDllDoe)
  void Finalizar() override { PlanChance.reset(); }

 protected:
  std::string Ferramenta() const override { return "PlanChance"; }
  TDoeBase* Plano(bool pCriar) override {
    if (pCriar && !PlanChance) PlanChance = std::make_unique<TPlanChance>();
    return PlanChance.get();
  }

  std::unique_ptr<TPlanChance> PlanChance;
};

TClass TCustomDllDoe::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDllDoe, TDllDoeGerador>("TCustomDllDoe").Montar();
  return &info;
}

}  // namespace PlanChance

ORV_DLLFUNC(PlanChance::TCustomDllDoe)
