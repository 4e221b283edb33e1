#pragma once
// TMultiGraficos: TrendWall's tabbed set of graphs (evolution, Pareto, correlation,
// infeasibility) of a run's history. It builds each graph with its option boxes and chart, turns
// a chosen box into the chart's axes and constraint limit lines, filters the designs into
// feasible and infeasible series, feeds the charts and writes and reads the project text.

#include <memory>
#include <string>
#include <vector>

#include "bars/contracts/intBarraAbas.h"
#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "framework/tpGrafico.h"
#include "framework/tpMatrix.h"
#include "monitors/TrendWall/clGraphWithGrid.h"

namespace TrendWall {

// Gives each graph a fixed address that the tab bar keeps as its page.
struct TControleHolder {
  TGraphWithGrid* Ctrl = nullptr;
};

class TMultiGraficos : public TControleBase {
  ORV_CLASSE(TMultiGraficos)
  using EOnGetIndexParametro = TEvento<int(const std::string& pParametroID)>;
  using EOnGetRestricaoLimite = TEvento<double(int pNumRestricao)>;
  using EOnGetList = TEvento<TVetorStr()>;

  TMultiGraficos(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TMultiGraficos() override;

  EOnGetIndexParametro fOnGetIndexParametro;
  EOnGetRestricaoLimite fOnGetRestricaoLimite;
  EOnGetList fOnGetListVariaveisComuns;
  EOnGetList fOnGetListVariaveisRelativas;
  EOnGetList fOnGetListObjetivos;
  EOnGetList fOnGetListRestricoes;
  EOnGetList fOnGetListMonitorados;

  std::unique_ptr<TBarraAbasDll> abasGrafico;
  std::vector<TGraphWithGrid*> GraphWithGrid;                // in tab order, owned
  std::vector<std::unique_ptr<TControleHolder>> Controles;  // one per graph
  TVetorStr ListVariaveis, ListVariaveisComuns, ListVariaveisRelativas, ListObjetivos, ListRestricoes,
      ListMonitorados;
  bool OptionsListsCriada = false;

  void ImportarProjeto(const TVetorStr& pDados);
  TVetorStr ExportarProjeto();
  void Resetar();
  void AdicionarGraficoEvolution();
  void AdicionarGraficoPareto();
  void AdicionarGraficoCorrelation();
  void AdicionarGraficoNivelInviabilidade();
  void PlotarGraficos(const std::string& pGrupoID, const TCubo& pDados);
  void SubstituirGraficosDados(const std::string& pGrupoID, const TCubo& pDados);
  void ExibirAba(const std::string& pID, bool pValor);

  void setOcultarBordaSuperiorInterna(bool pValor);
  void setOcultarBordaInferiorInterna(bool pValor);
  void setOcultarBordaDireitaInterna(bool pValor);
  void setOcultarBordaEsquerdaInterna(bool pValor);

  std::string GetParametroID(const std::string& pCaption) const;
  TVetorStr GetListaClasse(const std::string& pClasse) const;

 private:
  TGraphWithGrid* NovoGrafico(const std::string& pID);
  void FinalizarGrafico(TGraphWithGrid& pGrafico, const std::string& pTitulo, const TVetorStr& pTitulos,
                        const TVetorStr& pParametros, const TVetorSerie& pSeries);
  void CriarListasOpcoes();
  void AdicionarGrafico(const std::string& pID);
  void OnOpcaoModificada(TGraphWithGrid& pGrafico, const std::string& pItemID);
  // Brings the graph's constraint limits to what its boxes choose, then refreshes it.
  void AtualizarLimites(TGraphWithGrid& pGrafico);
  TLimitesMostrados LimitesEscolhidos(TGraphWithGrid& pGrafico);
  void AdicionarLimite(TGraphWithGrid& pGrafico, const std::string& pLimiteID, double pValor);
  void AplicarBordas(TGraphWithGrid& pGrafico);
  void AplicarBordas();
  TSerie FiltrarSerie(TSerie pSerie);
  // Hands every graph the data, processing pending messages after each; stops when a Resetar or
  // the destruction of this control happened inside the pump or inside a callback of a chart.
  void AlimentarGraficos(const TGraphWithGrid::TDadosPendentes& pDados);
  // A graph whose tab is chosen is fed now; another keeps the data until it shows.
  void Alimentar(TGraphWithGrid& pGrafico, const TGraphWithGrid::TDadosPendentes& pDados);
  void AlimentarAgora(TGraphWithGrid& pGrafico, const TGraphWithGrid::TDadosPendentes& pDados);
  // Hands the data to the graph's chart, without its limits or repaint.
  void Entregar(TGraphWithGrid& pGrafico, const TGraphWithGrid::TDadosPendentes& pDados);
  // The data the graph kept, and the repaint it missed, when it shows (or is exported).
  void AlimentarPendentes(TGraphWithGrid& pGrafico);

  // What a call into the charts shares with the deck, and keeps after the deck is gone: a Resetar
  // or the destruction of the deck inside a chart's callback (the host answering the chart) would
  // free the chart whose code is running, and its library with it. While any such call runs, the
  // graphs (and, at destruction, the tab bar) leave the deck at once but are freed only when the
  // outermost call has returned.
  struct TEstado {
    bool Vivo = true;
    unsigned Geracao = 0;  // grows at every Resetar and at destruction
    int Chamadas = 0;      // calls into the charts running
    std::vector<TGraphWithGrid*> Retidos;
    std::unique_ptr<TBarraAbasDll> AbasRetidas;
  };
  // Held by a call into the charts; the last one to end frees what was left meanwhile.
  class TChamada {
   public:
    explicit TChamada(const std::shared_ptr<TEstado>& pEstado);
    ~TChamada();
    TChamada(const TChamada&) = delete;
    TChamada& operator=(const TChamada&) = delete;
    // A Resetar or the destruction happened since the call began: the deck must not be touched.
    bool Interrompida() const { return !fEstado->Vivo || fEstado->Geracao != fGeracao; }

   private:
    std::shared_ptr<TEstado> fEstado;
    unsigned fGeracao;
  };
  // Frees the graphs now, or when the running calls into the charts have ended.
  void Descartar(std::vector<TGraphWithGrid*> pGraficos);
  std::shared_ptr<TEstado> fEstado = std::make_shared<TEstado>();
  bool fOcultarBordaSuperiorInterna = false;
  bool fOcultarBordaInferiorInterna = false;
  bool fOcultarBordaDireitaInterna = false;
  bool fOcultarBordaEsquerdaInterna = false;
};

}  // namespace TrendWall
