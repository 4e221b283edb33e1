// The operations of one settings item.
#include "framework/clRegional.h"
#include "framework/tpSetup.h"
#include "framework/tpSetupInterno.h"

using setup_interno::Copia;

namespace {

// A line outside the list reads as an empty string, so a caller cannot tell a missing line from
// one stored empty. The range test lets callers pass nLinha unchecked, negative values included.
std::string Linha(const TVetorStr& v, int nLinha) {
  return nLinha >= 0 && nLinha < v.Length() ? v[nLinha] : std::string();
}

// The same line without a copy, for a value converted at once (a large study's set-up converts
// every variable's range several times).
std::string_view VistaLinha(const TVetorStr& v, int nLinha) {
  // The view points into v's own string, so it must be used up before v is changed or destroyed.
  return nLinha >= 0 && nLinha < v.Length() ? std::string_view(v[nLinha]) : std::string_view();
}

// The line of property p, empty when there is none.
std::string_view VistaLinha(const TPropriedade* p, int nLinha) { return p ? VistaLinha(p->Valor, nLinha) : std::string_view(); }

// A list of one empty line, which is not the same as an empty list: its Length() is 1, and the
// stored text writes it as a block with one blank line.
TVetorStr UmaLinhaVazia() { return TVetorStr{std::string()}; }

// The property found, or the warning with the key and nullptr.
const TPropriedade* Avisando(const TPropriedade* p, std::string_view pChave) {
  // Warns but does not stop the call: the nullptr is passed on, so each caller still has to test
  // it or hand it to something that accepts it, as VistaLinha does.
  if (!p) AlertarPropriedadeNaoEncontrada(pChave);
  return p;
}

}  // namespace

// The range check behind the index overloads. It turns the -1 of GetPropriedadeIndex into nullptr,
// which is why a failed search can be passed straight on as an index. The pointer refers to an
// element of Propriedade, so don't keep it across an append or a removal.
const TPropriedade* TSetupItem::Procurar(int nPropriedade) const {
  return nPropriedade >= 0 && nPropriedade < Propriedade.Length() ? &Propriedade[nPropriedade] : nullptr;
}

// The first byte is compared before the rest: an element's names often have the same length, and
// the set-up of a large study looks properties up by name hundreds of thousands of times.
const TPropriedade* TSetupItem::Procurar(std::string_view pIDPropriedade) const {
  // The size test has to come first: it guarantees that p.ID[0] exists whenever pIDPropriedade[0]
  // does, and tamanho == 0 skips both reads. Looking for "AB", "ABC" fails on size and "XB" on its
  // first byte, and neither reaches the full comparison. The match is exact, case included, and
  // with duplicate IDs the first one wins.
  const std::size_t tamanho = pIDPropriedade.size();
  for (const TPropriedade& p : Propriedade)
    if (p.ID.size() == tamanho && (tamanho == 0 || p.ID[0] == pIDPropriedade[0]) && p.ID == pIDPropriedade) return &p;
  return nullptr;
}

// Nothing here makes a kind unique within an item: the first property of that kind in list order
// is the one returned, the same one GetPropriedadeIndexByTipo finds.
const TPropriedade* TSetupItem::ProcurarTipo(TInfoTipo pTipo) const {
  for (const TPropriedade& p : Propriedade)
    if (p.Tipo == pTipo) return &p;
  return nullptr;
}

// Empties the properties and the rules but leaves the item's ID as it was.
void TSetupItem::LimparItem() {
  Propriedade.SetLength(0);
  Regra.SetLength(0);
}

// A property without options gets one empty line as its option list, so IsPropriedadeBoolean,
// which wants exactly two options, is false for it.
void TSetupItem::AdicionarPropriedade(std::string_view pIDPropriedade, std::string_view pDescricao,
                                      const TVetorStr& pValorPadrao, TInfoTipo pTipo) {
  AdicionarPropriedade(pIDPropriedade, pDescricao, pValorPadrao, pTipo, UmaLinhaVazia());
}

