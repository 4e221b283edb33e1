#pragma once
// TSetupControl, the decorator of every inner control of an edit box: it hooks the control's
// events (platform/ControlHook.h), paints the whole face (border, background, content text,
// drop or dots button, error mark, locked shade), keeps the state that chooses the colours
// (active, locked, focused, under the pointer, in error), turns notifications into a few events,
// and can hold a change back until the event loop is idle (the delayed change).
//
// Painting steps can be taken over through the OnOwnerDraw... events; each gets the canvas the
// face is painted on. The decorator is created by its control's constructor and freed by its
// destructor; freeing it removes its hook, so no event reaches a freed decorator.
//
// TPanelWithText is the panel with a text that click boxes are made of.

#include <memory>
#include <string>

#include "editcontrols/controls/tpSetupControl.h"
#include "framework/Evento.h"
#include "platform/ControlHook.h"
#include "platform/Controls.h"
#include "platform/ExtCtrls.h"

namespace platform {
class TBitmap;
class TTimer;
}

class TSetupControl : public platform::TObject {
 public:
  using EOnModificado = TEvento<void()>;
  using EOnTamanhoModificado = TEvento<void()>;
  // The font to measure and draw text with; unassigned = the control's font.
  using EOnFontAtual = TEvento<const platform::TFont*()>;
  using EOnNotify = TEvento<void()>;
  using EOnKeyDown = TEvento<void(int pTecla)>;
  using EOnHintShow = TEvento<bool()>;
  using EOnOwnerDrawCanvas = TEvento<void(platform::TCanvas& pDC)>;
  using EOnOwnerDrawConteudoInterno =
      TEvento<void(platform::TCanvas& pDC, platform::TRect pR, const std::string& pTexto)>;
  // pState: the row's odSelected / odFocus flags (platform/ControlHook.h).
  using EOnOwnerDrawDropItem =
      TEvento<void(platform::TCanvas& pDC, platform::TRect pR, const std::string& pTexto, unsigned pState)>;
  using EOnNonClientMouseDown =
      TEvento<void(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y)>;

  explicit TSetupControl(platform::TWinControl* pControle);
  ~TSetupControl() override;
  TSetupControl(const TSetupControl&) = delete;
  TSetupControl& operator=(const TSetupControl&) = delete;

  EOnModificado fOnModificado;
  EOnTamanhoModificado fOnTamanhoModificado;
  EOnFontAtual fOnFontAtual;
  EOnNotify fOnMouseEnter;
  EOnNotify fOnMouseLeave;
  EOnNotify fOnMouseWheelUp;
  EOnNotify fOnMouseWheelDown;
  EOnNotify fOnEnter;
  EOnNotify fOnExit;
  EOnKeyDown fOnKeyDown;
  EOnHintShow fOnHintShow;
  EOnOwnerDrawCanvas fOnOwnerDrawConteudoBasico;     // replaces border and background
  EOnOwnerDrawConteudoInterno fOnOwnerDrawConteudoInterno;  // replaces the content text
  EOnNotify fOnOwnerDrawConteudoExterno;             // after the content
  EOnNotify fOnOwnerDrawComplemento;                 // after OnOwnerDrawConteudoExterno
  EOnOwnerDrawDropItem fOnOwnerDrawDropItem;         // replaces an open list row's text
  EOnOwnerDrawCanvas fOnOwnerDrawRightIcon;          // replaces the drop or dots button
  EOnOwnerDrawCanvas fOnOwnerDrawErro;               // replaces the error mark
  EOnOwnerDrawCanvas fOnOwnerDrawTravado;            // replaces the locked shade
  EOnNonClientMouseDown fOnNonClientMouseDown;

  platform::TWinControl* Control;  // not owned
  platform::TTimer* Cronometro;    // the delayed change's timer, a component of Control

