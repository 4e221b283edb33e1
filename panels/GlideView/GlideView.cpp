// The scroll panel plug-in: one TScrollPanel driven through TintScrollPanel. Every operation is
// passed to the panel unchanged; Preparar hands the events assigned on this object to it.
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "panels/GlideView/clScrollPanel.h"
#include "panels/contracts/intScrollPanel.h"

namespace GlideView {

// Owns the panel it drives: Iniciar creates it and Finalizar frees it. The other operations use
// the pointer without a test, so they belong between those two calls.
class TCustomDLLScrollPanel : public TintScrollPanel {
  ORV_CLASSE(TCustomDLLScrollPanel)
  using TintScrollPanel::Iniciar;

  // OnScrollVerticalModificado, OnScrollHorizontalModificado, OnMouseWheelUp, OnMouseWheelDown.
  void Preparar() override { CopiarEventos(*this, *ScrollPanel); }

  // Undoes Iniciar in reverse order, the panel before the general control. Clearing the pointer
  // makes a second delete harmless, since deleting null does nothing.
  void Finalizar() override {
    delete ScrollPanel;
    ScrollPanel = nullptr;
    FecharControleGeral();
  }

  // The panel in pParente at that rectangle, registered as the control that TControleGeral's
  // operations reach.
  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    ScrollPanel = new TScrollPanel(pParente, pLeft, pTop, pLargura, pAltura);
    // The argument is the address of the field that holds the panel, not the panel pointer itself.
    AdicionarControleGeral(&ScrollPanel, caControle);
  }

  void AdicionarCampo(void* pControle, TCampoTipo pTipo) override { ScrollPanel->AdicionarCampo(pControle, pTipo); }
  // The wheel and key conditions go to the panel and not straight to a bar, because the panel's
  // setters also switch the matching bar's own handling on or off.
  void setAutoScrollHorizontalMouse(THookScrollBarCondition pValor) override {
    ScrollPanel->SetAutoScrollHorizontalMouse(pValor);
  }
  void setAutoScrollVerticalMouse(THookScrollBarCondition pValor) override {
    ScrollPanel->SetAutoScrollVerticalMouse(pValor);
  }
  void setAutoSmallScrollHorizontalTeclado(THookScrollBarCondition pValor) override {
    ScrollPanel->SetAutoSmallScrollHorizontalTeclado(pValor);
  }
  void setAutoLargeScrollHorizontalTeclado(THookScrollBarCondition pValor) override {
    ScrollPanel->SetAutoLargeScrollHorizontalTeclado(pValor);
  }
  void setAutoExtremeScrollHorizontalTeclado(THookScrollBarCondition pValor) override {
    ScrollPanel->SetAutoExtremeScrollHorizontalTeclado(pValor);
  }
  void setAutoSmallScrollVerticalTeclado(THookScrollBarCondition pValor) override {
    ScrollPanel->SetAutoSmallScrollVerticalTeclado(pValor);
  }
  void setAutoLargeScrollVerticalTeclado(THookScrollBarCondition pValor) override {
    ScrollPanel->SetAutoLargeScrollVerticalTeclado(pValor);
  }
  void setAutoExtremeScrollVerticalTeclado(THookScrollBarCondition pValor) override {
    ScrollPanel->SetAutoExtremeScrollVerticalTeclado(pValor);
  }

 private:
  // Owned; null before Iniciar and after Finalizar.
  TScrollPanel* ScrollPanel = nullptr;
};

TClass TCustomDLLScrollPanel::ClassInfo() {
  // Built on the first call and kept, so later calls return the same address.
  static const TClassInfo info =
      rtti::Classe<TCustomDLLScrollPanel, TintScrollPanel>("TCustomDLLScrollPanel").Montar();
  return &info;
}

}  // namespace GlideView

ORV_DLLFUNC(GlideView::TCustomDLLScrollPanel)
