// The operations of a settings store.
#include "framework/clRegional.h"
#include "framework/tpSetup.h"
#include "framework/tpSetupInterno.h"

namespace {

// ID of the property whose first value line says which group an item belongs to.
const char* const kGrupo = "Grupo";

// A list with one empty line, not an empty list: the fallback of the option and value getters that
// find their item by ID.
TVetorStr UmaLinhaVazia() { return TVetorStr{std::string()}; }

// Value line 0 of the item's "Grupo" property; an item without one warns and counts as having
// the empty group.
std::string GrupoDe(const TSetupItem& item) {
  const TPropriedade* grupo = item.Procurar(kGrupo);
  if (!grupo) {
    AlertarPropriedadeNaoEncontrada(kGrupo);
    return {};
  }
  // A "Grupo" property without value lines also counts as the empty group, but without a warning.
  return grupo->Valor.Length() > 0 ? grupo->Valor[0] : std::string();
}

// Counts the items that look-ups and counts have walked over on this thread. It only grows, so the
// cost of an operation is the difference between two readings.
thread_local std::uint64_t itensExaminados = 0;

}  // namespace

std::uint64_t ItensExaminadosSetup() { return itensExaminados; }

// Finding items. Every look-up by ID, occurrence or group warns when the item is missing.

int TSetupGlobal::ProcurarItem(std::string_view pID, bool AlertarErro) const {
  // Occurrences count from 1, so this finds the first item with the ID.
  return ProcurarItemOcorrencia(pID, 1, AlertarErro);
}

// Gives the position in Item of the nth item with this ID, or -1. With the IDs A, B, A, occurrence
// 2 of A is position 2. The count rises only on a matching ID and is at least 1 when compared, so
// an occurrence of 0 or less matches nothing and walks the whole list.
int TSetupGlobal::ProcurarItemOcorrencia(std::string_view pID, int nOcorrencia, bool AlertarErro) const {
  int contagem = 0;
  for (int i = 0; i < Item.Length(); ++i)
    if (Item[i].ID == pID && ++contagem == nOcorrencia) {
      // Position i means i + 1 items were looked at: a hit at position 2 adds 3.
      itensExaminados += static_cast<std::uint64_t>(i) + 1;
      return i;
    }
  itensExaminados += static_cast<std::uint64_t>(Item.Length());
  // With AlertarErro false a caller can test for an item quietly and gets just the -1.
  if (AlertarErro) AlertarPropriedadeNaoEncontrada(pID);
  return -1;
}

// Same walk as ProcurarItemOcorrencia, but it compares the item's group. GrupoDe warns for each
// item without a "Grupo" property that the walk passes, even when AlertarErro is false, and such
// items match a search for the empty group.
int TSetupGlobal::ProcurarItemOcorrenciaGrupo(std::string_view pID, int nOcorrencia, bool AlertarErro) const {
  int contagem = 0;
  for (int i = 0; i < Item.Length(); ++i)
    if (GrupoDe(Item[i]) == pID && ++contagem == nOcorrencia) {
      itensExaminados += static_cast<std::uint64_t>(i) + 1;
      return i;
    }
  itensExaminados += static_cast<std::uint64_t>(Item.Length());
  if (AlertarErro) AlertarPropriedadeNaoEncontrada(pID);
  return -1;
}

// Returns a position in Item, not a count, and -1 after a warning when there is no such
// occurrence.
int TSetupGlobal::GetNumItemTipo(std::string_view pID, int nOcorrencia) const {
  return ProcurarItemOcorrencia(pID, nOcorrencia, true);
}

int TSetupGlobal::GetNumItemGrupo(std::string_view pID, int nOcorrencia) const {
  return ProcurarItemOcorrenciaGrupo(pID, nOcorrencia, true);
}

// Tells how many items with the same ID stand before this one. With the IDs A, B, A, position 2
// gives 1. The result counts from 0 while the look-ups take occurrences from 1, so add 1 before
// passing it to them. A position outside the list gives -1 without a warning.
int TSetupGlobal::GetNumItemTipoNoGrupo(int nItemGrupo) const {
  if (!ExisteItem(nItemGrupo)) return -1;
  itensExaminados += static_cast<std::uint64_t>(nItemGrupo) + 1;
  int contagem = 0;
  for (int i = 0; i <= nItemGrupo; ++i)
    if (Item[i].ID == Item[nItemGrupo].ID) ++contagem;
  // The loop counts the item itself, hence the minus one.
  return contagem - 1;
}

