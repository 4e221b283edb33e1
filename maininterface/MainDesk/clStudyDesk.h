#pragma once
// TStudyDesk: the controller behind the main interface plug-in. It fills the host's main window
// with three stacked areas (the upper bar TopDock, the central area, the lower bar StatusDock),
// owns the project commands (new, open, save, save as, close, run, resume, stop) and the checks
// that guard them, brackets long operations for the host (OnIniciarProcessoLongo /
// OnPararProcessoLongo), copies the recovery file over the project file after a run, routes the
// status, progress, log and history calls to the bars and the results area, answers the menu of
// the upper bar and the controls of the lower bar, and runs command scripts.
//
// The desk reads and writes no project file: the host does that inside OnAbrirProjeto and
// OnSalvarProjeto, and the project text crosses only through ExportarProjeto / ImportarProjeto.
// The project state is the host's too: every decision reads a fresh TProblema through
// OnGetProblema.
//
// Its code by subject: construction, layout, fan-outs and forwarding (clStudyDesk.cpp); new,
// open, save, close and the recovery copy (clStudyDeskProjeto.cpp); run and resume
// (clStudyDeskExecucao.cpp); commands and scripts (clStudyDeskComandos.cpp); the menu, the
// new-project dialog and the language (clStudyDeskMenu.cpp); the project text
// (clStudyDeskTexto.cpp).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "framework/tpGrafico.h"
#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"
#include "maininterface/intInterface.h"
#include "maininterface/tpEditor.h"
#include "monitors/core/tpTaskJournal.h"
#include "optimisers/core/tpOtimizacao.h"

class TLowerBandDll;
class TUpperBandDll;
class TNovoProjetoDll;

namespace MainDesk {

class TInterfaceCentral;

// The element of a command's or a dialog's result that means the user cancelled.
inline constexpr const char* kCancel = "Cancel";

class TStudyDesk : public TControleBase {
  ORV_CLASSE(TStudyDesk)
  // The events of the main interface contract, with its types, names and order: the plug-in
  // hands the host's handlers over by name (CopiarEventos).
#define ORV_TIPO_EVENTO_STUDYDESK(Tipo, Nome) using Tipo = TintInterface::Tipo;
  ORV_EVENTOS_INTERFACE(ORV_TIPO_EVENTO_STUDYDESK)
#undef ORV_TIPO_EVENTO_STUDYDESK

