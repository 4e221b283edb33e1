#pragma once
// The inner control of an edit box, seen the same way whatever its kind: TCampo hands the value
// and the options to the control in the form that control takes (the whole vector for the text
// kinds, the first string for the others), applies the box's settings to its decorator, lays it
// out, and connects its notifications to the box. CriarCampo makes the control of a kind.

#include <functional>
#include <memory>
#include <string>

#include "editcontrols/contract/tpGlobalEdit.h"
#include "editcontrols/controls/clSetupControl.h"
#include "framework/Rtti.h"
#include "framework/tpMatrix.h"

namespace FieldKit {

// The settings of a box that reach the decorator of its inner control.
struct TConfiguracaoCampo {
  platform::TColor CorBordaAtivo = 0, CorBordaInativo = 0, CorBordaFocused = 0, CorBordaIluminado = 0,
                   CorBordaIluminadoFocused = 0;
  platform::TColor CorFundoAtivo = 0, CorFundoInativo = 0, CorFundoFocused = 0, CorFundoIluminado = 0,
                   CorFundoIluminadoFocused = 0, CorFundoError = 0;
  platform::TAlignment Alignment = platform::taLeftJustify;
  TVerticalAlignment VerticalAlignment = taAlignTop;
  bool Error = false;
  bool Ativo = true;
  bool Travado = false;
  THintStyle HintStyle = hstNone;
  bool DelayChange = false;
};

// What the box hears from its inner control; each kind connects those its family reports.
struct TEventosCampo {
  std::function<void()> Mudou;           // the value changed
  std::function<void()> Enter, Exit;     // the control got or lost the focus
  std::function<void()> WheelUp, WheelDown;
  std::function<void(int pTecla)> KeyDown;
  std::function<void()> PinturaExterna;  // the control painted: the box follows its colours
  std::function<std::string()> EditarEspecial;  // a special edit box asks for its new value
  std::function<void(platform::TCanvas&, platform::TRect, const std::string&)> DrawIterior;
  std::function<void(platform::TCanvas&, platform::TRect, const std::string&, unsigned)> DrawDropItem;
};

class TCampo {
 public:
  virtual ~TCampo() = default;

  virtual TVetorStr Valor() const = 0;
  // v is not empty, except for tpeArray.
  virtual void SetValor(const TVetorStr& v) = 0;
  // Options reach only the kinds that choose among them; others ignore them.
  virtual void SetOpcoes(const TVetorStr&) {}
  virtual void SetClasse(const rtti::TTypeInfo*) {}

  // The box's settings, copied to the decorator (all of them: colours, alignments, flags).
  virtual void Aplicar(const TConfiguracaoCampo& c) = 0;
  // Whether this kind shows errors at all; only those get the error look.
  virtual bool MostraErro() const { return false; }
  virtual void SetError(bool pValor) = 0;
  virtual void SetAtivo(bool pValor) = 0;
  virtual void SetTravado(bool pValor) = 0;
  virtual void SetHintStyle(THintStyle) {}
  virtual void SetDelayChange(bool) {}
  virtual void SetFonte(const platform::TFont& pFonte) = 0;
  // The alignment of the shown text (the edits' text, the click boxes' caption, the composite).
  virtual void SetAlinhamentoTexto(platform::TAlignment) {}
  virtual void NonClientMouseDown(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y) = 0;
  // Places the control in the box's useful area (x, y, w, h) and shows it.
  virtual void Posicionar(int x, int y, int w, int h, TVerticalAlignment pVertical) = 0;
  virtual void Ocultar() = 0;
  virtual bool PodeFocar() const = 0;
  virtual void Focar() = 0;
  virtual bool Focado() const = 0;
  virtual void IrParaFimTexto() {}
  virtual platform::TColor CorBordaAtual() const = 0;
  virtual platform::TColor CorFundoAtual() const = 0;
  virtual platform::TColor CorTextoAtual() const = 0;
  // The control that takes the keyboard (the composite's visible one), for tests and focus.
  virtual platform::TWinControl* ControleAtual() const = 0;
  // The control's decorator; none for the composite of kind 4, which has one per inner control.
  virtual TSetupControl* Setup() const { return nullptr; }
  // The box draws its own border around the text edits only.
  virtual bool BordasNaCaixa() const { return false; }
};

// The inner control of kind pTipo on pJanela (the box's window), hidden, its notifications
// connected to pEventos (which must outlive it). pTela is the box's canvas: the font the control
// starts with and where the password's eye is drawn.
std::unique_ptr<TCampo> CriarCampo(TTipoEdit pTipo, platform::TWinControl* pJanela, platform::TCanvas* pTela,
                                   const TEventosCampo& pEventos);

}  // namespace FieldKit