int TSetupGlobal::GetTotalItens() const { return Item.Length(); }

// Walks the whole list; an ID that no item has gives 0 and no warning.
int TSetupGlobal::GetTotalItensTipo(std::string_view pID) const {
  itensExaminados += static_cast<std::uint64_t>(Item.Length());
  int total = 0;
  for (const TSetupItem& item : Item)
    if (item.ID == pID) ++total;
  return total;
}

// Reads the group of every item, so each one without a "Grupo" property raises its warning on
// every call.
int TSetupGlobal::GetTotalItensGrupo(std::string_view pID) const {
  itensExaminados += static_cast<std::uint64_t>(Item.Length());
  int total = 0;
  for (const TSetupItem& item : Item)
    if (GrupoDe(item) == pID) ++total;
  return total;
}

// The gate that the forms taking a position go through. It refuses the -1 of a failed look-up,
// which is how a missing item turns into a default result or an ignored change further down.
bool TSetupGlobal::ExisteItem(int nItem) const { return nItem >= 0 && nItem < Item.Length(); }

std::string TSetupGlobal::GetID(int nItem) const { return ExisteItem(nItem) ? Item[nItem].ID : std::string(); }

// Returns a deep copy, so edits to it do not reach the store; SubstituirItem puts a changed item
// back. A position outside the list gives a default-constructed item.
TSetupItem TSetupGlobal::GetItem(int nItem) const {
  TSetupItem copia;
  if (ExisteItem(nItem)) CopiarSetupItem(copia, Item[nItem]);
  return copia;
}

// A failed look-up passes -1 on to GetItem, so the caller gets a warning and a default item.
TSetupItem TSetupGlobal::GetItemTipo(std::string_view pID, int nOcorrencia) const {
  return GetItem(ProcurarItemOcorrencia(pID, nOcorrencia, true));
}

TSetupItem TSetupGlobal::GetItemGrupo(std::string_view pID, int nOcorrencia) const {
  return GetItem(ProcurarItemOcorrenciaGrupo(pID, nOcorrencia, true));
}

// Changing the list of items.

void TSetupGlobal::AdicionarDados(const TSetupGlobal& pDados) { CopiarSetupGlobal(*this, pDados); }

// Stores a deep copy at the end; the caller's item stays independent. An ID already in the list is
// accepted, and the new item is then the next occurrence of it.
void TSetupGlobal::AdicionarItem(const TSetupItem& pItem) { AdicionarSetupItem(Item, pItem); }

// Appends an item with just its ID set. It is moved in, so it does not count as a copy in
// ItensCopiadosSetup.
void TSetupGlobal::AdicionarItem(std::string_view pID) {
  TSetupItem item;
  item.ID = pID;
  Item.Append(std::move(item));
}

// Replaces the first item with this ID; when there is none, it warns and the list stays as it is.
void TSetupGlobal::SubstituirItem(std::string_view pID, const TSetupItem& pItem) {
  SubstituirItem(ProcurarItem(pID, true), pItem);
}

// The whole item is overwritten, its ID included, while its position is kept. Replacing an item
// with one of another ID therefore changes which look-ups find it.
void TSetupGlobal::SubstituirItem(int nItem, const TSetupItem& pItem) {
  if (ExisteItem(nItem)) CopiarSetupItem(Item[nItem], pItem);
}

// The row goes to the first item with this ID; later occurrences are reached by position.
void TSetupGlobal::AdicionarRegra(std::string_view pID, const TVetorStr& pRegra) {
  AdicionarRegra(ProcurarItem(pID, true), pRegra);
}

void TSetupGlobal::AdicionarRegra(int nItem, const TVetorStr& pRegra) {
  if (ExisteItem(nItem)) Item[nItem].AdicionarRegra(pRegra);
}

// Both forms by ID turn it into a position and call the form by position, which ignores -1. They
// add to the first item with the ID.
void TSetupGlobal::AdicionarPropriedade(std::string_view pID, std::string_view pIDPropriedade,
                                        std::string_view pDescricao, const TVetorStr& pValorPadrao,
                                        TInfoTipo pTipo) {
  AdicionarPropriedade(ProcurarItem(pID, true), pIDPropriedade, pDescricao, pValorPadrao, pTipo);
}

