// The message window: ConfirmBox's, through its contract, unless a maker was installed.
#include "table/GridSheet/control/JanelaMensagem.h"

#include "panels/contracts/intJanelaOK.h"

namespace {

// Passes the table's calls on to the window held by fDll, and keeps only two things itself: the
// hosted control's pointer, which the window reads by address, and the title.
class TJanelaMensagemConfirmBox : public TJanelaMensagem {
 public:
  TJanelaMensagemConfirmBox(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
      : fDll(pParente, pLeft, pTop, pLargura, pAltura) {
    // OnOK, like OnCancel below, is looked up when the window raises the event, so the table may
    // set it after construction. Both lambdas keep this, so the object must stay at its address.
    Janela().OnOK = [this] {
      if (OnOK) OnOK();
    };
    Janela().OnCancel = [this] {
      if (OnCancel) OnCancel();
    };
  }
  void AdicionarCampo(TControleBase* pControle) override {
    // Stored first, because the window receives the address of fCampo, not the control. For that
    // reason it has to be a member: a local variable would be gone while the window still reads
    // it.
    fCampo = pControle;
    Janela().AdicionarCampo(&fCampo, caControle);
  }
  void ConfigurarTitulo(const std::string& pTitulo, const platform::TBitmap* pIcone) override {
    // Kept here because Titulo answers from this copy; until the first call it is empty.
    fTitulo = pTitulo;
    Janela().ConfigurarTitulo(pTitulo, pIcone);
  }
  std::string Titulo() const override { return fTitulo; }
  void setSizeable(bool pValor) override { Janela().setSizeable(pValor); }
  void Mostrar() override { Janela().Mostrar(); }
  void Ocultar() override { Janela().Ocultar(); }
  bool Visivel() const override { return Janela().getVisivel(); }
  void ConfirmarOpcao() override { Janela().ConfirmarOpcao(); }
  void CancelarOpcao() override { Janela().CancelarOpcao(); }
  TControleBase* Controle() override { return Janela().ControleAtual(); }

 private:
  // Const so that Visivel can use it; the window itself remains modifiable through the pointer.
  TintJanelaOK& Janela() const { return *fDll.DllJanelaOK; }
  TJanelaOKDll fDll;
  TControleBase* fCampo = nullptr;  // the variable the window reads its content from
  std::string fTitulo;
};

// Built at first use, so it is ready whenever a maker is installed.
TFabricaJanelaMensagem& Fabrica() {
  static TFabricaJanelaMensagem fabrica;
  return fabrica;
}

}  // namespace

std::unique_ptr<TJanelaMensagem> CriarJanelaMensagem(platform::TWinControl* pParente, int pLeft, int pTop,
                                                     int pLargura, int pAltura) {
  // An installed maker gets the same parent and placement as the default window would.
  if (Fabrica()) return Fabrica()(pParente, pLeft, pTop, pLargura, pAltura);
  return std::make_unique<TJanelaMensagemConfirmBox>(pParente, pLeft, pTop, pLargura, pAltura);
}

void DefinirFabricaJanelaMensagem(TFabricaJanelaMensagem pFabrica) { Fabrica() = std::move(pFabrica); }
