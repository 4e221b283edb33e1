/*
 * Shows the fields of one record as rows of edit boxes and writes the changes into a copy of it.
 * EditarPropriedade puts the copy in ValorEditado, follows the path in VetorEdicao and adds a row
 * for each field that LinhaDoCampo accepts. A changed row runs OpcaoModificada, which writes the
 * rows back and then raises the client's events; the client fetches the result with
 * GetPropriedade. A row's ID is its field's name, which is how GravarCampos finds the field again.
 */
#include "propertyeditor/TraitBench/clEditOpcao.h"

#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "propertyeditor/TraitBench/unitCamposRecord.h"

namespace TraitBench {

namespace {
using rtti::TTypeKind;

struct TLinha {
  bool Exibida = false;
  TTipoEdit Tipo = tpeString;
  platform::TAlignment Alinhamento = platform::taCenter;
  const rtti::TTypeInfo* Classe = nullptr;  // the enumeration whose names a tpeEnum box offers
};

// The edit kinds of the enumerations the chart model names, by short type name.
TTipoEdit TipoEnumeracao(const std::string& pNome) {
  static const struct {
    const char* Nome;
    TTipoEdit Tipo;
  } tipos[] = {{"TPenWidth", tpeThickness},           {"TPenStyle", tpePenEstilo},
               {"TBrushStyle", tpeBrushEstilo},       {"TMarcaStyle", tpeMarcaEstilo},
               {"TLegendaPosition", tpeLegendaPosition}, {"TPlotTipo", tpePlotTipo},
               {"TPlotFiltro1", tpePlotFiltro1},      {"TRegressaoTipo", tpeRegressaoTipo}};
  // The match is exact: "TPenStyle" gives tpePenEstilo, while a name not in the table falls back
  // to tpeEnum, for which LinhaDoCampo also passes the type on.
  for (const auto& t : tipos)
    if (pNome == t.Nome) return t.Tipo;
  return tpeEnum;
}

TTipoEdit TipoTexto(const std::string& pNome) {
  if (pNome == "TEspecialPlus") return tpeArray;
  if (pNome == "TFonte") return tpeFonte;
  if (pNome == "TEspecial") return tpeEspecialEdit;
  if (pNome == "TEscala") return tpeEscala;
  return tpeString;
}

// The row a field gets: by the kind of its type, then by the type's short name.
TLinha LinhaDoCampo(const rtti::TTypeInfo* pTipo) {
  TLinha linha;
  // Shown unless a case below takes it back: TId texts and kinds without a case, such as nested
  // records, get no row.
  linha.Exibida = true;
  switch (pTipo->Kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64: linha.Tipo = pTipo->Nome == "TColor" ? tpeColor : tpeInteger; break;
    case TTypeKind::tkEnumeration:
      if (pTipo->Nome == "Boolean" || pTipo->Nome == "bool") {
        linha.Tipo = tpeBoolean;
        linha.Alinhamento = platform::taRightJustify;
      } else {
        linha.Tipo = TipoEnumeracao(pTipo->Nome);
        if (linha.Tipo == tpeEnum) linha.Classe = pTipo;
      }
      break;
    case TTypeKind::tkFloat: linha.Tipo = tpeDouble; break;
    case TTypeKind::tkShortString:
    case TTypeKind::tkString:
      linha.Exibida = pTipo->Nome != "TId";
      linha.Tipo = TipoTexto(pTipo->Nome);
      break;
    // Classe stays null although the kind is tpeEnum; AdicionarLinha fills in the options from the
    // set's element type instead.
    case TTypeKind::tkSet: linha.Tipo = tpeEnum; break;
    default: linha.Exibida = false; break;
  }
  return linha;
}
}  // namespace

TClass TEditOpcao::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TEditOpcao, TGridCaixas>("TEditOpcao").Montar();
  return &info;
}