// Appends without looking for an existing ID. A second property with the same ID is stored, but
// searches by ID keep finding the first, so the later one is reached by its index.
void TSetupItem::AdicionarPropriedade(std::string_view pIDPropriedade, std::string_view pDescricao,
                                      const TVetorStr& pValorPadrao, TInfoTipo pTipo,
                                      const TVetorStr& pOpcoes) {
  TPropriedade p;
  p.ID = pIDPropriedade;
  p.Descricao = pDescricao;
  p.ValorPadrao = Copia(pValorPadrao);
  p.Opcoes = Copia(pOpcoes);
  // A second copy of the default rather than a share of p.ValorPadrao: SetPropriedadeValorItem
  // writes lines of Valor in place, and a shared block would let that edit change the default too.
  p.Valor = Copia(pValorPadrao);
  p.Tipo = pTipo;
  Propriedade.Append(std::move(p));
}

// An unknown ID is ignored without a warning: the search returns -1 and the index overload stops
// there.
void TSetupItem::RemoverPropriedade(std::string_view pIDPropriedade) {
  RemoverPropriedade(GetPropriedadeIndex(pIDPropriedade, false));
}

void TSetupItem::RemoverPropriedade(int pNumPropriedade) {
  if (!Procurar(pNumPropriedade)) return;
  // The list is rebuilt without the removed entry, so the order is kept and later properties move
  // down by one: removing index 1 of 4 turns the old 2 and 3 into 1 and 2. Indexes obtained before
  // the call must be looked up again.
  TVetorPropriedade restantes;
  for (int i = 0; i < Propriedade.Length(); ++i)
    if (i != pNumPropriedade) AdicionarPropriedadeSetup(restantes, Propriedade[i]);
  Propriedade = restantes;
}

// Differs from SetPropriedadeValor by ID in one respect: a missing property passes without a
// warning.
void TSetupItem::TrocarPropriedadeValor(std::string_view pIDPropriedade, const TVetorStr& pValor) {
  TrocarPropriedadeValor(GetPropriedadeIndex(pIDPropriedade, false), pValor);
}

void TSetupItem::TrocarPropriedadeValor(int pNumPropriedade, const TVetorStr& pValor) {
  if (Procurar(pNumPropriedade)) Propriedade[pNumPropriedade].Valor = Copia(pValor);
}

void TSetupItem::AdicionarRegra(const TVetorStr& pRegra) { Regra.Append(TRegra{Copia(pRegra)}); }

bool TSetupItem::ExistePropriedade(std::string_view pIDPropriedade) const {
  return Procurar(pIDPropriedade) != nullptr;
}

bool TSetupItem::ExistePropriedade(int pNumPropriedade) const { return Procurar(pNumPropriedade) != nullptr; }

int TSetupItem::GetNumeroPropriedades() const { return Propriedade.Length(); }

bool TSetupItem::IsPropriedadeBoolean(std::string_view pIDPropriedade) const {
  const TPropriedade* p = Procurar(pIDPropriedade);
  // Both texts and their order count: "Não" before "Sim", or a third option, gives false. A
  // missing property also gives false, without a warning.
  return p && p->Opcoes.Length() == 2 && p->Opcoes[0] == "Sim" && p->Opcoes[1] == "Não";
}

// Returns a position instead of a pointer, because the setters need a writable element and
// Procurar gives a const one. The -1 for a miss is accepted by the index overloads, which then do
// nothing.
int TSetupItem::GetPropriedadeIndex(std::string_view pIDPropriedade, bool pRelatarErro) const {
  for (int i = 0; i < Propriedade.Length(); ++i)
    if (Propriedade[i].ID == pIDPropriedade) return i;
  if (pRelatarErro) AlertarPropriedadeNaoEncontrada(pIDPropriedade);
  return -1;
}

