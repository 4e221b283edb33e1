// The start-up card plug-in: one TSplashScreenOrvalis behind the contract TintSplashScreen.
// Preparar hands the events that the host assigned on this object (OnUpdateConcluido,
// OnUpdateCancelado) to the card's events of the same names.
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "splash/WelcomeCard/clSplashScreenOrvalis.h"
#include "splash/contracts/intSplashScreen.h"

namespace WelcomeCard {

class TCustomDLLSplashScreen : public TintSplashScreen {
  ORV_CLASSE(TCustomDLLSplashScreen)
  using TintSplashScreen::Iniciar;
  using S = const std::string&;

  // The card is a window of its own: the parent takes no part.
  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    SplashScreen = new TSplashScreenOrvalis(pLeft, pTop, pLargura, pAltura);
  }
  void Preparar() override { CopiarEventos(*this, *SplashScreen); }
  void Finalizar() override {
    delete SplashScreen;
    SplashScreen = nullptr;
    FecharControleGeral();
  }

  void OcultarTela() override { SplashScreen->Ocultar(); }
  void setVersaoAtual(S pVersaoAtual) override { SplashScreen->SetVersaoAtual(pVersaoAtual); }
  void setUpdateVersaoDll(S pVersaoDll) override { SplashScreen->SetUpdateVersaoDll(pVersaoDll); }
  void AtualizarProgresso(double pValor) override { SplashScreen->AtualizarProgresso(pValor); }
  void AtualizarLog(S pTexto) override { SplashScreen->SetLabelBox(kLabelLog, pTexto); }
  void AtualizarDeltaProgresso(int pItem, int pTotalItens) override {
    SplashScreen->AtualizarDeltaProgresso(pItem, pTotalItens);
  }
  void AtualizarCheckBox(S pID, bool pValor) override { SplashScreen->SetCheckBox(pID, pValor); }
  bool VerificarUpdate() override { return SplashScreen->VerificarUpdate(); }

 private:
  TSplashScreenOrvalis* SplashScreen = nullptr;
};

TClass TCustomDLLSplashScreen::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TCustomDLLSplashScreen, TintSplashScreen>("TCustomDLLSplashScreen").Montar();
  return &info;
}

}  // namespace WelcomeCard

ORV_DLLFUNC(WelcomeCard::TCustomDLLSplashScreen)
