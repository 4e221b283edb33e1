/*
 * Defines the scroll panel's class description with its four published events, the abstract bodies
 * of its operations, and its loader. The scrolling itself is left to the overrides in the object
 * that TScrollPanelDll obtains from the library. Clients reach that object through DllScrollPanel,
 * which has the contract's type and so exposes the event members and the setters together.
 */
#include "panels/contracts/intScrollPanel.h"

#include "framework/RttiRegistro.h"

TClass TintScrollPanel::ClassInfo() {
  // One shared description, built at the first call. All four events have the same TEvento type,
  // so pairing a name with the wrong member would still compile.
  static const TClassInfo info =
      rtti::Classe<TintScrollPanel, TControleGeral>("TintScrollPanel")
          .Publicar("OnScrollVerticalModificado", &TintScrollPanel::fOnScrollVerticalModificado)
          .Publicar("OnScrollHorizontalModificado", &TintScrollPanel::fOnScrollHorizontalModificado)
          .Publicar("OnMouseWheelUp", &TintScrollPanel::fOnMouseWheelUp)
          .Publicar("OnMouseWheelDown", &TintScrollPanel::fOnMouseWheelDown)
          .Montar();
  return &info;
}

void TintScrollPanel::AdicionarCampo(void*, TCampoTipo) { Abstrata(*this, "AdicionarCampo"); }
void TintScrollPanel::setAutoScrollHorizontalMouse(THookScrollBarCondition) {
  Abstrata(*this, "setAutoScrollHorizontalMouse");
}
void TintScrollPanel::setAutoScrollVerticalMouse(THookScrollBarCondition) {
  Abstrata(*this, "setAutoScrollVerticalMouse");
}
// Six keyboard setters follow: small, large and extreme steps for each of the two directions.
// Their slots come from the declaration order in the class, so reordering the bodies here changes
// nothing.
void TintScrollPanel::setAutoSmallScrollHorizontalTeclado(THookScrollBarCondition) {
  Abstrata(*this, "setAutoSmallScrollHorizontalTeclado");
}
void TintScrollPanel::setAutoLargeScrollHorizontalTeclado(THookScrollBarCondition) {
  Abstrata(*this, "setAutoLargeScrollHorizontalTeclado");
}
void TintScrollPanel::setAutoExtremeScrollHorizontalTeclado(THookScrollBarCondition) {
  Abstrata(*this, "setAutoExtremeScrollHorizontalTeclado");
}
void TintScrollPanel::setAutoSmallScrollVerticalTeclado(THookScrollBarCondition) {
  Abstrata(*this, "setAutoSmallScrollVerticalTeclado");
}
void TintScrollPanel::setAutoLargeScrollVerticalTeclado(THookScrollBarCondition) {
  Abstrata(*this, "setAutoLargeScrollVerticalTeclado");
}
void TintScrollPanel::setAutoExtremeScrollVerticalTeclado(THookScrollBarCondition) {
  Abstrata(*this, "setAutoExtremeScrollVerticalTeclado");
}

TClass TScrollPanelDll::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TScrollPanelDll, TControleDll>("TScrollPanelDll").Montar();
  return &info;
}

TScrollPanelDll::TScrollPanelDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) {
  // DllScrollPanel is set only after the load succeeds; an exception leaves no loader object
  // behind.
  DllScrollPanel = static_cast<TintScrollPanel*>(
      CarregarControleGeral(kArquivoGlideView, TintScrollPanel::ClassInfo(), pParente, pLeft, pTop, pLargura, pAltura));
}
