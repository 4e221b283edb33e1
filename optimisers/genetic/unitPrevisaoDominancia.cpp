#include "optimisers/genetic/unitPrevisaoDominancia.h"

#include <algorithm>
#include <numeric>

namespace contagem_dominancia {

namespace {

constexpr TPalavra kTodos = ~TPalavra{0};

// Sets bits [inicio, fim) of a row.
void MarcarIntervalo(TPalavra* linha, int inicio, int fim) {
  for (int b = inicio; b < fim;) {
    const int x = b >> 6, ate = std::min(fim, x * 64 + 64);
    const TPalavra acima = kTodos << (b & 63);
    linha[x] |= ate - x * 64 == 64 ? acima : acima & ((TPalavra{1} << (ate & 63)) - 1);
    b = ate;
  }
}

// The end of the run of equal values that starts at position a.
int FimDoEmpate(const double* valores, int a, int fim) {
  int b = a + 1;
  while (b < fim && valores[b] == valores[a]) ++b;
  return b;
}

// One objective: the feasible designs come by value, so a dominates every later one of a
// larger value.
void PreverUmObjetivo(const TPerfisOrdenados& p, TMatrizBits& abaixo) {
  for (int a = 0; a < p.viaveis;) {
    const int fim = FimDoEmpate(p.colunas.data(), a, p.viaveis);
    for (int k = a; k < fim; ++k) MarcarIntervalo(abaixo.Linha(k), fim, p.viaveis);
    a = fim;
  }
}

// Two objectives: the feasible designs come by the first value (then the second), so a
// dominates a later b when b's second value is larger, or equal with a larger first value. The
// designs are taken by second value, largest first, gathering those already taken.
void PreverDoisObjetivos(const TPerfisOrdenados& p, TMatrizBits& abaixo) {
  const double* primeiro = p.colunas.data();
  const double* segundo = primeiro + p.n;
  std::vector<int> porSegundo(static_cast<std::size_t>(p.viaveis));
  std::iota(porSegundo.begin(), porSegundo.end(), 0);
  std::stable_sort(porSegundo.begin(), porSegundo.end(), [segundo](int a, int b) { return segundo[a] > segundo[b]; });
  const int w = abaixo.Palavras();
  std::vector<TPalavra> maiores(static_cast<std::size_t>(w), 0);  // second value larger than the run's
  for (std::size_t i = 0; i < porSegundo.size();) {
    std::size_t fim = i + 1;
    while (fim < porSegundo.size() && segundo[porSegundo[fim]] == segundo[porSegundo[i]]) ++fim;
    for (std::size_t r = i; r < fim; ++r) {
      const int a = porSegundo[r];
      TPalavra* linha = abaixo.Linha(a);
      // Later positions only: an earlier one has a first value no larger.
      for (int x = a >> 6; x < w; ++x) linha[x] |= maiores[static_cast<std::size_t>(x)] & (x == a >> 6 ? kTodos << (a & 63) : kTodos);
      for (std::size_t q = i; q < fim; ++q) {
        const int b = porSegundo[q];
        if (b > a && primeiro[a] < primeiro[b]) linha[b >> 6] |= Bit(b);
      }
    }
    for (std::size_t r = i; r < fim; ++r) maiores[static_cast<std::size_t>(porSegundo[r] >> 6)] |= Bit(porSegundo[r]);
    i = fim;
  }
}

// Any number of objectives, pair by pair: a's first value is not above b's, so a dominates b
// when no other value of a is above b's and one value, the first included, is below.
void PreverPorPares(const TPerfisOrdenados& p, TMatrizBits& abaixo) {
  const int n = p.n;
  for (int a = 0; a < p.viaveis; ++a) {
    TPalavra* linha = abaixo.Linha(a);
    for (int b = a + 1; b < p.viaveis; ++b) {
      const double* c = p.colunas.data();
      bool menor = c[a] < c[b], maior = false;
      for (int j = 1; j < p.m; ++j) {
        c += n;
        menor |= c[a] < c[b];
        maior |= c[a] > c[b];
      }
      if (menor && !maior) linha[b >> 6] |= Bit(b);
    }
  }
}

// Transposes a block of 64 x 64 bits in place: bit c of word r goes to bit r of word c.
void Transpor64(TPalavra a[64]) {
  TPalavra mascara = 0x00000000FFFFFFFFull;
  for (int j = 32; j != 0; j >>= 1, mascara ^= mascara << j)
    for (int k = 0; k < 64; k = ((k | j) + 1) & ~j) {
      const TPalavra t = ((a[k] >> j) ^ a[k | j]) & mascara;
      a[k | j] ^= t;
      a[k] ^= t << j;
    }
}

}  // namespace

void Prever(const TPerfisOrdenados& p, TMatrizBits& abaixo) {
  if (p.m == 1) PreverUmObjetivo(p, abaixo);
  else if (p.m == 2) PreverDoisObjetivos(p, abaixo);
  else PreverPorPares(p, abaixo);
  // Feasible over infeasible; among the infeasible, the infeasible come by level.
  for (int a = 0; a < p.viaveis; ++a) MarcarIntervalo(abaixo.Linha(a), p.viaveis, p.n);
  for (int a = p.viaveis; a < p.n;) {
    const int fim = FimDoEmpate(p.nivel.data(), a, p.n);
    for (int k = a; k < fim; ++k) MarcarIntervalo(abaixo.Linha(k), fim, p.n);
    a = fim;
  }
}

void Transpor(const TMatrizBits& origem, TMatrizBits& destino, int n) {
  const int w = origem.Palavras();
  TPalavra bloco[64];
  for (int bi = 0; bi < w; ++bi)
    for (int bj = 0; bj < w; ++bj) {
      TPalavra algum = 0;
      for (int r = 0; r < 64; ++r) algum |= bloco[r] = bi * 64 + r < n ? origem.Linha(bi * 64 + r)[bj] : 0;
      if (algum == 0) continue;  // the destination's block stays as it was: all zero
      Transpor64(bloco);
      for (int c = 0; c < 64 && bj * 64 + c < n; ++c) destino.Linha(bj * 64 + c)[bi] = bloco[c];
    }
}

}  // namespace contagem_dominancia
