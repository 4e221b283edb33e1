// Clearing, copying, filling, building, appending, inserting and removing of the value
// containers. Searching and ordering are in tpMatrixSearch.cpp, the text forms in
// tpMatrixText.cpp.
#include "framework/tpMatrix.h"

#include <algorithm>

#include "framework/clRegional.h"

namespace {

// A deep copy: a new block at every level of nesting.
template <class T>
TArray<T> DeepCopy(const TArray<T>& source) {
  // Recurses while the elements are themselves handles: a cube goes through its matrices to its
  // rows, and only a row of plain values reaches Clone. Cloning a matrix directly would copy its
  // row handles, and both matrices would then share the rows.
  if constexpr (tarray_detail::IsHandle<T>::value) {
    TArray<T> copy;
    copy.SetLength(source.Length());
    for (int i = 0; i < source.Length(); ++i) copy[i] = DeepCopy(source[i]);
    return copy;
  } else {
    return source.Clone();
  }
}

// Appends a deep copy of every element of `items` (rows of a matrix, matrices of a cube).
template <class T>
void AppendCopies(TArray<T>& destination, const TArray<T>& items) {
  // All copies exist before the destination changes, so a matrix can be appended to itself: two
  // rows become four, and the last two have blocks of their own.
  TArray<T> copies;
  copies.SetLength(items.Length());
  for (int i = 0; i < items.Length(); ++i) copies[i] = DeepCopy(items[i]);
  destination.AppendAll(std::move(copies));
}

template <class T>
int Fill(TArray<T>& v, const T& value) {
  // Changes no length, so the block is not detached and other handles of it see the new value.
  std::fill(v.begin(), v.end(), value);
  return v.Length();
}

template <class T>
int Resize(TArray<T>& v, const T& value, int size) {
  // The length is set before filling, so the fill lands in this handle's block and covers kept
  // elements as well as new ones. A size of -3 gives an empty container and returns 0.
  v.SetLength(std::max(size, 0));
  return Fill(v, value);
}

// Every element of `source` converted, in order.
template <class To, class From, class Convert>
TArray<To> Converted(const TArray<From>& source, Convert convert) {
  // Building a separate result keeps the source intact until the conversion ends; element i always
  // comes from source element i, so lengths match.
  TArray<To> result;
  result.SetLength(source.Length());
  for (int i = 0; i < source.Length(); ++i) result[i] = convert(source[i]);
  return result;
}

std::string NumberText(double x) { return FloatToTexto(x); }

// Drops the element at nIndice when it lies inside v; v ends in a block of its own either way.
template <class T>
void RemoveAt(TArray<T>& v, int nIndice) {
  // Detaching comes before the range test, so the block is separate even when nothing is deleted.
  v.MakeUnique();
  if (nIndice >= 0 && nIndice < v.Length()) v.Delete(nIndice);
}

// A new container of deep copies of every element but the one at nIndice.
template <class T>
void RemoveAndCopyOthers(TArray<T>& v, int nIndice) {
  TArray<T> kept;
  // An index outside the container equals no i, so every element is kept. With three rows, index 1
  // keeps rows 0 and 2, and index 7 keeps all three, copied in each case.
  for (int i = 0; i < v.Length(); ++i)
    if (i != nIndice) kept.Append(DeepCopy(v[i]));
  v = std::move(kept);
}

// Inserts before nIndice, appends past the end, and changes nothing for a negative index.
template <class T>
void InsertAt(TArray<T>& v, T item, int nIndice) {
  v.MakeUnique();
  if (nIndice < 0) return;
  // With three elements, index 0 puts the item first, index 2 puts it before the last, and 3 or 9
  // both append it.
  if (nIndice >= v.Length()) v.Append(std::move(item));
  else v.Insert(nIndice, std::move(item));
}

}  // namespace

// ---- Clearing

void LimparVetor(TVetor& v) { v = {}; }
void LimparVetorInt(TVetorInt& v) { v = {}; }
void LimparVetorBool(TVetorBool& v) { v = {}; }
void LimparVetorStr(TVetorStr& v) { v = {}; }
void LimparMatriz(TMatriz& m) { m = {}; }
void LimparMatrizStr(TMatrizStr& m) { m = {}; }
void LimparCubo(TCubo& c) { c = {}; }
void LimparCuboStr(TCuboStr& c) { c = {}; }

