#pragma once
// TSplashScreenOrvalis: the program's start-up card, 800 x 450, centred: the background picture
// and logo, the version at the top right, four start-up steps in the middle, a log line and the
// start-up bar at the bottom; the update prompt takes the middle and the bottom when a newer
// version is offered.

#include "platform/Controls.h"
#include "platform/Types.h"
#include "splash/WelcomeCard/clSplashScreen.h"

namespace WelcomeCard {

// The four start-up steps the host ticks while it starts.
inline constexpr const char* kPassoSetup = "ckSetup";
inline constexpr const char* kPassoUpdates = "ckUpdates";
inline constexpr const char* kPassoObjetos = "ckObjetos";
inline constexpr const char* kPassoServidor = "ckServidorInfra";
inline constexpr const char* kLabelLog = "lbLog";
inline constexpr const char* kLabelVersao = "lbVersion";

class TSplashScreenOrvalis : public TSplashScreen {
  ORV_CLASSE(TSplashScreenOrvalis)
  // Builds the card with that rectangle as its first place, then lays it out and shows it.
  TSplashScreenOrvalis(int pLeft, int pTop, int pLargura, int pAltura);

 private:
  // A transparent line of white 9-point text, empty and shown.
  void AdicionarTextoBranco(const char* pID, const platform::TRect& pLugar, platform::TAlignment pAlinhamento);
  void DadosAtualizados();
  void UpdateIniciado();
};

}  // namespace WelcomeCard