void TSetupGlobal::AdicionarPropriedade(std::string_view pID, std::string_view pIDPropriedade,
                                        std::string_view pDescricao, const TVetorStr& pValorPadrao,
                                        TInfoTipo pTipo, const TVetorStr& pOpcoes) {
  AdicionarPropriedade(ProcurarItem(pID, true), pIDPropriedade, pDescricao, pValorPadrao, pTipo, pOpcoes);
}

void TSetupGlobal::AdicionarPropriedade(int nItem, std::string_view pIDPropriedade, std::string_view pDescricao,
                                        const TVetorStr& pValorPadrao, TInfoTipo pTipo) {
  if (ExisteItem(nItem)) Item[nItem].AdicionarPropriedade(pIDPropriedade, pDescricao, pValorPadrao, pTipo);
}

void TSetupGlobal::AdicionarPropriedade(int nItem, std::string_view pIDPropriedade, std::string_view pDescricao,
                                        const TVetorStr& pValorPadrao, TInfoTipo pTipo,
                                        const TVetorStr& pOpcoes) {
  if (ExisteItem(nItem))
    Item[nItem].AdicionarPropriedade(pIDPropriedade, pDescricao, pValorPadrao, pTipo, pOpcoes);
}

// Adds one property per line, in the order given. The item is looked up again for each line, so
// with a missing ID ten lines give ten warnings and add nothing.
void TSetupGlobal::AdicionarPropriedades(std::string_view pID, const std::vector<TPropriedadeFerramenta>& pLinhas) {
  for (const TPropriedadeFerramenta& p : pLinhas) {
    // The default is a single text and is wrapped as a one-line list. Lines with options need the
    // longer overload, the only one that takes them.
    if (p.Opcoes.Length() > 0)
      AdicionarPropriedade(pID, p.ID, p.Descricao, TVetorStr{p.Padrao}, p.Tipo, p.Opcoes);
    else
      AdicionarPropriedade(pID, p.ID, p.Descricao, TVetorStr{p.Padrao}, p.Tipo);
  }
}

void TSetupGlobal::RemoverItems() { Item.SetLength(0); }

// A list that other handles share is rebuilt with copies of its other items, which share nothing
// with those handles. A list of this handle's alone loses the item in place: a rebuild deep-copied
// every other item with all its settings, so removing the nodes of a large flowchart one by one
// (each node's settings item with it) took the square of its size, a minute for 5,000 nodes.
void TSetupGlobal::RemoverItem(int nItem) {
  // Also takes the -1 that the form by ID passes when its look-up fails. After a removal each
  // later item moves down one position, so positions held by callers must be adjusted.
  if (!ExisteItem(nItem)) return;
  if (Item.RefCount() == 1) {
    Item.Delete(nItem);
    return;
  }
  // The order of the items is kept. Assigning the new list at the end gives this store its own,
  // while the other handles still see the old one with the item in it.
  TVetorSetupItem restantes;
  for (int i = 0; i < Item.Length(); ++i)
    if (i != nItem) AdicionarSetupItem(restantes, Item[i]);
  Item = restantes;
}

// Removes one occurrence, counted from 1; those after it then count one less.
void TSetupGlobal::RemoverItem(std::string_view pID, int nOcorrencia) {
  RemoverItem(ProcurarItemOcorrencia(pID, nOcorrencia, true));
}

// Property look-ups. The item is found first (with its warning), then the item's own look-up
// runs (with the property's warning where the item's look-up has one).

namespace {
// Gives a pointer into Item, or null for a position outside the list, without a warning. The
// pointer is good only until the list changes, so the getters use it at once and do not keep it.
const TSetupItem* Em(const TSetupGlobal& s, int nItem) { return s.ExisteItem(nItem) ? &s.Item[nItem] : nullptr; }
// First item with the ID; a missing one has already been announced when null comes back, so
// callers just choose a default.
const TSetupItem* PorID(const TSetupGlobal& s, std::string_view pID) { return Em(s, s.ProcurarItem(pID, true)); }
// As PorID, but for the nth item with the ID, counted from 1.
const TSetupItem* PorOcorrencia(const TSetupGlobal& s, std::string_view pID, int nOcorrencia) {
  return Em(s, s.ProcurarItemOcorrencia(pID, nOcorrencia, true));
}
}  // namespace

// A missing item gives -1, which keeps it apart from an item with no properties.
int TSetupGlobal::GetNumeroPropriedades(std::string_view pID) const {
  const TSetupItem* item = PorID(*this, pID);
  return item ? item->GetNumeroPropriedades() : -1;
}