// ---- Deep copies

void CopiarVetor(TVetor& pDestino, TVetor pOrigem) { pDestino = pOrigem.Clone(); }
void CopiarVetorInt(TVetorInt& pDestino, TVetorInt pOrigem) { pDestino = pOrigem.Clone(); }
void CopiarVetorBool(TVetorBool& pDestino, TVetorBool pOrigem) { pDestino = pOrigem.Clone(); }
void CopiarVetorStr(TVetorStr& pDestino, TVetorStr pOrigem) { pDestino = pOrigem.Clone(); }
void CopiarMatriz(TMatriz& pDestino, TMatriz pOrigem) { pDestino = DeepCopy(pOrigem); }
void CopiarMatrizBool(TMatrizBool& pDestino, TMatrizBool pOrigem) { pDestino = DeepCopy(pOrigem); }
void CopiarMatrizStr(TMatrizStr& pDestino, TMatrizStr pOrigem) { pDestino = DeepCopy(pOrigem); }
void CopiarCubo(TCubo& pDestino, TCubo pOrigem) { pDestino = DeepCopy(pOrigem); }
void CopiarCuboStr(TCuboStr& pDestino, TCuboStr pOrigem) { pDestino = DeepCopy(pOrigem); }

// ---- Filling and sizing

int PreencherVetor(TVetor& v, double pValor) { return Fill(v, pValor); }
int PreencherVetorInt(TVetorInt& v, std::int32_t pValor) { return Fill(v, pValor); }
int PreencherVetorBool(TVetorBool& v, bool pValor) { return Fill(v, pValor); }

void PreencherMatrizStr(TMatrizStr& m, TVetorStr pLinha) {
  // Each row needs its own clone; assigning the handle itself would make all rows one block, and a
  // write to one row would show in the others.
  for (TVetorStr& row : m) row = pLinha.Clone();
}

int DimensionarVetor(TVetor& v, double pValor, int nTamanho) { return Resize(v, pValor, nTamanho); }
int DimensionarVetorInt(TVetorInt& v, std::int32_t pValor, int nTamanho) {
  return Resize(v, pValor, nTamanho);
}
int DimensionarVetorBool(TVetorBool& v, bool pValor, int nTamanho) {
  return Resize(v, pValor, nTamanho);
}

void DimensionarMatrizBool(TMatrizBool& m, bool pValor, int nLinhas, int nColunas) {
  m.SetLength(std::max(nLinhas, 0));
  // Every row is resized, including those kept from before, so no earlier flags or row lengths
  // survive. Four rows by -1 columns gives four empty rows.
  for (TVetorBool& row : m) DimensionarVetorBool(row, pValor, nColunas);
}

void DimensionarMatrizStr(TMatrizStr& m, TVetorStr pLinha, int nLinhas) {
  m.SetLength(std::max(nLinhas, 0));
  // Rows added by the resize have no contents until this fill, which also overwrites the rows that
  // were kept.
  PreencherMatrizStr(m, std::move(pLinha));
}

// ---- Building a container from values

void StrToVetorStr(TVetorStr& v, std::string pTexto) { v = TVetorStr{std::move(pTexto)}; }
void FloatToVetorStr(TVetorStr& v, double pValor) { v = TVetorStr{FloatToTexto(pValor)}; }

void VetorToVetorStr(TVetorStr& v, TVetor pValores) {
  v = Converted<std::string>(pValores, NumberText);
}

int ArrayToVetor(TVetor& v, std::initializer_list<double> pValores) {
  v = TVetor(pValores);
  return v.Length();
}

int ArrayToVetorInt(TVetorInt& v, std::initializer_list<std::int32_t> pValores) {
  v = TVetorInt(pValores);
  return v.Length();
}

void ArrayToVetorStr(TVetorStr& v, std::initializer_list<std::string_view> pTextos) {
  TVetorStr result;
  result.SetLength(static_cast<int>(pTextos.size()));
  int i = 0;
  // Each view is turned into a string that owns its characters, so the vector does not depend on
  // the caller's text staying alive.
  for (std::string_view text : pTextos) result[i++] = std::string(text);
  v = std::move(result);
}

