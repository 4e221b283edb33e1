#pragma once
// The scroll panel: TScrollPanel hosts one control whose content is larger than the area shown.
// The hosted control keeps its own content size and offsets (CapacidadeVertical, ...,
// DeslocamentoVertical, ...); the panel sizes it to the free area, shows a bar only while the
// content exceeds that area, keeps bar positions and offsets in step, and decides under the
// eight conditions whether the wheel and the navigation keys scroll.

#include <memory>

#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "framework/controls/clControleGeral.h"
#include "framework/controls/clReferenciaControle.h"
#include "panels/GlideView/clMegaTScrollBar.h"
#include "panels/contracts/tpScrollPanel.h"

namespace GlideView {

class TScrollPanel : public TControleBase {
  ORV_CLASSE(TScrollPanel)
  using EOnScrollVerticalModificado = TEvento<void()>;
  using EOnScrollHorizontalModificado = TEvento<void()>;

  TScrollPanel(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TScrollPanel() override;

  EOnScrollVerticalModificado fOnScrollVerticalModificado;
  EOnScrollHorizontalModificado fOnScrollHorizontalModificado;

  std::unique_ptr<TControleGeral> Controle;  // the holder of the hosted control
  std::unique_ptr<TMegaTScrollBar> BarraScrollVertical;
  std::unique_ptr<TMegaTScrollBar> BarraScrollHorizontal;

  void SetaIdioma(int nIdioma);
  void Posiciona(int pLeft, int pTop, int pLargura, int pAltura);
  // pControle is the address of the variable that holds the control.
  void AdicionarCampo(void* pControle, TCampoTipo pTipo);
  void TravarControle(bool pValor);
  // Places the hosted control at (Xi, Yi) with width Xf and height Yf, and shows it only while
  // both are positive; only while the control lives in the panel.
  void PosicionarControle(int Xi, int Yi, int Xf, int Yf);
  // The hosted control in the free area, then the bars, then their steps.
  void AjustarLayout();
  // Both bars twice over (each bar's appearance changes the other's free area), then placed.
  void AtualizarBarras();

  bool ScrollVerticalAtivo() const { return fScrollVerticalAtivo; }
  void SetScrollVerticalAtivo(bool pValor);
  bool ScrollHorizontalAtivo() const { return fScrollHorizontalAtivo; }
  void SetScrollHorizontalAtivo(bool pValor);

  THookScrollBarCondition AutoScrollHorizontalMouse() const { return fAutoScrollHorizontalMouse; }
  THookScrollBarCondition AutoScrollVerticalMouse() const { return fAutoScrollVerticalMouse; }
  void SetAutoScrollHorizontalMouse(THookScrollBarCondition pValor);
  void SetAutoScrollVerticalMouse(THookScrollBarCondition pValor);
  void SetAutoSmallScrollHorizontalTeclado(THookScrollBarCondition pValor);
  void SetAutoLargeScrollHorizontalTeclado(THookScrollBarCondition pValor);
  void SetAutoExtremeScrollHorizontalTeclado(THookScrollBarCondition pValor);
  void SetAutoSmallScrollVerticalTeclado(THookScrollBarCondition pValor);
  void SetAutoLargeScrollVerticalTeclado(THookScrollBarCondition pValor);
  void SetAutoExtremeScrollVerticalTeclado(THookScrollBarCondition pValor);

  // The bars' focus test: no bar takes the focus from a visible edit box, memo or combo box.
  static bool PodeReceberFocus();

 private:
  // The free area: the useful area less each visible bar's thickness but one pixel.
  void PosicionarConteudo();
  void AtualizarBarra(TMegaTScrollBar& pBarra, int pCapacidade, int pUtil, bool pAtivo);
  void AjustarSteps();
  void AjustarPosicoes();
  void BarraMovida(TMegaTScrollBar& pBarra);
  void FocoAoEntrar();
  // A wheel notch on one bar: pBarraJaMoveu when the bar already moved itself for this notch.
  void Roda(TMegaTScrollBar& pBarra, THookScrollBarCondition pCondicao, bool pDesce, bool pBarraJaMoveu);
  void TeclaVertical(int pVK_Key);
  void TeclaHorizontal(int pVK_Key);
  bool CondicaoMouse(THookScrollBarCondition pCondicao, const TMegaTScrollBar& pBarra) const;
  bool CondicaoTecla(THookScrollBarCondition pCondicao) const;
  TControleBase* Hospedado() const;
  // Takes over the hosted control's scrolling, mouse and bar events, keeping its own handlers.
  void Acoplar(TControleBase& pHospedado);
  // Gives the coupled control its own handlers back while it lives, wherever the client's variable
  // points: handlers made here must not outlive this library in the client's control.
  void Desacoplar();

  // The control whose events the panel took over, and the handlers it had.
  struct TEventosHospedado {
    EOnAjustarCapacidade AjustarCapacidade;
    EOnAjustarScrolls AjustarScrolls;
    EOnMouseEnter MouseEnter;
    EOnMouseLeave MouseLeave;
    EOnMouseWheelUp MouseWheelUp;
    EOnMouseWheelDown MouseWheelDown;
    EOnHasScrollBarVertical HasScrollBarVertical;
    EOnHasScrollBarHorizontal HasScrollBarHorizontal;
  };
  TReferenciaControle fAcoplado;
  TEventosHospedado fEventosOriginais;

  bool BufferPosVertical = false;
  bool BufferPosHorizontal = false;
  bool fScrollVerticalAtivo = true;
  bool fScrollHorizontalAtivo = true;
  THookScrollBarCondition fAutoScrollHorizontalMouse = THookScrollBarCondition::hkAuto;
  THookScrollBarCondition fAutoScrollVerticalMouse = THookScrollBarCondition::hkAuto;
  THookScrollBarCondition fAutoSmallScrollHorizontalTeclado = THookScrollBarCondition::hkAuto;
  THookScrollBarCondition fAutoLargeScrollHorizontalTeclado = THookScrollBarCondition::hkAuto;
  THookScrollBarCondition fAutoExtremeScrollHorizontalTeclado = THookScrollBarCondition::hkAuto;
  THookScrollBarCondition fAutoSmallScrollVerticalTeclado = THookScrollBarCondition::hkAuto;
  THookScrollBarCondition fAutoLargeScrollVerticalTeclado = THookScrollBarCondition::hkAuto;
  THookScrollBarCondition fAutoExtremeScrollVerticalTeclado = THookScrollBarCondition::hkAuto;
};

}  // namespace GlideView