int TSetupGlobal::GetNumeroPropriedades(int nItem) const {
  const TSetupItem* item = Em(*this, nItem);
  return item ? item->GetNumeroPropriedades() : -1;
}

// A missing item counts as not having the property, but it still raises the item warning even
// though this is only a test. The forms by position skip that warning.
bool TSetupGlobal::ExistePropriedade(std::string_view pID, std::string_view pIDPropriedade) const {
  const TSetupItem* item = PorID(*this, pID);
  return item && item->ExistePropriedade(pIDPropriedade);
}

bool TSetupGlobal::ExistePropriedade(std::string_view pID, int nPropriedade) const {
  const TSetupItem* item = PorID(*this, pID);
  return item && item->ExistePropriedade(nPropriedade);
}

bool TSetupGlobal::ExistePropriedade(int nItem, std::string_view pIDPropriedade) const {
  const TSetupItem* item = Em(*this, nItem);
  return item && item->ExistePropriedade(pIDPropriedade);
}

bool TSetupGlobal::ExistePropriedade(int nItem, int nPropriedade) const {
  const TSetupItem* item = Em(*this, nItem);
  return item && item->ExistePropriedade(nPropriedade);
}

// The item's own look-up is told not to warn, so that the one warning here can name both parts as
// "item/property". A missing item therefore warns twice: once from PorID with the ID alone, then
// here with the pair.
int TSetupGlobal::GetPropriedadeIndex(std::string_view pID, std::string_view pIDPropriedade) const {
  const TSetupItem* item = PorID(*this, pID);
  int indice = item ? item->GetPropriedadeIndex(pIDPropriedade, false) : -1;
  if (indice < 0) AlertarPropriedadeNaoEncontrada(std::string(pID) + "/" + std::string(pIDPropriedade));
  return indice;
}

std::string TSetupGlobal::GetPropriedadeID(std::string_view pID, int nPropriedade) const {
  const TSetupItem* item = PorID(*this, pID);
  return item ? item->GetPropriedadeID(nPropriedade) : std::string();
}

std::string TSetupGlobal::GetPropriedadeID(int nItem, int nPropriedade) const {
  const TSetupItem* item = Em(*this, nItem);
  return item ? item->GetPropriedadeID(nPropriedade) : std::string();
}

bool TSetupGlobal::IsPropriedadeBoolean(std::string_view pID, std::string_view pIDPropriedade) const {
  const TSetupItem* item = PorID(*this, pID);
  return item && item->IsPropriedadeBoolean(pIDPropriedade);
}

bool TSetupGlobal::IsPropriedadeTrue(std::string_view pID, std::string_view pIDPropriedade) const {
  const TSetupItem* item = PorID(*this, pID);
  return item && item->GetPropriedadeBinarioItem(pIDPropriedade, 0);
}

std::string TSetupGlobal::GetPropriedadeDescricao(std::string_view pID, int nPropriedade) const {
  const TSetupItem* item = PorID(*this, pID);
  return item ? item->GetPropriedadeDescricao(nPropriedade) : std::string();
}

std::string TSetupGlobal::GetPropriedadeDescricao(std::string_view pID, std::string_view pIDPropriedade) const {
  const TSetupItem* item = PorID(*this, pID);
  return item ? item->GetPropriedadeDescricao(pIDPropriedade) : std::string();
}

std::string TSetupGlobal::GetPropriedadeDescricao(int nItem, std::string_view pIDPropriedade) const {
  const TSetupItem* item = Em(*this, nItem);
  return item ? item->GetPropriedadeDescricao(pIDPropriedade) : std::string();
}

// A missing item gives an empty list here, whereas the option and value getters by ID give one
// empty line.
TVetorStr TSetupGlobal::GetPropriedadeValorPadrao(std::string_view pID, int nPropriedade) const {
  const TSetupItem* item = PorID(*this, pID);
  return item ? item->GetPropriedadeValorPadrao(nPropriedade) : TVetorStr();
}

TVetorStr TSetupGlobal::GetPropriedadeValorPadrao(std::string_view pID, std::string_view pIDPropriedade) const {
  const TSetupItem* item = PorID(*this, pID);
  return item ? item->GetPropriedadeValorPadrao(pIDPropriedade) : TVetorStr();
}

