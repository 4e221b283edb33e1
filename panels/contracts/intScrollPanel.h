#pragma once
// The contract of the scroll panel GlideView ("Objetos\GlideView.dll"): one hosted control whose
// content is larger than the area shown, with a vertical and a horizontal scroll bar, wheel and
// keyboard scrolling under configurable conditions. The virtual operations after
// TControleGeral's, in declaration order, are the contract between the libraries; all are
// abstract here.
//
// Clients assign the four published events on the object and call Preparar, which hands them to
// the panel; events assigned later wait for the next Preparar.

#include "framework/Evento.h"
#include "framework/controls/clControleDll.h"
#include "framework/controls/clControleGeral.h"
#include "panels/contracts/tpScrollPanel.h"

class TintScrollPanel : public TControleGeral {
  ORV_CLASSE(TintScrollPanel)
  using EOnScrollVerticalModificado = TEvento<void()>;
  using EOnScrollHorizontalModificado = TEvento<void()>;
  using EOnMouseWheelUp = TEvento<void()>;
  using EOnMouseWheelDown = TEvento<void()>;

  // Published as the names without the "f".
  EOnScrollVerticalModificado fOnScrollVerticalModificado;      // the vertical bar moved
  EOnScrollHorizontalModificado fOnScrollHorizontalModificado;  // the horizontal bar moved
  EOnMouseWheelUp fOnMouseWheelUp;                              // a wheel notch away from the user
  EOnMouseWheelDown fOnMouseWheelDown;                          // a wheel notch towards the user

  using TControleGeral::Iniciar;
  // The operations after TControleGeral's seventeen, in contract order.
  // pControle is the address of the variable that holds the control. A caControle control is
  // coupled to the bars (its content size and offsets); a caControleDll one is only placed.
  virtual void AdicionarCampo(void* pControle, TCampoTipo pTipo);                    // 18
  virtual void setAutoScrollHorizontalMouse(THookScrollBarCondition pValor);          // 19
  virtual void setAutoScrollVerticalMouse(THookScrollBarCondition pValor);            // 20
  virtual void setAutoSmallScrollHorizontalTeclado(THookScrollBarCondition pValor);   // 21
  virtual void setAutoLargeScrollHorizontalTeclado(THookScrollBarCondition pValor);   // 22
  virtual void setAutoExtremeScrollHorizontalTeclado(THookScrollBarCondition pValor); // 23
  virtual void setAutoSmallScrollVerticalTeclado(THookScrollBarCondition pValor);     // 24
  virtual void setAutoLargeScrollVerticalTeclado(THookScrollBarCondition pValor);     // 25
  virtual void setAutoExtremeScrollVerticalTeclado(THookScrollBarCondition pValor);   // 26
};

// Where clients find the scroll panel, relative to the program folder.
inline constexpr const char* kArquivoGlideView = "Objetos\\GlideView.dll";

// The loader (TControleDll): loads the library, creates the panel object and starts it in pParente
// at that rectangle; the destructor finalises and frees the object, then the library. A library
// that cannot be loaded is reported and raises EDllLoadError.
class TScrollPanelDll : public TControleDll {
  ORV_CLASSE(TScrollPanelDll)
  TScrollPanelDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  TintScrollPanel* DllScrollPanel = nullptr;
};
