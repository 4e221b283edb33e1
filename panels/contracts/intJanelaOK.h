#pragma once
// The contract of the message window ConfirmBox ("Objetos\ConfirmBox.dll"): a movable, sizable
// panel inside the application's window with a title bar, one hosted control, an optional
// alert text and the buttons "OK" and "Cancelar". Shown with MostrarModal it answers 1 after OK
// and 2 after Cancel. The virtual operations after TControleGeral's, in declaration order, are
// the contract between the libraries.
//
// OnOK and OnCancel are public but not published: the client assigns them on the object (there
// is no Preparar), and they are raised when the window closes with OK or with Cancel.

#include <string>

#include "framework/Evento.h"
#include "framework/controls/clControleDll.h"
#include "framework/controls/clControleGeral.h"

namespace platform {
class TBitmap;
}

class TintJanelaOK : public TControleGeral {
  ORV_CLASSE(TintJanelaOK)
  using EOnOK = TEvento<void()>;
  using EOnCancel = TEvento<void()>;

  EOnOK OnOK;
  EOnCancel OnCancel;

  using TControleGeral::Iniciar;
  // The operations after TControleGeral's seventeen, in contract order; abstract unless said.
  // pControle is the address of the variable that holds the control.
  virtual void AdicionarCampo(void* pControle, TCampoTipo pTipo);  // 18
  // The caption, and the icon when pIcone is given (copied: the bitmap stays the caller's).
  virtual void ConfigurarTitulo(const std::string& pTitulo, const platform::TBitmap* pIcone);  // 19
  virtual void SetFocusOpcao();                           // 20: OK, else Cancel, takes the focus
  virtual void ConfirmarOpcao();                          // 21: as clicking OK
  virtual void CancelarOpcao();                           // 22: as clicking Cancel
  virtual void OcultarInteracaoUser(bool pValor);         // 23: buttons and alert text hidden
  virtual void BloquearInteracaoUser(bool pValor);        // 24: both buttons disabled
  virtual void BloquearOK(bool pValor);                   // 25
  virtual void BloquearCancel(bool pValor);               // 26
  virtual void CorrigirPosicao();                         // 27: within the parent and centred
  virtual void setHasBarraTitulo(bool pValor);            // 28
  virtual void setTextoAlerta(const std::string& pValor); // 29
  virtual void setTextoOK(const std::string& pValor);     // 30
  virtual void setTextoCancel(const std::string& pValor); // 31
  virtual void setAutoCentralizar(bool pValor);           // 32
  virtual void setAutoCorrigirPosicao(bool pValor);       // 33
  // 34: never needed by the window; does nothing, so a client that calls it does no harm.
  virtual void inJanelaFechada();
};

// Where clients find the message window, relative to the program folder.
inline constexpr const char* kArquivoConfirmBox = "Objetos\\ConfirmBox.dll";

// The loader (TControleDll): loads the library, creates the window object and starts it in pParente
// at that rectangle; the destructor finalises and frees the object, then the library. A library
// that cannot be loaded is reported and raises EDllLoadError.
class TJanelaOKDll : public TControleDll {
  ORV_CLASSE(TJanelaOKDll)
  TJanelaOKDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  TintJanelaOK* DllJanelaOK = nullptr;
};