std::string TSetupGlobal::GetPropriedadeValorPadraoItem(std::string_view pID, int nPropriedade, int nLinha) const {
  const TSetupItem* item = PorID(*this, pID);
  return item ? item->GetPropriedadeValorPadraoItem(nPropriedade, nLinha) : std::string();
}

std::string TSetupGlobal::GetPropriedadeValorPadraoItem(std::string_view pID, std::string_view pIDPropriedade,
                                                        int nLinha) const {
  const TSetupItem* item = PorID(*this, pID);
  return item ? item->GetPropriedadeValorPadraoItem(pIDPropriedade, nLinha) : std::string();
}

// itError stands for a missing item, so callers must check for it before using the type.
TInfoTipo TSetupGlobal::GetPropriedadeTipo(std::string_view pID, int nPropriedade) const {
  const TSetupItem* item = PorID(*this, pID);
  return item ? item->GetPropriedadeTipo(nPropriedade) : itError;
}

TInfoTipo TSetupGlobal::GetPropriedadeTipo(std::string_view pID, std::string_view pIDPropriedade) const {
  const TSetupItem* item = PorID(*this, pID);
  return item ? item->GetPropriedadeTipo(pIDPropriedade) : itError;
}

TInfoTipo TSetupGlobal::GetPropriedadeTipo(int nItem, int nPropriedade) const {
  const TSetupItem* item = Em(*this, nItem);
  return item ? item->GetPropriedadeTipo(nPropriedade) : itError;
}

// A missing item gives a list of length 1 holding an empty text, so a length above zero does not
// prove that the item exists.
TVetorStr TSetupGlobal::GetPropriedadeOpcoes(std::string_view pID, int nPropriedade) const {
  const TSetupItem* item = PorID(*this, pID);
  return item ? item->GetPropriedadeOpcoes(nPropriedade) : UmaLinhaVazia();
}

TVetorStr TSetupGlobal::GetPropriedadeOpcoes(std::string_view pID, std::string_view pIDPropriedade) const {
  const TSetupItem* item = PorID(*this, pID);
  return item ? item->GetPropriedadeOpcoes(pIDPropriedade) : UmaLinhaVazia();
}

TVetorStr TSetupGlobal::GetPropriedadeValor(std::string_view pID, int nPropriedade) const {
  const TSetupItem* item = PorID(*this, pID);
  return item ? item->GetPropriedadeValor(nPropriedade) : UmaLinhaVazia();
}

TVetorStr TSetupGlobal::GetPropriedadeValor(std::string_view pID, std::string_view pIDPropriedade) const {
  const TSetupItem* item = PorID(*this, pID);
  return item ? item->GetPropriedadeValor(pIDPropriedade) : UmaLinhaVazia();
}

// With two numbers after the ID, the first is the occurrence, from 1, and the second the
// property's position. Called with one number, the overload above reads it as the property and
// uses the first item.
TVetorStr TSetupGlobal::GetPropriedadeValor(std::string_view pID, int nOcorrencia, int nPropriedade) const {
  const TSetupItem* item = PorOcorrencia(*this, pID, nOcorrencia);
  return item ? item->GetPropriedadeValor(nPropriedade) : UmaLinhaVazia();
}

// By position, a missing item gives an empty list and no warning, unlike the forms by ID with
// their one empty line.
TVetorStr TSetupGlobal::GetPropriedadeValor(int nItem, int nPropriedade) const {
  const TSetupItem* item = Em(*this, nItem);
  return item ? item->GetPropriedadeValor(nPropriedade) : TVetorStr();
}

TVetorStr TSetupGlobal::GetPropriedadeValor(int nItem, std::string_view pIDPropriedade) const {
  const TSetupItem* item = Em(*this, nItem);
  return item ? item->GetPropriedadeValor(pIDPropriedade) : TVetorStr();
}