int TSetupItem::GetPropriedadeIndexByTipo(TInfoTipo pTipo, bool pRelatarErro) const {
  for (int i = 0; i < Propriedade.Length(); ++i)
    if (Propriedade[i].Tipo == pTipo) return i;
  if (pRelatarErro) AlertarPropriedadeNaoEncontrada(InfoTipoToTexto(pTipo));
  return -1;
}

// Getters: by index silently, by ID or kind with the warning on a miss.

std::string TSetupItem::GetPropriedadeID(int nPropriedade) const {
  const TPropriedade* p = Procurar(nPropriedade);
  return p ? p->ID : std::string();
}

std::string TSetupItem::GetPropriedadeDescricao(int nPropriedade) const {
  const TPropriedade* p = Procurar(nPropriedade);
  return p ? p->Descricao : std::string();
}

std::string TSetupItem::GetPropriedadeDescricao(std::string_view pIDPropriedade) const {
  const TPropriedade* p = Avisando(Procurar(pIDPropriedade), pIDPropriedade);
  return p ? p->Descricao : std::string();
}

TVetorStr TSetupItem::GetPropriedadeValorPadrao(int nPropriedade) const {
  const TPropriedade* p = Procurar(nPropriedade);
  // The caller gets its own copy, so changing the result leaves the item untouched. A missing
  // property gives a list of no lines.
  return p ? Copia(p->ValorPadrao) : TVetorStr();
}

TVetorStr TSetupItem::GetPropriedadeValorPadrao(std::string_view pIDPropriedade) const {
  const TPropriedade* p = Avisando(Procurar(pIDPropriedade), pIDPropriedade);
  return p ? Copia(p->ValorPadrao) : TVetorStr();
}

std::string TSetupItem::GetPropriedadeValorPadraoItem(int nPropriedade, int nLinha) const {
  const TPropriedade* p = Procurar(nPropriedade);
  return p ? Linha(p->ValorPadrao, nLinha) : std::string();
}

std::string TSetupItem::GetPropriedadeValorPadraoItem(std::string_view pIDPropriedade, int nLinha) const {
  const TPropriedade* p = Avisando(Procurar(pIDPropriedade), pIDPropriedade);
  return p ? Linha(p->ValorPadrao, nLinha) : std::string();
}

TInfoTipo TSetupItem::GetPropriedadeTipo(int nPropriedade) const {
  const TPropriedade* p = Procurar(nPropriedade);
  // itError stands for a property that was not found; ExistePropriedade answers that question
  // directly.
  return p ? p->Tipo : itError;
}

TInfoTipo TSetupItem::GetPropriedadeTipo(std::string_view pIDPropriedade) const {
  const TPropriedade* p = Avisando(Procurar(pIDPropriedade), pIDPropriedade);
  return p ? p->Tipo : itError;
}

TVetorStr TSetupItem::GetPropriedadeOpcoes(int nPropriedade) const {
  const TPropriedade* p = Procurar(nPropriedade);
  return p ? Copia(p->Opcoes) : TVetorStr();
}

TVetorStr TSetupItem::GetPropriedadeOpcoes(std::string_view pIDPropriedade) const {
  const TPropriedade* p = Avisando(Procurar(pIDPropriedade), pIDPropriedade);
  return p ? Copia(p->Opcoes) : TVetorStr();
}

TVetorStr TSetupItem::GetPropriedadeValor(int nPropriedade) const {
  const TPropriedade* p = Procurar(nPropriedade);
  return p ? Copia(p->Valor) : TVetorStr();
}

TVetorStr TSetupItem::GetPropriedadeValor(std::string_view pIDPropriedade) const {
  const TPropriedade* p = Avisando(Procurar(pIDPropriedade), pIDPropriedade);
  return p ? Copia(p->Valor) : TVetorStr();
}

std::string TSetupItem::GetPropriedadeValorItem(int nPropriedade, int nLinha) const {
  const TPropriedade* p = Procurar(nPropriedade);
  return p ? Linha(p->Valor, nLinha) : std::string();
}