  // Builds the desk window in pParente and the three areas inside it, and shows it.
  TStudyDesk(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  // Closes the project (which may still ask the save question), then frees the new-project
  // dialog, the central area, the upper bar and the lower bar, in that order.
  ~TStudyDesk() override;

  // The events, published under these names without the "f".
  ORV_EVENTOS_INTERFACE(ORV_CAMPO_EVENTO)

  // The areas, owned by the desk. StartSheet exists only while the new-project dialog is open.
  std::unique_ptr<TLowerBandDll> LowerBand;
  std::unique_ptr<TInterfaceCentral> InterfaceCentral;
  std::unique_ptr<TUpperBandDll> UpperBand;
  std::unique_ptr<TNovoProjetoDll> StartSheet;

  // The bare file name of the recovery copy that the host writes in the program's temporary
  // folder; empty until the host sets it.
  const std::string& RecoverySaveFilename() const { return fRecoverySaveFilename; }
  void setRecoverySaveFilename(const std::string& pValor) { fRecoverySaveFilename = pValor; }

  // Language change: the three areas, then status text 2 in the new language.
  void SetaIdioma(int nIdioma);
  TSetupGlobal GetDadosControles();
  // Ends model editing: the central area refreshes the model once; Editando := False.
  void FinalizarEdicaoProjeto();

  // Run and resume, with and without the start conditions.
  void ExecutarProjeto();
  void ForcedExecutarProjeto();
  void ResumeProjeto();
  void ForcedResumeProjeto();
  void RotinaPreExecucao(bool pResume);
  void RotinaPosExecucao();
  // Asks the lower bar to stop the run; its answer.
  bool InterromperProjeto();
  void ProjetoInterrompido();

  // Open, save, close, new.
  void AbrirAsProjeto();
  void AbrirProjeto(const std::string& pArquivo);
  // Empty after a direct save; otherwise the save dialog's answer: ["Cancel"] or [chosen path].
  TVetorStr SalvarProjeto(const std::string& pArquivo, bool pNovo);
  TVetorStr SalvarAsProjeto();
  TVetorStr SalvarProjetoAtual();
  void SalvarProjetoAtualFromRecoveryFile();
  bool FecharProjeto();
  void FecharProjetoForced();
  // Empty, or ["Cancel"] when the close of the old project was refused.
  TVetorStr NovoProjeto();
  void NovoProjetoForced();
  void FecharAndNovoProjetoForced();

  // The flowchart's tools and tab, and the project text.
  void ConstruirFluxograma();
  void ImportarProjeto(TVetorStr pDados);  // taken: handed over with std::move, its history is not copied
  TVetorStr ExportarProjeto();

  // Commands and command scripts (a command's row 0 holds the verb and its argument). During a run
  // only the stop, the central view's switch and the commands that read pass; any other answers
  // ["Cancel"].
  TVetorStr ProcessaComando(const TMatrizStr& pComando);
  TVetorStr ExecutarScript(const TCuboStr& pScript);
  TVetorStr ProcessarScript(const TCuboStr& pScript);

  // The checks.
  bool CanIniciarProcesso();
  bool CanEncerrarPrograma();
  bool CanSaveOverProjeto();

  // The text n of this library's own string table; "ERRO TRADUCAO" when there is none. The
  // library never sets a language or module number, so n is the string's number itself. Needs
  // no desk: the plug-in answers it outside Iniciar .. Finalizar too.
  static std::string inTraducao(int n);

  // The lower bar's operations of the same names.
  void ExibirAviso(const std::string& pID);
  void AtualizaStatus(const std::string& pID, bool pValor);
  void AtualizaStatusTexto(const std::string& pTexto);
  void AtualizaStatusInternet(bool pStatus);
  void AtualizaProgresso(double Valor, platform::TColor Cor, int Regiao);
  void AtualizaConsumoMemoria();
  // A chart setting changed in the results area: the model is modified.
  void AtualizarSetupResultados();

  // The results area's operations, through the central area.
  void PlotarGrafico(const std::string& pIDAba, const std::string& pIDSerie, const TVetorSolucaoItem& pSolucoes);
  void AdicionarItemHistorico(const std::string& pIDAba, const TVetorSolucaoItem& pSolucoes);
  void AtualizarItemHistorico(const std::string& pIDAba, const TVetorInt& pSolucoesAtuais,
                              const TVetorInt& pSolucoesIniciais);
  int GetTotalItensHistorico(const std::string& pIDAba);
  void LogAdicionarIteracao(const std::string& pIDAba, const TDadosIteracao& pDadosIteracao);
  void LogAdicionarGraficoAvaliacoes(const std::string& pIDAba, const TVetorStr& pIDs, const TVetorStr& pDescricao,
                                     const TVetor& pValores, const TVetorInt& pCores);
  void LogAdicionarGraficoViabilidade(const std::string& pIDAba, const TVetorStr& pIDs, const TVetorStr& pDescricao,
                                      const TVetor& pValores, const TVetorInt& pCores);
  void DoeDone(const std::string& pIDAba, const TVetorSolucaoItem& pSolucao);
  void LogAdicionarMensagem(const std::string& pIDAba, const TVetorInt& pCodigo, const std::string& pValor);
  // A log message with the code [1].
  void Loggar(const std::string& pIDAba, const std::string& pValor);
  void LoteAnalisesFinalizado(const std::string& pIDAba, const TVetorSolucaoItem& pSolucao);
  // The one solution becomes a history item of tab pIDAba.
  void AnaliseNovaRealizada(const std::string& pIDAba, const TSolucaoItem& pSolucao);

  // Text tabs, from a file or from lines.
  void AdicionarArquivo(const std::string& pIDArquivo, const std::string& pTitulo, const std::string& ArquivoOpt,
                        bool Atualizar);
  void AdicionarArquivo(const std::string& pIDArquivo, const std::string& pTitulo, const TVetorStr& ConteudoOpt,
                        bool Atualizar);

  bool ExistemErrosProblema();
  void SelecionarInterfaceCentral(const std::string& pIDInterface);
  void DeSelecionar();

  // The fan-out steps: each reaches the areas concerned in a fixed order.
  void CriarInterfaceProblema();
  void HabilitarResultados();
  void DesabilitarResultados();
  void ProcessoIniciado(bool pIsResume);
  void ProcessoFinalizado(bool pUserStop);
  // The flowchart's items as the read-only text tab "Texto".
  void CriarAbaTexto();
  void AjustaConfiguracao(const std::string& pID, tpEditor::TEditorSetupItem pIDItem, bool pValor);

  // The answers to the upper bar: a command from the menu or a shortcut, and a menu about to open.
  void AtivarOpcaoMenu(const std::string& pIDMenu, const std::string& pIDItem);
  void BeforeExibirItemMenu(const std::string& pIDMenu);

 private:
  // The project state through OnGetProblema; an empty TProblema when it is unassigned.
  TProblema GetProblema();
  std::string GetProblemaFilename();
  bool ChecaPararByUser();
  // False from a run's start to its end (fEmExecucao); else OnCanEditar, True when unassigned.
  bool CanEditar();
  void ModeloModificado();
  void AtualizarInterfaceProblema();
  void ExibirJanelaNovoProjeto();
  // OnSalvarProjeto with its failure reported; sets fFalhaAoSalvar when the save failed.
  void SalvarDireto(const std::string& pArquivo);
  // The open of a file refused: the error box (with the reason, when known) and the status text.
  void RecusarAbertura(const std::string& pMotivo);
  // The run or resume: the steps before, the host's event, the steps after.
  void Rodar(bool pResume, const TEvento<void()>& pEvento);
  // After a run's start: the areas back at rest, then the release.
  void AbandonarExecucao();
  void Desfazer();
  void Refazer();

  // The long-process bracket: announce (OnIniciarProcessoLongo), release (OnPararProcessoLongo).
  void Anunciar();
  void Liberar();
  // Runs pAcao between announce and release; the release also happens when pAcao throws, so the
  // host never stays locked.
  void ComAnuncio(const std::function<void()>& pAcao);
  // Runs pAcao, then releases, also when pAcao throws: the end of a bracket opened before.
  void ComLiberacao(const std::function<void()>& pAcao);

  // Construction steps and the layout.
  void CriarBarraSuperior(platform::TWinControl* pParente);
  void CriarInterfaceCentral(platform::TWinControl* pParente);
  void CriarBarraInferior();
  void LigarEventosCentral();
  void Posicionar();
  // The desk's own status text, in the current language.
  std::string Texto(int n) const { return GetTextoPorIdioma(n); }

  std::string fRecoverySaveFilename;
  bool fFalhaAoSalvar = false;  // the last direct save failed
  std::uint64_t fTeclaDoSalvar = 0;  // the key press that last asked SalvarProjetoAtual, 0: none
  // Whether there is a stopped run to resume: what the bars offer (the menu's "Resume", the lower
  // bar's resume button) and what every resume asks before it starts. Set by the end of a run the
  // user stopped and by ProjetoInterrompido, cleared by a run's start, by every model change and
  // by the project's close or replacement.
  bool PodeRetomar() const { return fRetomadaOferecida; }
  bool fRetomadaOferecida = false;
  // A run of this desk is between its start and its end (Rodar).
  bool fEmExecucao = false;
};

}  // namespace MainDesk
