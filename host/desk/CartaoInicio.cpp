#include "host/desk/CartaoInicio.h"

#include "framework/Exceptions.h"
#include "platform/Forms.h"
#include "platform/Registry.h"
#include "splash/contracts/intSplashScreen.h"
#include "splash/update/clUpdate.h"

namespace hostdesk {

namespace {

// The value the update client reads its server from; read here so that a program without one
// never loads the update library.
bool ServidorConfigurado() {
  return !platform::ReadRegistryValue(platform::RegistryRoot::CurrentUser, kChaveUpdate, kValorServidor)
              .value_or("")
              .empty();
}

}  // namespace

TCartaoInicio::TCartaoInicio(const std::string& pVersao) {
  try {
    dll_ = std::make_unique<TSplashScreenDll>(nullptr, 0, 0, 800, 450);
  } catch (const std::exception&) {
    return;  // the loader has told the user; the program starts without the card
  }
  TintSplashScreen& card = *dll_->DllSplashScreen;
  card.fOnUpdateConcluido = [this] { respondido_ = concluido_ = true; };
  card.fOnUpdateCancelado = [this] { respondido_ = true; };
  card.Preparar();
  card.setVersaoAtual(pVersao);
  card.setUpdateVersaoDll(kBibliotecaVersao);
  platform::Application->ProcessMessages();
}

TCartaoInicio::~TCartaoInicio() {
  if (dll_) dll_->DllSplashScreen->OcultarTela();
}

void TCartaoInicio::Passo(const char* pID) {
  if (!dll_) return;
  dll_->DllSplashScreen->AtualizarCheckBox(pID, true);
  platform::Application->ProcessMessages();
}

void TCartaoInicio::Log(const std::string& pTexto) {
  if (!dll_) return;
  dll_->DllSplashScreen->AtualizarLog(pTexto);
  platform::Application->ProcessMessages();
}

void TCartaoInicio::Progresso(int pItem, int pTotal) {
  if (!dll_ || pTotal <= 0) return;
  dll_->DllSplashScreen->AtualizarDeltaProgresso(pItem, pTotal);
  platform::Application->ProcessMessages();
}

bool TCartaoInicio::AtualizacaoIniciada() {
  // Without a server nothing is asked of the network, and the update library is not even loaded.
  if (!dll_ || !ServidorConfigurado()) return false;
  if (!dll_->DllSplashScreen->VerificarUpdate()) return false;
  // The prompt shows: the card stays and the events flow until the user answers.
  while (!respondido_) platform::Application->HandleMessage();
  return concluido_;
}

}  // namespace hostdesk