// The four line readers share their item forms; a missing item gives the reader's own default.
#define LINE_READERS(Nome, Tipo, PadraoSemItem)                                                     \
  Tipo TSetupGlobal::Nome(std::string_view pID, int nPropriedade, int nLinha) const {              \
    const TSetupItem* item = PorID(*this, pID);                                                          \
    return item ? item->Nome(nPropriedade, nLinha) : PadraoSemItem;                                 \
  }                                                                                                 \
  Tipo TSetupGlobal::Nome(std::string_view pID, std::string_view pIDPropriedade, int nLinha) const { \
    const TSetupItem* item = PorID(*this, pID);                                                          \
    return item ? item->Nome(pIDPropriedade, nLinha) : PadraoSemItem;                               \
  }                                                                                                 \
  Tipo TSetupGlobal::Nome(std::string_view pID, int nOcorrencia, int nPropriedade, int nLinha) const { \
    const TSetupItem* item = PorOcorrencia(*this, pID, nOcorrencia);                                     \
    return item ? item->Nome(nPropriedade, nLinha) : PadraoSemItem;                                 \
  }                                                                                                 \
  Tipo TSetupGlobal::Nome(std::string_view pID, int nOcorrencia, std::string_view pIDPropriedade,   \
                          int nLinha) const {                                                       \
    const TSetupItem* item = PorOcorrencia(*this, pID, nOcorrencia);                                     \
    return item ? item->Nome(pIDPropriedade, nLinha) : PadraoSemItem;                               \
  }                                                                                                 \
  Tipo TSetupGlobal::Nome(int nItem, int nPropriedade, int nLinha) const {                          \
    const TSetupItem* item = Em(*this, nItem);                                                      \
    return item ? item->Nome(nPropriedade, nLinha) : PadraoSemItem;                                 \
  }                                                                                                 \
  Tipo TSetupGlobal::Nome(int nItem, std::string_view pIDPropriedade, int nLinha) const {           \
    const TSetupItem* item = Em(*this, nItem);                                                      \
    return item ? item->Nome(pIDPropriedade, nLinha) : PadraoSemItem;                               \
  }

// Each use defines six overloads: by ID, by ID and occurrence, and by position, each with the
// property given by position or by ID. The last argument is what a missing item returns, so a -1
// from the number readers does not by itself say whether the item was missing or its reader gave
// -1.
LINE_READERS(GetPropriedadeValorItem, std::string, std::string())
LINE_READERS(GetPropriedadeInteiroItem, int, -1)
LINE_READERS(GetPropriedadeNumeroItem, double, -1.0)
LINE_READERS(GetPropriedadeBinarioItem, bool, false)
#undef LINE_READERS

// Setters.

void TSetupGlobal::SetPropriedadeValores(std::string_view pID, const TSetupItem& pItem) {
  // The setters by ID find the position and hand over to the form by position, where ExisteItem
  // drops the -1 of a failed look-up. A missing item thus warns and changes nothing.
  SetPropriedadeValores(ProcurarItem(pID, true), pItem);
}

void TSetupGlobal::SetPropriedadeValores(std::string_view pID, int nOcorrencia, const TSetupItem& pItem) {
  SetPropriedadeValores(ProcurarItemOcorrencia(pID, nOcorrencia, true), pItem);
}

void TSetupGlobal::SetPropriedadeValores(int nItem, const TSetupItem& pItem) {
  if (ExisteItem(nItem)) Item[nItem].SetPropriedadeValores(pItem);
}

// Defines six overloads for one setter. The four by ID end in the two by position, which call the
// TSetupItem method of the same name, so TSetupItem must have that method both by property
// position and by property ID.
#define VECTOR_SETTERS(Nome)                                                                        \
  void TSetupGlobal::Nome(std::string_view pID, int nPropriedade, const TVetorStr& pValor) {       \
    Nome(ProcurarItem(pID, true), nPropriedade, pValor);                                            \
  }                                                                                                 \
  void TSetupGlobal::Nome(std::string_view pID, std::string_view pIDPropriedade, const TVetorStr& pValor) { \
    Nome(ProcurarItem(pID, true), pIDPropriedade, pValor);                                          \
  }                                                                                                 \
  void TSetupGlobal::Nome(std::string_view pID, int nOcorrencia, int nPropriedade, const TVetorStr& pValor) { \
    Nome(ProcurarItemOcorrencia(pID, nOcorrencia, true), nPropriedade, pValor);                     \
  }                                                                                                 \
  void TSetupGlobal::Nome(std::string_view pID, int nOcorrencia, std::string_view pIDPropriedade,   \
                          const TVetorStr& pValor) {                                                \
    Nome(ProcurarItemOcorrencia(pID, nOcorrencia, true), pIDPropriedade, pValor);                   \
  }                                                                                                 \
  void TSetupGlobal::Nome(int nItem, int nPropriedade, const TVetorStr& pValor) {                   \
    if (ExisteItem(nItem)) Item[nItem].Nome(nPropriedade, pValor);                                  \
  }                                                                                                 \
  void TSetupGlobal::Nome(int nItem, std::string_view pIDPropriedade, const TVetorStr& pValor) {    \
    if (ExisteItem(nItem)) Item[nItem].Nome(pIDPropriedade, pValor);                                \
  }

