// Searching, testing, hashing, ordering, shuffling and duplicate marking of the value containers.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <vector>

#include "framework/Random.h"
#include "framework/Utf8.h"
#include "framework/tpMatrix.h"

namespace {

template <class T, class V>
int IndexOf(const V& value, const TArray<T>& v) {
  for (int i = 0; i < v.Length(); ++i)
    if (v[i] == value) return i;
  return -1;
}

bool IsBlankText(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

}  // namespace

int GetIndiceNoVetorStr(std::string_view pTexto, const TVetorStr& v) { return IndexOf(pTexto, v); }
bool ExisteNoVetorStr(std::string_view pTexto, const TVetorStr& v) {
  return GetIndiceNoVetorStr(pTexto, v) != -1;
}

int GetIndiceVetorInt(std::int32_t pValor, const TVetorInt& v) { return IndexOf(pValor, v); }
bool ExisteNoVetorInt(std::int32_t pValor, const TVetorInt& v) {
  return GetIndiceVetorInt(pValor, v) != -1;
}

int IndiceVetorBool(bool pValor, const TVetorBool& v) { return IndexOf(pValor, v); }
bool ExisteValorVetorBool(bool pValor, const TVetorBool& v) {
  return IndiceVetorBool(pValor, v) != -1;
}

int GetIndiceNaColunaMatrizStr(std::string_view pTexto, const TMatrizStr& m, int nColuna) {
  if (nColuna < 0) return -1;
  for (int i = 0; i < m.Length(); ++i)
    if (nColuna < m[i].Length() && m[i][nColuna] == pTexto) return i;
  return -1;
}

bool ExisteNaColunaMatrizStr(std::string_view pTexto, const TMatrizStr& m, int nColuna) {
  return GetIndiceNaColunaMatrizStr(pTexto, m, nColuna) != -1;
}

int GetIndiceContidoNoTexto(const TVetorStr& v, std::string_view pTexto) {
  for (int i = 0; i < v.Length(); ++i)
    if (!v[i].empty() && pTexto.find(v[i]) != std::string_view::npos) return i;
  return -1;
}

bool ExisteContidoNoTexto(const TVetorStr& v, std::string_view pTexto) {
  return GetIndiceContidoNoTexto(v, pTexto) != -1;
}

std::int32_t MinVetorInt(const TVetorInt& v) {
  std::int32_t smallest = 2147483647;
  for (std::int32_t value : v) smallest = std::min(smallest, value);
  return smallest;
}

std::int32_t MaxVetorInt(const TVetorInt& v) {
  std::int32_t largest = -2147483647;
  for (std::int32_t value : v) largest = std::max(largest, value);
  return largest;
}

int ContarElementosMatrizStr(const TMatrizStr& m) {
  int count = 0;
  for (const TVetorStr& row : m) count += row.Length();
  return count;
}

bool IsIndiceValidoVetor(int nIndice, const TVetor& v) { return nIndice >= 0 && nIndice <= v.High(); }
bool IsIndiceValidoVetorStr(int nIndice, const TVetorStr& v) {
  return nIndice >= 0 && nIndice <= v.High();
}

bool IsVetorStrVazio(const TVetorStr& v) { return v.Length() == 0; }

bool IsVetorStrEmBranco(const TVetorStr& v) { return std::all_of(v.begin(), v.end(), IsBlankText); }

bool CompararVetorStr(const TVetorStr& a, const TVetorStr& b) {
  return a.Length() == b.Length() && std::equal(a.begin(), a.end(), b.begin());
}

bool IsValorIgual(double a, double b) {
  if (std::isinf(a) && std::isinf(b)) return true;
  return std::fabs(a - b) < 1e-8;
}

bool IsVetorIgual(const TVetor& a, const TVetor& b) {
  return a.Length() == b.Length() && std::equal(a.begin(), a.end(), b.begin(), IsValorIgual);
}

std::uint64_t HashVetor(const TVetor& v) {
  std::uint64_t hash = 14695981039346656037ull;
  for (double value : v) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int byte = 0; byte < 8; ++byte) {
      hash ^= (bits >> (8 * byte)) & 0xFF;
      hash *= 1099511628211ull;
    }
  }
  return hash;
}

