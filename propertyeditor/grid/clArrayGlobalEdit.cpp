/*
 * Keeps a list of edit boxes, each in its own TGlobalEditDll, and lets a client address them by ID
 * or by index. AdicionarItem creates a box, names it, appends it and connects its events; from
 * then on the box's events pass through relays to the array's own event fields. A change in a box
 * runs the edit rules first and tells the client afterwards. Most accessors come from two macros
 * whose ID form looks up the index and calls the index form, where an index outside the list is
 * ignored or answered with a default. Hiding and descriptions are kept in the item, the other
 * settings in the box.
 */
#include "propertyeditor/grid/clArrayGlobalEdit.h"

#include "framework/RttiRegistro.h"
#include "framework/clClasseBaseDLL.h"
#include "platform/Forms.h"

// The parent window is only remembered here; AdicionarItem creates every box on it, so it must
// still exist at each such call.
TArrayGlobalEdit::TArrayGlobalEdit(platform::TWinControl* pParente) : fParente(pParente) {}

// The relays in the boxes capture this array, so the boxes are freed here, while the rules and the
// event fields still exist.
TArrayGlobalEdit::~TArrayGlobalEdit() {
  LimparItens();
  LimparRegrasEdicao();
}

void TArrayGlobalEdit::LimparItens() {
  // A focused box that goes hands the focus on to the next box, whose events would reach this
  // array while it frees its boxes: the focus is taken away first, and the list is emptied
  // before the boxes go, first to last, so nothing finds a box that is being freed.
  for (const TGlobalEditItem& item : Item)
    if (item.Edit->DllGlobalEdit->getIsFocused()) RemoverFocus();
  std::vector<TGlobalEditItem> itens = std::move(Item);
  // A moved-from vector is valid but its content is not specified, so clear makes sure that the
  // list is empty.
  Item.clear();
  // Resetting in a loop fixes the order, first to last; the vector's own destructor does not
  // promise one.
  for (TGlobalEditItem& item : itens) item.Edit.reset();
}

// Returns false only when the box's library cannot be loaded, and then the list is unchanged. A
// repeated ID is accepted, but the ID forms find the first item with it, so the later one can be
// reached by index alone.
bool TArrayGlobalEdit::AdicionarItem(const std::string& pIDItem, const std::string& pDescricao) {
  std::unique_ptr<TGlobalEditDll> edit;
  try {
    // The box starts with an empty rectangle and gets its place later through PosicionaItem.
    edit = std::make_unique<TGlobalEditDll>(fParente, 0, 0, 0, 0);
  } catch (const EDllLoadError&) {
    return false;  // the loader has told the user; no item may hold a missing box
  }
  // The reference outlives the moves below: moving a unique_ptr hands over the pointer and leaves
  // the wrapper and its box where they are.
  TintGlobalEdit& caixa = *edit->DllGlobalEdit;
  caixa.setID(pIDItem);
  TGlobalEditItem item;
  item.Edit = std::move(edit);
  item.Descricao = pDescricao;
  Item.push_back(std::move(item));
  // Connected last, when the box has its ID and is in the list, so the first relayed event can
  // already find its item.
  LigarEventos(caixa);
  return true;
}

