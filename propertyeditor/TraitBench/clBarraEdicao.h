#pragma once
// TBarraEdicao: the property editor's edit bar ("optAdicionar", "optDeletar"), a tool bar that
// also takes the keyboard focus. While it has the focus a dotted frame marks one tool, Left and
// Right move the frame over the tools shown, and Space or Enter act on the framed tool as a click
// does (an inactive tool does nothing). Every other key goes to OnKeyDown for the editor; a key
// after which the focus has left the bar is spent.

#include <cstdint>

#include "framework/Evento.h"
#include "framework/controls/clBar.h"

namespace TraitBench {

class TBarraEdicao : public TBar {
  ORV_CLASSE(TBarraEdicao)
  using EOnKeyDown = TEvento<void(int pTecla)>;

  TBarraEdicao(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  EOnKeyDown fOnKeyDown;

  int FerramentaFocada() const { return fFerramentaFocada; }

 private:
  void TeclaPressionada(std::uint16_t& pTecla);
  void Andar(int pPasso);
  void DesenharFoco();

  int fFerramentaFocada = 0;
};

}  // namespace TraitBench