namespace {

// A sort key and the index of its row.
struct ChaveLinha {
  std::uint64_t chave;
  int linha;
};

// An unsigned key that orders as the number does (ascending), or the reverse: the sign bit of a
// positive number is set, every bit of a negative one flipped. -0 and 0 compare equal, so both
// get the key of 0 and keep their order.
std::uint64_t ChaveOrdenavel(double v, bool pCrescente) {
  if (v == 0) v = 0;
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  bits = (bits >> 63) ? ~bits : bits | (std::uint64_t{1} << 63);
  return pCrescente ? bits : ~bits;
}

// A stable sort by key: least significant byte first, one counting pass per byte in which the
// keys differ. Rows of equal keys keep their order, as a stable comparison sort leaves them.
void OrdenarPorChave(std::vector<ChaveLinha>::iterator pInicio, std::vector<ChaveLinha>::iterator pFim) {
  const std::size_t n = static_cast<std::size_t>(pFim - pInicio);
  if (n < 2) return;
  if (n < 256) {
    std::stable_sort(pInicio, pFim, [](const ChaveLinha& a, const ChaveLinha& b) { return a.chave < b.chave; });
    return;
  }
  std::uint64_t diferentes = 0;  // the bits in which some key differs from the first
  for (auto it = pInicio; it != pFim; ++it) diferentes |= it->chave ^ pInicio->chave;
  std::vector<ChaveLinha> auxiliar(n);
  ChaveLinha* origem = &*pInicio;
  ChaveLinha* destino = auxiliar.data();
  for (int byte = 0; byte < 8; ++byte) {
    const int desloca = 8 * byte;
    if (((diferentes >> desloca) & 0xFF) == 0) continue;  // every key has the same byte here
    std::size_t contagem[257] = {};
    for (std::size_t i = 0; i < n; ++i) ++contagem[((origem[i].chave >> desloca) & 0xFF) + 1];
    for (int d = 0; d < 256; ++d) contagem[d + 1] += contagem[d];
    for (std::size_t i = 0; i < n; ++i) destino[contagem[(origem[i].chave >> desloca) & 0xFF]++] = origem[i];
    std::swap(origem, destino);
  }
  if (origem != &*pInicio) std::copy(origem, origem + n, pInicio);
}

}  // namespace

// Exchanging neighbours that are out of order until none is leaves every NaN where it stands
// (it compares neither greater nor smaller, so it never moves) and stably sorts each stretch
// between two NaNs. The same order is reached here by a stable sort of each stretch of keys
// with their row indexes; the rows themselves are only placed once the order is known.
void OrdenarMatriz(TMatriz& pDestino, TMatriz pOrigem, int nColuna, bool pCrescente) {
  const int count = pOrigem.Length();
  std::vector<ChaveLinha> keys(static_cast<std::size_t>(count));
  std::vector<bool> nan(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const TVetor& row = pOrigem[i];
    const bool temValor = nColuna >= 0 && nColuna < row.Length() && !std::isnan(row[nColuna]);
    nan[static_cast<std::size_t>(i)] = !temValor;
    keys[static_cast<std::size_t>(i)] = {temValor ? ChaveOrdenavel(row[nColuna], pCrescente) : 0, i};
  }
  std::size_t stretch = 0;
  while (stretch < keys.size()) {
    std::size_t end = stretch;
    while (end < keys.size() && !nan[end]) ++end;
    OrdenarPorChave(keys.begin() + static_cast<std::ptrdiff_t>(stretch), keys.begin() + static_cast<std::ptrdiff_t>(end));
    stretch = end + 1;
  }
  // Sorting a container into itself moves the row handles into a new block; sorting into
  // another container gives it copies of the rows, so the source stays untouched.
  const bool inPlace = pDestino.SameBlock(pOrigem);
  TMatriz sorted;
  sorted.SetLength(count);
  for (int i = 0; i < count; ++i) {
    const TVetor& row = pOrigem[keys[static_cast<std::size_t>(i)].linha];
    sorted[i] = inPlace ? row : row.Clone();
  }
  pDestino = std::move(sorted);
}

void OrdenarVetorStrPorTamanho(TVetorStr& v) {
  const int count = v.Length();
  std::vector<std::pair<std::size_t, int>> lengths(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) lengths[static_cast<std::size_t>(i)] = {ContarCaracteres(v[i]), i};
  std::stable_sort(lengths.begin(), lengths.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  // The strings are put back into the same block: the new order is seen through every handle.
  std::vector<std::string> sorted(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) sorted[static_cast<std::size_t>(i)] = std::move(v[lengths[static_cast<std::size_t>(i)].second]);
  for (int i = 0; i < count; ++i) v[i] = std::move(sorted[static_cast<std::size_t>(i)]);
}

void EmbaralharMatriz(TMatriz& m) {
  for (int i = m.High(); i >= 1; --i) {
    int j = Random(i + 1);
    if (j != i) TrocarMemoria(m[i], m[j]);
  }
}

void MarcarLinhasRepetidas(TVetorBool& pRepetida, TMatriz pMatriz) {
  TVetorBool marks;
  marks.SetLength(pMatriz.Length());
  std::unordered_map<std::uint64_t, int> firstWithHash;
  firstWithHash.reserve(static_cast<std::size_t>(pMatriz.Length()));
  for (int i = 0; i < pMatriz.Length(); ++i) {
    auto [entry, added] = firstWithHash.try_emplace(HashVetor(pMatriz[i]), i);
    marks[i] = !added && IsVetorIgual(pMatriz[i], pMatriz[entry->second]);
  }
  pRepetida = std::move(marks);
}
