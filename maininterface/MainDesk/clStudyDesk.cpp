// TStudyDesk: construction, layout, the long-process bracket, the fan-out steps that reach the
// three areas, and the calls passed on to the bars and the results area.
#include "maininterface/MainDesk/clStudyDesk.h"

#include "bars/contracts/intLowerBand.h"
#include "bars/contracts/intUpperBand.h"
#include "bars/idioma/unitIdioma.h"
#include "framework/RttiRegistro.h"
#include "framework/clFileVetorStr.h"
#include "maininterface/MainDesk/clInterfaceCentral.h"
#include "platform/Controls.h"
#include "platform/Language.h"
#include "platform/Paths.h"
#include "wizards/contracts/intNovoProjeto.h"

namespace MainDesk {

namespace {
// The desk's colour, also the one-pixel line left between the upper bar and the central area.
constexpr platform::TColor kCorDesk = 15921904;  // $F2F2F0
constexpr int kAlturaSuperior = 30;
constexpr int kAlturaInferior = 23;
// The rows add up from these constants: the upper bar takes rows 0 to 29, row 30 is the line, and
// the central area starts at 31. The central area gives up 31 + 23 = 54 rows in all, so a desk 600
// high leaves it 546, ending at 577, which is where the lower bar begins (600 - 23).
constexpr int kTopoCentral = kAlturaSuperior + 1;
// What the central area leaves to the bars: the upper bar, its line and the lower bar.
constexpr int kFolgaCentral = kTopoCentral + kAlturaInferior;
}  // namespace

// The description is built on the first call and kept in a function-local static, so later calls
// return the same address and Montar runs once, even if several threads ask together.
TClass TStudyDesk::ClassInfo() {
  using C = TStudyDesk;
  static const TClassInfo info = [] {
    rtti::Classe<C, TControleBase> classe("TStudyDesk");
    ORV_EVENTOS_INTERFACE(ORV_PUBLICAR_EVENTO)
    classe.Publicar("RecoverySaveFilename", &C::RecoverySaveFilename, &C::setRecoverySaveFilename);
    return classe.Montar();
  }();
  return &info;
}

// The desk's own handlers are set before the bars and the central area exist, because a resize,
// edit or lock notice may arrive while they are still being built. That is why those handlers test
// the area pointers before using them.
TStudyDesk::TStudyDesk(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  ConfiguraIdioma("DLLs\\StudyDesk.DLL");
  // A new desk speaks its language (Portuguese), and so does what the platform draws for it.
  platform::SetInterfaceLanguage(Idioma);
  fOnTamanhoModificado = [this] { Posicionar(); };
  // The editing state goes to the central area as a plain flag, but on the upper bar it opens and
  // closes an update bracket. A true that is never followed by false would leave BeginUpdate
  // without its EndUpdate.
  fOnEditando = [this](bool pValor) {
    if (InterfaceCentral) InterfaceCentral->SetEditando(pValor);
    if (!UpperBand) return;
    if (pValor)
      UpperBand->DllUpperBand->BeginUpdate();
    else
      UpperBand->DllUpperBand->EndUpdate();
  };
  fOnTravarConteudo = [this](bool pValor) {
    if (LowerBand) LowerBand->DllLowerBand->setTravado(pValor);
    if (InterfaceCentral) InterfaceCentral->SetTravado(pValor);
    if (UpperBand) UpperBand->DllUpperBand->setTravado(pValor);
  };
  SetCorFundo(kCorDesk);
  // The border takes the background's colour, so no frame shows around the desk.
  SetCorBorda(kCorDesk);
  // The upper bar comes before the central area, whose file events add and remove entries on that
  // bar without a null check. The desk is shown last, once all three areas are in place.
  CriarBarraSuperior(pParente);
  CriarInterfaceCentral(pParente);
  CriarBarraInferior();
  fRecoverySaveFilename.clear();
  Mostrar();
}

TStudyDesk::~TStudyDesk() {
  // The project is closed first, while every area still exists: the exit check may still ask
  // the save question and save through the host. A destructor lets nothing escape.
  try {
    FecharProjeto();
  } catch (...) {
    // The plug-in is being unloaded: there is no caller left to hear of it.
  }
  BeforeDestruction();
  // The central area is released while both bars still stand, because its events call them
  // directly. The bars' pointers are tested in the resize, edit and lock handlers, so those skip
  // an area that is already gone.
  StartSheet.reset();
  InterfaceCentral.reset();
  UpperBand.reset();
  LowerBand.reset();
}

// The handlers are set before Preparar, so that anything the bar raises while it prepares itself
// already reaches the desk.
void TStudyDesk::CriarBarraSuperior(platform::TWinControl* pParente) {
  UpperBand = std::make_unique<TUpperBandDll>(Janela(), 0, 0, pParente->ClientWidth(), kAlturaSuperior);
  TintUpperBand& barra = *UpperBand->DllUpperBand;
  barra.fOnAtivarOpcaoMenu = [this](const std::string& pIDMenu, const std::string& pIDItem) {
    AtivarOpcaoMenu(pIDMenu, pIDItem);
  };
  barra.fOnModificarEditor = [this](const std::string& pID, tpEditor::TEditorSetupItem pIDItem, bool pValor) {
    AjustaConfiguracao(pID, pIDItem, pValor);
  };
  barra.fOnBeforeExibirItemMenu = [this](const std::string& pIDMenu) { BeforeExibirItemMenu(pIDMenu); };
  barra.Preparar();
}

// The area's events are connected after its constructor returns, so the desk does not hear
// anything raised during that construction.
void TStudyDesk::CriarInterfaceCentral(platform::TWinControl* pParente) {
  InterfaceCentral = std::make_unique<TInterfaceCentral>(Janela(), 0, kTopoCentral, pParente->ClientWidth(),
                                                         pParente->ClientHeight() - kFolgaCentral);
  LigarEventosCentral();
}

// The bar's top is taken from the desk's window but its width from the parent's client area.
// Posicionar later recomputes both from the desk's own size.
void TStudyDesk::CriarBarraInferior() {
  LowerBand = std::make_unique<TLowerBandDll>(Janela(), 0, Janela()->Height() - kAlturaInferior,
                                              Parente()->ClientWidth(), kAlturaInferior);
  TintLowerBand& barra = *LowerBand->DllLowerBand;
  barra.fOnIniciarProcessoLongo = [this] { Anunciar(); };
  barra.fOnPararProcessoLongo = [this] { Liberar(); };
  // The host's event is looked up when the button fires, not when this handler is set, so a
  // handler assigned later is still reached and an unassigned one is simply skipped.
  barra.fOnStopProcess = [this] {
    if (fOnStopProcess) fOnStopProcess();
  };
  barra.fOnResumeProcess = [this] { ResumeProjeto(); };
  barra.fOnTrocarIdioma = [this](int nIdioma) { SetaIdioma(nIdioma); };
  barra.fOnTrocarInterfaceCentral = [this](const std::string& pID) { SelecionarInterfaceCentral(pID); };
  barra.fOnSalvarProjeto = [this] { return SalvarProjetoAtual(); };
  barra.fOnProtegerProjeto = [this](bool pValor) {
    if (fOnProtegerProjeto) fOnProtegerProjeto(pValor);
  };
  // The fields are added between Preparar and ConfiguracaoPadrao, and the bar is shown after that,
  // so it never appears half filled.
  barra.Preparar();
  barra.AdicionarCampoIdioma();
  barra.AdicionarCampoTexto();
  barra.AdicionarBarraAbas();
  barra.AdicionarBarraProgresso();
  barra.AdicionarCampoModificado();
  barra.AdicionarCampoProtegido();
  barra.AdicionarCampoInternet();
  barra.AdicionarCampoMemoria();
  barra.ConfiguracaoPadrao();
  barra.Mostrar();
}

// The central area's events. Each reads the desk's own event when it fires, so handlers that
// the plug-in hands over after construction are reached.
void TStudyDesk::LigarEventosCentral() {
  TInterfaceCentral& c = *InterfaceCentral;
  c.fOnIniciarProcessoLongo = [this] { Anunciar(); };
  c.fOnPararProcessoLongo = [this] { Liberar(); };
  c.fOnGetProblema = [this] { return GetProblema(); };
  c.fOnGetProblemaFilename = [this] { return GetProblemaFilename(); };
  // Without a host handler the answers are neutral: -1 for an index, an empty string for a
  // description, and the series itself, unfiltered. TResultados gives its charts the same
  // defaults.
  c.fOnGetIndexParametro = [this](const std::string& p) { return fOnGetIndexParametro ? fOnGetIndexParametro(p) : -1; };
  c.fOnGetDescricaoParametro = [this](const std::string& p) {
    return fOnGetDescricaoParametro ? fOnGetDescricaoParametro(p) : std::string();
  };
  c.fOnGetSerieFiltrada = [this](const TSerie& s) { return fOnGetSerieFiltrada ? fOnGetSerieFiltrada(s) : s; };
  c.fOnCanEditar = [this] { return CanEditar(); };
  // Progress from the central area is passed on with colour 0 and region 1. Other callers of
  // AtualizaProgresso choose their own.
  c.fOnAtualizarProgresso = [this](double pValor) { AtualizaProgresso(pValor, 0, 1); };
  c.fOnAtualizarStatusTexto = [this](const std::string& pTexto) { AtualizaStatusTexto(pTexto); };
  c.fOnTravarInterface = [this](bool pValor) { SetTravado(pValor); };
  c.fOnExistemErrors = [this](bool pValor) {
    if (fOnExistemErrors) fOnExistemErrors(pValor);
  };
  c.fOnLogarAcao = [this](const std::string& pMensagem) {
    if (fOnLogarAcao) fOnLogarAcao(pMensagem);
  };
  c.fOnLendoAdmin = [this](int pItem, int pTotalItens) {
    if (fOnLendoAdmin) fOnLendoAdmin(pItem, pTotalItens);
  };
  // The text tab and the three areas are rebuilt from the changed file first. ModeloModificado
  // then tells the host and leaves the lower bar marked as modified, after the rebuild has reached
  // it.
  c.fOnArquivoModificado = [this] {
    AtualizarInterfaceProblema();
    ModeloModificado();
  };
  // A file that does not exist, is not text, or is already open under the same ID is ignored
  // without a message. The ID also serves as the title, and the file is added to the central area
  // and to the upper bar so that the two lists agree.
  c.fOnAdicionarArquivoExterno = [this](const std::string& pArquivo, const std::string& pID) {
    if (!platform::FileExists(pArquivo) || !IsArquivoTexto(pArquivo) || InterfaceCentral->IsAberto(pID)) return;
    InterfaceCentral->AdicionarArquivo(pID, pID, pArquivo, false);
    InterfaceCentral->ConfiguracaoPadraoEntrada(pID);
    TintUpperBand& barra = *UpperBand->DllUpperBand;
    barra.AdicionarArquivo(pID, pID);
    barra.ConfigurarArquivo(pID, true, false, true, false);
  };
  // This is the counterpart of adding a file: without it the upper bar would keep an entry for a
  // file that the central area has closed.
  c.fOnArquivoFechado = [this](const std::string& pID) { UpperBand->DllUpperBand->RemoverArquivo(pID); };
  c.fOnAtualizarSetupResultados = [this] { AtualizarSetupResultados(); };
  c.fOnExecutarScript = [this](const TCuboStr& pScript) { return ExecutarScript(pScript); };
}

// The upper bar across the top, the central area below it after a one-pixel line, the lower bar
// at the bottom; the new-project dialog re-centres itself.
void TStudyDesk::Posicionar() {
  // This also runs as the resize handler, which is set before the areas are created, hence the
  // tests. The new-project dialog exists only some of the time.
  const int l = Largura();
  const int a = Altura();
  if (UpperBand) UpperBand->DllUpperBand->Posiciona(0, 0, l, kAlturaSuperior);
  if (InterfaceCentral) InterfaceCentral->Posiciona(0, kTopoCentral, l, a - kFolgaCentral);
  if (LowerBand) LowerBand->DllLowerBand->Posiciona(0, a - kAlturaInferior, l, kAlturaInferior);
  if (StartSheet) StartSheet->DllNovoProjeto->CorrigirPosicao();
}

void TStudyDesk::Anunciar() {
  if (fOnIniciarProcessoLongo) fOnIniciarProcessoLongo();
}

void TStudyDesk::Liberar() {
  if (fOnPararProcessoLongo) fOnPararProcessoLongo();
}

// Announces the long process and runs the action, with the release guaranteed by ComLiberacao. If
// Anunciar itself throws, the action does not run and nothing is released.
void TStudyDesk::ComAnuncio(const std::function<void()>& pAcao) {
  Anunciar();
  ComLiberacao(pAcao);
}

// For a process that has already been announced: the release happens whether the action returns or
// throws, and the error goes on to the caller unchanged. The last Liberar stands outside the try,
// so an error from the host's release handler does not cause a second release.
void TStudyDesk::ComLiberacao(const std::function<void()>& pAcao) {
  try {
    pAcao();
  } catch (...) {
    Liberar();
    throw;
  }
  Liberar();
}

// Without a host handler this gives a default-constructed problem, so callers must cope with an
// empty one.
TProblema TStudyDesk::GetProblema() {
  return fOnGetProblema ? fOnGetProblema() : TProblema();
}

std::string TStudyDesk::GetProblemaFilename() {
  return fOnGetProblemaFilename ? fOnGetProblemaFilename() : std::string();
}

// With no handler the answer is false, so a running process is not stopped.
bool TStudyDesk::ChecaPararByUser() {
  return fOnChecaPararByUser ? fOnChecaPararByUser() : false;
}

// A running process forbids editing before the host is asked, so the host cannot allow it then.
// When nothing is running and there is no handler, editing is allowed.
bool TStudyDesk::CanEditar() {
  if (fEmExecucao) return false;
  return fOnCanEditar ? fOnCanEditar() : true;
}

std::string TStudyDesk::inTraducao(int n) { return CarregarTextoIdioma(n); }

TSetupGlobal TStudyDesk::GetDadosControles() {
  return InterfaceCentral->GetDadosControles();
}

void TStudyDesk::ConstruirFluxograma() {
  InterfaceCentral->ConstruirFluxograma();
}

bool TStudyDesk::ExistemErrosProblema() {
  return InterfaceCentral->ExistemErrosProblema();
}

// The resume offer is withdrawn and the host told before PodeRetomar is asked, so the menu's
// "Resume" item is set from the state after the change rather than the one before it.
void TStudyDesk::ModeloModificado() {
  fRetomadaOferecida = false;
  if (fOnProblemaModificado) fOnProblemaModificado();
  UpperBand->DllUpperBand->ModificarItemSubMenuStatus("Executar", "", "Resume", PodeRetomar());
  LowerBand->DllLowerBand->ProjetoModificado();
}

// The central area hears of the change while the desk is still in the editing state; editing ends
// afterwards.
void TStudyDesk::FinalizarEdicaoProjeto() {
  InterfaceCentral->ProblemaModificado();
  SetEditando(false);
}

void TStudyDesk::AtualizarInterfaceProblema() {
  CriarAbaTexto();
  CriarInterfaceProblema();
  AtualizaStatusTexto("");
  AtualizaConsumoMemoria();
}

void TStudyDesk::CriarAbaTexto() {
  const TVetorStr linhas = GetDadosControles().ExportFormatadoToVetorStr();
  // This must be read before AdicionarArquivo, which opens the tab. The default configuration is
  // then applied when the tab first appears, and a later refresh replaces the text without
  // resetting the tab's settings.
  const bool aberto = InterfaceCentral->IsAberto("Texto");
  InterfaceCentral->AdicionarArquivo("Texto", "Arquivo do Fluxograma", linhas, true);
  if (!aberto) InterfaceCentral->ConfiguracaoPadraoOpt("Texto");
  UpperBand->DllUpperBand->AdicionarArquivo("Texto", "Arquivo do Fluxograma");
}

void TStudyDesk::AjustaConfiguracao(const std::string& pID, tpEditor::TEditorSetupItem pIDItem, bool pValor) {
  InterfaceCentral->ConfiguraFormatacao(pID, pIDItem, pValor);
}

// The fan-out steps.

void TStudyDesk::CriarInterfaceProblema() {
  fRetomadaOferecida = false;  // the upper bar turns "Resume" off
  LowerBand->DllLowerBand->CriarInterfaceProblema();
  InterfaceCentral->CriarInterfaceProblema();
  // The problem is fetched from the host at this point, so the upper bar is built from the current
  // one.
  UpperBand->DllUpperBand->CriarInterfaceProblema(GetProblema());
}

void TStudyDesk::HabilitarResultados() {
  LowerBand->DllLowerBand->HabilitarResultados();
  InterfaceCentral->HabilitarResultados(GetProblema());
}

void TStudyDesk::DesabilitarResultados() {
  LowerBand->DllLowerBand->DesabilitarResultados();
  InterfaceCentral->DesabilitarResultados();
}

void TStudyDesk::ProcessoIniciado(bool pIsResume) {
  // Once a run starts, the offer left by an earlier stop no longer holds, even when this run is
  // itself a resume.
  fRetomadaOferecida = false;
  UpperBand->DllUpperBand->PrepararOtimizacao(pIsResume);
  InterfaceCentral->ProcessoIniciado(pIsResume, GetProblema());
  LowerBand->DllLowerBand->ProcessoIniciado(pIsResume);
}

void TStudyDesk::ProcessoFinalizado(bool pUserStop) {
  UpperBand->DllUpperBand->FinalizarOtimizacao(pUserStop);
  InterfaceCentral->ProcessoFinalizado(pUserStop);
  LowerBand->DllLowerBand->ProcessoFinalizado(pUserStop);
  // A run stopped by the user can be resumed, while one that ended by itself cannot. The offer
  // stands until a new run starts, the model changes or the problem's interface is rebuilt.
  fRetomadaOferecida = pUserStop;
}

// The switch is made first, and then the selection is cleared in all three areas, not just in the
// one being shown.
void TStudyDesk::SelecionarInterfaceCentral(const std::string& pIDInterface) {
  InterfaceCentral->Selecionar(pIDInterface);
  DeSelecionar();
}

void TStudyDesk::DeSelecionar() {
  InterfaceCentral->DeSelecionar();
  UpperBand->DllUpperBand->DeSelecionar();
  LowerBand->DllLowerBand->DeSelecionar();
}

// The lower bar's operations.

void TStudyDesk::ExibirAviso(const std::string& pID) { LowerBand->DllLowerBand->ExibirAviso(pID); }
void TStudyDesk::AtualizaStatus(const std::string& pID, bool pValor) {
  LowerBand->DllLowerBand->AtualizaStatus(pID, pValor);
}
void TStudyDesk::AtualizaStatusTexto(const std::string& pTexto) { LowerBand->DllLowerBand->AtualizaStatusTexto(pTexto); }
void TStudyDesk::AtualizaStatusInternet(bool pStatus) { LowerBand->DllLowerBand->AtualizaStatusInternet(pStatus); }
void TStudyDesk::AtualizaProgresso(double Valor, platform::TColor Cor, int Regiao) {
  LowerBand->DllLowerBand->AtualizaProgresso(Valor, Cor, Regiao);
}
void TStudyDesk::AtualizaConsumoMemoria() { LowerBand->DllLowerBand->AtualizaConsumoMemoria(); }

// A change to the results' settings marks the project as modified but, unlike ModeloModificado,
// leaves the resume offer and the "Resume" item alone, so a stopped run can still be continued.
void TStudyDesk::AtualizarSetupResultados() {
  if (fOnProblemaModificado) fOnProblemaModificado();
  AtualizaStatus("Modificado", true);
}

// The results area's operations, through the central area.

void TStudyDesk::PlotarGrafico(const std::string& pIDAba, const std::string& pIDSerie,
                               const TVetorSolucaoItem& pSolucoes) {
  InterfaceCentral->PlotarGrafico(pIDAba, pIDSerie, pSolucoes);
}
void TStudyDesk::AdicionarItemHistorico(const std::string& pIDAba, const TVetorSolucaoItem& pSolucoes) {
  InterfaceCentral->AdicionarItemHistorico(pIDAba, pSolucoes);
}
void TStudyDesk::AtualizarItemHistorico(const std::string& pIDAba, const TVetorInt& pSolucoesAtuais,
                                        const TVetorInt& pSolucoesIniciais) {
  InterfaceCentral->AtualizarItemHistorico(pIDAba, pSolucoesAtuais, pSolucoesIniciais);
}
int TStudyDesk::GetTotalItensHistorico(const std::string& pIDAba) {
  return InterfaceCentral->GetTotalItensHistorico(pIDAba);
}
void TStudyDesk::LogAdicionarIteracao(const std::string& pIDAba, const TDadosIteracao& pDadosIteracao) {
  InterfaceCentral->LogAdicionarIteracao(pIDAba, pDadosIteracao);
}
void TStudyDesk::LogAdicionarGraficoAvaliacoes(const std::string& pIDAba, const TVetorStr& pIDs,
                                               const TVetorStr& pDescricao, const TVetor& pValores,
                                               const TVetorInt& pCores) {
  InterfaceCentral->LogAdicionarGraficoAvaliacoes(pIDAba, pIDs, pDescricao, pValores, pCores);
}
void TStudyDesk::LogAdicionarGraficoViabilidade(const std::string& pIDAba, const TVetorStr& pIDs,
                                                const TVetorStr& pDescricao, const TVetor& pValores,
                                                const TVetorInt& pCores) {
  InterfaceCentral->LogAdicionarGraficoViabilidade(pIDAba, pIDs, pDescricao, pValores, pCores);
}
void TStudyDesk::DoeDone(const std::string& pIDAba, const TVetorSolucaoItem& pSolucao) {
  InterfaceCentral->DoeDone(pIDAba, pSolucao);
}
void TStudyDesk::LogAdicionarMensagem(const std::string& pIDAba, const TVetorInt& pCodigo,
                                      const std::string& pValor) {
  InterfaceCentral->LogAdicionarMensagem(pIDAba, pCodigo, pValor);
}
// Plain text is logged as an ordinary message whose code list holds the single code 1.
void TStudyDesk::Loggar(const std::string& pIDAba, const std::string& pValor) {
  LogAdicionarMensagem(pIDAba, TVetorInt{1}, pValor);
}
void TStudyDesk::LoteAnalisesFinalizado(const std::string&, const TVetorSolucaoItem&) {}
// The history takes a list, so the single solution is wrapped in a list of its own and follows the
// same path as a batch.
void TStudyDesk::AnaliseNovaRealizada(const std::string& pIDAba, const TSolucaoItem& pSolucao) {
  TVetorSolucaoItem solucoes;
  AdicionarSolucaoItem(solucoes, pSolucao);
  InterfaceCentral->AdicionarItemHistorico(pIDAba, solucoes);
}

// This adds the file to the central area alone. Callers that also want it on the upper bar must
// add it there themselves, as CriarAbaTexto does.
void TStudyDesk::AdicionarArquivo(const std::string& pIDArquivo, const std::string& pTitulo,
                                  const std::string& ArquivoOpt, bool Atualizar) {
  InterfaceCentral->AdicionarArquivo(pIDArquivo, pTitulo, ArquivoOpt, Atualizar);
}
// The same operation for text already in memory: the lines are given directly instead of a file
// name.
void TStudyDesk::AdicionarArquivo(const std::string& pIDArquivo, const std::string& pTitulo,
                                  const TVetorStr& ConteudoOpt, bool Atualizar) {
  InterfaceCentral->AdicionarArquivo(pIDArquivo, pTitulo, ConteudoOpt, Atualizar);
}

}  // namespace MainDesk
