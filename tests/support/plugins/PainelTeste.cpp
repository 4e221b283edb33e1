// A visual plug-in for the tests: one base control, registered by the address of the field
// that holds it.
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "tests/support/plugins/intPaineisTeste.h"

namespace PainelTeste {

class TPainelTeste : public TintPainelTeste {
  ORV_CLASSE(TPainelTeste)
  using TControleGeral::Iniciar;
  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    Painel = new TControleBase(pParente, pLeft, pTop, pLargura, pAltura);
    // Passes the field's address, not the control's, so the field must already hold the new
    // control and stay in place until Finalizar.
    AdicionarControleGeral(&Painel, caControle);
  }
  // Dereferences Painel, which is null before Iniciar and after Finalizar, so call it only between
  // the two.
  void Preparar() override { CopiarEventos(*this, *Painel); }
  void Finalizar() override {
    delete Painel;
    // Cleared before FecharControleGeral, because the registered address would otherwise still
    // lead to the deleted control.
    Painel = nullptr;
    FecharControleGeral();
  }

  TControleBase* Painel = nullptr;
};

TClass TPainelTeste::ClassInfo() {
  // Built on the first call; later calls return the same address.
  static const TClassInfo info = rtti::Classe<TPainelTeste, TControleGeral>("TPainelTeste")
                                     .Publicar("OnCoresModificadas", &TintPainelTeste::fOnCoresModificadas)
                                     .Montar();
  return &info;
}

}  // namespace PainelTeste

ORV_DLLFUNC(PainelTeste::TPainelTeste)
