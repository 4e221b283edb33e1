#include "table/types/clObjSortTim.h"

#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace {

constexpr int kRun = 32;

// The relation "a before b" of one direction, written once so the sort inlines it.
struct CrescenteNumero {
  static bool Pior(double a, double b) { return a > b; }
  static bool Melhor(double a, double b) { return a <= b; }
};
struct DecrescenteNumero {
  static bool Pior(double a, double b) { return a < b; }
  static bool Melhor(double a, double b) { return a >= b; }
};
struct CrescenteTexto {
  static bool Pior(const std::string& a, const std::string& b) { return MenorPorCodigoUtf16(b, a); }
  static bool Melhor(const std::string& a, const std::string& b) { return !MenorPorCodigoUtf16(b, a); }
};
struct DecrescenteTexto {
  static bool Pior(const std::string& a, const std::string& b) { return MenorPorCodigoUtf16(a, b); }
  static bool Melhor(const std::string& a, const std::string& b) { return !MenorPorCodigoUtf16(a, b); }
};

// Insertion sort of [inicio, fim]: each element moves left over those it must follow. Texts
// find their place by bisection (the same place: the first of the sorted elements before it
// that it must follow), since a text comparison costs far more than a move.
template <class Ordem, class K>
void OrdenarTrecho(K* chaves, std::int32_t* ids, int inicio, int fim) {
  for (int p = inicio + 1; p <= fim; ++p) {
    if (!Ordem::Pior(chaves[p - 1], chaves[p])) continue;
    K x = std::move(chaves[p]);
    const std::int32_t id = ids[p];
    int j = p;
    if constexpr (std::is_same_v<K, std::string>) {
      int baixo = inicio, alto = p - 1;  // chaves[p - 1] must follow x
      while (baixo < alto) {
        const int meio = baixo + (alto - baixo) / 2;
        if (Ordem::Pior(chaves[meio], x)) alto = meio;
        else baixo = meio + 1;
      }
      for (; j > baixo; --j) {
        chaves[j] = std::move(chaves[j - 1]);
        ids[j] = ids[j - 1];
      }
    } else {
      while (j > inicio && Ordem::Pior(chaves[j - 1], x)) {
        chaves[j] = std::move(chaves[j - 1]);
        ids[j] = ids[j - 1];
        --j;
      }
    }
    chaves[j] = std::move(x);
    ids[j] = id;
  }
}

// Merges [esq, meio) with [meio, dir) of the source into the same places of the destination,
// taking the left head while it may stay ahead; a pair without a right half is moved as it is.
// Construir: the destination is raw storage (the buffer's first pass), built by moving into it.
template <bool Construir, class K>
inline void Mover(K* destino, K& origem) {
  if constexpr (Construir) new (destino) K(std::move(origem));
  else *destino = std::move(origem);
}

template <class Ordem, bool Construir, class K>
void Intercalar(K* origem, std::int32_t* idsOrigem, K* destino, std::int32_t* idsDestino, int esq, int meio,
                int dir) {
  int i = esq, j = meio, k = esq;
  while (i < meio && j < dir) {
    if (Ordem::Melhor(origem[i], origem[j])) {
      Mover<Construir>(destino + k, origem[i]);
      idsDestino[k++] = idsOrigem[i++];
    } else {
      Mover<Construir>(destino + k, origem[j]);
      idsDestino[k++] = idsOrigem[j++];
    }
  }
  for (; i < meio; ++i, ++k) {
    Mover<Construir>(destino + k, origem[i]);
    idsDestino[k] = idsOrigem[i];
  }
  for (; j < dir; ++j, ++k) {
    Mover<Construir>(destino + k, origem[j]);
    idsDestino[k] = idsOrigem[j];
  }
}

// Runs of 32 by insertion, then bottom-up merges of widths 32, 64, ...: each pass merges every
// pair of neighbouring runs from the keys into a buffer or back, so a key moves once a pass.
template <class Ordem, class K>
void Ordenar(K* chaves, std::int32_t* ids, int n) {
  for (int inicio = 0; inicio < n; inicio += kRun)
    OrdenarTrecho<Ordem>(chaves, ids, inicio, inicio + kRun - 1 < n - 1 ? inicio + kRun - 1 : n - 1);
  if (n <= kRun) return;
  // The buffer's keys are built by the first pass, which writes every one of them.
  struct Liberar {
    void operator()(K* p) const { ::operator delete(p); }
  };
  std::unique_ptr<K, Liberar> bufChaves(static_cast<K*>(::operator new(sizeof(K) * static_cast<std::size_t>(n))));
  std::unique_ptr<std::int32_t[]> bufIds(new std::int32_t[static_cast<std::size_t>(n)]);
  K* origem = chaves;
  K* destino = bufChaves.get();
  std::int32_t* idsOrigem = ids;
  std::int32_t* idsDestino = bufIds.get();
  for (long long w = kRun; w < n; w *= 2) {
    for (long long esq = 0; esq < n; esq += 2 * w) {
      const int e = static_cast<int>(esq);
      const int m = static_cast<int>(esq + w < n ? esq + w : n);
      const int d = static_cast<int>(esq + 2 * w < n ? esq + 2 * w : n);
      if (w == kRun) Intercalar<Ordem, true>(origem, idsOrigem, destino, idsDestino, e, m, d);
      else Intercalar<Ordem, false>(origem, idsOrigem, destino, idsDestino, e, m, d);
    }
    std::swap(origem, destino);
    std::swap(idsOrigem, idsDestino);
  }
  if (origem != chaves) {
    for (int k = 0; k < n; ++k) {
      chaves[k] = std::move(origem[k]);
      ids[k] = idsOrigem[k];
    }
  }
  std::destroy_n(bufChaves.get(), n);
}

}  // namespace

void TObjSortTim::InstalarComparacoes(TrkOption pRankOption) {
  if (pRankOption == rkCrescente) {
    OnChecaMelhor = &CrescenteNumero::Melhor;
    OnChecaPior = &CrescenteNumero::Pior;
    OnChecaMelhorStr = &CrescenteTexto::Melhor;
    OnChecaPiorStr = &CrescenteTexto::Pior;
  } else {
    OnChecaMelhor = &DecrescenteNumero::Melhor;
    OnChecaPior = &DecrescenteNumero::Pior;
    OnChecaMelhorStr = &DecrescenteTexto::Melhor;
    OnChecaPiorStr = &DecrescenteTexto::Pior;
  }
}

// The sort calls the installed relations directly rather than through the events: the events
// hold exactly these relations, and a call through them per comparison would double the time.
void TObjSortTim::Rankear(TVetorInt& pID, TVetor& pDados, TrkOption pRankOption) {
  InstalarComparacoes(pRankOption);
  const int n = pDados.Length();
  if (n < 2 || pID.Length() < n) return;
  if (pRankOption == rkCrescente) Ordenar<CrescenteNumero>(pDados.data(), pID.data(), n);
  else Ordenar<DecrescenteNumero>(pDados.data(), pID.data(), n);
}

void TObjSortTim::Rankear(TVetorInt& pID, TVetorStr& pDados, TrkOption pRankOption) {
  InstalarComparacoes(pRankOption);
  const int n = pDados.Length();
  if (n < 2 || pID.Length() < n) return;
  if (pRankOption == rkCrescente) Ordenar<CrescenteTexto>(pDados.data(), pID.data(), n);
  else Ordenar<DecrescenteTexto>(pDados.data(), pID.data(), n);
}
