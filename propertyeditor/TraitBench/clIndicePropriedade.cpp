/*
 * Wraps a list from another library in a titled frame, passes its events on and spares it a layout
 * per change. Two flags hold the list in its editing state: fLote for a bulk change the owner
 * opens and closes, fAdicoes for a run of single additions that a timer ends. AtualizarEditando
 * combines them, and operations that need a finished list call ConcluirAdicoes first. Nested
 * entries are derived from the record type by recursion over its fields, with Vetor as the shared
 * current path.
 */
#include "propertyeditor/TraitBench/clIndicePropriedade.h"

#include "editcontrols/boxlist/intMixBoxList.h"
#include "framework/RttiRegistro.h"
#include "panels/contracts/intWithTitulo.h"
#include "platform/Controls.h"

namespace TraitBench {

namespace {
constexpr int kTimerAdicoes = 1;  // the end of a row of records added one by one
}

TClass TIndicePropriedade::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TIndicePropriedade, TControleBase>("TIndicePropriedade").Montar();
  return &info;
}

TIndicePropriedade::TIndicePropriedade(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura,
                                       int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnTamanhoModificado = [this] {
    if (!WithTitulo) return;
    WithTitulo->DllWithTitulo->Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
    Lista().setMaxDimensaoX(LarguraUtil());
  };
  fOnTravarConteudo = [this](bool pValor) {
    if (WithTitulo) WithTitulo->DllWithTitulo->setTravado(pValor);
  };

  Janela()->fOnTimer = [this] { ConcluirAdicoes(); };
  StripLexicon = std::make_unique<TMixBoxListDll>(Janela(), 0, 0, 0, 0);
  TintMixBoxList& lista = Lista();
  // The forwarders test the outer event when it is raised, so the owner can assign it after
  // construction.
  lista.fOnItemSelecionado = [this](const std::string& pIDItem, bool pSelecionado) {
    if (fOnItemSelecionado) fOnItemSelecionado(pIDItem, pSelecionado);
  };
  lista.fOnItemModificado = [this](int n, bool pValor) {
    if (fOnItemModificado) fOnItemModificado(n, pValor);
  };
  lista.fOnKeyDown = [this](int pTecla) {
    if (fOnKeyDown) fOnKeyDown(pTecla);
  };
  lista.setCorFundo(0xC0C0C0);
  lista.setSelecao(true);
  lista.setSelecaoInterna(true);
  lista.setEstilo(gsPropriedade);
  lista.setMultiplicidade(true);
  lista.setMarcas(msExterno);
  lista.setFontStyles(platform::fsBold);
  lista.setBordas(false);

  WithTitulo = std::make_unique<TWithTituloDll>(Janela(), 0, 0, 0, 0);
  TintWithTitulo& moldura = *WithTitulo->DllWithTitulo;
  moldura.OnJanelaFechada = [this] {
    if (fOnJanelaFechada) fOnJanelaFechada();
  };
  moldura.AdicionarCampo(&StripLexicon->DllMixBoxList, caControleDll);
  moldura.setHasBarraTitulo(true);
  moldura.ConfigurarTitulo("Ferramentas");
  moldura.Mostrar();
  SetBordas(false);
  Mostrar();
}

TIndicePropriedade::~TIndicePropriedade() {
  BeforeDestruction();
  // The timer and its handler go before the list does: a late tick would run ConcluirAdicoes,
  // which reaches for the list.
  Janela()->KillTimer(kTimerAdicoes);
  Janela()->fOnTimer = nullptr;
  StripLexicon.reset();
  WithTitulo.reset();
}

TintMixBoxList& TIndicePropriedade::Lista() { return *StripLexicon->DllMixBoxList; }

namespace {
// The first window under pJanela that takes the focus by Tab.
platform::TWinControl* PrimeiraParada(platform::TWinControl& pJanela) {
  for (int i = 0; i < pJanela.ControlCount(); ++i) {
    auto* filha = dynamic_cast<platform::TWinControl*>(pJanela.Controls(i));
    if (!filha) continue;
    if (filha->TabStop() && filha->CanFocus()) return filha;
    // A window that cannot take the focus itself is still searched, since the one wanted may lie
    // deeper inside it.
    if (platform::TWinControl* neta = PrimeiraParada(*filha)) return neta;
  }
  return nullptr;
}
}  // namespace

// The list lives in another library, inside its frame and scroll panel: its window is the one
// window under the index that takes the focus by Tab.
void TIndicePropriedade::Focar() {
  ConcluirAdicoes();
  if (platform::TWinControl* janela = PrimeiraParada(*Janela())) janela->SetFocus();
}

void TIndicePropriedade::SetaIdioma(int nIdioma) {
  ConcluirAdicoes();
  TControleBase::SetaIdioma(nIdioma);
  Lista().SetaIdioma(nIdioma);
}

// Emptying the list ends its Editando; within a bulk change it goes back to it.
void TIndicePropriedade::LimparConteudo() {
  ConcluirAdicoes();
  Lista().LimparItens();
  // Records that the list has left its editing state. Otherwise, within a bulk change,
  // AtualizarEditando would compare true with true and not switch it on again.
  fListaEditando = false;
  AtualizarEditando();
}

void TIndicePropriedade::SetLote(bool pValor) {
  fLote = pValor;
  // Ends an open run of additions too, so that closing the bulk change lays the list out now and
  // not at the next tick.
  if (!pValor) ConcluirAdicoes();
  AtualizarEditando();
}

