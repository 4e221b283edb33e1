/*
 * Deep-copies, converts, extends and shrinks the table's arrays of cells, items and columns, and
 * describes the column record and its enumerations to the type registry. Copying is layered: an
 * array routine copies record by record, and a record routine replaces the arrays that plain
 * assignment would leave shared. The append routines go through those copies, so a stored row or
 * column stays independent of the caller's. The type descriptions are built on first request and
 * registered by the constants at the end while static objects are initialised.
 */
#include "table/types/tpGridSheet.h"

#include "framework/RttiRegistro.h"

namespace tpGridSheet {

TTabValor CopiarTabValor(const TTabValor& pValor) { return {std::string(pValor.Valor), pValor.Erro}; }

TArrayTabValor CopiarArrayTabValor(const TArrayTabValor& pValores) {
  TArrayTabValor copia;
  copia.SetLength(pValores.Length());
  for (int i = 0; i < pValores.Length(); ++i) copia[i] = CopiarTabValor(pValores[i]);
  return copia;
}

// Keeps the texts only, so a trip through VetorStrToTabValor and back to cells loses each Erro
// mark.
TVetorStr TabValorToVetorStr(const TArrayTabValor& pValores) {
  TVetorStr v;
  AdicionarTabValorToVetorStr(v, pValores);
  return v;
}

TArrayTabValor VetorStrToTabValor(const TVetorStr& pTextos) {
  TArrayTabValor valores;
  valores.SetLength(pTextos.Length());
  for (int i = 0; i < pTextos.Length(); ++i) valores[i].Valor = pTextos[i];
  return valores;
}

// Adds to whatever v already holds: two texts plus three cells give five entries.
// TabValorToVetorStr gets a plain conversion by passing an empty vector.
void AdicionarTabValorToVetorStr(TVetorStr& v, const TArrayTabValor& pValores) {
  TVetorStr textos;
  textos.SetLength(pValores.Length());
  for (int i = 0; i < pValores.Length(); ++i) textos[i] = pValores[i].Valor;
  v.AppendAll(textos);
}

void AdicionarTabValorToMatrizStr(TMatrizStr& m, const TArrayTabValor& pValores) {
  m.Append(TabValorToVetorStr(pValores));
}

TItem CopiarRegistroItem(const TItem& pItem) {
  // Assignment brings the scalar fields over but leaves Valores shared with pItem, so the next
  // line must follow it to give the copy its own cells.
  TItem copia = pItem;
  copia.Valores = CopiarArrayTabValor(pItem.Valores);
  return copia;
}

TArrayItem CopiarArrayItem(const TArrayItem& pItens) {
  TArrayItem copia;
  copia.SetLength(pItens.Length());
  for (int i = 0; i < pItens.Length(); ++i) copia[i] = CopiarRegistroItem(pItens[i]);
  return copia;
}

// The copy is complete before Append runs, so pItem may itself be an element of pItens.
void AdicionarItemToArray(TArrayItem& pItens, const TItem& pItem) { pItens.Append(CopiarRegistroItem(pItem)); }

void RemoverItemArray(TArrayItem& pItens, int nIndice) {
  // Elements after nIndice move down one place, so a caller removing several should go from the
  // highest index to the lowest.
  if (IsIndiceValidoItem(nIndice, pItens)) pItens.Delete(nIndice);
}

TColuna CopiarRegistroColuna(const TColuna& pColuna) {
  TColuna copia = pColuna;
  // Until these two calls the copy still shares both option vectors with pColuna. An array field
  // added to TColuna needs its own copy here as well.
  CopiarVetorStr(copia.Opcoes, pColuna.Opcoes);
  CopiarVetorStr(copia.PlotOpcoes, pColuna.PlotOpcoes);
  return copia;
}

TArrayColuna CopiarArrayColuna(const TArrayColuna& pColunas) {
  TArrayColuna copia;
  copia.SetLength(pColunas.Length());
  for (int i = 0; i < pColunas.Length(); ++i) copia[i] = CopiarRegistroColuna(pColunas[i]);
  return copia;
}

void AdicionarColunaToArray(TArrayColuna& pColunas, const TColuna& pColuna) {
  pColunas.Append(CopiarRegistroColuna(pColuna));
}

void AdicionarArrayColunaToArray(TArrayColuna& pColunas, const TArrayColuna& pOutras) {
  // The second array is copied in full first, so passing the same array twice appends a duplicate
  // of its original columns.
  pColunas.AppendAll(CopiarArrayColuna(pOutras));
}

void RemoverColunaArray(TArrayColuna& pColunas, int nIndice) {
  if (IsIndiceValidoColuna(nIndice, pColunas)) pColunas.Delete(nIndice);
}

// An empty array has no valid index: 0 fails the upper test. With three items, 0 to 2 pass, while
// -1 and 3 fail.
bool IsIndiceValidoItem(int n, const TArrayItem& pItens) { return n >= 0 && n < pItens.Length(); }
bool IsIndiceValidoColuna(int n, const TArrayColuna& pColunas) { return n >= 0 && n < pColunas.Length(); }

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TGridSheetTipo>) {
  // A local static is built at the first call, so the registrations below can ask for it during
  // start-up, and later calls return the same address. The names carry no values: position alone
  // ties them to ordinals, tpTab_Texto being 3, so the list must follow the enumeration's order.
  static const rtti::TTypeInfo tipo = rtti::Enumeracao<TGridSheetTipo>(
      "tpGridSheet.TGridSheetTipo",
      {"tpTab_ID", "tpTab_Numero", "tpTab_Inteiro", "tpTab_Texto", "tpTab_Boolean", "tpTab_Escolha"});
  return &tipo;
}

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TAlinhamento>) {
  static const rtti::TTypeInfo tipo =
      rtti::Enumeracao<TAlinhamento>("tpGridSheet.TAlinhamento", {"alCentro", "alEsquerda", "alDireita"});
  return &tipo;
}

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TFiltro>) {
  static const rtti::TTypeInfo tipo = rtti::Enumeracao<TFiltro>(
      "tpGridSheet.TFiltro",
      {"ftNoFiltro", "ftIgual", "ftDiferente", "ftMenor", "ftMenorIgual", "ftMaior", "ftMaiorIgual"});
  return &tipo;
}

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TcolTipoLargura>) {
  static const rtti::TTypeInfo tipo =
      rtti::Enumeracao<TcolTipoLargura>("tpGridSheet.TcolTipoLargura", {"cltValor", "cltAutoTitulo", "cltAutoGeral"});
  return &tipo;
}

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TColuna>) {
  // The fields are listed in the order TColuna declares them, which record text depends on. A new
  // field has to be added at the same position in both places.
  static const rtti::TTypeInfo tipo = rtti::Registro<TColuna>("tpGridSheet.TColuna")
                                          .Campo("ID", &TColuna::ID)
                                          .Campo("LarguraItens", &TColuna::LarguraItens)
                                          .Campo("Xi", &TColuna::Xi)
                                          .Campo("Xf", &TColuna::Xf)
                                          .Campo("Precisao", &TColuna::Precisao)
                                          .Campo("Texto", &TColuna::Texto)
                                          .Campo("Tipo", &TColuna::Tipo)
                                          .Campo("Opcoes", &TColuna::Opcoes)
                                          .Campo("PlotOpcoes", &TColuna::PlotOpcoes)
                                          .Campo("Alinhamento", &TColuna::Alinhamento)
                                          .Campo("PlotOpcaoAtual", &TColuna::PlotOpcaoAtual)
                                          .Campo("Editavel", &TColuna::Editavel)
                                          .Campo("Filtravel", &TColuna::Filtravel)
                                          .Campo("Secundaria", &TColuna::Secundaria)
                                          .Campo("Ocultavel", &TColuna::Ocultavel)
                                          .Campo("Ocultada", &TColuna::Ocultada)
                                          .Campo("TipoLargura", &TColuna::TipoLargura)
                                          .Campo("CorFundo", &TColuna::CorFundo)
                                          .Campo("LarguraImposta", &TColuna::LarguraImposta)
                                          .Campo("LarguraTitulo", &TColuna::LarguraTitulo)
                                          .Montar();
  return &tipo;
}

namespace {
// The table's types are known by name while this library is loaded.
const rtti::TRegistroTipo registroTipo(TypeInfoOf(rtti::Tag<TGridSheetTipo>{}));
const rtti::TRegistroTipo registroAlinhamento(TypeInfoOf(rtti::Tag<TAlinhamento>{}));
const rtti::TRegistroTipo registroFiltro(TypeInfoOf(rtti::Tag<TFiltro>{}));
const rtti::TRegistroTipo registroTipoLargura(TypeInfoOf(rtti::Tag<TcolTipoLargura>{}));
// Registered after the enumerations its fields use, and released before them, since objects in one
// file are destroyed in reverse order. Each description is finished before the registration that
// receives its address, so it also outlives that registration.
const rtti::TRegistroTipo registroColuna(TypeInfoOf(rtti::Tag<TColuna>{}));
}  // namespace

}  // namespace tpGridSheet
