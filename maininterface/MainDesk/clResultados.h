#pragma once
// TResultados: the results area that the central area shows on its "Output" view. It embeds the
// result station OutcomeDeck (history tables, run logs, the mosaic of charts) and owns the chart
// plug-in objects whose charts the station shows: for each chart setting item of a discipline it
// loads the chart library the item names, registers the chart, its icon and its formatting
// options with the station, and keeps the chart so that data, formats and the project's chart
// blocks reach it. Everything else is forwarding to the station.
//
// A chart whose library cannot be loaded (a path leaving the program folder, a missing file, no
// chart class) is reported by the loader and skipped: nothing is kept or registered for it, and
// the other charts and the run go on.
//
// The code by job: construction, the run and the station's calls (clResultados.cpp); the charts
// (clResultadosGraficos.cpp).
//
// The station takes a tab that does not exist for a programming error and warns in a box. The
// questions (the history's size, whether there are results, the station's commands
// "GetResultados" and "GetLogGlobal") may come before a run has made any tab, so the results area
// answers them itself for a tab it has not prepared: -1, False, empty, silently.

#include <memory>
#include <string>
#include <vector>

#include "charts/contract/clDllGrafico.h"
#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "framework/tpGrafico.h"
#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"
#include "monitors/chartloader/inGrafico.h"
#include "monitors/contracts/intOutcomeBay.h"
#include "optimisers/core/tpOtimizacao.h"

namespace MainDesk {

// The results tab of discipline nDisc, "Disciplina" + nDisc. The run start and end, the charts'
// settings and the project import address only the first one.
std::string AbaDisciplina(int nDisc);
inline constexpr const char* kAbaPrimeira = "Disciplina0";
// The ID of a discipline's chart by its position among the discipline's chart items: "G" + n.
std::string IDGrafico(int nGrafico);

class TResultados : public TControleBase {
  ORV_CLASSE(TResultados)
  using TGridSheetTipo = tpGridSheet::TGridSheetTipo;
  using TAlinhamento = tpGridSheet::TAlinhamento;
  using EOnAtualizarProgresso = TEvento<void(double pValor)>;
  using EOnAtualizarStatus = TEvento<void(const std::string& pTexto)>;
  using EOnEditarEspecial = TEvento<std::string(const std::string& pID, const std::string& pValorAtual)>;
  using EOnAtualizarSetupGrafico = TEvento<void(const std::string& pIDAba, const std::string& pIDGrafico,
                                                const std::string& pIDPropriedade, const TVetorStr& pDados)>;
  using EOnGetIndexParametro = TEvento<int(const std::string& pParametro)>;
  using EOnGetDescricaoParametro = TEvento<std::string(const std::string& pParametro)>;
  using EOnGetSerieFiltrada = TEvento<TSerie(const TSerie& pDados)>;

