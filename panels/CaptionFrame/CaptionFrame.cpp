// The titled frame plug-in: one TWithTitulo driven through TintWithTitulo. Every operation is
// passed to the frame unchanged; the frame's close event reaches the object's OnJanelaFechada.
#include "framework/RttiRegistro.h"
#include "panels/CaptionFrame/clWithTitulo.h"
#include "panels/contracts/intWithTitulo.h"

namespace CaptionFrame {

// Owns the frame through a raw pointer that is set from Iniciar to Finalizar. The forwarding
// operations use it without a test, so they may be called only in between.
class TCustomDLLWithTitulo : public TintWithTitulo {
  ORV_CLASSE(TCustomDLLWithTitulo)
  using TintWithTitulo::Iniciar;

  // The pointer is cleared before FecharControleGeral because the base was given the address of
  // this variable: whatever reads it from then on finds null, not a deleted frame. Without an
  // earlier Iniciar the delete has no effect.
  void Finalizar() override {
    delete WithTitulo;
    WithTitulo = nullptr;
    FecharControleGeral();
  }

  // The frame in pParente at that rectangle, registered as the control that TControleGeral's
  // operations reach.
  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    WithTitulo = new TWithTitulo(pParente, pLeft, pTop, pLargura, pAltura);
    // Goes through the virtual inJanelaFechada, which looks at OnJanelaFechada only when the frame
    // closes, so a client may assign its handler after Iniciar.
    WithTitulo->OnJanelaFechada = [this] { inJanelaFechada(); };
    // Registers the address of the member, not the frame itself; the member must therefore stay in
    // place as long as the registration lasts.
    AdicionarControleGeral(&WithTitulo, caControle);
  }

  void AdicionarCampo(void* pControle, TCampoTipo pTipo) override { WithTitulo->AdicionarCampo(pControle, pTipo); }
  void ConfigurarTitulo(const std::string& pTitulo) override { WithTitulo->ConfiguraTitulo(pTitulo); }
  void AdicionarBarraMenu() override { WithTitulo->AdicionarBarraMenu(); }
  void SetaBordaTitulo(bool pBorda) override { WithTitulo->SetaBordaTitulo(pBorda); }
  void ConfiguraCoresTitulo(platform::TColor pCorFundo, platform::TColor pCorBorda) override {
    WithTitulo->ConfiguraCoresTitulo(pCorFundo, pCorBorda);
  }
  void SetaMargemTitulo(int pEsquerda, int pSuperior, int pDireita, int pInferior) override {
    WithTitulo->SetaMargemTitulo(pEsquerda, pSuperior, pDireita, pInferior);
  }
  void AdicionarBarraControle(void* pBarraControle) override { WithTitulo->AdicionarBarraControle(pBarraControle); }
  void RemoverBarraControle() override { WithTitulo->RemoverBarraControle(); }
  void MostrarBarraControle() override { WithTitulo->MostrarBarraControle(); }
  void OcultarBarraControle() override { WithTitulo->OcultarBarraControle(); }
  void setHasBarraTitulo(bool pValor) override { WithTitulo->SetHasBarraTitulo(pValor); }
  // Without a handler the close event ends here.
  void inJanelaFechada() override {
    if (OnJanelaFechada) OnJanelaFechada();
  }

 private:
  TWithTitulo* WithTitulo = nullptr;
};

TClass TCustomDLLWithTitulo::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDLLWithTitulo, TintWithTitulo>("TCustomDLLWithTitulo").Montar();
  return &info;
}

}  // namespace CaptionFrame

ORV_DLLFUNC(CaptionFrame::TCustomDLLWithTitulo)
