#pragma once
// The contract of the titled frame CaptionFrame ("Objetos\CaptionFrame.dll"): one hosted control
// under an optional title bar (a centred caption and, on request, a close button) and above an
// optional control bar that the client supplies. The virtual operations after TControleGeral's,
// in declaration order, are the contract between the libraries; all are abstract here.
//
// OnJanelaFechada is public but not published: the client assigns it on the object, and it is
// raised when the close button is used (there is no Preparar).

#include <string>

#include "framework/Evento.h"
#include "framework/controls/clControleDll.h"
#include "framework/controls/clControleGeral.h"
#include "platform/Colors.h"

class TintWithTitulo : public TControleGeral {
  ORV_CLASSE(TintWithTitulo)
  using EOnJanelaFechada = TEvento<void()>;

  EOnJanelaFechada OnJanelaFechada;

  using TControleGeral::Iniciar;
  // The operations after TControleGeral's seventeen, in contract order.
  // pControle is the address of the variable that holds the control.
  virtual void AdicionarCampo(void* pControle, TCampoTipo pTipo);  // 18
  virtual void ConfigurarTitulo(const std::string& pTitulo);      // 19
  virtual void AdicionarBarraMenu();                               // 20: the close button
  virtual void SetaBordaTitulo(bool pBorda);                       // 21: the title bar's four borders
  virtual void ConfiguraCoresTitulo(platform::TColor pCorFundo, platform::TColor pCorBorda);  // 22
  // Stored; the title bar's height follows at the next caption or font change.
  virtual void SetaMargemTitulo(int pEsquerda, int pSuperior, int pDireita, int pInferior);  // 23
  // pBarraControle is the address of the variable that holds the bar (a TControleBase); the bar
  // stays the client's.
  virtual void AdicionarBarraControle(void* pBarraControle);  // 24
  virtual void RemoverBarraControle();                         // 25
  virtual void MostrarBarraControle();                         // 26
  // Hidden until MostrarBarraControle; its height goes to the hosted control meanwhile.
  virtual void OcultarBarraControle();                         // 27
  virtual void setHasBarraTitulo(bool pValor);                 // 28: the title bar shown and laid out
  virtual void inJanelaFechada();                              // 29: raises OnJanelaFechada
};

// Where clients find the titled frame, relative to the program folder.
inline constexpr const char* kArquivoCaptionFrame = "Objetos\\CaptionFrame.dll";

// The loader (TControleDll): loads the library, creates the frame object and starts it in pParente
// at that rectangle; the destructor finalises and frees the object, then the library. A library
// that cannot be loaded is reported and raises EDllLoadError.
class TWithTituloDll : public TControleDll {
  ORV_CLASSE(TWithTituloDll)
  TWithTituloDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  TintWithTitulo* DllWithTitulo = nullptr;
};
