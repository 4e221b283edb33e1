#include "optimisers/genetic/unitContagemDominancia.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <utility>

#include "optimisers/genetic/unitPrevisaoDominancia.h"

namespace contagem_dominancia {

namespace {

constexpr TPalavra kTodos = ~TPalavra{0};

// An order in which no design comes after one it is guessed to dominate: feasible first, by
// their values in turn; then infeasible, by level. With the values and levels by position.
TPerfisOrdenados Ordenar(const TPerfis& p, std::vector<int>& pOrdem) {
  const std::size_t n = static_cast<std::size_t>(p.n), m = static_cast<std::size_t>(p.m);
  pOrdem.resize(n);
  std::iota(pOrdem.begin(), pOrdem.end(), 0);
  std::sort(pOrdem.begin(), pOrdem.end(), [&p, m](int a, int b) {
    const std::size_t ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
    if (p.viavel[ia] != p.viavel[ib]) return p.viavel[ia] > p.viavel[ib];
    if (!p.viavel[ia]) return p.nivel[ia] < p.nivel[ib];
    const double* va = p.valores.data() + ia * m;
    const double* vb = p.valores.data() + ib * m;
    return std::lexicographical_compare(va, va + m, vb, vb + m);
  });
  TPerfisOrdenados o;
  o.n = p.n;
  o.m = p.m;
  o.colunas.resize(n * m);
  o.nivel.resize(n);
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t origem = static_cast<std::size_t>(pOrdem[k]);
    if (p.viavel[origem]) o.viaveis = static_cast<int>(k) + 1;
    o.nivel[k] = p.nivel[origem];
    for (std::size_t j = 0; j < m; ++j) o.colunas[j * n + k] = p.valores[origem * m + j];
  }
  return o;
}

// A design's place in the chain as an unsigned key: the bits of a double turned so that the
// keys' order is the values' order (-0 just below +0, which the groups' test puts together).
struct TEntrada {
  std::uint64_t chave;
  int design;
};

std::uint64_t ChaveOrdenada(double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return (bits >> 63) ? ~bits : bits | (std::uint64_t{1} << 63);
}

// Sorts the entries by key. A comparison sort of a few hundred keys waits, every other
// comparison, on a branch the processor guesses wrong; instead the entries are placed into about
// four buckets an entry by the top bits of their distance from the smallest key (a pass that
// counts, a pass that places, both in order, so equal keys keep their order), which leaves each
// bucket holding an entry or two (or none) that an insertion sort puts in order with a few moves.
// The buckets are that many because a population's values gather near its best, a few lying far
// off: with one bucket an entry, many buckets held more than a few. A bucket that holds many
// (keys crowded together, or equal) is sorted by std::sort before, so that the insertion sort
// moves nothing in it.
void OrdenarPorChave(TEntrada* e, std::size_t n) {
  if (n < 2) return;
  std::uint64_t menor = e[0].chave, maior = e[0].chave;
  for (std::size_t k = 1; k < n; ++k) {
    menor = std::min(menor, e[k].chave);
    maior = std::max(maior, e[k].chave);
  }
  if (menor == maior) return;
  int bits = 1;
  while ((std::size_t{1} << bits) < 4 * n) ++bits;
  const int largura = 64 - __builtin_clzll(maior - menor);  // the bits in which keys differ
  const int deslocamento = largura > bits ? largura - bits : 0;
  auto balde = [menor, deslocamento](std::uint64_t chave) {
    return static_cast<std::size_t>((chave - menor) >> deslocamento);
  };
  const std::size_t baldes = balde(maior) + 1;
  // inicio[b] counts bucket b, then is where it starts (the sum kept in a register: through
  // memory, each bucket would wait on the store of the one before), and after the placing,
  // where bucket b + 1 starts.
  std::vector<std::uint32_t> inicio(baldes, 0);
  for (std::size_t k = 0; k < n; ++k) ++inicio[balde(e[k].chave)];
  constexpr std::uint32_t kCheio = 16;  // more than this in a bucket: std::sort
  std::vector<std::size_t> cheios;
  std::uint32_t antes = 0;
  for (std::size_t b = 0; b < baldes; ++b) {
    const std::uint32_t quantos = inicio[b];
    inicio[b] = antes;
    antes += quantos;
    if (quantos > kCheio) cheios.push_back(b);
  }
  const std::vector<TEntrada> copia(e, e + n);
  for (const TEntrada& x : copia) e[inicio[balde(x.chave)]++] = x;
  for (std::size_t b : cheios)
    std::sort(e + (b > 0 ? inicio[b - 1] : 0), e + inicio[b],
              [](const TEntrada& a, const TEntrada& c) { return a.chave < c.chave; });
  // The buckets are in order, so an entry moves only within its own.
  for (std::size_t k = 1; k < n; ++k) {
    const TEntrada x = e[k];
    std::size_t j = k;
    for (; j > 0 && e[j - 1].chave > x.chave; --j) e[j] = e[j - 1];
    e[j] = x;
  }
}

// One objective: the guess is a chain of groups (feasible designs by value, then infeasible ones
// by level; equal keys form a group), each design dominated by exactly the designs of the
// earlier groups. The questions are those the general confirmation asks of a chain: every pair
// of neighbouring groups (must be true) and every ordered pair within a group (must be false).
// A sort and a walk instead of rows of bits.
bool ContarCadeia(const TPerfis& p, const std::function<bool(int, int)>& pDomina, std::vector<int>& pContagem) {
  const std::size_t n = static_cast<std::size_t>(p.n);
  // The feasible designs first, keyed by value, then the infeasible ones, keyed by level; each
  // part sorted by its keys, with each entry's value beside it for the groups' test.
  std::vector<TEntrada> entradas(n);
  std::vector<double> valores(n);
  std::size_t viaveis = 0;
  for (std::size_t k = 0; k < n; ++k) viaveis += p.viavel[k] ? 1 : 0;
  for (std::size_t k = 0, v = 0, i = viaveis; k < n; ++k) {
    const std::size_t lugar = p.viavel[k] ? v++ : i++;
    const double chave = p.viavel[k] ? p.valores[k] : p.nivel[k];
    entradas[lugar] = {ChaveOrdenada(chave), static_cast<int>(k)};
  }
  OrdenarPorChave(entradas.data(), viaveis);
  OrdenarPorChave(entradas.data() + viaveis, n - viaveis);
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t d = static_cast<std::size_t>(entradas[k].design);
    valores[k] = p.viavel[d] ? p.valores[d] : p.nivel[d];
  }
  // Positions a and b (a before b) of one group: the same part and equal values.
  auto mesmoGrupo = [&](std::size_t a, std::size_t b) { return (a < viaveis) == (b < viaveis) && valores[a] == valores[b]; };
  pContagem.assign(n, 0);
  const int total = p.n;
  for (int anterior = 0, inicio = 0; inicio < total;) {
    int fim = inicio + 1;
    while (fim < total && mesmoGrupo(static_cast<std::size_t>(inicio), static_cast<std::size_t>(fim))) ++fim;
    for (int k = inicio; k < fim; ++k) {
      const int design = entradas[static_cast<std::size_t>(k)].design;
      for (int i = anterior; i < inicio; ++i)
        if (!pDomina(entradas[static_cast<std::size_t>(i)].design, design)) return false;
      for (int i = inicio; i < fim; ++i)
        if (i != k && pDomina(entradas[static_cast<std::size_t>(i)].design, design)) return false;
      pContagem[static_cast<std::size_t>(design)] = inicio;
    }
    anterior = inicio;
    inicio = fim;
  }
  return true;
}

}  // namespace

