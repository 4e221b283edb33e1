// A recording stand-in of the chart host, for the tests of the chart plug-ins: it writes one line
// per call it receives to "GraficoGravador.log" in the test's log folder (RecorderLog.h), where
// the test reads them, and keeps the plot area it is handed as its own control, so the plug-in's visual operations
// (Posiciona, Mostrar, painting) reach the real plot area and a test finds it through the
// plug-in's ControleGeralAtual()->ControleAtual(). It runs on that area the few actions a chart
// needs to show its data (settings, series, limits, bars, repaint); every other action is only
// recorded. A setup text whose first line is "FalharAoFinalizar" makes its Finalizar throw, for
// the wrapper's tests. Tests install it as "Objetos\ChartHost.dll" of a scratch program folder.
#include <string>

#include "charts/contract/intGrafico.h"
#include "charts/engine/clAreaGrafica.h"
#include "framework/RttiRegistro.h"
#include "tests/support/plugins/RecorderLog.h"

namespace GraficoGravador {

namespace {
void Registrar(const std::string& pLinha) {
  testsupport::AppendRecorderLine(testsupport::RecorderLogPath("GraficoGravador.log"), pLinha);
}
}  // namespace

class TGraficoGravador : public TintGrafico {
  ORV_CLASSE(TGraficoGravador)
  using TControleGeral::Iniciar;

  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    Registrar(std::string("Iniciar ") + (pParente ? "parente " : "nil ") + std::to_string(pLeft) + " " +
              std::to_string(pTop) + " " + std::to_string(pLargura) + " " + std::to_string(pAltura));
  }
  void Finalizar() override {
    Registrar("Finalizar");
    if (Area()) Area()->fOnBeforeMostrar = nullptr;
    FecharControleGeral();
    if (FalharAoFinalizar) throw Exception("GraficoGravador: Finalizar falhou");
  }

  void AdicionarGrafico(const TSetupItem& pSetup) override { Registrar("AdicionarGrafico " + pSetup.ID); }

  void Acao(const TVetorStr& pItem, TGraficoAcao pParametro, void* pValor) override {
    Registrar("Acao " + std::to_string(int(pParametro)) + " " + (pItem.Empty() ? std::string("nil") : pItem[0]));
    if (pParametro == acAreaBaseAdicionar) {
      // The area is held by the address of the plug-in's variable, as the real host does.
      AdicionarControleGeral(pValor, caControle);
      if (Area()) Area()->fOnBeforeMostrar = [] { Registrar("Mostrar"); };
      return;
    }
    TAreaGrafica* area = Area();
    if (!area || !pValor) return;
    switch (pParametro) {
      case acPlotar: area->PlotaGrafico(); break;
      case acRefresh: area->Refresh(); break;
      case acSetupAdicionar: area->AdicionarSetup(*static_cast<const TSetupItem*>(pValor)); break;
      case acSetupModificar: area->ModificarSetup(*static_cast<const TSetupData*>(pValor)); break;
      case acSerieAdicionar: area->AddSerie(*static_cast<const TSerie*>(pValor)); break;
      case acSerieAdicionarDadosGrupo:
        if (!pItem.Empty()) area->AddSerieDadosGrupo(pItem[0], *static_cast<const TCubo*>(pValor));
        break;
      case acSerieSubstituirDadosGrupo:
        if (!pItem.Empty()) area->ReplaceSerieDadosGrupo(pItem[0], *static_cast<const TCubo*>(pValor));
        break;
      case acLimiteAdicionar: area->AddLimite(*static_cast<const TLimite*>(pValor)); break;
      case acBarraAdicionar: area->AddBarra(*static_cast<const TBarra*>(pValor)); break;
      case acBarraSetupModificar: area->ModificarSetupBarra(*static_cast<const TFormatacaoBarras*>(pValor)); break;
      default: break;
    }
  }

  TVetorStr ExportarSetup() override {
    Registrar("ExportarSetup");
    return TVetorStr{"<Setup>"};
  }
  TVetorStr ExportarConteudo() override {
    Registrar("ExportarConteudo");
    return Area() ? Area()->ExportarConteudo() : TVetorStr();
  }
  void ImportarSetup(const TVetorStr& pDados) override {
    Registrar("ImportarSetup " + std::to_string(pDados.Length()));
    FalharAoFinalizar = !pDados.Empty() && pDados[0] == "FalharAoFinalizar";
  }
  void ImportarConteudo(const TVetorStr& pDados) override {
    Registrar("ImportarConteudo " + std::to_string(pDados.Length()));
    if (Area()) Area()->ImportarConteudo(pDados);
  }
  std::string GetTitulo() override {
    Registrar("GetTitulo");
    return Area() ? Area()->GetTitulo() : std::string();
  }
  std::string GetEixoTitulo(const TEixo& pEixo) override {
    Registrar("GetEixoTitulo " + pEixo.ID);
    return Area() ? Area()->GetEixoTitulo(pEixo) : std::string();
  }
  std::string GetEixoTitulo(int pNumEixo) override {
    Registrar("GetEixoTitulo " + std::to_string(pNumEixo));
    return Area() ? Area()->GetEixoTitulo(pNumEixo) : std::string();
  }

 private:
  bool FalharAoFinalizar = false;
  TAreaGrafica* Area() const { return static_cast<TAreaGrafica*>(ControleAtual()); }
};

TClass TGraficoGravador::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TGraficoGravador, TintGrafico>("TGraficoGravador").Montar();
  return &info;
}

}  // namespace GraficoGravador

ORV_DLLFUNC(GraficoGravador::TGraficoGravador)
