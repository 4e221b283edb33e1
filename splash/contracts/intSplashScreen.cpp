/*
 * Gives the contract's operations bodies that do no work of their own: each passes its name to
 * Abstrata, and the card's real class is expected to override them. The loader at the end has the
 * library create such an object and keeps a typed pointer to it, through which the host calls the
 * operations.
 */
#include "splash/contracts/intSplashScreen.h"

#include "framework/RttiRegistro.h"

TClass TintSplashScreen::ClassInfo() {
  using C = TintSplashScreen;
  // Built on the first call and kept, so each later call returns the same address.
  static const TClassInfo info = rtti::Classe<C, TControleGeral>("TintSplashScreen")
                                     .Publicar("OnUpdateConcluido", &C::fOnUpdateConcluido)
                                     .Publicar("OnUpdateCancelado", &C::fOnUpdateCancelado)
                                     .Montar();
  return &info;
}

using S = const std::string&;
void TintSplashScreen::OcultarTela() { Abstrata(*this, "OcultarTela"); }
void TintSplashScreen::setVersaoAtual(S) { Abstrata(*this, "setVersaoAtual"); }
void TintSplashScreen::setUpdateVersaoDll(S) { Abstrata(*this, "setUpdateVersaoDll"); }
void TintSplashScreen::AtualizarProgresso(double) { Abstrata(*this, "AtualizarProgresso"); }
void TintSplashScreen::AtualizarLog(S) { Abstrata(*this, "AtualizarLog"); }
void TintSplashScreen::AtualizarDeltaProgresso(int, int) { Abstrata(*this, "AtualizarDeltaProgresso"); }
void TintSplashScreen::AtualizarCheckBox(S, bool) { Abstrata(*this, "AtualizarCheckBox"); }
// There is no return value here, so Abstrata must not come back normally.
bool TintSplashScreen::VerificarUpdate() { Abstrata(*this, "VerificarUpdate"); }
// The reserved slots keep the order of the contract; nobody calls them.
void TintSplashScreen::Reservado24() {}
void TintSplashScreen::Reservado26() {}
void TintSplashScreen::Reservado27() {}
void TintSplashScreen::Reservado28() {}

// The host's loader.

TClass TSplashScreenDll::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TSplashScreenDll, TControleDll>("TSplashScreenDll").Montar();
  return &info;
}

TSplashScreenDll::TSplashScreenDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura,
                                   int pAltura) {
  // The cast is not checked at run time: the object the library creates must really derive from
  // TintSplashScreen, with its virtual operations in the same order.
  DllSplashScreen = static_cast<TintSplashScreen*>(CarregarControleGeral(
      kArquivoWelcomeCard, TintSplashScreen::ClassInfo(), pParente, pLeft, pTop, pLargura, pAltura));
}