// The warning concerns the property alone: when it exists but has no line nLinha, the result is an
// empty string and nothing is reported.
std::string TSetupItem::GetPropriedadeValorItem(std::string_view pIDPropriedade, int nLinha) const {
  const TPropriedade* p = Avisando(Procurar(pIDPropriedade), pIDPropriedade);
  return p ? Linha(p->Valor, nLinha) : std::string();
}

int TSetupItem::GetPropriedadeInteiroItem(int nPropriedade, int nLinha) const {
  // A missing property or line reaches the conversion as empty text, so the result is whatever
  // TextoToInt makes of that. The view spares a string copy for each number read.
  return TextoToInt(VistaLinha(Procurar(nPropriedade), nLinha));
}

int TSetupItem::GetPropriedadeInteiroItem(std::string_view pIDPropriedade, int nLinha) const {
  return TextoToInt(VistaLinha(Avisando(Procurar(pIDPropriedade), pIDPropriedade), nLinha));
}

double TSetupItem::GetPropriedadeNumeroItem(int nPropriedade, int nLinha) const {
  return TextoToFloat(VistaLinha(Procurar(nPropriedade), nLinha));
}

double TSetupItem::GetPropriedadeNumeroItem(std::string_view pIDPropriedade, int nLinha) const {
  return TextoToFloat(VistaLinha(Avisando(Procurar(pIDPropriedade), pIDPropriedade), nLinha));
}

bool TSetupItem::GetPropriedadeBinarioItem(int nPropriedade, int nLinha) const {
  return TextoToBool(GetPropriedadeValorItem(nPropriedade, nLinha));
}

bool TSetupItem::GetPropriedadeBinarioItem(std::string_view pIDPropriedade, int nLinha) const {
  return TextoToBool(GetPropriedadeValorItem(pIDPropriedade, nLinha));
}

TVetorStr TSetupItem::GetPropriedadeValorByTipo(TInfoTipo pTipo) const {
  // The kind's text serves as the key in the warning. It is built on each call, found or not,
  // since arguments are evaluated before Avisando runs.
  const TPropriedade* p = Avisando(ProcurarTipo(pTipo), InfoTipoToTexto(pTipo));
  return p ? Copia(p->Valor) : TVetorStr();
}

std::string TSetupItem::GetPropriedadeValorItemByTipo(TInfoTipo pTipo, int nLinha) const {
  const TPropriedade* p = Avisando(ProcurarTipo(pTipo), InfoTipoToTexto(pTipo));
  return p ? Linha(p->Valor, nLinha) : std::string();
}

int TSetupItem::GetPropriedadeInteiroItemByTipo(TInfoTipo pTipo, int nLinha) const {
  return TextoToInt(GetPropriedadeValorItemByTipo(pTipo, nLinha));
}

double TSetupItem::GetPropriedadeNumeroItemByTipo(TInfoTipo pTipo, int nLinha) const {
  return TextoToFloat(GetPropriedadeValorItemByTipo(pTipo, nLinha));
}

// Setters.

void TSetupItem::SetPropriedadeValores(const TSetupItem& pItem) {
  // Values are matched by position, not by ID, so both items should list the same properties in
  // the same order. With 3 properties here and 2 in pItem, the third is left with an empty list;
  // extra ones in pItem are ignored. GetPropriedadeValor already returns a copy.
  for (int i = 0; i < Propriedade.Length(); ++i) Propriedade[i].Valor = pItem.GetPropriedadeValor(i);
}

// Row i goes to property i. Properties past the last row lose their value instead of keeping the
// old one, and surplus rows are ignored.
void TSetupItem::SetPropriedadeValores(const TMatrizStr& pValores) {
  for (int i = 0; i < Propriedade.Length(); ++i)
    Propriedade[i].Valor = i < pValores.Length() ? Copia(pValores[i]) : TVetorStr();
}

void TSetupItem::SetPropriedadeDescricao(int nPropriedade, std::string_view pDescricao) {
  if (Procurar(nPropriedade)) Propriedade[nPropriedade].Descricao = pDescricao;
}

