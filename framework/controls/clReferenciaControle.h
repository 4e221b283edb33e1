#pragma once
// TReferenciaControle: a hold on a control that someone else owns and frees. It reads the control
// until the control's destruction begins, and null from then on, whichever of the two is freed
// first: a client that keeps a control it does not own (a chart container and the plot area a
// chart plug-in frees, a scroll panel and the control it hosts) asks it before every use, and
// hands Variavel() to a TControleGeral that reads the control through a variable, so that
// neither ever reaches a control that is gone.

#include <memory>

class TControleBase;

class TReferenciaControle {
 public:
  TReferenciaControle() = default;
  // A hold on pControle (none for null, or for a control whose destruction has begun).
  explicit TReferenciaControle(TControleBase* pControle);

  TControleBase* Controle() const { return fCelula ? *fCelula : nullptr; }
  // The address of a variable that holds the control while it lives and null afterwards.
  void* Variavel() const { return fCelula ? static_cast<void*>(fCelula.get()) : static_cast<void*>(&kNenhum); }

 private:
  static inline TControleBase* kNenhum = nullptr;
  std::shared_ptr<TControleBase*> fCelula;
};

// Called by the control: as its destruction begins every hold on it reads null, and a hold taken
// until it has ended holds nothing.
void EncerrarReferencias(const TControleBase* pControle);
void ControleDestruido(const TControleBase* pControle);
