#pragma once
// The start-up card (WelcomeCard) as the workbench uses it while it starts: the version, the
// four steps ticked as they are done, the progress while the plug-ins load, and the update
// prompt when the user's update server offers a newer version.
//
// The card only decorates the start: when its library cannot be loaded the program starts
// without it.

#include <memory>
#include <string>

class TSplashScreenDll;

namespace hostdesk {

// The steps of the card, in the order the start takes them.
inline constexpr const char* kPassoConfiguracao = "ckSetup";
inline constexpr const char* kPassoAtualizacoes = "ckUpdates";
inline constexpr const char* kPassoObjetos = "ckObjetos";
inline constexpr const char* kPassoServidor = "ckServidorInfra";

// The update-link library, relative to the program folder.
inline constexpr const char* kBibliotecaVersao = "DLLs\\ReleaseDesk.dll";

class TCartaoInicio {
 public:
  // Shows the card with the version.
  explicit TCartaoInicio(const std::string& pVersao);
  ~TCartaoInicio();  // hides and releases the card
  TCartaoInicio(const TCartaoInicio&) = delete;
  TCartaoInicio& operator=(const TCartaoInicio&) = delete;

  bool Visivel() const { return dll_ != nullptr; }
  void Passo(const char* pID);
  void Log(const std::string& pTexto);
  // The progress of the plug-ins' loading: item pItem of pTotal.
  void Progresso(int pItem, int pTotal);
  // Asks the update server, when one is configured, and waits for the user's answer to the
  // prompt. True when the new version's installer was started: the program must end now.
  bool AtualizacaoIniciada();

 private:
  std::unique_ptr<TSplashScreenDll> dll_;
  bool respondido_ = false;
  bool concluido_ = false;
};

}  // namespace hostdesk