void TIndicePropriedade::ConcluirAdicoes() {
  if (!fAdicoes) return;
  // Cleared before AtualizarEditando, which would otherwise still count the run as open. Stopping
  // the timer makes it fire once per run.
  fAdicoes = false;
  Janela()->KillTimer(kTimerAdicoes);
  AtualizarEditando();
}

// The list is told only when the combined state changes. If the timer ends a run while fLote is
// set, the state stays true and the list remains in editing.
void TIndicePropriedade::AtualizarEditando() {
  const bool editando = fLote || fAdicoes;
  if (editando == fListaEditando) return;
  fListaEditando = editando;
  Lista().setEditando(editando);
}

void TIndicePropriedade::Configura(const std::string& pID, const std::string& pTexto) {
  ConcluirAdicoes();
  Lista().setID(pID);
  WithTitulo->DllWithTitulo->ConfigurarTitulo(pTexto);
}

void TIndicePropriedade::AdicionarPropriedade(const std::string& pID, const std::string& pTexto,
                                              const void*, const std::string& pClasse) {
  const rtti::TTypeInfo* tipo = rtti::ProcurarTipo(pClasse);
  if (!tipo) throw ETypeNotFound("Type " + pClasse + " is not found");
  // Only the first addition of a run starts the timer: of fifty records added in a row, the other
  // forty-nine find fAdicoes set, and the list is laid out once. In a bulk change no timer is
  // needed, as SetLote(false) ends it.
  if (!fLote && !fAdicoes) {
    fAdicoes = true;
    Janela()->SetTimer(kTimerAdicoes, 0);  // due as soon as the window system has its turn
  }
  AtualizarEditando();
  Vetor = TVetorStr{pID};
  Lista().AdicionarList(pID, nullptr, pTexto);  // entries show no picture
  AdicionarSubPropriedade(tipo);
}

// The nested entries follow the record type's fields, not their values, so the record itself is
// not read here.
void TIndicePropriedade::AdicionarSubPropriedade(const rtti::TTypeInfo* pTipo) {
  for (const rtti::TFieldInfo& campo : pTipo->Campos) {
    if (campo.Tipo->Kind != rtti::TTypeKind::tkRecord) continue;
    Vetor.Append(campo.Nome);
    // For a field "Fonte" of entry "Eixo0", Vetor is {"Eixo0", "Fonte"} and the clone becomes
    // {"Eixo0", "Fonte", "Fonte"}, the name serving again as the trailing text. The clone keeps
    // that extra element out of the path the recursion uses.
    TVetorStr caminho = Vetor.Clone();
    caminho.Append(campo.Nome);
    Lista().AcaoMixBoxList(caminho, acAdicionarList, nullptr);
    AdicionarSubPropriedade(campo.Tipo);
  }
  // Each call removes the element its caller appended, so the caller goes on to its next field
  // with its own path restored. The outermost call removes the entry ID and leaves Vetor empty.
  if (Vetor.Length() > 0) Vetor.Delete(Vetor.High());
}

void TIndicePropriedade::ModificarPropriedadeTexto(const std::string& pIDItem, const std::string& pTexto) {
  ConcluirAdicoes();
  Lista().AcaoMixBoxList(TVetorStr{pIDItem, pTexto}, acBoxTexto, nullptr);
}

// Leaves a run of additions open: the editor validates after each added record, and ending the run
// here would cost one layout per record.
void TIndicePropriedade::MarcarErroBox(const std::string& pID, bool pValor) { Lista().MarcarErroBox(pID, pValor); }

void TIndicePropriedade::AdicionarBarraControle(void* pBarraControle) {
  ConcluirAdicoes();
  WithTitulo->DllWithTitulo->AdicionarBarraControle(pBarraControle);
}

void TIndicePropriedade::AdicionarBarraMenu() {
  ConcluirAdicoes();
  WithTitulo->DllWithTitulo->AdicionarBarraMenu();
  Lista().fOnJanelaFechada = [this] {
    if (fOnJanelaFechada) fOnJanelaFechada();
  };
}

void TIndicePropriedade::RemoverBarraControle() {
  ConcluirAdicoes();
  WithTitulo->DllWithTitulo->RemoverBarraControle();
}

void TIndicePropriedade::DeSelecionar() {
  ConcluirAdicoes();
  Lista().DeSelecionar();
}

void TIndicePropriedade::SelecionarItemByID(const TVetorStr& pID) {
  ConcluirAdicoes();
  Lista().SelecionarItemByID(pID);
}

void TIndicePropriedade::AtivarItem(const TVetorStr& pID, bool pValor) {
  ConcluirAdicoes();
  // The list gets the address of the parameter, which lives only until this call returns.
  Lista().AcaoMixBoxList(pID, acBoxAtivar, &pValor);
}

int TIndicePropriedade::ProcurarItemByID(const TVetorStr& pID) { return Lista().ProcurarItemByID(pID); }
int TIndicePropriedade::getItemSelecionado() { return Lista().getItemSelecionado(); }
int TIndicePropriedade::getTotalItens() { return Lista().getTotalItens(); }

void TIndicePropriedade::SetHasBarraTitulo(bool pValor) {
  if (pValor == fHasBarraTitulo) return;
  ConcluirAdicoes();
  fHasBarraTitulo = pValor;
  WithTitulo->DllWithTitulo->setHasBarraTitulo(pValor);
}

}  // namespace TraitBench