void VetorStrToVetor(TVetor& v, TVetorStr pTextos) {
  v = Converted<double>(pTextos, [](const std::string& s) { return TextoToFloat(s); });
}

void VetorStrToVetorInt(TVetorInt& v, TVetorStr pTextos) {
  v = Converted<std::int32_t>(pTextos, [](const std::string& s) { return TextoToInt(s); });
}

void VetorStrToVetorBool(TVetorBool& v, TVetorStr pTextos) {
  v = Converted<bool>(pTextos, [](const std::string& s) { return TextoToBool(s); });
}

void MatrizStrToMatriz(TMatriz& m, TMatrizStr pTextos) {
  // Rows are converted one at a time and may differ in length; each keeps its own length in the
  // result.
  m = Converted<TVetor>(pTextos, [](const TVetorStr& row) {
    TVetor values;
    VetorStrToVetor(values, row);
    return values;
  });
}

void StringListToVetorStr(TVetorStr& v, const std::vector<std::string>& pLista) {
  TVetorStr result;
  result.SetLength(static_cast<int>(pLista.size()));
  for (int i = 0; i < result.Length(); ++i) result[i] = pLista[static_cast<std::size_t>(i)];
  v = std::move(result);
}

void GetColunaMatrizStr(TVetorStr& v, TMatrizStr m, int nColuna) {
  v = Converted<std::string>(m, [nColuna](const TVetorStr& row) {
    // A missing column still yields an element, so position i of the result always belongs to row
    // i of the matrix.
    return nColuna >= 0 && nColuna < row.Length() ? row[nColuna] : std::string();
  });
}

TVetorStr TextoToVetorStr(std::string_view pTexto, std::string_view pSeparador) {
  TVetorStr fields;
  std::string_view rest = pTexto;
  // The loop ends as soon as nothing remains, which is why a trailing separator adds no field. A
  // leading one does: "#a" split at "#" gives "" and "a", and "#" alone gives one empty field.
  while (!rest.empty()) {
    // An empty separator would be found at position 0 and remove nothing, so the loop would never
    // advance; treating it as not found returns the whole text as one field.
    std::size_t at = pSeparador.empty() ? std::string_view::npos : rest.find(pSeparador);
    if (at == std::string_view::npos) {
      fields.Append(std::string(rest));
      break;
    }
    fields.Append(std::string(rest.substr(0, at)));
    // Skips the field and its separator together: for "ab#c" the separator is at 2, three
    // characters go, and "c" remains.
    rest.remove_prefix(at + pSeparador.size());
  }
  return fields;
}

// ---- Appending

void AdicionarStrToVetor(TVetor& v, std::string_view pTexto) { v.Append(TextoToFloat(pTexto)); }
void AdicionarBoolToVetor(TVetor& v, bool pValor) { v.Append(pValor ? 1.0 : 0.0); }
void AdicionarVetorToVetor(TVetor& v, TVetor pValores) { v.AppendAll(std::move(pValores)); }
void AdicionarStrToVetorInt(TVetorInt& v, std::string_view pTexto) { v.Append(TextoToInt(pTexto)); }

void AdicionarUnicoVetorInt(TVetorInt& v, std::int32_t pValor) {
  // Scans the vector on every call, so building a long list this way costs time quadratic in its
  // length.
  if (!ExisteNoVetorInt(pValor, v)) v.Append(pValor);
}

void AdicionarStrToVetorBool(TVetorBool& v, std::string_view pTexto) {
  v.Append(TextoToBool(pTexto));
}
void AdicionarFloatToVetorStr(TVetorStr& v, double pValor) { v.Append(FloatToTexto(pValor)); }
void AdicionarBoolToVetorStr(TVetorStr& v, bool pValor) { v.Append(BoolToTexto(pValor)); }

void AdicionarVetorStrToVetorStr(TVetorStr& v, TVetorStr pOutro) {
  v.AppendAll(std::move(pOutro));
}

