#include "monitors/OutcomeDeck/OutcomeDeck.h"

namespace OutcomeDeck {

TClass TCustomDLLOutcomeBay::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TCustomDLLOutcomeBay, TintOutcomeBay>("TCustomDLLOutcomeBay").Montar();
  return &info;
}

}  // namespace OutcomeDeck

ORV_DLLFUNC_OUTCOMEBAY(OutcomeDeck::TCustomDLLOutcomeBay)
