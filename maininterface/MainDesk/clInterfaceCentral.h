#pragma once
// TInterfaceCentral: the middle of the main window. Three children share its rectangle, one
// visible at a time: the flowchart FlowBoard on its tab "Entrada" (view "Fluxograma"), the text
// editor TextPad with the study text "Texto" and the model's text files (view "Input"), and the
// results area (view "Output"), which exists only while the project has results. The area routes
// the desk's calls to the right child, passes the children's events up through its own, defines
// each discipline's history columns, registers the flowchart's tool palette, and writes and
// splits the project text (clBlocosProjeto.h).
//
// The code by job: creation, layout, views and routing (clInterfaceCentral.cpp); the results of
// a project and the runs (clInterfaceCentralResultados.cpp); the project text
// (clInterfaceCentralProjeto.cpp).

#include <cstdint>
#include <memory>
#include <string>

#include "flowchart/contract/intFluxograma.h"
#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "framework/tpGrafico.h"
#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"
#include "maininterface/MainDesk/clResultados.h"
#include "maininterface/intEditor.h"
#include "maininterface/tpEditor.h"
#include "optimisers/core/tpOtimizacao.h"

namespace MainDesk {

// The pass of a project import: which kind of block is handed to its owner.
enum TReadItem : std::uint8_t { rdFluxogramas, rdHistoricos, rdGraficos, rdLog };

// The identifiers of the three views and of the flowchart's only tab.
inline constexpr const char* kViewFluxograma = "Fluxograma";
inline constexpr const char* kViewInput = "Input";
inline constexpr const char* kViewOutput = "Output";
inline constexpr const char* kAbaEntrada = "Entrada";

class TInterfaceCentral : public TControleBase {
  ORV_CLASSE(TInterfaceCentral)
  using EOnProcessoLongo = TEvento<void()>;
  using EOnGetProblema = TEvento<TProblema()>;
  using EOnGetProblemaFilename = TEvento<std::string()>;
  using EOnGetIndexParametro = TEvento<int(const std::string& pParametro)>;
  using EOnGetDescricaoParametro = TEvento<std::string(const std::string& pParametro)>;
  using EOnGetSerieFiltrada = TEvento<TSerie(const TSerie& pDados)>;
  using EOnCanEditar = TEvento<bool()>;
  using EOnAtualizarProgresso = TEvento<void(double pValor)>;
  using EOnAtualizarStatusTexto = TEvento<void(const std::string& pTexto)>;
  using EOnArquivoModificado = TEvento<void()>;
  using EOnAdicionarArquivoExterno = TEvento<void(const std::string& pArquivo, const std::string& pID)>;
  using EOnExistemErrors = TEvento<void(bool pValor)>;
  using EOnArquivoFechado = TEvento<void(const std::string& pID)>;
  using EOnLogarAcao = TEvento<void(const std::string& pMensagem)>;
  using EOnLendoAdmin = TEvento<void(int pItem, int pTotalItens)>;
  using EOnAtualizarSetupResultados = TEvento<void()>;
  using EOnExecutarScript = TEvento<TVetorStr(const TCuboStr& pScript)>;