  TResultados(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TResultados() override;

  // Published under the names without the "f"; unassigned events are skipped.
  EOnAtualizarProgresso fOnAtualizarProgresso;
  EOnAtualizarStatus fOnAtualizarStatus;
  EOnEditarEspecial fOnEditarEspecial;  // '' when unassigned
  EOnAtualizarSetupGrafico fOnAtualizarSetupGrafico;
  EOnGetIndexParametro fOnGetIndexParametro;          // -1 when unassigned
  EOnGetDescricaoParametro fOnGetDescricaoParametro;  // '' when unassigned
  EOnGetSerieFiltrada fOnGetSerieFiltrada;            // the series unchanged when unassigned

  // Closes the station's option editors, frees every chart and empties the station.
  void LimparConteudo();
  // Closes the station's option editors and answers True.
  bool CanEncerrarPrograma();
  void SelecionarItem(const std::string& pIDAba, const std::string& pIDItem);
  // The station's tab "Disciplina" + nDisc (captioned "Disciplina " + nDisc), the discipline's
  // charts "G0", "G1", ... in item order, then the tab's page "Historico" selected.
  void PrepararOtimizacao(const TDisciplina& pDisciplina, int nDisc);
  // An analytic run makes every chart redraw at most every 1500 ms and stop highlighting data
  // under the mouse; the end of any run undoes both.
  void ProcessoIniciado(bool pIsAnalitico);
  void ProcessoFinalizado();
  void DeSelecionar();
  TVetorStr ProcessaComando(const TMatrizStr& pComando);
  // The station's infeasibility levels, then the data group "AnaliseNova" of every chart.
  void DoeDone(const std::string& pIDAba, const TVetorSolucaoItem& pSolucao);
  TVetorStr ExportarLogs();
  void ImportarLog(TVetorStr pDados);  // taken, as the station takes it
  void AdicionarLog(const std::string& pIDAba, const std::string& pIDLog, const std::string& pTexto);
  void Log_AdicionarMensagem(const std::string& pIDAba, const TVetorInt& pCodigo, const std::string& pValor);
  void Log_AdicionarIteracao(const std::string& pIDAba, const TDadosIteracao& pDadosIteracao);
  void Log_AdicionarGraficoAvaliacoes(const std::string& pIDAba, const TVetorStr& pIDs, const TVetorStr& pDescricao,
                                      const TVetor& pValores, const TVetorInt& pCores);
  void Log_AdicionarGraficoViabilidade(const std::string& pIDAba, const TVetorStr& pIDs,
                                       const TVetorStr& pDescricao, const TVetor& pValores,
                                       const TVetorInt& pCores);
  void AdicionarItemHistorico(const std::string& pIDAba, const TVetorSolucaoItem& pSolucoes);
  void AtualizarItemHistorico(const std::string& pIDAba, const TVetorInt& pSolucoesAtuais,
                              const TVetorInt& pSolucoesIniciais);
  int GetTotalItensHistorico(const std::string& pIDAba);
  bool ExisteResultados(const std::string& pIDAba);
  TVetorStr ExportarHistoricos();
  void ImportarHistorico(TVetorStr pDados);  // taken, as the station takes it
  void Historico_SetAutoScrollItemInserido(const std::string& pIDAba, bool pValor);
  void Historico_AdicionarColuna(const std::string& pIDAba, const std::string& pIDColuna, const std::string& pTexto,
                                 TAlinhamento pAlinhamento, bool pOcultavel, bool pFiltravel, TGridSheetTipo pTipo,
                                 int pPrecisao);
  void Historico_SetColunaVisivel(const std::string& pIDAba, const std::string& pIDColuna, bool pValor);
  void Historico_SetColunaSecundaria(const std::string& pIDAba, const std::string& pIDColuna, bool pValor);
  // Loads the chart that pSetup names and registers it with the station under pIDGrafico.
  void AdicionarGrafico(const std::string& pIDAba, const std::string& pIDGrafico, const TSetupItem& pSetup);
  // One block "<Grafico = ID>" .. "</Grafico = ID>" per chart, in the order the charts were added.
  TVetorStr ExportarGraficos();
  // One whole block; its chart found by the ID of the opening line (letter case ignored in the
  // tag). A block naming no chart, or an empty block, is ignored.
  void ImportarGrafico(const TVetorStr& pDados);
  void PlotarGrafico(const std::string& pIDAba, const std::string& pIDSerie, const TVetorSolucaoItem& pSolucoes);
  void SubstituirGraficoDados(const std::string& pIDAba, const std::string& pGrupoID,
                              const TVetorSolucaoItem& pSolucoes);
  void FormatarGrafico(const std::string& pIDAba, const std::string& pIDGrafico, const TSetupItem& pSetupItem);

  // The station (for the tests and the screens); the language number (Idioma) goes to every
  // chart added from then on.
  TintOutcomeBay& Estacao() const { return *OutcomeBay->DllOutcomeBay; }
  int TotalGraficos() const { return static_cast<int>(Grafico.size()); }
  TDllGrafico* GetGrafico(int nIndice) const;
  // Whether PrepararOtimizacao made the station's tab pIDAba (since the last LimparConteudo).
  bool ExisteAba(const std::string& pIDAba) const;

 private:
  // A loaded chart and the records its options in the station point to (the station keeps
  // their addresses, so they live as long as the chart).
  struct TGraficoCarregado {
    std::unique_ptr<inGrafico::TGrafico> Carregador;
    std::unique_ptr<TSetupData> Opcoes;
  };
  // The first chart whose ID is exactly pIDGrafico, or null.
  TDllGrafico* ProcurarGrafico(const std::string& pIDGrafico) const;
  void LigarEventosGrafico(TDllGrafico& pGrafico);
  void RegistrarGrafico(const std::string& pIDAba, TGraficoCarregado& pGrafico, const TSetupItem& pSetup);
  void RegistrarIcone(const std::string& pIDAba, const std::string& pIDGrafico, const TSetupItem& pSetup);
  void ModificarGrafico(const std::string& pIDAba, const std::string& pIDGrafico, const TSetupData& pSetupData);
  // Every chart's screen-update delay and its highlighting of the data under the mouse.
  void AjustarGraficosParaExecucao(int pAtrasoMs, bool pDestacarDadosMouse);

  std::vector<TGraficoCarregado> Grafico;  // in the order the charts were added
  std::vector<std::string> Abas;           // the station's tabs, in the order they were made
  std::unique_ptr<TOutcomeBayDll> OutcomeBay;
};

}  // namespace MainDesk