  void Refresh();
  // The owner reports a click outside the control (X, Y in the control's coordinates).
  void NonClientMouseDown(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y);
  // Registers a change: delivered now, or at the first idle moment with DelayChange.
  void IniciarMudanca();
  // Delivers a pending change.
  void EfetivarMudanca();
  int CalcularItemPosX(platform::TRect R, const std::string& pTexto);
  int CalcularItemPosY(platform::TRect R, const std::string& pTexto);
  int TextWidth(const std::string& pValor);
  int TextHeight(const std::string& pValor);
  // The hook on the control; true consumes the event.
  bool evWindowProc(platform::THookMessage& Mensagem);
  // The paint sequence onto a canvas of the control's size (what a repaint draws).
  void PintarFace(platform::TCanvas& pDC);

  TSetupControlStyle Style() const { return fStyle; }
  void SetStyle(TSetupControlStyle pValor);
  TSetupControlError StyleError() const { return fStyleError; }
  void SetStyleError(TSetupControlError pValor);

  platform::TColor CorBotao() const { return fCorBotao; }
  void SetCorBotao(platform::TColor pValor) { SetCor(fCorBotao, pValor); }
  platform::TColor CorArrow() const { return fCorArrow; }
  void SetCorArrow(platform::TColor pValor) { SetCor(fCorArrow, pValor); }
  platform::TColor CorMarcaError() const { return fCorMarcaError; }
  void SetCorMarcaError(platform::TColor pValor) { SetCor(fCorMarcaError, pValor); }
  platform::TColor CorTextoAtivo() const { return fCorTextoAtivo; }
  void SetCorTextoAtivo(platform::TColor pValor) { SetCor(fCorTextoAtivo, pValor); }
  platform::TColor CorTextoInativo() const { return fCorTextoInativo; }
  void SetCorTextoInativo(platform::TColor pValor) { SetCor(fCorTextoInativo, pValor); }
  platform::TColor CorFundoError() const { return fCorFundoError; }
  void SetCorFundoError(platform::TColor pValor) { SetCor(fCorFundoError, pValor); }
  platform::TColor CorFundoAtivo() const { return fCorFundoAtivo; }
  void SetCorFundoAtivo(platform::TColor pValor) { SetCor(fCorFundoAtivo, pValor); }
  platform::TColor CorFundoInativo() const { return fCorFundoInativo; }
  void SetCorFundoInativo(platform::TColor pValor) { SetCor(fCorFundoInativo, pValor); }
  platform::TColor CorFundoFocused() const { return fCorFundoFocused; }
  void SetCorFundoFocused(platform::TColor pValor) { SetCor(fCorFundoFocused, pValor); }
  platform::TColor CorFundoIluminado() const { return fCorFundoIluminado; }
  void SetCorFundoIluminado(platform::TColor pValor) { SetCor(fCorFundoIluminado, pValor); }
  platform::TColor CorFundoIluminadoFocused() const { return fCorFundoIluminadoFocused; }
  void SetCorFundoIluminadoFocused(platform::TColor pValor) { SetCor(fCorFundoIluminadoFocused, pValor); }
  platform::TColor CorBordaError() const { return fCorBordaError; }
  void SetCorBordaError(platform::TColor pValor) { SetCor(fCorBordaError, pValor); }
  platform::TColor CorBordaAtivo() const { return fCorBordaAtivo; }
  void SetCorBordaAtivo(platform::TColor pValor) { SetCor(fCorBordaAtivo, pValor); }
  platform::TColor CorBordaInativo() const { return fCorBordaInativo; }
  void SetCorBordaInativo(platform::TColor pValor) { SetCor(fCorBordaInativo, pValor); }
  platform::TColor CorBordaFocused() const { return fCorBordaFocused; }
  void SetCorBordaFocused(platform::TColor pValor) { SetCor(fCorBordaFocused, pValor); }
  platform::TColor CorBordaIluminado() const { return fCorBordaIluminado; }
  void SetCorBordaIluminado(platform::TColor pValor) { SetCor(fCorBordaIluminado, pValor); }
  platform::TColor CorBordaIluminadoFocused() const { return fCorBordaIluminadoFocused; }
  void SetCorBordaIluminadoFocused(platform::TColor pValor) { SetCor(fCorBordaIluminadoFocused, pValor); }

