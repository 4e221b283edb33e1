// The message window plug-in: one TJanelaOK driven through TintJanelaOK. Every operation is
// passed to the window unchanged; the window's OK and Cancel reach the object's OnOK and
// OnCancel, read when they fire, so a client may assign them at any time.
#include "framework/RttiRegistro.h"
#include "panels/ConfirmBox/clJanelaOK.h"
#include "panels/contracts/intJanelaOK.h"

namespace ConfirmBox {

class TCustomDLLJanelaOK : public TintJanelaOK {
  ORV_CLASSE(TCustomDLLJanelaOK)
  using TintJanelaOK::Iniciar;

  void Finalizar() override {
    delete JanelaOK;
    JanelaOK = nullptr;
    FecharControleGeral();
  }

  // The window in pParente at that rectangle, registered as the control that TControleGeral's
  // operations reach.
  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    JanelaOK = new TJanelaOK(pParente, pLeft, pTop, pLargura, pAltura);
    JanelaOK->fOnOk = [this] {
      if (OnOK) OnOK();
    };
    JanelaOK->fOnCancel = [this] {
      if (OnCancel) OnCancel();
    };
    AdicionarControleGeral(&JanelaOK, caControle);
  }

  void AdicionarCampo(void* pControle, TCampoTipo pTipo) override { JanelaOK->AdicionarCampo(pControle, pTipo); }
  void ConfigurarTitulo(const std::string& pTitulo, const platform::TBitmap* pIcone) override {
    JanelaOK->ConfigurarTitulo(pTitulo, pIcone);
  }
  void SetFocusOpcao() override { JanelaOK->SetFocusOpcao(); }
  void ConfirmarOpcao() override { JanelaOK->ConfirmarOpcao(); }
  void CancelarOpcao() override { JanelaOK->CancelarOpcao(); }
  void OcultarInteracaoUser(bool pValor) override { JanelaOK->OcultarInteracaoUser(pValor); }
  void BloquearInteracaoUser(bool pValor) override { JanelaOK->BloquearInteracaoUser(pValor); }
  void BloquearOK(bool pValor) override { JanelaOK->BloquearOK(pValor); }
  void BloquearCancel(bool pValor) override { JanelaOK->BloquearCancel(pValor); }
  void CorrigirPosicao() override { JanelaOK->CorrigirPosicao(); }
  void setHasBarraTitulo(bool pValor) override { JanelaOK->SetHasBarraTitulo(pValor); }
  void setTextoAlerta(const std::string& pValor) override { JanelaOK->SetTextoAlerta(pValor); }
  void setTextoOK(const std::string& pValor) override { JanelaOK->SetTextoOK(pValor); }
  void setTextoCancel(const std::string& pValor) override { JanelaOK->SetTextoCancel(pValor); }
  void setAutoCentralizar(bool pValor) override { JanelaOK->SetAutoCentralizar(pValor); }
  void setAutoCorrigirPosicao(bool pValor) override { JanelaOK->SetAutoCorrigirPosicao(pValor); }

 private:
  TJanelaOK* JanelaOK = nullptr;
};

TClass TCustomDLLJanelaOK::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDLLJanelaOK, TintJanelaOK>("TCustomDLLJanelaOK").Montar();
  return &info;
}

}  // namespace ConfirmBox

ORV_DLLFUNC(ConfirmBox::TCustomDLLJanelaOK)
