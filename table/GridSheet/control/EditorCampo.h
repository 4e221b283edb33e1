#pragma once
// The edit box the table edits a cell or a filter criterion with, as the table uses it: a kind,
// a value (first element the text), options for a choice, an error flag, colours, alignment,
// placement, focus and the key event. CriarEditorCampo gives FieldKit's edit box (loaded from
// "Objetos\FieldKit.dll" through its contract); tests may install a maker of their own.

#include <functional>
#include <memory>

#include "editcontrols/contract/tpGlobalEdit.h"
#include "framework/Evento.h"
#include "framework/tpMatrix.h"
#include "platform/Colors.h"
#include "platform/Controls.h"

class TEditorCampo {
 public:
  using EOnKeyDown = TEvento<void(std::uint16_t& Key, platform::TShiftState Shift)>;
  virtual ~TEditorCampo() = default;

  virtual void setTipo(TTipoEdit pTipo) = 0;
  virtual void setValor(const TVetorStr& pValor) = 0;
  virtual TVetorStr getValor() const = 0;
  // The value is not valid for the kind (a number kind holding a text that is no number).
  virtual bool getError() const = 0;
  virtual void setOpcoes(const TVetorStr& pOpcoes) = 0;
  virtual void LimparConteudo() = 0;
  virtual void setAlignment(platform::TAlignment pValor) = 0;
  virtual void setCorFundoAtivo(platform::TColor pCor) = 0;
  virtual void setCorFundoFocused(platform::TColor pCor) = 0;
  virtual void setCorBordaIluminado(platform::TColor pCor) = 0;
  virtual void setCorBordaIluminadoFocused(platform::TColor pCor) = 0;
  // Width the box needs beyond its text (a choice list's button).
  virtual int getExtraWidth() const = 0;
  virtual void Posiciona(int pLeft, int pTop, int pLargura, int pAltura) = 0;
  virtual void Mostrar() = 0;
  virtual void Ocultar() = 0;
  virtual bool Visivel() const = 0;
  virtual void Focus() = 0;
  virtual void GoToTextEnd() = 0;

  EOnKeyDown OnKeyDown;  // a key went down in the box
};

using TFabricaEditorCampo = std::function<std::unique_ptr<TEditorCampo>(platform::TWinControl* pParente)>;

// A new edit box on pParente, hidden, made by the installed maker (by default the simple one).
std::unique_ptr<TEditorCampo> CriarEditorCampo(platform::TWinControl* pParente);
// Installs the maker of edit boxes; an empty one restores the default.
void DefinirFabricaEditorCampo(TFabricaEditorCampo pFabrica);