bool TPerfis::Ordenavel() const {
  auto numero = [](double v) { return !std::isnan(v); };
  return std::all_of(valores.begin(), valores.end(), numero) && std::all_of(nivel.begin(), nivel.end(), numero);
}

bool ContarDominantes(const TPerfis& p, const std::function<bool(int, int)>& pDomina, std::vector<int>& pContagem) {
  const int n = p.n;
  if (!p.Ordenavel()) return false;
  if (p.m == 1) return ContarCadeia(p, pDomina, pContagem);
  std::vector<int> ordem;
  const TPerfisOrdenados ordenados = Ordenar(p, ordem);
  auto perguntar = [&](int a, int b) { return pDomina(ordem[static_cast<std::size_t>(a)], ordem[static_cast<std::size_t>(b)]); };

  // abaixo: row k holds the positions k is guessed to dominate (all after k); acima: those
  // guessed to dominate k (all before k).
  TMatrizBits abaixo(n, 0), acima(n, 0);
  Prever(ordenados, abaixo);
  Transpor(abaixo, acima, n);
  const int w = acima.Palavras();

  // The covering pairs, i above k with nothing between: walking k's dominators from the last,
  // each one not above a covering one already found covers k. Every covering pair must be
  // confirmed. comum: row i holds the designs that dominate everything i covers (all when i
  // covers nothing); no other design can dominate i once those are settled.
  TMatrizBits comum(n, kTodos);
  std::vector<TPalavra> excluido(static_cast<std::size_t>(w));
  for (int k = 0; k < n; ++k) {
    const TPalavra* dominantes = acima.Linha(k);
    std::fill(excluido.begin(), excluido.end(), 0);
    for (int x = w - 1; x >= 0; --x) {
      for (;;) {
        const TPalavra restantes = dominantes[x] & ~excluido[static_cast<std::size_t>(x)];
        if (restantes == 0) break;
        const int i = x * 64 + 63 - __builtin_clzll(restantes);
        if (!perguntar(i, k)) return false;
        const TPalavra* acimaDeI = acima.Linha(i);
        TPalavra* comumDeI = comum.Linha(i);
        for (int y = 0; y < w; ++y) {
          excluido[static_cast<std::size_t>(y)] |= acimaDeI[y];
          comumDeI[y] &= dominantes[y];
        }
        excluido[static_cast<std::size_t>(x)] |= Bit(i);
      }
    }
  }

  // The non-dominators, the last position first, so that everything k dominates is settled
  // before k. sabido: the designs known not to dominate k (or to dominate it, k included). It
  // starts with what k dominates and the designs that fail to dominate something k dominates;
  // both sets hold with each design the designs it dominates, as does every design the host
  // answers for below.
  std::vector<TPalavra> sabido(static_cast<std::size_t>(w));
  for (int k = n - 1; k >= 0; --k) {
    const TPalavra* dominantes = acima.Linha(k);
    const TPalavra* dominados = abaixo.Linha(k);
    const TPalavra* comumDeK = comum.Linha(k);
    for (int x = 0; x < w; ++x) sabido[static_cast<std::size_t>(x)] = dominados[x] | ~comumDeK[x] | dominantes[x];
    sabido[static_cast<std::size_t>(k >> 6)] |= Bit(k);
    // Best first: a non-dominator of k comes before the designs it dominates, which then
    // cannot dominate k either.
    for (int x = 0; x < w; ++x) {
      const int fim = std::min(64, n - x * 64);
      const TPalavra validos = fim == 64 ? kTodos : (TPalavra{1} << fim) - 1;
      for (;;) {
        const TPalavra livres = ~sabido[static_cast<std::size_t>(x)] & validos;
        if (livres == 0) break;
        const int i = x * 64 + __builtin_ctzll(livres);
        if (perguntar(i, k)) return false;
        const TPalavra* dominadosPorI = abaixo.Linha(i);
        for (int y = x; y < w; ++y) sabido[static_cast<std::size_t>(y)] |= dominadosPorI[y];
        sabido[static_cast<std::size_t>(x)] |= Bit(i);
      }
    }
  }

  pContagem.assign(static_cast<std::size_t>(n), 0);
  for (int k = 0; k < n; ++k) {
    const TPalavra* dominantes = acima.Linha(k);
    int total = 0;
    for (int x = 0; x < w; ++x) total += __builtin_popcountll(static_cast<unsigned long long>(dominantes[x]));
    pContagem[static_cast<std::size_t>(ordem[static_cast<std::size_t>(k)])] = total;
  }
  return true;
}

}  // namespace contagem_dominancia