  platform::TAlignment Alignment() const { return fAlignment; }
  void SetAlignment(platform::TAlignment pValor);
  TVerticalAlignment VerticalAlignment() const { return fVerticalAlignment; }
  void SetVerticalAlignment(TVerticalAlignment pValor);
  bool Ativo() const { return fAtivo; }
  void SetAtivo(bool pValor);
  bool Travado() const { return fTravado; }
  void SetTravado(bool pValor);
  bool Error() const { return fError; }
  void SetError(bool pValor);
  bool Focused() const { return fFocused; }
  void SetFocused(bool pValor);
  int BordaEspessura() const { return fBordaEspessura; }
  void SetBordaEspessura(int pValor);
  bool AutoAjustarAltura() const { return fAutoAjustarAltura; }
  void SetAutoAjustarAltura(bool pValor);
  THintStyle HintStyle() const { return fHintStyle; }
  void SetHintStyle(THintStyle pValor);
  bool DelayChange() const { return fDelayChange; }
  void SetDelayChange(bool pValor) { fDelayChange = pValor; }

  // The text the decorator draws: a drop list's selected row, a click box's text, an edit's text.
  std::string Texto() const;
  int MargemSuperior() const { return 2; }
  int MargemEsquerda() const { return 2; }
  bool MouseInControl() const { return fMouseInControl; }
  void SetMouseInControl(bool pValor) { fMouseInControl = pValor; }
  platform::TRect ControlRect() const;
  platform::TRect InternalRect() const;
  int Largura() const;
  int Altura() const;
  platform::TColor CorBordaAtual() const;
  platform::TColor CorFundoAtual() const;
  platform::TColor CorTextoAtual() const;
  // A change is waiting for the idle moment.
  bool Delayed() const { return delayed_; }

 private:
  void SetCor(platform::TColor& pCampo, platform::TColor pValor);
  bool Locked() const { return fTravado || !fAtivo; }
  void Invalidar();
  void AjustarMargens();
  void AjustarAltura();
  void UsarFonte(platform::TCanvas& pDC);
  void DesenharBotaoDireito(platform::TCanvas& pDC, int W, int H, int B);
  void DesenharLinhaDropList(platform::THookMessage& Mensagem);
  bool DecidirHint();

  TSetupControlStyle fStyle = scBasico;
  TSetupControlError fStyleError = scMarca;
  platform::TColor fCorBotao, fCorArrow, fCorMarcaError, fCorTextoAtivo, fCorTextoInativo;
  platform::TColor fCorFundoError, fCorFundoAtivo, fCorFundoInativo, fCorFundoFocused,
      fCorFundoIluminado, fCorFundoIluminadoFocused;
  platform::TColor fCorBordaError, fCorBordaAtivo, fCorBordaInativo, fCorBordaFocused,
      fCorBordaIluminado, fCorBordaIluminadoFocused;
  int fBordaEspessura = 1;
  bool fAtivo = true;
  bool fTravado = false;
  bool fFocused = false;
  bool fError = false;
  bool fMouseInControl = false;
  bool fAutoAjustarAltura = true;
  bool fDelayChange = false;
  bool delayed_ = false;
  THintStyle fHintStyle = hstNone;
  platform::TAlignment fAlignment = platform::taLeftJustify;
  TVerticalAlignment fVerticalAlignment = taVerticalCenter;
  std::unique_ptr<platform::TBitmap> medidor_;  // a 1 x 1 surface to measure text on
};

class TPanelWithText : public platform::TPanel {
 public:
  using EOnMouseWheel = TEvento<void()>;
  explicit TPanelWithText(platform::TComponent* owner);

  EOnMouseWheel fOnMouseWheelUp;
  EOnMouseWheel fOnMouseWheelDown;

 protected:
  // Text stores the text and repaints the panel at once.
  std::string DoGetText() const override { return fText; }
  void DoSetText(const std::string& value) override;
  bool DoMouseWheel(platform::TShiftState shift, int wheelDelta, platform::TPoint mousePos) override;

 private:
  std::string fText;
};
