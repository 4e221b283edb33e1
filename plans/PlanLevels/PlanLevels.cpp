// The level plan plug-in, the tool "PlanLevels" of the "DOE" folder: full-factorial designs over
// the study's variables.
#include <memory>

#include "framework/RttiRegistro.h"
#include "plans/PlanLevels/clPlanLevels.h"
#include "plans/base/clDllDoeGerador.h"

namespace PlanLevels {

class TCustomDllDoe : public TDllDoeGerador {
  ORV_CLASSE(TCustomDllDoe)
  void Finalizar() override { PlanLevels.reset(); }

 protected:
  std::string Ferramenta() const override { return "PlanLevels"; }
  TDoeBase* Plano(bool pCriar) override {
    if (pCriar && !PlanLevels) PlanLevels = std::make_unique<TPlanLevels>();
    return PlanLevels.get();
  }

  std::unique_ptr<TPlanLevels> PlanLevels;
};

TClass TCustomDllDoe::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDllDoe, TDllDoeGerador>("TCustomDllDoe").Montar();
  return &info;
}

}  // namespace PlanLevels

ORV_DLLFUNC(PlanLevels::TCustomDllDoe)
