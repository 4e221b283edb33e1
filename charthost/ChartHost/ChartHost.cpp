// ChartHost, the frame around every chart: a CaptionFrame titled frame whose content is the
// chart container (TGrafico). The chart's title goes into the frame's white title bar; every
// other contract operation is the container's. When CaptionFrame or GlideView cannot be loaded
// Iniciar lets the loader's EDllLoadError reach the chart plug-in (after the loader's message),
// and the object's later operations do nothing.
#include <memory>

#include "charthost/ChartHost/clGraficos.h"
#include "charts/contract/intGrafico.h"
#include "charts/engine/clAreaGraficaRegistros.h"
#include "framework/RttiRegistro.h"
#include "panels/contracts/intWithTitulo.h"

namespace ChartHost {

namespace {
constexpr int kMargemTitulo[4] = {2, 4, 2, 4};  // left, top, right, bottom
}

class TCustomDLLGrafico : public TintGrafico {
  ORV_CLASSE(TCustomDLLGrafico)
  using TintGrafico::Iniciar;

  void Finalizar() override {
    delete Grafico;
    Grafico = nullptr;
    delete WithTitulo;
    WithTitulo = nullptr;
    FecharControleGeral();
  }

  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    auto grafico = std::make_unique<TGrafico>(pParente, 0, 0, 0, 0);
    grafico->fOnAtualizarProgresso = [this](double pValor) {
      if (fOnAtualizarProgresso) fOnAtualizarProgresso(pValor);
    };
    grafico->fOnAtualizarStatus = [this](const std::string& pTexto) {
      if (fOnAtualizarStatus) fOnAtualizarStatus(pTexto);
    };
    // Copied and saved pictures show the whole frame with its title bar.
    grafico->fOnPintarConteudoToBitmap = [this](platform::TBitmap& pBitmap) {
      if (WithTitulo) WithTitulo->DllWithTitulo->PintarConteudoToBitmap(pBitmap);
    };
    auto frame = std::make_unique<TWithTituloDll>(pParente, 0, 0, 0, 0);
    Grafico = grafico.release();
    WithTitulo = frame.release();
    TintWithTitulo& titulo = *WithTitulo->DllWithTitulo;
    titulo.AdicionarCampo(&Grafico, caControle);
    AdicionarControleGeral(&WithTitulo->DllWithTitulo, caControleDll);
    titulo.Mostrar();
    Grafico->Ocultar();
  }

  void AdicionarGrafico(const TSetupItem& pSetup) override {
    if (!Grafico) return;
    TVetorFormatacao formatacao;
    LerRegistros(pSetup, "Formatacao", formatacao);
    Grafico->SetSetup(pSetup);
    TintWithTitulo& titulo = *WithTitulo->DllWithTitulo;
    titulo.setHasBarraTitulo(true);
    titulo.ConfiguraCoresTitulo(platform::clWhite, platform::clWhite);
    // The frame sizes its title bar when the caption changes, so the margins come first.
    titulo.SetaMargemTitulo(kMargemTitulo[0], kMargemTitulo[1], kMargemTitulo[2], kMargemTitulo[3]);
    AplicarTitulo(formatacao);
  }

  void Acao(const TVetorStr& pItem, TGraficoAcao pParametro, void* pValor) override {
    if (!Grafico) return;
    if (pParametro == acSetupModificar) AplicarTitulo(static_cast<const TSetupData*>(pValor)->Formatacao);
    Grafico->Acao(pItem, pParametro, pValor);
  }

  TVetorStr ExportarSetup() override { return Grafico ? Grafico->ExportarSetup() : TVetorStr(); }
  TVetorStr ExportarConteudo() override { return Grafico ? Grafico->ExportarConteudo() : TVetorStr(); }
  void ImportarSetup(const TVetorStr& pDados) override {
    if (Grafico) Grafico->ImportarSetup(pDados);
  }
  void ImportarConteudo(const TVetorStr& pDados) override {
    if (Grafico) Grafico->ImportarConteudo(pDados);
  }
  std::string GetTitulo() override { return Grafico ? Grafico->GetTitulo() : std::string(); }
  std::string GetEixoTitulo(const TEixo& pEixo) override { return Grafico ? Grafico->GetEixoTitulo(pEixo) : std::string(); }
  std::string GetEixoTitulo(int pNumEixo) override { return Grafico ? Grafico->GetEixoTitulo(pNumEixo) : std::string(); }

  // The container, for the tests that drive its tools.
  TGrafico* Container() const { return Grafico; }

 private:
  // The title text and font of the first "Formatacao" record; without one the title stays.
  void AplicarTitulo(const TVetorFormatacao& pFormatacao) {
    if (pFormatacao.Length() == 0) return;
    TintWithTitulo& titulo = *WithTitulo->DllWithTitulo;
    titulo.ConfigurarTitulo(pFormatacao[0].Titulo.Texto);
    titulo.setFonte(pFormatacao[0].Titulo.Fonte);
  }

  TGrafico* Grafico = nullptr;
  TWithTituloDll* WithTitulo = nullptr;
};

TClass TCustomDLLGrafico::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDLLGrafico, TintGrafico>("TCustomDLLGrafico").Montar();
  return &info;
}

}  // namespace ChartHost

ORV_DLLFUNC(ChartHost::TCustomDLLGrafico)