  TInterfaceCentral(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  // Frees the editor, the results area and the flowchart, in that order.
  ~TInterfaceCentral() override;

  // The events in their published order (published under the names without the "f").
  EOnProcessoLongo fOnIniciarProcessoLongo;
  EOnProcessoLongo fOnPararProcessoLongo;
  EOnGetProblema fOnGetProblema;
  EOnGetProblemaFilename fOnGetProblemaFilename;      // '' when unassigned
  EOnGetIndexParametro fOnGetIndexParametro;          // -1 when unassigned
  EOnGetDescricaoParametro fOnGetDescricaoParametro;  // '' when unassigned
  EOnGetSerieFiltrada fOnGetSerieFiltrada;            // the series unchanged when unassigned
  EOnCanEditar fOnCanEditar;                          // True when unassigned
  EOnAtualizarProgresso fOnAtualizarProgresso;
  EOnAtualizarStatusTexto fOnAtualizarStatusTexto;
  EOnArquivoModificado fOnArquivoModificado;
  EOnAdicionarArquivoExterno fOnAdicionarArquivoExterno;
  EOnExistemErrors fOnExistemErrors;
  EOnArquivoFechado fOnArquivoFechado;
  EOnLogarAcao fOnLogarAcao;
  EOnLendoAdmin fOnLendoAdmin;
  EOnAtualizarSetupResultados fOnAtualizarSetupResultados;
  EOnExecutarScript fOnExecutarScript;

  // Own language, then the editor's, the results area's number and the flowchart's.
  void SetaIdioma(int nIdioma);
  // "GetResultados" and "GetLogGlobal" go to the results area (empty without one); every other
  // verb to the flowchart's tab "Entrada".
  TVetorStr ProcessaComando(const TMatrizStr& pComando);
  void NovoProblema();
  // The project text: the flowchart blocks, then (with results) the history, chart and run-log
  // blocks.
  TVetorStr ExportarProblema();
  // Hands every block of pTexto of the pass's kind to its owner (clBlocosProjeto.h).
  void ImportarProblema(const TVetorStr& pTexto, TReadItem pReadOpt);
  // The rdHistoricos, rdGraficos and rdLog passes, in that order, in one: a text handed over is
  // taken apart, its lines moved to the results rather than copied (CortarBlocosResultados).
  void ImportarResultados(TVetorStr pTexto);
  bool IsAberto(const std::string& pID);
  // The flowchart changed: its external text files are offered to the desk, the editor keeps
  // only their tabs and "Texto", the model is checked and OnArquivoModificado raised.
  void ProblemaModificado();
  // Registers the tool palette: the plug-in folders and the two link rules below.
  void ConstruirFluxograma();
  void LogAdicionarMensagem(const std::string& pIDAba, const TVetorInt& pCodigo, const std::string& pValor);
  void LogAdicionarIteracao(const std::string& pIDAba, const TDadosIteracao& pDadosIteracao);
  void LogAdicionarGraficoAvaliacoes(const std::string& pIDAba, const TVetorStr& pIDs, const TVetorStr& pDescricao,
                                     const TVetor& pValores, const TVetorInt& pCores);
  void LogAdicionarGraficoViabilidade(const std::string& pIDAba, const TVetorStr& pIDs,
                                      const TVetorStr& pDescricao, const TVetor& pValores, const TVetorInt& pCores);
  void DoeDone(const std::string& pIDAba, const TVetorSolucaoItem& pSolucao);
  void PlotarGrafico(const std::string& pIDAba, const std::string& pIDSerie, const TVetorSolucaoItem& pSolucoes);
  void FormatarGrafico(const std::string& pIDAba, const std::string& pIDGrafico, const TSetupItem& pSetupItem);
  void AdicionarItemHistorico(const std::string& pIDAba, const TVetorSolucaoItem& pSolucoes);
  void AtualizarItemHistorico(const std::string& pIDAba, const TVetorInt& pSolucoesAtuais,
                              const TVetorInt& pSolucoesIniciais);
  int GetTotalItensHistorico(const std::string& pIDAba);  // -1 without results
  bool ExisteResultados(const std::string& pIDAba);       // False without results
  // A text tab from a file, or from lines.
  void AdicionarArquivo(const std::string& pIDArquivo, const std::string& pTitulo, const std::string& pArquivo,
                        bool pAtualizar);
  void AdicionarArquivo(const std::string& pIDArquivo, const std::string& pTitulo, const TVetorStr& pConteudo,
                        bool pAtualizar);
  // The set-up of the generated, read-only study text, and of an editable external input file.
  void ConfiguracaoPadraoOpt(const std::string& pID);
  void ConfiguracaoPadraoEntrada(const std::string& pID);
  void ConfiguraFormatacao(const std::string& pID, tpEditor::TEditorSetupItem pOpcao, bool pValor);
  // Undo and redo on a flowchart tab, each followed by the model check.
  void DesfazerAcao(const std::string& pIDAba);
  void RefazerAcao(const std::string& pIDAba);
  int GetNumberAcoesDesfazer(const std::string& pIDAba);
  int GetNumberAcoesRefazer(const std::string& pIDAba);
  TSetupGlobal GetTiposControle();
  TSetupGlobal GetDadosControles();
  bool ExistemErrosProblema();
  // "Fluxograma", "Input" or "Output" shows that view; any other text hides all three.
  void Selecionar(const std::string& pIDInterface);
  std::string getAbaSelecionada() const;
  void CriarInterfaceProblema();
  void FecharProblema();
  // The results area built anew for every discipline of pProblema: its tab, charts, history
  // columns and logs.
  void HabilitarResultados(const TProblema& pProblema);
  void DesabilitarResultados();
  bool CanEncerrarPrograma();
  void DeSelecionar();
  void ProcessoIniciado(bool pIsResume, const TProblema& pProblema);
  void ProcessoFinalizado(bool pUserStop);
  // The hint of block nBloco of a text tab: "1" .. "8" for blocks 1 .. 8, then "2" .. "8" again.
  std::string GeraHint(const std::string& pID, int nBloco);

  // The children: the loaders of the editor and the flowchart, and the results area (null while
  // there are no results).
  std::unique_ptr<TEditorDll> InterfaceEditor;
  std::unique_ptr<TResultados> InterfaceResultados;
  std::unique_ptr<TFluxogramaDll> FlowLexicon;

  TintEditor& Editor() const { return *InterfaceEditor->DllEditor; }
  TintFluxograma& Fluxograma() const { return *FlowLexicon->DllFluxograma; }

 private:
  void Layout();
  void CriarEditor();
  void CriarFluxograma();
  void CriarResultados();
  void AdicionarColunasHistorico(const std::string& pIDAba, const TDisciplina& pDisciplina);
  void TravarFilhos(bool pValor);
  void EditandoFilhos(bool pValor);
};

// The tool folders and link rules that ConstruirFluxograma hands to the flowchart.
TVetorStr PastasFerramentas();
TMatrizStr RegrasLigacao();
// The hint name of text block nBloco (see TInterfaceCentral::GeraHint).
std::string NomeHintBloco(int nBloco);

}  // namespace MainDesk
