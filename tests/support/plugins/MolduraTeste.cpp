// A container plug-in for the tests: a silver frame that holds another plug-in's object (or a
// control) through a TControleGeral holder and places it inside its own window.
#include "framework/RttiRegistro.h"
#include "tests/support/plugins/intPaineisTeste.h"

namespace MolduraTeste {

constexpr int kRecuo = 4;

class TMolduraTeste : public TintMolduraTeste {
  ORV_CLASSE(TMolduraTeste)
  using TControleGeral::Iniciar;
  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    Moldura = new TControleBase(pParente, pLeft, pTop, pLargura, pAltura);
    Moldura->SetCorFundo(platform::clSilver);
    AdicionarControleGeral(&Moldura, caControle);
  }
  void Finalizar() override {
    Campo.FecharControleGeral();
    delete Moldura;
    Moldura = nullptr;
    FecharControleGeral();
  }
  void AdicionarCampo(void* pControle, TCampoTipo pTipo) override {
    Campo.AdicionarControleGeral(pControle, pTipo);
    Campo.setParente(Moldura->Janela());
    Campo.Posiciona(Moldura->XUtil() + kRecuo, Moldura->YUtil() + kRecuo, Moldura->LarguraUtil() - 2 * kRecuo,
                    Moldura->AlturaUtil() - 2 * kRecuo);
    Campo.Mostrar();
  }
  void SetCorCampo(platform::TColor pCor) override { Campo.setCorFundo(pCor); }

  TControleBase* Moldura = nullptr;
  TControleGeral Campo;  // the holder of the hosted control
};

TClass TMolduraTeste::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TMolduraTeste, TControleGeral>("TMolduraTeste").Montar();
  return &info;
}

}  // namespace MolduraTeste

ORV_DLLFUNC(MolduraTeste::TMolduraTeste)
