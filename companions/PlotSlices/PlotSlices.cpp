// PlotSlices ("Objetos\PlotSlices.dll"): the pie chart that the run monitor's global log shows.
// It takes the chart settings item of a pie (its "Formatacao" and "Partes" in record text),
// the pie's own formatting (acParteSetupModificar, a TFormatacaoPartes) and the parts' values
// (acParteReplaceAllDados, a TVetor in the order of the parts), and draws the pie itself in a
// TGraficoPizza. Positioning, borders, margins and the lock are TControleGeral's. The rest of
// the chart contract is answered harmlessly: the pie keeps no series, axes or saved content.
#include "companions/PlotSlices/clGraficoPizza.h"
#include "charts/contract/clDllGrafico.h"
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"

namespace PlotSlices {

constexpr const char* kID = "PlotSlices";
constexpr const char* kDescricao = "Gráfico Pizza";

class TCustomDLLGrafico : public TDllGrafico {
  ORV_CLASSE(TCustomDLLGrafico)
  using TDllGrafico::Iniciar;
  ~TCustomDLLGrafico() override { delete Pizza; }

  void Padrao() override {
    AdicionarFerramenta(kID, std::string(kID) + ".dll", "Objetos", "Saida", "Grafico", "Grafico", kDescricao, "Não");
    AdicionarComandosFerramenta(kID, "icon", kDescricao, "Edição do Gráfico");
  }
  void Preparar() override {}
  void Iniciar(const TSetupItem&) override {}
  void EditarPropriedadeEspecial(int, int, const TSetupGlobal&, platform::TWinControl*) override {}
  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
  }

  void Iniciar(platform::TWinControl* pParente, const TSetupItem& pConfiguracao) override {
    AbrirControleGeral(pParente, 0, 0, 0, 0);
    ID = pConfiguracao.ID;
    Configuracao = pConfiguracao;
  }

  // The pie is made once, on the parent handed to Iniciar.
  void PrepararGrafico() override {
    if (Pizza) return;
    Pizza = new TGraficoPizza(ParenteTemp, 0, 0, 0, 0);
    LerConfiguracao(Configuracao);
    AdicionarControleGeral(&Pizza, caControle);
    Pizza->Mostrar();
  }

  void Acao(const TVetorStr&, TGraficoAcao pParametro, void* pValor) override {
    if (!Pizza || !pValor) return;
    switch (pParametro) {
      case acParteSetupModificar:
        Pizza->FormatacaoPartes = *static_cast<const TFormatacaoPartes*>(pValor);
        Pizza->Refresh();
        break;
      case acParteReplaceAllDados:
        Pizza->TrocarValores(*static_cast<const TVetor*>(pValor));
        break;
      default:
        break;
    }
  }

  void FormatarGrafico(const TSetupData&) override {}
  void FormatarGrafico(const TSetupItem& pValor) override {
    if (!Pizza) return;
    LerConfiguracao(pValor);
    Pizza->Refresh();
  }
  void PlotarGrafico(const std::string&, const TCubo&) override {}
  std::string GetTitulo() override { return Pizza ? Pizza->Formatacao.Titulo.Texto : std::string(); }
  std::string GetEixoTitulo(const TEixo&) override { return {}; }
  std::string GetEixoTitulo(int) override { return {}; }
  TVetorStr ExportarSetup() override { return {}; }
  TVetorStr ExportarConteudo() override { return {}; }
  void ImportarSetup(const TVetorStr&) override {}
  void ImportarConteudo(const TVetorStr&) override {}

  void Finalizar() override {
    delete Pizza;
    Pizza = nullptr;
    FecharControleGeral();
  }

 private:
  void LerConfiguracao(const TSetupItem& pItem) {
    TVetorFormatacao formatacao;
    TMegaValue("tpGrafico.TFormatacao").ImportarArray(formatacao, pItem.GetPropriedadeValor("Formatacao"));
    if (formatacao.Length() > 0) Pizza->Formatacao = formatacao[0];
    TVetorParte partes;
    TMegaValue("tpGrafico.TParte").ImportarArray(partes, pItem.GetPropriedadeValor("Partes"));
    Pizza->Partes = partes;
    Pizza->SetCorFundo(Pizza->Formatacao.CorFundo);
  }

  TSetupItem Configuracao;
  TGraficoPizza* Pizza = nullptr;
};

TClass TCustomDLLGrafico::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDLLGrafico, TDllGrafico>("TCustomDLLGrafico").Montar();
  return &info;
}

}  // namespace PlotSlices

ORV_DLLFUNC(PlotSlices::TCustomDLLGrafico)