// The relays read the array's events when they fire, except the wheel handlers, which the box
// takes as they are now. A relay finds its box's index by the box, not by a captured position.
void TArrayGlobalEdit::LigarEventos(TintGlobalEdit& pCaixa) {
  TintGlobalEdit* caixa = &pCaixa;
  caixa->fOnEnter = [this](const std::string& pID) {
    if (fOnEnter) fOnEnter(pID);
  };
  caixa->fOnKeyDown = [this, caixa](int pTecla) {
    // fItemDaTecla names the box whose key is being handled, for the duration of the handler. The
    // old value is saved because handlers can nest: with box 2 active, a key event raised from box
    // 4 inside the handler sets 4 and then puts back 2. It is -1 when the box is not in the list.
    int anterior = fItemDaTecla;
    fItemDaTecla = -1;
    for (int n = 0; n < TotalItens(); ++n)
      if (Caixa(n) == caixa) fItemDaTecla = n;
    if (fOnKeyDown) fOnKeyDown(pTecla);
    fItemDaTecla = anterior;
  };
  // Assign the wheel handlers before calling AdicionarItem; a later assignment does not reach the
  // boxes already added.
  caixa->fOnMouseWheelUp = fOnMouseWheelUp;
  caixa->fOnMouseWheelDown = fOnMouseWheelDown;
  caixa->fOnModificado = [this](const std::string& pID) { CaixaModificada(pID); };
  caixa->fOnEditarEspecial = [this](const std::string& pID, const std::string& pValorAtual) {
    // With no handler the current value is returned, so special editing leaves the text as it was.
    return fOnEditarEspecial ? fOnEditarEspecial(pID, pValorAtual) : pValorAtual;
  };
  caixa->fOnErrorEspecial = [this](const std::string& pID, const std::string& pValorAtual) {
    // Without a handler the answer is false.
    return fOnErrorEspecial ? fOnErrorEspecial(pID, pValorAtual) : false;
  };
  caixa->fOnDrawIteriorCustomizado = [this](const std::string& pID, platform::TCanvas& pDC, platform::TRect pR,
                                            const std::string& pTexto) {
    if (fOnDrawIteriorCustomizado) fOnDrawIteriorCustomizado(pID, pDC, pR, pTexto);
  };
  caixa->fOnDrawDropItemCustomizado = [this](const std::string& pID, platform::TCanvas& pDC, platform::TRect pR,
                                             const std::string& pTexto, unsigned pState) {
    if (fOnDrawDropItemCustomizado) fOnDrawDropItemCustomizado(pID, pDC, pR, pTexto, pState);
  };
}

void TArrayGlobalEdit::CaixaModificada(const std::string& pIDItem) {
  // The rules run before the client is told, so its handler sees the boxes as the rules left them.
  ExecutarRegrasEdicao();
  if (fOnModificado) fOnModificado(pIDItem);
}

void TArrayGlobalEdit::RemoverFocus() {
  // Clears the active control of whichever form is active, even if that control is not a box of
  // this array. With no active form nothing happens.
  if (platform::TForm* form = platform::Screen->ActiveForm()) form->SetActiveControl(nullptr);
}

// Boxes that a rule has hidden or disabled are skipped, so enabling the whole array does not undo
// the rule. An item hidden only through setOculto does receive the value.
void TArrayGlobalEdit::Ativado(bool pValor) {
  for (const TGlobalEditItem& item : Item)
    if (!item.OcultoByRegra && !item.DesativadoByRegra) item.Edit->DllGlobalEdit->setAtivado(pValor);
}

// An item hidden by a rule cannot put the array in error, but one hidden only by setOculto still
// counts.
bool TArrayGlobalEdit::ExisteErro() {
  for (const TGlobalEditItem& item : Item)
    if (!item.OcultoByRegra && item.Edit->DllGlobalEdit->getError()) return true;
  return false;
}

int TArrayGlobalEdit::getNumTotalItensOcultos() const {
  int n = 0;
  // The condition adds 0 or 1, so an item hidden in both ways counts once: with one item Oculto,
  // one hidden both ways and one shown, the result is 2.
  for (const TGlobalEditItem& item : Item) n += item.Oculto || item.OcultoByRegra;
  return n;
}

TVetorStr TArrayGlobalEdit::getVetorDescricoes() const {
  TVetorStr v;
  for (const TGlobalEditItem& item : Item) v.Append(item.Descricao);
  return v;
}

// One row per item in list order, so row n belongs to item n, hidden items included.
TMatrizStr TArrayGlobalEdit::getVetorValores() {
  TMatrizStr m;
  for (const TGlobalEditItem& item : Item) m.Append(item.Edit->DllGlobalEdit->getValor());
  return m;
}

TVetorStr TArrayGlobalEdit::getVetorValoresTexto() {
  TVetorStr v;
  for (const TGlobalEditItem& item : Item) v.Append(item.Edit->DllGlobalEdit->getValorTexto());
  return v;
}

void TArrayGlobalEdit::setVetorValores(TVetorStr pValores) {
  // Each text becomes a one-element value for the box at the same index, and the shorter list sets
  // the limit. Five values for three boxes fill boxes 0 to 2 and drop the rest; two values leave
  // box 2 untouched.
  for (int i = 0; i < pValores.Length() && i < TotalItens(); ++i) setValor(i, TVetorStr{pValores[i]});
}