void AdicionarVetorToVetorStr(TVetorStr& v, TVetor pValores) {
  v.AppendAll(Converted<std::string>(pValores, NumberText));
}

void AdicionarVetorIntToVetorStr(TVetorStr& v, TVetorInt pValores) {
  // The integer widens to double, which holds every 32-bit value exactly, so no digits are lost
  // before formatting.
  v.AppendAll(Converted<std::string>(pValores, [](std::int32_t n) { return FloatToTexto(n); }));
}

// Without the clone the new row would share its block with the caller's vector, and later writes
// to either would show in both.
void AdicionarVetorToMatriz(TMatriz& m, TVetor pLinha) { m.Append(pLinha.Clone()); }
void AdicionarMatrizToMatriz(TMatriz& m, TMatriz pOutra) { AppendCopies(m, pOutra); }
void AdicionarMatrizToCubo(TCubo& c, TMatriz pMatriz) { c.Append(DeepCopy(pMatriz)); }
void AdicionarCuboToCubo(TCubo& c, TCubo pOutro) { AppendCopies(c, pOutro); }
void AdicionarVetorStrToMatrizStr(TMatrizStr& m, TVetorStr pLinha) { m.Append(pLinha.Clone()); }
void AdicionarMatrizStrToMatrizStr(TMatrizStr& m, TMatrizStr pOutra) { AppendCopies(m, pOutra); }

void AdicionarVetorToMatrizStr(TMatrizStr& m, TVetor pValores) {
  // The conversion already produces a new row, so no further clone is needed.
  m.Append(Converted<std::string>(pValores, NumberText));
}

void AdicionarVetorIntToMatrizStr(TMatrizStr& m, TVetorInt pValores) {
  m.Append(Converted<std::string>(pValores, [](std::int32_t n) { return IntToTexto(n); }));
}

void AdicionarMatrizStrToCuboStr(TCuboStr& c, TMatrizStr pMatriz) { c.Append(DeepCopy(pMatriz)); }
void AdicionarCuboStrToCuboStr(TCuboStr& c, TCuboStr pOutro) { AppendCopies(c, pOutro); }

// ---- Inserting and removing

void InserirStrVetorStr(TVetorStr& v, std::string pTexto, int nIndice) {
  InsertAt(v, std::move(pTexto), nIndice);
}

void InserirMatrizStrToCuboStr(TCuboStr& c, TMatrizStr pMatriz, int nIndice) {
  // The copy is made before the cube is touched, so a matrix taken from the same cube can be
  // inserted.
  InsertAt(c, DeepCopy(pMatriz), nIndice);
}

void RemoverElementoVetor(TVetor& v, int nIndice) { RemoveAt(v, nIndice); }
void RemoverElementoVetorInt(TVetorInt& v, int nIndice) { RemoveAt(v, nIndice); }
void RemoverElementoVetorStr(TVetorStr& v, int nIndice) { RemoveAt(v, nIndice); }
// Nested containers use the copying form: detaching only the outer block would leave the remaining
// rows shared with other handles.
void RemoverElementoMatrizStr(TMatrizStr& m, int nIndice) { RemoveAndCopyOthers(m, nIndice); }
void RemoverElementoCuboStr(TCuboStr& c, int nIndice) { RemoveAndCopyOthers(c, nIndice); }

void RemoverValorVetorInt(TVetorInt& v, std::int32_t pValor) {
  TVetorInt kept;
  // Rebuilding removes every occurrence in one pass and keeps the order: {4, 7, 4} without 4 gives
  // {7}. The vector gets a new block even when nothing matches.
  for (std::int32_t value : v)
    if (value != pValor) kept.Append(value);
  v = std::move(kept);
}

void SubtrairVetorStr(TVetorStr& v, TVetorStr pRemover) {
  TVetorStr kept;
  // Every occurrence of a listed text is dropped, while duplicates of the other texts stay: {"a",
  // "b", "b"} minus {"a"} gives {"b", "b"}. Subtracting a vector from itself leaves it empty. Each
  // text is looked up in the whole removal list, so the cost grows with the product of the two
  // lengths.
  for (const std::string& text : v)
    if (!ExisteNoVetorStr(text, pRemover)) kept.Append(text);
  v = std::move(kept);
}
