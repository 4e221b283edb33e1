/*
 * Runs the central area of the main window, where the text editor, the flowchart and the results
 * view share one rectangle and Selecionar shows one of them. The editor and the flowchart are made
 * in the constructor and stay until the destructor. The results view is made by
 * CriarInterfaceProblema and dropped by FecharProblema, so code that reaches for it has to allow
 * for its absence. Events of the three views are passed on to the owner through this control's own
 * events, or answered with a default when nobody listens. Locking, editing state, language and
 * size travel the other way, from here to each view present.
 */
#include "maininterface/MainDesk/clInterfaceCentral.h"

#include "framework/RttiRegistro.h"
#include "maininterface/MainDesk/clHintEditor.h"
#include "platform/Paths.h"

namespace MainDesk {

// The description is built on the first call and kept in a static, so the returned pointer stays
// valid and the same for the whole run. Each event is published under a written-out name, which
// doesn't follow when the field is renamed.
TClass TInterfaceCentral::ClassInfo() {
  using C = TInterfaceCentral;
  static const TClassInfo info = rtti::Classe<C, TControleBase>("TInterfaceCentral")
                                     .Publicar("OnIniciarProcessoLongo", &C::fOnIniciarProcessoLongo)
                                     .Publicar("OnPararProcessoLongo", &C::fOnPararProcessoLongo)
                                     .Publicar("OnGetProblema", &C::fOnGetProblema)
                                     .Publicar("OnGetProblemaFilename", &C::fOnGetProblemaFilename)
                                     .Publicar("OnGetIndexParametro", &C::fOnGetIndexParametro)
                                     .Publicar("OnGetDescricaoParametro", &C::fOnGetDescricaoParametro)
                                     .Publicar("OnGetSerieFiltrada", &C::fOnGetSerieFiltrada)
                                     .Publicar("OnCanEditar", &C::fOnCanEditar)
                                     .Publicar("OnAtualizarProgresso", &C::fOnAtualizarProgresso)
                                     .Publicar("OnAtualizarStatusTexto", &C::fOnAtualizarStatusTexto)
                                     .Publicar("OnArquivoModificado", &C::fOnArquivoModificado)
                                     .Publicar("OnAdicionarArquivoExterno", &C::fOnAdicionarArquivoExterno)
                                     .Publicar("OnExistemErrors", &C::fOnExistemErrors)
                                     .Publicar("OnArquivoFechado", &C::fOnArquivoFechado)
                                     .Publicar("OnLogarAcao", &C::fOnLogarAcao)
                                     .Publicar("OnLendoAdmin", &C::fOnLendoAdmin)
                                     .Publicar("OnAtualizarSetupResultados", &C::fOnAtualizarSetupResultados)
                                     .Publicar("OnExecutarScript", &C::fOnExecutarScript)
                                     .Montar();
  return &info;
}

namespace {
// The grey frame and tab colours that the editor, the flowchart and the results share.
constexpr platform::TColor kCorMoldura = 0xC0C0C0;
constexpr platform::TColor kCorBarra = 0xF2F2F0;
constexpr platform::TColor kCorBordaInterna = 0x808080;
constexpr platform::TColor kCorAbaAtiva = 0xFFFFFF;

// Raises a parameterless event when it is assigned.
template <class E>
void Disparar(const E& pEvento) {
  // An event without a handler is skipped, so callers needn't test first.
  if (pEvento.Assigned()) pEvento();
}
}  // namespace

// ConstruirFluxograma hands this list to the flowchart together with RegrasLigacao.
TVetorStr PastasFerramentas() {
  return TVetorStr{"Basico", "Processo", "Solver", "DOE", "Otimizador", "Surface", "Grafico"};
}

TMatrizStr RegrasLigacao() {
  return TMatrizStr{TVetorStr{"AdicionarLigacao", "Acelerador", "Solver", "ligVertical"},
                    TVetorStr{"AdicionarLigacao", "DOE", "Otimizador", "ligHorizontal"}};
}

// Gives the hint text that THintEditor::NumeroEntrada reads back as an entry number. Blocks 2 to 7
// give "2" to "7" and block 8 gives "8"; from there the cycle of seven repeats, so block 9 gives
// "2" again. Block 0 gives (0 - 1) % 7 = -1 and so "0", the card for the initial text. Block -1
// gives "-1", which names no card.
std::string NomeHintBloco(int nBloco) {
  // Block 1 stands apart because the rule below would give it remainder 0 and so "8".
  if (nBloco == 1) return "1";
  const int k = (nBloco - 1) % 7;  // C++'s remainder keeps the dividend's sign, as the rule wants
  if (k == 0) return "8";
  return std::to_string(k + 1);
}

// The three handlers are set before the children exist. Layout tests for each child, but
// TravarFilhos and EditandoFilhos use the editor and the flowchart without a test, so both have to
// be made before a lock or an editing change arrives.
TInterfaceCentral::TInterfaceCentral(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura,
                                     int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnTamanhoModificado = [this] { Layout(); };
  fOnTravarConteudo = [this](bool v) { TravarFilhos(v); };
  fOnEditando = [this](bool v) { EditandoFilhos(v); };
  CriarEditor();
  CriarFluxograma();
  SetBordas(false);
  Layout();
}

// The flowchart goes last because handlers of the results view call into it. The explicit resets
// fix this order whatever order the members are declared in.
TInterfaceCentral::~TInterfaceCentral() {
  BeforeDestruction();
  InterfaceEditor.reset();
  InterfaceResultados.reset();
  FlowLexicon.reset();
}

void TInterfaceCentral::CriarEditor() {
  // Made with no size; Layout gives it its place at the end of the constructor.
  InterfaceEditor = std::make_unique<TEditorDll>(Janela(), 0, 0, 0, 0);
  TintEditor& editor = Editor();
  RepassarEvento(editor.fOnArquivoFechado, fOnArquivoFechado);
  editor.fOnGeraHint = [this](const std::string& pID, int nBloco) { return GeraHint(pID, nBloco); };
  editor.SetCorFundo(kCorMoldura);
  editor.SetCorBorda(kCorMoldura);
  editor.ConfiguraVisual(kCorBarra, kCorMoldura, kCorBarra, kCorBordaInterna);
  editor.ConfiguraAbaAtiva(kCorAbaAtiva, kCorMoldura);
}

void TInterfaceCentral::CriarFluxograma() {
  FlowLexicon = std::make_unique<TFluxogramaDll>(Janela(), 0, 0, 0, 0);
  TintFluxograma& fluxo = Fluxograma();
  RepassarEvento(fluxo.fOnIniciarProcessoLongo, fOnIniciarProcessoLongo);
  RepassarEvento(fluxo.fOnPararProcessoLongo, fOnPararProcessoLongo);
  // The handler is looked up when the event is raised, not now, so the owner may assign
  // fOnLogarAcao after construction.
  fluxo.fOnLogarAcao = [this](std::string pMensagem) {
    if (fOnLogarAcao.Assigned()) fOnLogarAcao(pMensagem);
  };
  RepassarEvento(fluxo.fOnLendoAdmin, fOnLendoAdmin);
  RepassarEvento(fluxo.fOnExistemErrors, fOnExistemErrors);
  // A lock asked for by the flowchart is set on the whole central area, not on the flowchart
  // alone.
  fluxo.fOnTravarInterface = [this](bool v) { SetTravado(v); };
  RepassarEvento(fluxo.fOnGetProblemaFilename, fOnGetProblemaFilename);
  // Editing is allowed while nobody has assigned fOnCanEditar.
  fluxo.fOnCanEditar = [this] { return fOnCanEditar.Assigned() ? fOnCanEditar() : true; };
  fluxo.fOnProblemaModificado = [this] { ProblemaModificado(); };
  fluxo.fOnExecutarScript = [this](TCuboStr pScript) {
    if (fOnExecutarScript.Assigned()) fOnExecutarScript(pScript);
  };
  // Called once the events are connected, so that anything raised from here on finds its handler.
  fluxo.Preparar();
  fluxo.setCorFundo(kCorMoldura);
  fluxo.setCorBorda(kCorMoldura);
  fluxo.ConfiguraVisual(kCorBarra, kCorMoldura, kCorBarra, kCorBordaInterna);
  fluxo.ConfiguraAbaAtiva(kCorAbaAtiva, kCorMoldura);
}

// The results view is made later than its siblings, so it missed any language or size set before.
// It is given the current language here, and the closing Layout puts it in the shared rectangle.
void TInterfaceCentral::CriarResultados() {
  InterfaceResultados = std::make_unique<TResultados>(Janela(), 0, 0, 0, 0);
  TResultados& r = *InterfaceResultados;
  r.SetaIdioma(Idioma);
  r.fOnTravarInterface = [this](bool v) { SetTravado(v); };
  RepassarEvento(r.fOnAtualizarProgresso, fOnAtualizarProgresso);
  RepassarEvento(r.fOnAtualizarStatus, fOnAtualizarStatusTexto);
  // A special edit shows the flowchart while it lasts, then the view that was showing.
  r.fOnEditarEspecial = [this](const std::string& pID, const std::string& pValorAtual) {
    // The current view is noted before the switch, since getAbaSelecionada would name the
    // flowchart afterwards.
    const std::string vista = getAbaSelecionada();
    Selecionar(kViewFluxograma);
    std::string resposta = Fluxograma().EditarEspecial(pID, pValorAtual);
    Selecionar(vista);
    return resposta;
  };
  r.fOnAtualizarSetupGrafico = [this](const std::string& pIDAba, const std::string& pIDGrafico,
                                      const std::string& pIDPropriedade, const TVetorStr& pDados) {
    // The flowchart takes the new chart setup before the event is raised, so a handler that asks
    // the flowchart for it doesn't get the old one.
    Fluxograma().AtualizarSetupGrafico(pIDAba, pIDGrafico, pIDPropriedade, pDados);
    Disparar(fOnAtualizarSetupResultados);
  };
  r.fOnGetIndexParametro = [this](const std::string& p) {
    // -1 stands for no index when there is nobody to ask.
    return fOnGetIndexParametro.Assigned() ? fOnGetIndexParametro(p) : -1;
  };
  RepassarEvento(r.fOnGetDescricaoParametro, fOnGetDescricaoParametro);
  r.fOnGetSerieFiltrada = [this](const TSerie& s) {
    // Without a filter handler the series comes back as it was given.
    return fOnGetSerieFiltrada.Assigned() ? fOnGetSerieFiltrada(s) : s;
  };
  Layout();
}

// The hidden views are placed too, so Selecionar only has to switch visibility. The tests let this
// run before the children are made and while there is no results view.
void TInterfaceCentral::Layout() {
  const int x = XUtil(), y = YUtil(), w = LarguraUtil(), h = AlturaUtil();
  if (InterfaceEditor) Editor().Posiciona(x, y, w, h);
  if (FlowLexicon) Fluxograma().Posiciona(x, y, w, h);
  if (InterfaceResultados) InterfaceResultados->Posiciona(x, y, w, h);
}

void TInterfaceCentral::TravarFilhos(bool pValor) {
  Editor().SetTravado(pValor);
  if (InterfaceResultados) InterfaceResultados->SetTravado(pValor);
  Fluxograma().setTravado(pValor);
}

void TInterfaceCentral::EditandoFilhos(bool pValor) {
  Editor().SetEditando(pValor);
  Fluxograma().setEditando(pValor);
  if (InterfaceResultados) InterfaceResultados->SetEditando(pValor);
}

// A results view that doesn't exist yet isn't lost: CriarResultados reads Idioma when it makes
// one.
void TInterfaceCentral::SetaIdioma(int nIdioma) {
  TControleBase::SetaIdioma(nIdioma);
  Editor().SetaIdioma(nIdioma);
  if (InterfaceResultados) InterfaceResultados->SetaIdioma(nIdioma);
  Fluxograma().SetaIdioma(nIdioma);
  // The plug-in object only stores the number in the tab set; its translation step passes it on
  // to the flowchart and its diagram, whose messages and model check speak it.
  Fluxograma().TraduzirFluxograma();
}

// The first word of the first line picks the receiver. "GetResultados" and "GetLogGlobal" go to
// the results view, and give an empty list when there is none; any other verb goes to the
// flowchart's input tab.
TVetorStr TInterfaceCentral::ProcessaComando(const TMatrizStr& pComando) {
  // Both lengths are tested before indexing. An empty command gives an empty verb, which falls
  // through to the flowchart.
  const std::string verbo = pComando.Length() > 0 && pComando[0].Length() > 0 ? pComando[0][0] : std::string();
  if (verbo == "GetResultados" || verbo == "GetLogGlobal") {
    return InterfaceResultados ? InterfaceResultados->ProcessaComando(pComando) : TVetorStr();
  }
  return Fluxograma().ProcessaComando(kAbaEntrada, pComando);
}

void TInterfaceCentral::NovoProblema() { Fluxograma().Novo(kAbaEntrada); }

bool TInterfaceCentral::IsAberto(const std::string& pID) { return Editor().IsAberto(pID); }

// Brings the rest of the program in line after a change in the flowchart: external files are
// reported, the editor is told which tabs to keep, the diagram is checked again, and only then
// does the owner hear of the change, when the views are up to date.
void TInterfaceCentral::ProblemaModificado() {
  TVetorStr arquivos, ids;
  Fluxograma().ListarArquivosExternos(kAbaEntrada, arquivos, ids);
  // The two lists run in parallel, arquivos[i] belonging to ids[i]; the double limit guards
  // against lists of different length.
  for (int i = 0; i < arquivos.Length() && i < ids.Length(); ++i) {
    if (platform::FileExists(arquivos[i]) && fOnAdicionarArquivoExterno.Assigned())
      fOnAdicionarArquivoExterno(arquivos[i], ids[i]);
  }
  // The ids of files not found on disk are in this list as well, since existence is tested only
  // for the report above. "Texto" is added because the flowchart's file list is not where that
  // tab's id comes from.
  TVetorStr manter = ids;
  manter.Append("Texto");
  Editor().ManterArquivos(manter);
  Fluxograma().VerificarFluxograma(kAbaEntrada);
  Disparar(fOnArquivoModificado);
}

void TInterfaceCentral::ConstruirFluxograma() { Fluxograma().ConstruirFluxograma(PastasFerramentas(), RegrasLigacao()); }

// Two overloads pass the source on by type: one string naming the file here, a list of lines in
// the next one.
void TInterfaceCentral::AdicionarArquivo(const std::string& pIDArquivo, const std::string& pTitulo,
                                         const std::string& pArquivo, bool pAtualizar) {
  Editor().AbrirArquivo(pIDArquivo, pTitulo, pArquivo, pAtualizar);
}

void TInterfaceCentral::AdicionarArquivo(const std::string& pIDArquivo, const std::string& pTitulo,
                                         const TVetorStr& pConteudo, bool pAtualizar) {
  Editor().AbrirArquivo(pIDArquivo, pTitulo, pConteudo, pAtualizar);
}

// Sets up a tab for the study text with its bracketed sections: lines starting with "//" are
// coloured as comments, "[" and "]" mark the blocks, and the hint cards are attached. Saving and
// closing are switched off and the text ends up locked.
void TInterfaceCentral::ConfiguracaoPadraoOpt(const std::string& pID) {
  TintEditor& e = Editor();
  e.OpcaoSalvar(pID, false);
  e.OpcaoFechar(pID, false);
  e.AdicionaMarcaBloco(pID, "MarcaPadrao", "[", "]");
  e.AdicionaMarcaLinha(pID, "Comentario", "//", 0x008000);
  e.AdicionaMarcaLinha(pID, "Bloco", "[", "]", 0x800000);
  e.AdicionaAjudaEspecial(pID, true, NovoHintEditor);
  e.ConfiguraFormatacao(pID, tpEditor::ShowBlocos, true);
  e.ConfiguraFormatacao(pID, tpEditor::ShowLinhas, true);
  e.ConfiguraFormatacao(pID, tpEditor::ShowColors, true);
  e.ConfiguraFormatacao(pID, tpEditor::ShowAjuda, false);
  e.TravarArquivo(pID, true);
}

// The counterpart for an input text that the user may change: it stays unlocked, and the marked
// parts run from "<Valor" to ">" instead of following bracketed sections. Closing is switched off
// here too, while the save option is left as it was.
void TInterfaceCentral::ConfiguracaoPadraoEntrada(const std::string& pID) {
  TintEditor& e = Editor();
  e.OpcaoFechar(pID, false);
  e.AdicionaMarcaLimites(pID, "Bloco", "<Valor", ">", 0x1100DD);
  e.AdicionaAjudaEspecial(pID, false, NovoHintEditor);
  e.ConfiguraFormatacao(pID, tpEditor::ShowBlocos, true);
  e.ConfiguraFormatacao(pID, tpEditor::ShowLinhas, false);
  e.ConfiguraFormatacao(pID, tpEditor::ShowColors, true);
  e.ConfiguraFormatacao(pID, tpEditor::ShowAjuda, false);
  e.TravarArquivo(pID, false);
}

void TInterfaceCentral::ConfiguraFormatacao(const std::string& pID, tpEditor::TEditorSetupItem pOpcao, bool pValor) {
  Editor().ConfiguraFormatacao(pID, pOpcao, pValor);
}

// An undo can bring errors back or take them away, so the tab is checked again at once;
// RefazerAcao does the same.
void TInterfaceCentral::DesfazerAcao(const std::string& pIDAba) {
  Fluxograma().DesfazerAcao(pIDAba);
  Fluxograma().VerificarFluxograma(pIDAba);
}

void TInterfaceCentral::RefazerAcao(const std::string& pIDAba) {
  Fluxograma().RefazerAcao(pIDAba);
  Fluxograma().VerificarFluxograma(pIDAba);
}

int TInterfaceCentral::GetNumberAcoesDesfazer(const std::string& pIDAba) {
  return Fluxograma().GetNumberAcoesDesfazer(pIDAba);
}
int TInterfaceCentral::GetNumberAcoesRefazer(const std::string& pIDAba) {
  return Fluxograma().GetNumberAcoesRefazer(pIDAba);
}
TSetupGlobal TInterfaceCentral::GetTiposControle() { return Fluxograma().GetTiposControle(kAbaEntrada); }
TSetupGlobal TInterfaceCentral::GetDadosControles() { return Fluxograma().GetDadosControles(kAbaEntrada); }
// Runs the check anew at each call instead of reading a stored answer, so it costs a full check
// every time.
bool TInterfaceCentral::ExistemErrosProblema() { return Fluxograma().VerificarFluxograma(kAbaEntrada); }

// Shows the view whose id matches and hides the others. An id that matches none, or the results id
// while there is no results view, leaves all of them hidden.
void TInterfaceCentral::Selecionar(const std::string& pIDInterface) {
  Fluxograma().setVisivel(pIDInterface == kViewFluxograma);
  Editor().SetVisivel(pIDInterface == kViewInput);
  if (InterfaceResultados) InterfaceResultados->SetVisivel(pIDInterface == kViewOutput);
}

// The flowchart is the answer when neither other view is visible, even if it is hidden itself.
std::string TInterfaceCentral::getAbaSelecionada() const {
  if (InterfaceResultados && InterfaceResultados->Visivel()) return kViewOutput;
  if (Editor().Visivel()) return kViewInput;
  return kViewFluxograma;
}

// A results view left from before is kept and emptied rather than made again. The view is chosen
// before Mostrar, so the area appears with the flowchart already in front.
void TInterfaceCentral::CriarInterfaceProblema() {
  if (!InterfaceResultados) CriarResultados();
  InterfaceResultados->LimparConteudo();
  Selecionar(kViewFluxograma);
  Mostrar();
}

// The area is hidden first, so the emptying of the views isn't seen. Dropping the results view at
// the end makes the next CriarInterfaceProblema build a new one.
void TInterfaceCentral::FecharProblema() {
  Ocultar();
  if (InterfaceResultados) InterfaceResultados->LimparConteudo();
  Fluxograma().LimparAba(kAbaEntrada);
  Editor().LimparAbas();
  InterfaceResultados.reset();
}

// Without a results view nothing here holds up the closing of the program.
bool TInterfaceCentral::CanEncerrarPrograma() {
  return InterfaceResultados ? InterfaceResultados->CanEncerrarPrograma() : true;
}

void TInterfaceCentral::DeSelecionar() {
  if (InterfaceResultados) InterfaceResultados->DeSelecionar();
}

// The card depends on the block number alone, whichever tab the question comes from.
std::string TInterfaceCentral::GeraHint(const std::string& /*pID*/, int nBloco) { return NomeHintBloco(nBloco); }

}  // namespace MainDesk