// Searches from the front and compares exactly, returning the first match or -1. The ID is read
// from the box each time, as the item holds no copy that could go stale.
int TArrayGlobalEdit::BuscarNumItem(const std::string& pIDItem) const {
  for (int n = 0; n < TotalItens(); ++n)
    if (Item[n].Edit->DllGlobalEdit->getID() == pIDItem) return n;
  return -1;
}

int TArrayGlobalEdit::getNumItem(const std::string& pIDItem) { return BuscarNumItem(pIDItem); }

std::string TArrayGlobalEdit::getID(int nItem) { return Valido(nItem) ? Caixa(nItem)->getID() : std::string(); }

// The item keeps ownership; the pointer is valid only until LimparItens frees the box. Null for an
// index outside the list is what lets the setters below skip it.
TintGlobalEdit* TArrayGlobalEdit::Caixa(int nItem) const {
  return Valido(nItem) ? Item[nItem].Edit->DllGlobalEdit : nullptr;
}

// Setters: the ID form finds the index; the index form acts when the index names an item.
#define ORV_SETTER_CAIXA(Nome, Chamada, ...)                                           \
  void TArrayGlobalEdit::Nome(const std::string& pIDItem __VA_OPT__(, ) __VA_ARGS__) { \
    if (int n = BuscarNumItem(pIDItem); n >= 0) Nome(n ORV_ARGS_##Nome);               \
  }                                                                                    \
  void TArrayGlobalEdit::Nome(int nItem __VA_OPT__(, ) __VA_ARGS__) {                  \
    if (TintGlobalEdit* caixa = Caixa(nItem)) caixa->Chamada;                          \
  }

// Each ORV_ARGS_ macro holds the arguments the ID form passes on, with the leading comma. Here the
// call becomes PosicionaItem(n, pLeft, pTop, pLargura, pAltura), while the empty one for
// clearOpcoes gives clearOpcoes(n). A new setter needs its own ORV_ARGS_ macro before it, or the
// pasted name stays unexpanded and does not compile.
#define ORV_ARGS_PosicionaItem , pLeft, pTop, pLargura, pAltura
// These setters go straight to the box and do not look at the rule flags: setAtivado(n, true)
// enables a box even if a rule disabled it, unlike Ativado.
ORV_SETTER_CAIXA(PosicionaItem, Posiciona(pLeft, pTop, pLargura, pAltura), int pLeft, int pTop, int pLargura,
                 int pAltura)
#define ORV_ARGS_clearOpcoes
ORV_SETTER_CAIXA(clearOpcoes, clearOpcoes())
#define ORV_ARGS_addOpcoes , pValor
ORV_SETTER_CAIXA(addOpcoes, addOpcoes(pValor), TVetorStr pValor)
#define ORV_ARGS_setVisivel , pValor
ORV_SETTER_CAIXA(setVisivel, setVisivel(pValor), bool pValor)
#define ORV_ARGS_setEditando , pValor
ORV_SETTER_CAIXA(setEditando, setEditando(pValor), bool pValor)
#define ORV_ARGS_setTravado , pValor
ORV_SETTER_CAIXA(setTravado, setTravado(pValor), bool pValor)
#define ORV_ARGS_setTipo , pValor
ORV_SETTER_CAIXA(setTipo, setTipo(pValor), TTipoEdit pValor)
#define ORV_ARGS_setErrorOnlyVisible , pValor
ORV_SETTER_CAIXA(setErrorOnlyVisible, setErrorOnlyVisible(pValor), bool pValor)
#define ORV_ARGS_setCheckErrorEspecial , pValor
ORV_SETTER_CAIXA(setCheckErrorEspecial, setCheckErrorEspecial(pValor), bool pValor)
#define ORV_ARGS_setHintStyle , pValor
ORV_SETTER_CAIXA(setHintStyle, setHintStyle(pValor), THintStyle pValor)
#define ORV_ARGS_setDelayChange , pValor
ORV_SETTER_CAIXA(setDelayChange, setDelayChange(pValor), bool pValor)
#define ORV_ARGS_setAtivado , pValor
ORV_SETTER_CAIXA(setAtivado, setAtivado(pValor), bool pValor)
#define ORV_ARGS_setOpcoes , pValor
ORV_SETTER_CAIXA(setOpcoes, setOpcoes(pValor), TVetorStr pValor)
#define ORV_ARGS_setClasse , pValor
ORV_SETTER_CAIXA(setClasse, setClasse(pValor), const rtti::TTypeInfo* pValor)
#define ORV_ARGS_setValor , pValor
ORV_SETTER_CAIXA(setValor, setValor(pValor), TVetorStr pValor)
#define ORV_ARGS_setValorTexto , pValor
ORV_SETTER_CAIXA(setValorTexto, setValorTexto(pValor), const std::string& pValor)
#define ORV_ARGS_setValorNumero , pValor
ORV_SETTER_CAIXA(setValorNumero, setValorNumero(pValor), double pValor)
#define ORV_ARGS_setValorInteiro , pValor
ORV_SETTER_CAIXA(setValorInteiro, setValorInteiro(pValor), int pValor)
#define ORV_ARGS_setValorBinario , pValor
ORV_SETTER_CAIXA(setValorBinario, setValorBinario(pValor), bool pValor)
#define ORV_ARGS_setFonte , pValor
ORV_SETTER_CAIXA(setFonte, setFonte(pValor), const TFonte& pValor)
#define ORV_ARGS_setAlignment , pValor
ORV_SETTER_CAIXA(setAlignment, setAlignment(pValor), platform::TAlignment pValor)
#define ORV_ARGS_setVerticalAlignment , pValor
ORV_SETTER_CAIXA(setVerticalAlignment, setVerticalAlignment(pValor), TVerticalAlignment pValor)
#define ORV_ARGS_setCorBordaAtivo , pValor
ORV_SETTER_CAIXA(setCorBordaAtivo, setCorBordaAtivo(pValor), platform::TColor pValor)
#define ORV_ARGS_setCorBordaIluminado , pValor
ORV_SETTER_CAIXA(setCorBordaIluminado, setCorBordaIluminado(pValor), platform::TColor pValor)
#define ORV_ARGS_setCorBordaIluminadoFocused , pValor
ORV_SETTER_CAIXA(setCorBordaIluminadoFocused, setCorBordaIluminadoFocused(pValor), platform::TColor pValor)
#define ORV_ARGS_setCorFundoFocused , pValor
ORV_SETTER_CAIXA(setCorFundoFocused, setCorFundoFocused(pValor), platform::TColor pValor)
#define ORV_ARGS_setCorFundoIluminadoFocused , pValor
ORV_SETTER_CAIXA(setCorFundoIluminadoFocused, setCorFundoIluminadoFocused(pValor), platform::TColor pValor)
#undef ORV_SETTER_CAIXA

// The array's own state of an item.
void TArrayGlobalEdit::replaceOpcoes(const std::string& pIDItem, TVetorStr pValor) {
  // A missing ID arrives as -1, which the index form turns into two calls without effect.
  replaceOpcoes(BuscarNumItem(pIDItem), pValor);
}
void TArrayGlobalEdit::replaceOpcoes(int nItem, TVetorStr pValor) {
  // Clearing has to come first; the other way round the new options would be wiped as well.
  clearOpcoes(nItem);
  addOpcoes(nItem, pValor);
}
void TArrayGlobalEdit::setOculto(const std::string& pIDItem, bool pValor) { setOculto(BuscarNumItem(pIDItem), pValor); }
// Changes the flag alone: the box's own visibility is not touched here. It is separate from
// OcultoByRegra, so neither overwrites the other.
void TArrayGlobalEdit::setOculto(int nItem, bool pValor) {
  if (Valido(nItem)) Item[nItem].Oculto = pValor;
}
void TArrayGlobalEdit::setDescricao(const std::string& pIDItem, const std::string& pValor) {
  setDescricao(BuscarNumItem(pIDItem), pValor);
}
void TArrayGlobalEdit::setDescricao(int nItem, const std::string& pValor) {
  // The description lives in the item and is not passed to the box.
  if (Valido(nItem)) Item[nItem].Descricao = pValor;
}

// Getters: the ID form finds the index; the index form answers the default outside the list.
#define ORV_GETTER(Tipo, Nome, Padrao, Expressao)                                                  \
  Tipo TArrayGlobalEdit::Nome(const std::string& pIDItem) { return Nome(BuscarNumItem(pIDItem)); } \
  Tipo TArrayGlobalEdit::Nome(int nItem) {                                                         \
    if (!Valido(nItem)) return Padrao;                                                             \
    const TGlobalEditItem& item = Item[nItem];                                                     \
    TintGlobalEdit& caixa = *item.Edit->DllGlobalEdit;                                             \
    (void)caixa;                                                                                   \
    return Expressao;                                                                              \
  }

// The third argument is the answer for an index outside the list. For an unknown ID
// getValorInteiro gets index -1 and returns -1, which a box could also hold as its value, and
// getTipo returns tpeString; call getNumItem first when the difference matters. The last argument
// may read either item or caixa, which is why the macro marks caixa as used.
ORV_GETTER(TVetorStr, getValor, TVetorStr(), caixa.getValor())
ORV_GETTER(std::string, getValorTexto, std::string(), caixa.getValorTexto())
ORV_GETTER(double, getValorNumero, -1.0, caixa.getValorNumero())
ORV_GETTER(int, getValorInteiro, -1, caixa.getValorInteiro())
ORV_GETTER(bool, getValorBinario, false, caixa.getValorBinario())
ORV_GETTER(bool, getVisivel, false, caixa.getVisivel())
ORV_GETTER(bool, getIsFocused, false, caixa.getIsFocused())
ORV_GETTER(bool, getIsInParentArea, false, caixa.getIsInParentArea())
ORV_GETTER(std::string, getDescricao, std::string(), item.Descricao)
ORV_GETTER(bool, getOculto, false, item.Oculto)
ORV_GETTER(bool, getOcultoByRegra, false, item.OcultoByRegra)
ORV_GETTER(bool, getCombinadoPos1, false, item.CombinadoPos1)
ORV_GETTER(bool, getCombinadoPos2, false, item.CombinadoPos2)
ORV_GETTER(TTipoEdit, getTipo, tpeString, caixa.getTipo())
ORV_GETTER(bool, getAtivado, false, caixa.getAtivado())
ORV_GETTER(int, getSuperior, -1, caixa.getSuperior())
ORV_GETTER(int, getAltura, -1, caixa.getAltura())
ORV_GETTER(bool, getError, false, caixa.getError())
ORV_GETTER(const platform::TFont*, getFont, nullptr, caixa.getFont())
ORV_GETTER(platform::TColor, getCorBordaAtual, 0, caixa.getCorBordaAtual())
ORV_GETTER(platform::TColor, getCorFundoAtual, 0, caixa.getCorFundoAtual())
ORV_GETTER(platform::TColor, getCorTextoAtual, 0, caixa.getCorTextoAtual())
#undef ORV_GETTER

TClass TArrayGlobalEdit::ClassInfo() {
  using C = TArrayGlobalEdit;
  // Made on the first call and shared afterwards. The events are registered by their field alone;
  // PosVerticalInicial and DeltaVertical also name a Set function, so their published form has a
  // separate way to write.
  static const TClassInfo info = rtti::Classe<C, TObject>("TArrayGlobalEdit")
                                     .Publicar("OnAlteradoByRegra", &C::fOnAlteradoByRegra)
                                     .Publicar("OnModificado", &C::fOnModificado)
                                     .Publicar("OnEditarEspecial", &C::fOnEditarEspecial)
                                     .Publicar("OnErrorEspecial", &C::fOnErrorEspecial)
                                     .Publicar("OnDrawIteriorCustomizado", &C::fOnDrawIteriorCustomizado)
                                     .Publicar("OnDrawDropItemCustomizado", &C::fOnDrawDropItemCustomizado)
                                     .Publicar("OnEnter", &C::fOnEnter)
                                     .Publicar("OnKeyDown", &C::fOnKeyDown)
                                     .Publicar("OnMouseWheelUp", &C::fOnMouseWheelUp)
                                     .Publicar("OnMouseWheelDown", &C::fOnMouseWheelDown)
                                     .Publicar("PosVerticalInicial", &C::PosVerticalInicial, &C::SetPosVerticalInicial)
                                     .Publicar("DeltaVertical", &C::DeltaVertical, &C::SetDeltaVertical)
                                     .Montar();
  return &info;
}