TEditOpcao::TEditOpcao(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TGridCaixas(pParente, pLeft, pTop, pLargura, pAltura) {
  // Changes go to the copy; the grid's own OnModificado is therefore never raised.
  Controles->fOnModificado = [this](const std::string&) { OpcaoModificada(); };
  SetGapInicial(15);
  SetGapVertical(4);
  SetAlturaControles(23);
  SetLarguraControles(0.5);
  SetMargemTextoEsquerda(10);
  SetCorFundoListaEsquerda(0xFFFFFF);
  SetCorBordaEsquerdaListaEsquerda(0xFFFFFF);
  SetCorBordaDireitaListaEsquerda(0xFFFFFF);
  SetCorBordaSuperiorListaEsquerda(0xFFFFFF);
  SetCorBordaInferiorListaEsquerda(0xFFFFFF);
  SetCorCampoEditSelecionado(0xFFFFFF);
  Mostrar();
}

TEditOpcao::~TEditOpcao() {
  BeforeDestruction();
  ValorEditado = rtti::TValue();
  VetorEdicao = TVetorStr();
}

// Afterwards GetPropriedade returns an empty value until the next EditarPropriedade.
void TEditOpcao::LimparConteudo() {
  TGridCaixas::LimparConteudo();
  ValorEditado = rtti::TValue();
  VetorEdicao = TVetorStr();
}

void TEditOpcao::EditarPropriedade(const void* pRecord, const std::string& pClasse, const TVetorStr& pVetor) {
  LimparConteudo();
  // While this is set OpcaoModificada returns at once, so filling the rows neither writes to the
  // copy nor raises fOnOpcaoEditada. The catch block resets it, or later changes would be ignored.
  SetEditando(true);
  try {
    const TMegaValue mega(pClasse);
    ValorEditado = rtti::TValue::Make(mega.Tipo, pRecord);
    // A path of its own, because OpcaoModificada follows it again on each change, long after this
    // call.
    VetorEdicao = pVetor.Clone();
    // The rows come from the caller's record, read once here.
    const rtti::TTypeInfo* tipo = nullptr;
    if (const void* record = CaminharCampos(const_cast<void*>(pRecord), mega.Tipo, VetorEdicao, tipo))
      AdicionarCampos(record, tipo);
  } catch (...) {
    SetEditando(false);
    throw;
  }
  AjustarCapacidade();
  // Tells the client the error state of the rows as loaded, before any change is made.
  AvisarErro();
  SetEditando(false);
}

rtti::TValue TEditOpcao::GetPropriedade() const {
  if (ValorEditado.IsEmpty()) return {};
  // Made anew from the stored data, so later edits in the grid do not reach the value handed out.
  return rtti::TValue::Make(ValorEditado.Tipo(), ValorEditado.Dados());
}

void TEditOpcao::AdicionarCampos(const void* pRecord, const rtti::TTypeInfo* pTipo) {
  for (const rtti::TFieldInfo& campo : pTipo->Campos) AdicionarLinha(pRecord, campo);
  // Comes after the loop, when the rows it may concern exist.
  AplicarRegrasEdicao(pTipo->NomeQualificado);
}

void TEditOpcao::AdicionarLinha(const void* pRecord, const rtti::TFieldInfo& pCampo) {
  const TLinha linha = LinhaDoCampo(pCampo.Tipo);
  if (!linha.Exibida) return;
  const std::string texto = LerCampoTexto(pRecord, pCampo);
  if (linha.Classe) {
    AdicionarControle(pCampo.Nome, pCampo.Nome, texto, linha.Tipo, linha.Alinhamento, linha.Classe);
    return;
  }
  // Added with an empty text, and filled only after a set has received its options, so that the
  // text meets a box that already knows the names.
  if (!AdicionarControle(pCampo.Nome, pCampo.Nome, "", linha.Tipo, linha.Alinhamento)) return;
  // A set offers the names of its element enumeration.
  if (pCampo.Tipo->Kind == TTypeKind::tkSet && pCampo.Tipo->Elemento)
    Controles->setOpcoes(pCampo.Nome, GetNomesEnum(pCampo.Tipo->Elemento));
  Controles->setValorTexto(pCampo.Nome, texto);
}

// Every change writes every row that is not in error back into the copy.
void TEditOpcao::OpcaoModificada() {
  if (Editando() || Encerrando || ValorEditado.IsEmpty()) return;
  const rtti::TTypeInfo* tipo = nullptr;
  if (void* record = CaminharCampos(ValorEditado.Dados(), ValorEditado.Tipo(), VetorEdicao, tipo))
    GravarCampos(record, tipo);
  // Raised after the write, so a handler that calls GetPropriedade already gets the new value.
  if (fOnOpcaoEditada) fOnOpcaoEditada();
  AvisarErro();
}

void TEditOpcao::GravarCampos(void* pRecord, const rtti::TTypeInfo* pTipo) {
  for (int n = 0; n < Controles->TotalItens(); ++n) {
    // The field keeps its last accepted value: an integer 5 whose box is in error with "5x" stays
    // 5 in the copy.
    if (Controles->getError(n)) continue;
    const int k = GetIndiceCampoRtti(Controles->getID(n), pTipo->Campos);
    if (k < 0) continue;
    const TVetorStr valor = Controles->getValor(n);
    // Only the first element is written; a row without a value writes an empty text.
    GravarCampoTexto(pRecord, pTipo->Campos[k], valor.Length() > 0 ? valor[0] : std::string());
  }
}

void TEditOpcao::AvisarErro() {
  if (fOnExisteErro) fOnExisteErro(Controles->ExisteErro());
}

// Keyboard.

// A row takes the focus by Tab when it is shown (not hidden by the client or a rule) and enabled.
bool TEditOpcao::LinhaEditavel(int nItem) {
  return !Controles->getOculto(nItem) && !Controles->getOcultoByRegra(nItem) && Controles->getAtivado(nItem);
}

// Focuses the first row that can take it, or the last when pUltima is set: with 4 rows, i = 0 then
// means row 3. False when no row qualifies, and also for an empty grid.
bool TEditOpcao::FocarLinha(bool pUltima) {
  const int total = Controles->TotalItens();
  for (int i = 0; i < total; ++i) {
    const int n = pUltima ? total - 1 - i : i;
    if (!LinhaEditavel(n)) continue;
    MostrarCaixa(Controles->getID(n));
    TintGlobalEdit& caixa = *Controles->Caixa(n);
    // A control that is not visible cannot take the focus, so this comes before Focus.
    if (!caixa.getVisivel()) caixa.setVisivel(true);
    caixa.Focus();
    return true;
  }
  return false;
}

// Looks for a row to move to without moving the focus. The row nItem itself does not count: from
// row 2 of 3, going forward starts at 3 and answers false at once.
bool TEditOpcao::HaLinhaAlem(int nItem, bool pVoltar) {
  const int passo = pVoltar ? -1 : 1;
  for (int n = nItem + passo; n >= 0 && n < Controles->TotalItens(); n += passo)
    if (LinhaEditavel(n)) return true;
  return false;
}

}  // namespace TraitBench
