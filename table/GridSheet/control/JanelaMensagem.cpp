// The default message window: a bordered panel with a title row, the hosted control and the OK
// and Cancel buttons at the bottom right (ConfirmBox's layout with its lower button bar).
#include "table/GridSheet/control/JanelaMensagem.h"

#include "platform/Canvas.h"
#include "platform/StdCtrls.h"

namespace {

constexpr int kTopoConteudo = 32;
constexpr int kMargem = 10;
constexpr int kBotaoLargura = 75;
constexpr int kBotaoAltura = 25;

class TJanelaMensagemSimples : public TJanelaMensagem {
 public:
  TJanelaMensagemSimples(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
      : fJanela(pParente, pLeft, pTop, pLargura, pAltura),
        fOK(fJanela.Janela()),
        fCancelar(fJanela.Janela()) {
    fJanela.SetBordas(true);
    fJanela.SetCorBorda(platform::clGray);
    fJanela.SetCorFundo(platform::clWhite);
    for (platform::TButton* b : {&fOK, &fCancelar}) b->SetParent(fJanela.Janela());
    fOK.SetCaption("OK");
    fOK.SetDefault(true);
    fCancelar.SetCaption("Cancelar");
    fCancelar.SetCancel(true);
    fOK.OnClick = [this](platform::TObject*) {
      if (OnOK) OnOK();
    };
    fCancelar.OnClick = [this](platform::TObject*) {
      Ocultar();
      if (OnCancel) OnCancel();
    };
    fJanela.fOnTamanhoModificado = [this] { Arranjar(); };
    fJanela.fOnDesenharComplemento = [this] { DesenharTitulo(); };
    Arranjar();
  }

  void AdicionarCampo(TControleBase* pControle) override {
    fCampo = pControle;
    if (fCampo) fCampo->SetParente(fJanela.Janela());
    Arranjar();
  }
  void ConfigurarTitulo(const std::string& pTitulo, const platform::TBitmap* pIcone) override {
    fTitulo = pTitulo;
    fTemIcone = pIcone != nullptr;
    if (pIcone) fIcone.Assign(*pIcone);
    fJanela.ReDesenhar();
  }
  std::string Titulo() const override { return fTitulo; }
  void setSizeable(bool pValor) override { fJanela.SetSizeable(pValor); }
  void Mostrar() override {
    fJanela.Mostrar();
    fJanela.Janela()->BringToFront();
    if (fCampo) fCampo->Mostrar();
  }
  void Ocultar() override { fJanela.Ocultar(); }
  bool Visivel() const override { return fJanela.Visivel(); }
  TControleBase* Controle() override { return &fJanela; }

 private:
  void Arranjar() {
    const int l = fJanela.LarguraUtil(), a = fJanela.AlturaUtil();
    const int yBotoes = a - kMargem - kBotaoAltura + fJanela.YUtil();
    if (fCampo)
      fCampo->Posiciona(kMargem, kTopoConteudo, l - 2 * kMargem, yBotoes - kMargem - kTopoConteudo);
    fCancelar.SetBounds(fJanela.XUtil() + l - kMargem - kBotaoLargura, yBotoes, kBotaoLargura, kBotaoAltura);
    fOK.SetBounds(fJanela.XUtil() + l - 2 * (kMargem + kBotaoLargura), yBotoes, kBotaoLargura, kBotaoAltura);
  }
  void DesenharTitulo() {
    platform::TCanvas& tela = *fJanela.Tela();
    int x = kMargem;
    if (fTemIcone) {
      tela.Draw(x, (kTopoConteudo - fIcone.Height()) / 2, fIcone);
      x += fIcone.Width() + 6;
    }
    tela.Font.SetName("Segoe UI");
    tela.Font.SetSize(9);
    tela.Font.SetStyle(platform::fsBold);
    tela.Font.SetColor(platform::clBlack);
    tela.Brush.SetStyle(platform::bsClear);
    tela.TextOut(x, (kTopoConteudo - tela.TextHeight(fTitulo)) / 2, fTitulo);
  }

  TControleBase fJanela;
  platform::TButton fOK;
  platform::TButton fCancelar;
  TControleBase* fCampo = nullptr;
  std::string fTitulo;
  platform::TBitmap fIcone;
  bool fTemIcone = false;
};

TFabricaJanelaMensagem& Fabrica() {
  static TFabricaJanelaMensagem fabrica;
  return fabrica;
}

}  // namespace

std::unique_ptr<TJanelaMensagem> CriarJanelaMensagem(platform::TWinControl* pParente, int pLeft, int pTop,
                                                     int pLargura, int pAltura) {
  if (Fabrica()) return Fabrica()(pParente, pLeft, pTop, pLargura, pAltura);
  return std::make_unique<TJanelaMensagemSimples>(pParente, pLeft, pTop, pLargura, pAltura);
}

void DefinirFabricaJanelaMensagem(TFabricaJanelaMensagem pFabrica) { Fabrica() = std::move(pFabrica); }