// With the next line this makes twelve setters, six for the current value and six for the default.
VECTOR_SETTERS(SetPropriedadeValor)
VECTOR_SETTERS(SetPropriedadeValorPadrao)
#undef VECTOR_SETTERS

void TSetupGlobal::SetPropriedadeValorItem(std::string_view pID, int nPropriedade, std::string_view pValor,
                                           int nLinha) {
  // Note the argument order shared by these forms: the text comes before the line number.
  SetPropriedadeValorItem(ProcurarItem(pID, true), nPropriedade, pValor, nLinha);
}

void TSetupGlobal::SetPropriedadeValorItem(std::string_view pID, std::string_view pIDPropriedade,
                                           std::string_view pValor, int nLinha) {
  SetPropriedadeValorItem(ProcurarItem(pID, true), pIDPropriedade, pValor, nLinha);
}

// The first number is the occurrence, from 1; the second is the property's position and the last
// the value line, from 0.
void TSetupGlobal::SetPropriedadeValorItem(std::string_view pID, int nOcorrencia, int nPropriedade,
                                           std::string_view pValor, int nLinha) {
  SetPropriedadeValorItem(ProcurarItemOcorrencia(pID, nOcorrencia, true), nPropriedade, pValor, nLinha);
}

void TSetupGlobal::SetPropriedadeValorItem(std::string_view pID, int nOcorrencia, std::string_view pIDPropriedade,
                                           std::string_view pValor, int nLinha) {
  SetPropriedadeValorItem(ProcurarItemOcorrencia(pID, nOcorrencia, true), pIDPropriedade, pValor, nLinha);
}

// Overwrites one existing value line and never adds one: with two lines, nLinha may be 0 or 1, and
// any other number is ignored without a warning. A longer value has to be set whole through
// SetPropriedadeValor.
void TSetupGlobal::SetPropriedadeValorItem(int nItem, int nPropriedade, std::string_view pValor, int nLinha) {
  if (!ExisteItem(nItem)) return;
  // The property is reached through a pointer to const, yet its line can be written, because the
  // vector's element access stays writable on a const handle.
  const TPropriedade* p = Item[nItem].Procurar(nPropriedade);
  if (p && nLinha >= 0 && nLinha < p->Valor.Length()) p->Valor[nLinha] = pValor;
}

void TSetupGlobal::SetPropriedadeValorItem(int nItem, std::string_view pIDPropriedade, std::string_view pValor,
                                           int nLinha) {
  // The property's ID is turned into its position with the warning switched on, so a missing
  // property is announced; a bad item position is not.
  if (ExisteItem(nItem)) SetPropriedadeValorItem(nItem, Item[nItem].GetPropriedadeIndex(pIDPropriedade, true), pValor, nLinha);
}

// Rule rows.

int TSetupGlobal::GetNumeroOrdens(std::string_view pID) const {
  // The number of rule rows; -1 means a missing item, 0 an item without rules.
  const TSetupItem* item = PorID(*this, pID);
  return item ? item->Regra.Length() : -1;
}

int TSetupGlobal::GetOrdemNumeroParametros(std::string_view pID, int nConfiguracao) const {
  const TSetupItem* item = PorID(*this, pID);
  // Rows count from 0. A row outside the rules gives -1 like a missing item, but only the missing
  // item raises a warning.
  if (!item || nConfiguracao < 0 || nConfiguracao >= item->Regra.Length()) return -1;
  return item->Regra[nConfiguracao].Parametros.Length();
}

// A missing item, row or parameter gives an empty text, the same as a parameter stored empty. To
// tell them apart, check GetNumeroOrdens and GetOrdemNumeroParametros first.
std::string TSetupGlobal::GetOrdemParametro(std::string_view pID, int nConfiguracao, int nParametro) const {
  const TSetupItem* item = PorID(*this, pID);
  if (!item || nConfiguracao < 0 || nConfiguracao >= item->Regra.Length()) return {};
  const TVetorStr& parametros = item->Regra[nConfiguracao].Parametros;
  // Parameters count from 0, so a row of 3 answers for 0 to 2.
  return nParametro >= 0 && nParametro < parametros.Length() ? parametros[nParametro] : std::string();
}
