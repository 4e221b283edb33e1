#pragma once
// The message window that holds the table's filter panel, as the table uses it: one hosted
// control, a title with an optional icon, OK and Cancel, show and hide. CriarJanelaMensagem gives
// ConfirmBox's window (loaded from "Objetos\\ConfirmBox.dll" through its contract); tests may
// install a maker of their own.

#include <functional>
#include <memory>
#include <string>

#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "platform/Bitmap.h"

class TJanelaMensagem {
 public:
  virtual ~TJanelaMensagem() = default;

  // The control shown as the window's content, placed and sized by the window; not owned.
  virtual void AdicionarCampo(TControleBase* pControle) = 0;
  // The title; a null icon shows none.
  virtual void ConfigurarTitulo(const std::string& pTitulo, const platform::TBitmap* pIcone) = 0;
  virtual std::string Titulo() const = 0;
  virtual void setSizeable(bool pValor) = 0;
  virtual void Mostrar() = 0;
  virtual void Ocultar() = 0;
  virtual bool Visivel() const = 0;
  // As a click on OK or on Cancel: the window hides and raises OnOK or OnCancel.
  virtual void ConfirmarOpcao() = 0;
  virtual void CancelarOpcao() = 0;
  // The window's own control (for pictures); null when there is none in this program.
  virtual TControleBase* Controle() = 0;

  TEvento<void()> OnOK;
  TEvento<void()> OnCancel;
};

using TFabricaJanelaMensagem = std::function<std::unique_ptr<TJanelaMensagem>(
    platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)>;

std::unique_ptr<TJanelaMensagem> CriarJanelaMensagem(platform::TWinControl* pParente, int pLeft, int pTop,
                                                     int pLargura, int pAltura);
// Installs the maker of message windows; an empty one restores the default.
void DefinirFabricaJanelaMensagem(TFabricaJanelaMensagem pFabrica);
