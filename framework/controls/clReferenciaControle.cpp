#include "framework/controls/clReferenciaControle.h"

#include <unordered_map>
#include <unordered_set>

#include "framework/controls/clControleBase.h"

namespace {

// One cell per control that anyone holds, made on the first hold; the control empties and drops
// it when its destruction begins. Controls live on the program's main thread only.
std::unordered_map<const TControleBase*, std::shared_ptr<TControleBase*>>& Celulas() {
  static std::unordered_map<const TControleBase*, std::shared_ptr<TControleBase*>> celulas;
  return celulas;
}

// The controls between the start and the end of their destruction.
std::unordered_set<const TControleBase*>& EmDestruicao() {
  static std::unordered_set<const TControleBase*> controles;
  return controles;
}

}  // namespace

TReferenciaControle::TReferenciaControle(TControleBase* pControle) {
  if (!pControle || EmDestruicao().contains(pControle)) return;
  std::shared_ptr<TControleBase*>& celula = Celulas()[pControle];
  if (!celula) celula = std::make_shared<TControleBase*>(pControle);
  fCelula = celula;
}

void EncerrarReferencias(const TControleBase* pControle) {
  EmDestruicao().insert(pControle);
  auto& celulas = Celulas();
  const auto it = celulas.find(pControle);
  if (it == celulas.end()) return;
  *it->second = nullptr;
  celulas.erase(it);
}

void ControleDestruido(const TControleBase* pControle) { EmDestruicao().erase(pControle); }
