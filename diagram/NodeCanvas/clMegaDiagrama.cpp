// TMegaDiagrama: construction, the bindings of the diagram's events, layout, the forwarders to
// the diagram and the types' templates. The store is in clMegaDiagramaDados.cpp, the pick lists
// and the node editor's window in clMegaDiagramaJanelas.cpp.
#include "diagram/NodeCanvas/clMegaDiagrama.h"

#include "framework/RttiRegistro.h"
#include "optimisers/core/tpOtimizacao.h"
#include "panels/contracts/intJanelaOK.h"
#include "panels/contracts/intScrollPanel.h"
#include "table/types/intGridSheet.h"

namespace NodeCanvas {

namespace {
// The diagram's canvas when it is new or emptied.
constexpr int kLarguraTotal = 2400;
constexpr int kAlturaTotal = 1600;
// The windows' size.
constexpr int kLarguraJanela = 1000;
constexpr int kAlturaJanela = 600;
}  // namespace

// Registers the events under the names by which they can be found at run time, on top of what
// TControleBase publishes. The table is static, built at the first call and shared by all
// instances.
TClass TMegaDiagrama::ClassInfo() {
  using C = TMegaDiagrama;
  static const TClassInfo info = rtti::Classe<C, TControleBase>("NodeCanvas.TMegaDiagrama")
                                     .Publicar("OnIniciarProcessoLongo", &C::fOnIniciarProcessoLongo)
                                     .Publicar("OnPararProcessoLongo", &C::fOnPararProcessoLongo)
                                     .Publicar("OnIniciarEdicaoLonga", &C::fOnIniciarEdicaoLonga)
                                     .Publicar("OnPararEdicaoLonga", &C::fOnPararEdicaoLonga)
                                     .Publicar("OnCanEditar", &C::fOnCanEditar)
                                     .Publicar("OnMudancaAreaPlotagem", &C::fOnMudancaAreaPlotagem)
                                     .Publicar("OnMudancaAreaTotal", &C::fOnMudancaAreaTotal)
                                     .Publicar("OnItemAdicionado", &C::fOnItemAdicionado)
                                     .Publicar("OnItemRemovido", &C::fOnItemRemovido)
                                     .Publicar("OnItemEditado", &C::fOnItemEditado)
                                     .Publicar("OnControleMovido", &C::fOnControleMovido)
                                     .Publicar("OnLigacaoAdicionada", &C::fOnLigacaoAdicionada)
                                     .Publicar("OnLigacaoRemovida", &C::fOnLigacaoRemovida)
                                     .Publicar("OnModeloModificado", &C::fOnModeloModificado)
                                     .Publicar("OnExecutarScript", &C::fOnExecutarScript)
                                     .Montar();
  return &info;
}

TMegaDiagrama::TMegaDiagrama(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  // These handlers use JanelaDiagrama, which is still null here. They read it only when called, so
  // nothing may resize, show or lock the control before the panel is created below.
  fOnTamanhoModificado = [this] { Posicionar(); };
  fOnBeforeMostrar = [this] { JanelaDiagrama->DllScrollPanel->Mostrar(); };
  fOnTravarConteudo = [this](bool pValor) { JanelaDiagrama->DllScrollPanel->setTravado(pValor); };
  fOnEditando = [this](bool pValor) { JanelaDiagrama->DllScrollPanel->setEditando(pValor); };

  // Created before the diagram, because the diagram's handlers look up templates here as soon as a
  // node is added or a type's property is asked for.
  TiposAdvWithDll = std::make_unique<TTiposAdvWithDll>();
  // A tool library asks for the model's parameters: those of the study the store describes.
  TiposAdvWithDll->fOnGetParametrosModelo = [this] {
    // Rebuilt from ControlesAdv at each request, so the parameters follow the nodes as they are at
    // that moment and no cached copy has to be kept current.
    TDisciplina disciplina;
    disciplina.AdicionarDisciplina(ControlesAdv);
    return disciplina.GetParametrosModelo();
  };

  // Starts with no size; Posicionar lays it out at the end of the constructor. It is a plain
  // pointer, deleted by hand in the destructor, because the scroll panel is given the address of
  // this very variable.
  Diagrama = new TDiagrama(Janela(), 0, 0, 0, 0);
  // Bound before any node can exist, since AoAdicionarControle must see every addition for
  // ControlesAdv to hold one item per node.
  LigarEventosDiagrama();

  JanelaDiagrama = std::make_unique<TScrollPanelDll>(Janela(), 0, 0, 0, 0);
  TintScrollPanel& painel = *JanelaDiagrama->DllScrollPanel;
  // The panel gets the address of the member, not the control itself, so this object must stay
  // where it is in memory for as long as the panel lives.
  painel.AdicionarCampo(&Diagrama, caControle);
  using H = THookScrollBarCondition;
  // The wheel and the scrolling keys act on the diagram only while the mouse is over it, which
  // leaves them to the other controls of the same window the rest of the time.
  painel.setAutoScrollVerticalMouse(H::hkOnlyWhenMouseInside);
  painel.setAutoSmallScrollHorizontalTeclado(H::hkOnlyWhenMouseInside);
  painel.setAutoLargeScrollHorizontalTeclado(H::hkOnlyWhenMouseInside);
  painel.setAutoExtremeScrollHorizontalTeclado(H::hkOnlyWhenMouseInside);
  painel.setAutoSmallScrollVerticalTeclado(H::hkOnlyWhenMouseInside);
  painel.setAutoLargeScrollVerticalTeclado(H::hkOnlyWhenMouseInside);
  painel.setAutoExtremeScrollVerticalTeclado(H::hkOnlyWhenMouseInside);
  painel.setBordas(false);

  // The windows float over the window that holds this control's parent, so they may be larger
  // than the diagram; a control placed straight on a form uses the form.
  platform::TWinControl* donoJanelas = Parente() && Parente()->Parent() ? Parente()->Parent() : Parente();
  JanelaProblema = std::make_unique<TJanelaOKDll>(donoJanelas, 0, 0, kLarguraJanela, kAlturaJanela);
  JanelaProblema->DllJanelaOK->setAutoCorrigirPosicao(true);
  CriarEditor();

  using namespace tpGridSheet;
  // Created on this control's window and then handed to JanelaOK by the address of its pointer, so
  // the table has to outlive that window.
  EditTabela = std::make_unique<TGridSheetDll>(Janela(), 0, 0, kLarguraJanela, kAlturaJanela);
  for (const char* id : {"Tipo", "Descricao"})
    EditTabela->DllGridSheet->AdicionarColuna(id, id, alCentro, false, false, tpTab_Texto, 2);
  JanelaOK = std::make_unique<TJanelaOKDll>(donoJanelas, 0, 0, kLarguraJanela, kAlturaJanela);
  JanelaOK->DllJanelaOK->AdicionarCampo(&EditTabela->DllGridSheet, caControleDll);
  // Cancelling clears the selection, so code that reads the selected rows afterwards finds none
  // and needs no separate flag for the cancel.
  JanelaOK->DllJanelaOK->OnCancel = [this] { EditTabela->DllGridSheet->DesselecionarAllItens(); };
  JanelaOK->DllJanelaOK->setAutoCorrigirPosicao(true);

  // The owner cannot have assigned its events yet, so whatever the diagram raises during this
  // first sizing goes no further than the handlers bound above.
  Diagrama->ConfiguraAreaTotal(kLarguraTotal, kAlturaTotal);
  EditandoItem = false;
  // The control was sized before its size handler existed: lay the panel out for that size now.
  Posicionar();
}

TMegaDiagrama::~TMegaDiagrama() {
  BeforeDestruction();
  // The diagram first: the scroll panel still reads the variable that holds it.
  delete Diagrama;
  // The panel still reads this variable until it is reset on the next line; null keeps it from
  // finding the address of a deleted control.
  Diagrama = nullptr;
  JanelaDiagrama.reset();
  // The editor goes while ControlesAdv and the templates still exist.
  DestruirEditor();
  JanelaProblema.reset();
  // The window before the table it shows.
  JanelaOK.reset();
  EditTabela.reset();
  // Released after the diagram, whose handlers reach into it, and after the windows.
  TiposAdvWithDll.reset();
  // Last of all, once the diagram and the windows are gone, and only if an icon library was
  // loaded.
  if (hIcones) platform::FreeLibrary(hIcones);
}

// Each forwarding handler tests the outer event when it fires, not when it is bound, so the owner
// may assign, replace or clear its events at any time after construction. Additions, removals and
// property questions are handled by this class itself.
void TMegaDiagrama::LigarEventosDiagrama() {
  TDiagrama& d = *Diagrama;
  d.fOnIniciarProcessoLongo = [this] { if (fOnIniciarProcessoLongo.Assigned()) fOnIniciarProcessoLongo(); };
  d.fOnPararProcessoLongo = [this] { if (fOnPararProcessoLongo.Assigned()) fOnPararProcessoLongo(); };
  d.fOnIniciarEdicaoLonga = [this] { if (fOnIniciarEdicaoLonga.Assigned()) fOnIniciarEdicaoLonga(); };
  d.fOnPararEdicaoLonga = [this] { if (fOnPararEdicaoLonga.Assigned()) fOnPararEdicaoLonga(); };
  d.fOnTravarInterface = [this](bool v) { if (fOnTravarInterface.Assigned()) fOnTravarInterface(v); };
  d.fOnMudancaAreaPlotagem = [this](int x, int y, int l, int a) {
    if (fOnMudancaAreaPlotagem.Assigned()) fOnMudancaAreaPlotagem(x, y, l, a);
  };
  d.fOnMudancaAreaTotal = [this](int l, int a) { if (fOnMudancaAreaTotal.Assigned()) fOnMudancaAreaTotal(l, a); };
  d.fOnControleMovido = [this](int n, int x, int y) { if (fOnControleMovido.Assigned()) fOnControleMovido(n, x, y); };
  d.fOnLigacaoAdicionada = [this](int o, int de, int no, int nd) {
    if (fOnLigacaoAdicionada.Assigned()) fOnLigacaoAdicionada(o, de, no, nd);
  };
  d.fOnLigacaoRemovida = [this](int n) { if (fOnLigacaoRemovida.Assigned()) fOnLigacaoRemovida(n); };
  d.fOnModeloModificado = [this] { if (fOnModeloModificado.Assigned()) fOnModeloModificado(); };
  // Without a handler editing is allowed; the owner has to assign the event to forbid it.
  d.fOnCanEditar = [this] { return !fOnCanEditar.Assigned() || fOnCanEditar(); };
  d.fOnControleAdicionado = [this](const std::string& id, int x, int y) { AoAdicionarControle(id, x, y); };
  d.fOnControleRemovido = [this](int n) { AoRemoverControle(n); };
  // Painting asks for labels: a node whose item lacks the property shows none, without a box.
  d.fOnGetPropriedadeItem = [this](int n, const std::string& id) { return ValorSilencioso(n, id); };
  // Answers from the type's template, whereas the handler above answers from the item of one
  // particular node.
  d.fOnGetPropriedadeTipo = [this](int nTipo, const std::string& id) { return GetValorTipo(nTipo, id); };
  d.fOnDblClick = [this] { AbrirEditor(); };
}

// Builds the store item for a new node in one of three forms: empty but for the given ID when the
// type has no template, only the template's ID when pSoID is set, otherwise a full copy with the
// default values. It relies on the diagram's type number being the template's index too, which
// AdicionarFerramenta provides for.
TSetupItem TMegaDiagrama::ItemPadrao(const std::string& pIDFerramenta, bool pAlertar, bool pSoID) const {
  const int nTipo = Diagrama->ProcurarTipo(pIDFerramenta, pAlertar);
  TSetupItem item;
  if (nTipo < 0 || nTipo >= TiposAdvWithDll->TiposAdv.Item.Length())
    item.ID = pIDFerramenta;  // no template: an empty item keeps the store parallel to the nodes
  else if (pSoID)
    item.ID = TiposAdvWithDll->TiposAdv.Item[nTipo].ID;
  else
    CopiarSetupItem(item, TiposAdvWithDll->TiposAdv.Item[nTipo]);
  return item;
}

void TMegaDiagrama::AoAdicionarControle(const std::string& pIDFerramenta, int pX, int pY) {
  // Appended at the end, so it matches the new node only if the diagram numbers that node last.
  // While a text is being read (fLendoTexto) the item gets its ID without the template's
  // properties. The owner is told afterwards, when the item is already in the store.
  ControlesAdv.Item.Append(ItemPadrao(pIDFerramenta, true, fLendoTexto));
  if (fOnItemAdicionado.Assigned()) fOnItemAdicionado(pX, pY);
}

// Keeps the store and an open editor aligned with the diagram's numbering, in which the nodes
// after the removed one move down by one. With node 5 being edited, removing node 3 makes it 4,
// removing node 5 makes it -1, and removing node 7 leaves it 5.
void TMegaDiagrama::AoRemoverControle(int nControle) {
  ControlesAdv.RemoverItem(nControle);
  // An open node editor follows its node to its new number, and keeps nothing once it is gone.
  if (EditandoItem && nItemEditado == nControle) nItemEditado = -1;
  else if (EditandoItem && nItemEditado > nControle) --nItemEditado;
  // Raised last, with store and editor already adjusted. The number passed is the one the node had
  // before its removal, so in ControlesAdv it may now belong to the following node.
  if (fOnItemRemovido.Assigned()) fOnItemRemovido(nControle);
}

void TMegaDiagrama::Posicionar() {
  // The panel takes the control's usable area first; the diagram's plotting area is configured
  // after that, when its container has its new size.
  JanelaDiagrama->DllScrollPanel->Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
  Diagrama->ConfiguraAreaPlotagem();
  // Only windows on display are moved back into place; hidden ones are left alone. The null test
  // lets this run when a window does not exist.
  for (TJanelaOKDll* janela : {JanelaProblema.get(), JanelaOK.get()})
    if (janela && janela->DllJanelaOK->getVisivel()) janela->DllJanelaOK->CorrigirPosicao();
}

void TMegaDiagrama::SetaIdioma(int nIdioma) {
  // The base class goes first, then the parts this control owns. They are used without a null
  // test, so the language can be set only once the constructor has finished.
  TControleBase::SetaIdioma(nIdioma);
  Diagrama->SetaIdioma(nIdioma);
  JanelaDiagrama->DllScrollPanel->SetaIdioma(nIdioma);
  JanelaProblema->DllJanelaOK->SetaIdioma(nIdioma);
  JanelaOK->DllJanelaOK->SetaIdioma(nIdioma);
}

// Forwarders.

void TMegaDiagrama::IniciarVerificacaoErro() { Diagrama->IniciarVerificacaoErro(); }
void TMegaDiagrama::FinalizarVerificacaoErro() { Diagrama->FinalizarVerificacaoErro(); }
void TMegaDiagrama::ConfiguracaoGeral(bool a, bool b, bool c) { Diagrama->ConfiguracaoGeral(a, b, c); }
void TMegaDiagrama::TravarFluxograma(bool pTravado) { Diagrama->TravarFluxograma(pTravado); }
void TMegaDiagrama::SetarTipoAtivo(const std::string& pID) { Diagrama->SetarTipoAtivo(pID); }
// Changes the type in the diagram alone; the template kept in TiposAdvWithDll is not touched.
void TMegaDiagrama::ModificarFerramenta(const std::string& pIDFerramenta, const std::string& pTituloEdicao) {
  Diagrama->ModificarFerramenta(pIDFerramenta, pTituloEdicao);
}
void TMegaDiagrama::AdicionarGrupo(const std::string& pIDGrupo) { Diagrama->AdicionarGrupo(pIDGrupo); }
void TMegaDiagrama::AdicionarAgrupamento(const std::string& p) { Diagrama->AdicionarAgrupamento(p); }
void TMegaDiagrama::SelecionarItemUnico(int nItem) { Diagrama->SelecionarItemUnico(nItem); }
void TMegaDiagrama::AdicionarIcone(const std::string& pID, const platform::TBitmap* pIcone, TIconePos pIconePos) {
  Diagrama->AdicionarIcone(pID, pIcone, pIconePos);
}
void TMegaDiagrama::ConfigurarTipoNos(const std::string& pID, TNoTipo e, TNoTipo s, TNoTipo d, TNoTipo i) {
  Diagrama->ConfigurarTipoNos(pID, e, s, d, i);
}
void TMegaDiagrama::ConfigurarTipoLabel(const std::string& pID, const std::string& pNomePadrao, int pPos) {
  Diagrama->ConfigurarTipoLabel(pID, pNomePadrao, pPos);
}
void TMegaDiagrama::ModificarTipoLabel(const std::string& pID, const std::string& pNomePadrao) {
  Diagrama->ModificarTipoLabel(pID, pNomePadrao);
}
void TMegaDiagrama::ConfigurarTipoDesenho(const std::string& pID, platform::TColor pCorBase,
                                          platform::TColor pCorBorda) {
  Diagrama->ConfigurarTipoDesenho(pID, pCorBase, pCorBorda);
}
void TMegaDiagrama::ConfigurarNo(const std::string& pID, TNoPos pNo, TNoEstilo pMultiplo) {
  Diagrama->ConfigurarNo(pID, pNo, pMultiplo);
}
void TMegaDiagrama::AdicionarLigacaoPermitida(const std::string& e, const std::string& s, TDirecao d) {
  Diagrama->AdicionarLigacaoPermitida(e, s, d);
}
void TMegaDiagrama::AdicionarLigacaoPermitidaGrupos(const std::string& e, const std::string& s, TDirecao d) {
  Diagrama->AdicionarLigacaoPermitidaGrupos(e, s, d);
}
int TMegaDiagrama::ProcurarLigacaoOrigemPosNoGrupo(int c, const std::string& g) const {
  return Diagrama->ProcurarLigacaoOrigemPosNoGrupo(c, g);
}
int TMegaDiagrama::ProcurarLigacaoDestinoPosNoGrupo(int c, const std::string& g) const {
  return Diagrama->ProcurarLigacaoDestinoPosNoGrupo(c, g);
}
int TMegaDiagrama::ProcurarLigacaoOrigemTipo(int c, const std::string& t) const {
  return Diagrama->ProcurarLigacaoOrigemTipo(c, t);
}
int TMegaDiagrama::ProcurarLigacaoDestinoTipo(int c, const std::string& t) const {
  return Diagrama->ProcurarLigacaoDestinoTipo(c, t);
}
int TMegaDiagrama::ProcurarLigacaoOrigemGrupo(int c, const std::string& g) const {
  return Diagrama->ProcurarLigacaoOrigemGrupo(c, g);
}
int TMegaDiagrama::ProcurarLigacaoDestinoGrupo(int c, const std::string& g) const {
  return Diagrama->ProcurarLigacaoDestinoGrupo(c, g);
}
bool TMegaDiagrama::ProcurarLigacaoExistente(int o, int d) const { return Diagrama->ProcurarLigacaoExistente(o, d); }
// Since each added node appends an item and each removed one deletes its item, this is also the
// length ControlesAdv.Item is meant to have.
int TMegaDiagrama::ContaControles() const { return Diagrama->ContaControles(); }
int TMegaDiagrama::ContaControleTipo(const std::string& pID) const { return Diagrama->ContaControleTipo(pID); }
int TMegaDiagrama::ContaControleGrupo(const std::string& pID) const { return Diagrama->ContaControleGrupo(pID); }
int TMegaDiagrama::ContaLigacoesEntrando(int nItem) const { return Diagrama->ContaLigacoesEntrando(nItem); }
int TMegaDiagrama::ContaLigacoesSaindo(int nItem) const { return Diagrama->ContaLigacoesSaindo(nItem); }
bool TMegaDiagrama::ExisteGrupo(const std::string& pIDGrupo) const { return Diagrama->ExisteGrupo(pIDGrupo); }
bool TMegaDiagrama::ExisteAgrupamento(const std::string& p) const { return Diagrama->ExisteAgrupamento(p); }
void TMegaDiagrama::DesmarcarControlesErro() { Diagrama->DesmarcarControlesErro(); }
void TMegaDiagrama::MarcarControleErro(int nItem) { Diagrama->MarcarControleErro(nItem); }
int TMegaDiagrama::GetNumItemTipo(const std::string& pID, int nItem) const { return Diagrama->GetNumItemTipo(pID, nItem); }
int TMegaDiagrama::GetNumItemGrupo(const std::string& pID, int nItem) const {
  return Diagrama->GetNumItemGrupo(pID, nItem);
}

// Types and templates.

void TMegaDiagrama::AdicionarFerramenta(const std::string& pIDAgrupamento, const std::string& pIDGrupo,
                                        const std::string& pID, const std::string& pTituloEdicao, int pLargura,
                                        int pAltura) {
  // Both lists grow by one in the same call, which keeps a type's number in the diagram equal to
  // its template's index: the type numbered 3 has its template in TiposAdv.Item[3]. Adding to only
  // one of them would make ItemPadrao and GetValorTipo use another tool's template.
  Diagrama->AdicionarFerramenta(pIDAgrupamento, pIDGrupo, pID, pTituloEdicao, pLargura, pAltura);
  TiposAdvWithDll->AdicionarTipoAdv(pID);
}

void TMegaDiagrama::AdicionarPropriedade(const std::string& pIDFerramenta, const std::string& pIDPropriedade,
                                         const std::string& pDescricao, TInfoTipo pInfoTipo,
                                         const TVetorStr& pValorPadrao, const TVetorStr& pOpcoes) {
  // Reaches the template only. Nodes already placed have their own items in ControlesAdv, copied
  // by ItemPadrao when they were added, and do not gain the property through this call.
  TiposAdvWithDll->AdicionarPropriedade(pIDFerramenta, pIDPropriedade, pDescricao, pInfoTipo, pValorPadrao, pOpcoes);
}

void TMegaDiagrama::ModificarPropriedade(const std::string& pIDFerramenta, const std::string& pIDPropriedade,
                                         const std::string& pDescricao) {
  // An ID the diagram does not know ends the call before the templates or the editor's title are
  // touched.
  if (Diagrama->ProcurarTipo(pIDFerramenta, true) < 0) return;
  TiposAdvWithDll->ModificarPropriedade(pIDFerramenta, pIDPropriedade, pDescricao);
  // The title is set again at once when an editor is open, so that it does not wait for the next
  // opening.
  if (EditandoItem) ConfigurarTituloEditor();
}

TSetupGlobal TMegaDiagrama::GetTiposControle() const {
  TSetupGlobal copia;
  // The caller gets a copy made by CopiarSetupGlobal, so changing it does not alter the templates
  // that new nodes start from.
  CopiarSetupGlobal(copia, TiposAdvWithDll->TiposAdv);
  return copia;
}

// nTipo is the type's number in the diagram, as fOnGetPropriedadeTipo passes it, used directly as
// the template's number.
std::string TMegaDiagrama::GetValorTipo(int nTipo, const std::string& pIDPropriedade) const {
  return TiposAdvWithDll->GetValorTipo(nTipo, pIDPropriedade);
}

}  // namespace NodeCanvas