void TSetupItem::SetPropriedadeDescricao(std::string_view pIDPropriedade, std::string_view pDescricao) {
  // On a miss the warning comes from the search, and the -1 then makes the index overload do
  // nothing. The other setters by ID or kind that delegate work the same way.
  SetPropriedadeDescricao(GetPropriedadeIndex(pIDPropriedade, true), pDescricao);
}

void TSetupItem::SetPropriedadeValor(int nPropriedade, const TVetorStr& pValor) {
  if (Procurar(nPropriedade)) Propriedade[nPropriedade].Valor = Copia(pValor);
}

void TSetupItem::SetPropriedadeValor(std::string_view pIDPropriedade, const TVetorStr& pValor) {
  SetPropriedadeValor(GetPropriedadeIndex(pIDPropriedade, true), pValor);
}

void TSetupItem::SetPropriedadeValorPadrao(int nPropriedade, const TVetorStr& pValor) {
  // Replaces the whole list instead of writing into it, because items read from a stored text may
  // share one block of defaults. The current Valor does not follow the new default.
  if (Procurar(nPropriedade)) Propriedade[nPropriedade].ValorPadrao = Copia(pValor);
}

void TSetupItem::SetPropriedadeValorPadrao(std::string_view pIDPropriedade, const TVetorStr& pValor) {
  SetPropriedadeValorPadrao(GetPropriedadeIndex(pIDPropriedade, true), pValor);
}

void TSetupItem::SetPropriedadeValorItem(int nPropriedade, std::string_view pValor, int nLinha) {
  if (!Procurar(nPropriedade) || nLinha < 0) return;
  TVetorStr& valor = Propriedade[nPropriedade].Valor;
  // The list must grow before the write below. With a value of 1 line and nLinha 3, the length
  // becomes 4 and the text lands in the last line. Existing lines stay, and the list never shrinks
  // here.
  if (nLinha >= valor.Length()) valor.SetLength(nLinha + 1);
  valor[nLinha] = pValor;
}

void TSetupItem::SetPropriedadeValorItem(std::string_view pIDPropriedade, std::string_view pValor, int nLinha) {
  SetPropriedadeValorItem(GetPropriedadeIndex(pIDPropriedade, true), pValor, nLinha);
}

void TSetupItem::SetPropriedadeValorByTipo(TInfoTipo pTipo, const TVetorStr& pValor) {
  SetPropriedadeValor(GetPropriedadeIndexByTipo(pTipo, true), pValor);
}

void TSetupItem::SetPropriedadeValorItemByTipo(TInfoTipo pTipo, std::string_view pValor, int nLinha) {
  SetPropriedadeValorItem(GetPropriedadeIndexByTipo(pTipo, true), pValor, nLinha);
}

// Unlike SetPropriedadeValorItemByTipo, this does not lengthen the value: with 1 line stored,
// nLinha 1 changes nothing and gives no warning, while the text setter would extend the value to 2
// lines.
void TSetupItem::SetPropriedadeInteiroItemByTipo(TInfoTipo pTipo, int pValor, int nLinha) {
  int i = GetPropriedadeIndexByTipo(pTipo, true);
  if (i >= 0 && nLinha >= 0 && nLinha < Propriedade[i].Valor.Length())
    Propriedade[i].Valor[nLinha] = IntToTexto(pValor);
}

// Keeps the same limit as the integer setter: the line must already exist. The number is stored as
// text, which GetPropriedadeNumeroItemByTipo converts back on reading.
void TSetupItem::SetPropriedadeNumeroItemByTipo(TInfoTipo pTipo, double pValor, int nLinha) {
  int i = GetPropriedadeIndexByTipo(pTipo, true);
  if (i >= 0 && nLinha >= 0 && nLinha < Propriedade[i].Valor.Length())
    Propriedade[i].Valor[nLinha] = FloatToTexto(pValor);
}
