#pragma once
// The contract of the start-up card WelcomeCard ("Objetos\WelcomeCard.dll") and the host's
// loader of it.
//
// The card is the window shown while the program starts: background picture, logo, version, a
// log line, a progress bar and four start-up steps. When the user's update server offers a newer
// version, VerificarUpdate turns the card into a prompt; the host then keeps the card alive and
// its events flowing until OnUpdateConcluido (the new installer has been started: the program is
// about to be replaced) or OnUpdateCancelado (the user kept this version, or the download failed)
// arrives. The host assigns both events before Preparar and names the update-link library with
// setUpdateVersaoDll before VerificarUpdate.
//
// The order of the virtual operations is the contract between the libraries; the comments
// number them from 0, with TControleGeral's visual Iniciar as 16.

#include <string>

#include "framework/Evento.h"
#include "framework/controls/clControleDll.h"
#include "framework/controls/clControleGeral.h"

class TintSplashScreen : public TControleGeral {
  ORV_CLASSE(TintSplashScreen)
  using EOnUpdateConcluido = TEvento<void()>;
  using EOnUpdateCancelado = TEvento<void()>;

  EOnUpdateConcluido fOnUpdateConcluido;  // the new installer was started
  EOnUpdateCancelado fOnUpdateCancelado;  // the prompt closed without an update

  // 16: Iniciar(parent, rectangle) creates the card; the parent takes no part, and the card
  // shows at once, 800 x 450, centred on the screen.
  using TControleGeral::Iniciar;
  virtual void OcultarTela();                                         // 17
  virtual void setVersaoAtual(const std::string& pVersaoAtual);       // 18
  virtual void setUpdateVersaoDll(const std::string& pVersaoDll);     // 19
  virtual void AtualizarProgresso(double pValor);                     // 20: clamped to 0..1
  virtual void AtualizarLog(const std::string& pTexto);               // 21
  virtual void AtualizarDeltaProgresso(int pItem, int pTotalItens);   // 22: 0.15 + 0.83 * item / total
  virtual void AtualizarCheckBox(const std::string& pID, bool pValor);  // 23
  virtual void Reservado24();                                         // 24: reserved
  virtual bool VerificarUpdate();                                     // 25: true while the prompt shows
  virtual void Reservado26();                                         // 26: reserved
  virtual void Reservado27();                                         // 27: reserved
  virtual void Reservado28();                                         // 28: reserved
};

// The class reference that the card's Dllfunc returns, and Dllfunc's type.
using TDLLSplashScreenClass = TClass;
using TDllGetSplashScreen = TDllfunc;

// Where the host finds the card, relative to the program folder.
inline constexpr const char* kArquivoWelcomeCard = "Objetos\\WelcomeCard.dll";

// The host's loader (TControleDll): loads the card's library below the program folder, creates the
// object and starts it with that rectangle. The destructor finalises the object, frees it, then
// frees the library. A library that cannot be loaded is reported (" não foi lida corretamente") and
// raises EDllLoadError.
class TSplashScreenDll : public TControleDll {
  ORV_CLASSE(TSplashScreenDll)
  TSplashScreenDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  TintSplashScreen* DllSplashScreen = nullptr;  // the card's object
};
