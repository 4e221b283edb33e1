#include "plans/PlanLowDisc/clPlanLowDisc.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>

#include "framework/Rounding.h"
#include "platform/Resources.h"
#include "platform/ThisModule.h"

namespace PlanLowDisc {

namespace {

// The grid rows of the points found so far (TGrade::Linha: the point's number on the grid, or its
// levels on a grid too large to number), one row of nVariaveis integers per point, and the
// candidate being tested in the row after them (the rows beyond are room sized ahead); and the set
// of rows taken, an open-addressing table that compares and hashes the rows' contents. A slot
// holds a row's number plus 1 (0 is free) in its low bits (mascaraLinha) and, above them, the top
// bits of the row's hash, so that a search reads only the rows of the same hash: the rows of a
// large plan are far apart in memory. A plan of a million points holds its set in 8 MB with no
// allocation per point.
struct TIndices {
  // The rows' room, not filled before a row is written into it (a plan of a million points asks
  // for 8 MB at once when its grid is numbered), and the values it holds.
  std::unique_ptr<std::int64_t[]> valores;
  std::size_t capacidade = 0;
  int nVariaveis = 0;
  std::vector<std::uint32_t> tabela = std::vector<std::uint32_t>(1024, 0);
  // The bits of a slot for the row's number, enough for every row the plan can hold; kept as a
  // mask, which every search and insertion uses.
  std::uint32_t mascaraLinha = ~0u;
  int nLinhas = 0;

  const std::int64_t* Linha(int n) const { return valores.get() + static_cast<std::size_t>(n) * nVariaveis; }
  std::int64_t* Linha(int n) { return valores.get() + static_cast<std::size_t>(n) * nVariaveis; }
  // Room for at least n values, the first pEscritos of them (the rows written so far) kept.
  void Reservar(std::size_t n, std::size_t pEscritos) {
    if (n <= capacidade) return;
    std::unique_ptr<std::int64_t[]> maior = std::make_unique_for_overwrite<std::int64_t[]>(n);
    std::copy_n(valores.get(), pEscritos, maior.get());
    valores = std::move(maior);
    capacidade = n;
  }

  // A hash of 40 bits of a row: the table takes its slot from the low bits, the mark from the top.
  std::uint64_t Hash(const std::int64_t* v) const {
    // A numbered grid's row is one integer: its high half folded onto its low half, so that every
    // bit reaches the slot (the table has at least 1024 slots), and mixed by the middle of one
    // product.
    if (nVariaveis == 1) {
      const auto numero = static_cast<std::uint64_t>(v[0]);
      return ((numero ^ (numero >> 32)) * 0x9E3779B97F4A7C15ull) >> 24;
    }
    std::uint32_t h = 0x811C9DC5u;
    for (int i = 0; i < nVariaveis; ++i) {
      const auto valor = static_cast<std::uint64_t>(v[i]);
      h = std::rotl(h ^ static_cast<std::uint32_t>(valor ^ (valor >> 32)), 13);
      h ^= static_cast<std::uint32_t>(i);
    }
    // The bits are mixed once more (the middle of a product), as the table takes its slot from
    // the low bits.
    const std::uint64_t misturado = std::uint64_t{h ^ static_cast<std::uint32_t>(nVariaveis)} * 0x9E3779B97F4A7C15ull;
    return misturado >> 24;
  }
  void DefinirBitsLinha(int bits) { mascaraLinha = bits >= 32 ? ~0u : (1u << bits) - 1; }
  std::uint32_t MascaraLinha() const { return mascaraLinha; }
  std::uint32_t Marca(std::uint64_t hash) const { return static_cast<std::uint32_t>(hash >> 8) & ~MascaraLinha(); }

  // The free slot for row linha of hash h, or -1 when an equal row is in the table.
  std::ptrdiff_t Vaga(int linha, std::uint64_t h) const {
    const std::size_t mascara = tabela.size() - 1;
    const std::uint32_t mascaraLinha = MascaraLinha(), marca = Marca(h);
    for (std::size_t i = h & mascara;; i = (i + 1) & mascara) {
      const std::uint32_t entrada = tabela[i];
      if (entrada == 0) return static_cast<std::ptrdiff_t>(i);
      if ((entrada & ~mascaraLinha) == marca &&
          std::equal(Linha(linha), Linha(linha) + nVariaveis, Linha(static_cast<int>(entrada & mascaraLinha) - 1)))
        return -1;
    }
  }

  // Adds row linha (the candidate), of hash h, unless an equal row is taken; whether it was added.
  bool Inserir(int linha, std::uint64_t h) {
    const std::ptrdiff_t vaga = Vaga(linha, h);
    if (vaga < 0) return false;
    tabela[static_cast<std::size_t>(vaga)] = Marca(h) | static_cast<std::uint32_t>(linha + 1);
    ++nLinhas;
    // The table stays at most half full, so that a search soon reaches a free slot.
    if (static_cast<std::size_t>(nLinhas) * 2 > tabela.size()) Dobrar();
    return true;
  }

  // Puts rows nLinhas .. ate - 1 into the set, in their order, a block at a time: the hashes of
  // the block's rows worked out and their slots asked of memory first, then the rows put in; false
  // when one of them is in the set already (it stays out, and so do the rows after it).
  bool InserirAte(int ate) {
    constexpr int kBloco = 64;
    std::uint64_t hashes[kBloco];
    while (nLinhas < ate) {
      const int de = nLinhas, m = std::min(ate - de, kBloco);
      for (int b = 0; b < m; ++b) {
        hashes[b] = Hash(Linha(de + b));
        __builtin_prefetch(&tabela[hashes[b] & (tabela.size() - 1)]);
      }
      for (int b = 0; b < m; ++b)
        if (!Inserir(de + b, hashes[b])) return false;
    }
    return true;
  }

  // The table twice as large, every row put in again (seldom: it is sized for the plan at first).
  [[gnu::noinline]] void Dobrar() {
    tabela.assign(tabela.size() * 2, 0);
    for (int j = 0; j < nLinhas; ++j) {
      const std::uint64_t hj = Hash(Linha(j));
      tabela[static_cast<std::size_t>(Vaga(j, hj))] = Marca(hj) | static_cast<std::uint32_t>(j + 1);
    }
  }
};

// The sequence value x / 2^32 held to four decimal places, as a whole number of ten-thousandths
// (0 to 10000); a value that ends in exactly one half goes to the even neighbour. Worked out in
// whole numbers: x * 10000 / 2^32 is exact as a double too, so this is the double's rounding.
std::int64_t DezMilesimos(std::uint32_t x) {
  const std::uint64_t produto = std::uint64_t{x} * 10000u;
  const std::uint64_t inteiro = produto >> 32, resto = produto & 0xFFFFFFFFu;
  return static_cast<std::int64_t>(inteiro + (resto > 0x80000000u || (resto == 0x80000000u && (inteiro & 1))));
}

// The variables' grids: the level of a sequence value on each, and the value of a level.
struct TGrade {
  struct TVariavel {
    std::int64_t niveis;
    double minimo, passo, teto;  // a level's value is held to [minimo, teto]
  };
  std::vector<TVariavel> variaveis;
  int n = 0;
  // Every variable has at most 2^39 levels: the level floor(u * levels / 10000) is then the
  // same worked out in whole numbers (u * levels is below 2^53, exact as a double, and a quotient
  // below 2^40 is never rounded across a whole number by the division).
  bool inteiros = true;

  // A grid of fewer than 2^63 points numbers them, the levels read as the digits of a number whose
  // digit i counts fatores[i] (the product of the levels of the variables before i): the set of
  // points taken then hashes, compares and holds one integer per point instead of one per
  // variable. Larger grids (many variables, or very fine ones) leave fatores empty.
  std::vector<std::int64_t> fatores;
  int largura = 0;  // the integers of a grid row: 1 on a numbered grid, one per variable otherwise

  explicit TGrade(const TDoeBase& plano) : n(plano.NumVariaveis()) {
    std::int64_t pontos = 1;
    bool numerada = true;
    for (int i = 0; i < n; ++i) {
      variaveis.push_back({NumeroNiveisGrade(plano.Xmin[i], plano.Xmax[i], plano.Xres[i]), plano.Xmin[i], plano.Xres[i],
                           std::max(plano.Xmin[i], plano.Xmax[i])});
      const std::int64_t niveis = variaveis.back().niveis;
      inteiros = inteiros && niveis <= (std::int64_t{1} << 39);
      fatores.push_back(pontos);
      numerada = numerada && pontos <= std::numeric_limits<std::int64_t>::max() / niveis;
      if (numerada) pontos *= niveis;
    }
    if (!numerada) fatores.clear();
    largura = numerada ? 1 : n;
  }

  // The level of sequence value x on a grid of k levels, in whole numbers (see inteiros).
  [[gnu::always_inline]] static std::int64_t NivelInteiro(std::uint32_t x, std::int64_t niveis) {
    const auto u = static_cast<std::uint64_t>(DezMilesimos(x));
    const auto k = static_cast<std::uint64_t>(niveis);
    return static_cast<std::int64_t>(std::min(u * k / 10000u, k - 1));
  }
  // The grid row of the point of levels idx, as the set of points taken holds it: its number on
  // a numbered grid, else its levels (largura integers).
  [[gnu::always_inline]] void Linha(const std::int64_t* idx, std::int64_t* linha) const {
    if (fatores.empty()) {
      std::copy_n(idx, n, linha);
      return;
    }
    const std::int64_t* f = fatores.data();
    std::int64_t numero = 0;
    for (int i = 0; i < n; ++i) numero += idx[i] * f[i];
    linha[0] = numero;
  }
  // The levels of sequence point x: on each variable the level of its value held to four
  // decimal places.
  [[gnu::always_inline]] void Niveis(const std::uint32_t* x, std::int64_t* idx) const {
    const TVariavel* v = variaveis.data();
    const int tamanho = n;
    if (inteiros) {
      for (int i = 0; i < tamanho; ++i) idx[i] = NivelInteiro(x[i], v[i].niveis);
      return;
    }
    for (int i = 0; i < tamanho; ++i) {
      const double u = static_cast<double>(DezMilesimos(x[i]));
      const auto nivel = static_cast<std::int64_t>(std::floor(u * static_cast<double>(v[i].niveis) / 10000.0));
      idx[i] = std::clamp<std::int64_t>(nivel, 0, v[i].niveis - 1);
    }
  }
  // The value of level nivel of a variable.
  [[gnu::always_inline]] static double Valor(const TVariavel& v, std::int64_t nivel) {
    return std::clamp(v.minimo + static_cast<double>(nivel) * v.passo, v.minimo, v.teto);
  }
  // The design of the point of levels idx.
  [[gnu::always_inline]] void Valores(const std::int64_t* idx, double* valores) const {
    const TVariavel* v = variaveis.data();
    for (int i = 0; i < n; ++i) valores[i] = Valor(v[i], idx[i]);
  }
  // Appends to the plan's designs those of the points pQuais[0 .. pQuantos - 1], whose levels are
  // rows of n values from pNiveis: their values written straight after the designs when these
  // hold exactly the variables' values, as a study's designs do (sized once for them all);
  // otherwise each shaped by the container (AcrescentarProjeto) from pProjeto, room for n values.
  void Acrescentar(const std::int64_t* pNiveis, const int* pQuais, int pQuantos, TDoeBase& pPlano,
                   double* pProjeto) const {
    const auto largura = static_cast<std::size_t>(n);
    if (pPlano.Projetos.Largura() != largura) {
      for (int k = 0; k < pQuantos; ++k) {
        Valores(pNiveis + static_cast<std::size_t>(pQuais[k]) * largura, pProjeto);
        pPlano.AcrescentarProjeto(pProjeto, n);
      }
      return;
    }
    std::vector<double>& valores = pPlano.Projetos.Valores;
    const std::size_t fim = valores.size();
    valores.resize(fim + static_cast<std::size_t>(pQuantos) * largura);
    double* destino = valores.data() + fim;
    for (int k = 0; k < pQuantos; ++k, destino += largura)
      Valores(pNiveis + static_cast<std::size_t>(pQuais[k]) * largura, destino);
    pPlano.Projetos.Quantidade += static_cast<std::size_t>(pQuantos);
  }
  // Whether the point of levels idx is the design of values `valores`.
  [[gnu::always_inline]] bool Igual(const std::int64_t* idx, const double* valores) const {
    const TVariavel* v = variaveis.data();
    const int tamanho = n;
    for (int i = 0; i < tamanho; ++i)
      if (Valor(v[i], idx[i]) != valores[i]) return false;
    return true;
  }
  // Niveis, Linha and then Igual, in one pass over the variables where the levels are whole
  // numbers and the grid is numbered: a resumed plan compares each of its first points so with a
  // recorded design.
  [[gnu::always_inline]] bool LinhaIgual(const std::uint32_t* x, std::int64_t* idx, std::int64_t* linha,
                                         const double* valores) const {
    if (!inteiros || fatores.empty()) {
      Niveis(x, idx);
      Linha(idx, linha);
      return Igual(idx, valores);
    }
    const TVariavel* v = variaveis.data();
    const std::int64_t* f = fatores.data();
    const int tamanho = n;
    std::int64_t numero = 0;
    bool igual = true;
    for (int i = 0; i < tamanho; ++i) {
      idx[i] = NivelInteiro(x[i], v[i].niveis);
      numero += idx[i] * f[i];
      igual &= Valor(v[i], idx[i]) == valores[i];
    }
    linha[0] = numero;
    return igual;
  }
};

// How a resumed plan's comparison of its first points with the stopped run's designs ended.
struct TComparacao {
  int iguais = 0;                // the points that were the recorded designs, one by one in order
  std::uint64_t ultimoNovo = 0;  // the sequence number of the last of them
  bool acabou = false;           // the sequence ended, or the search gave up, before another point
  bool repetido = false;         // a recorded design was found twice: the record held it twice
  bool outro = false;            // the candidate in row iguais is the plan's next point, not the recorded one
  std::uint64_t hashOutro = 0;   // its row's hash
};

// Draws the plan's points while they are the recorded designs (pFeitos, as many as pQuantos),
// one by one in order, making none. A candidate with the values of the next recorded design is
// that design: no point found before has them (a record holds no design twice), so its grid row
// is free without a search of the set. Only a candidate of other values is searched for, to
// know whether it is passed over or is the plan's next point, which the record does not hold
// there. The rows found are put into the set in one pass, their slots fetched ahead; a row found
// twice there means that the record held a design twice after all. The levels of the last
// candidate drawn are left in niveis (n values): those of the plan's next point when outro.
TComparacao Comparar(TSequenciaSobol& sequencia, const TGrade& grade, TIndices& indices, const double* pFeitos,
                     int pQuantos, std::int64_t* niveis) {
  const int n = grade.n;
  const auto largura = static_cast<std::size_t>(grade.largura);
  indices.Reservar(static_cast<std::size_t>(pQuantos + 1) * largura,
                   static_cast<std::size_t>(indices.nLinhas) * largura);
  TComparacao c;
  while (c.iguais < pQuantos) {
    const std::uint32_t* x = sequencia.Proximo();
    if (!x || BuscaEsgotada(sequencia.Contador(), c.ultimoNovo)) {
      c.acabou = true;
      break;
    }
    std::int64_t* linha = indices.Linha(c.iguais);
    if (grade.LinhaIgual(x, niveis, linha, pFeitos + static_cast<std::size_t>(c.iguais) * n)) {
      ++c.iguais;
      c.ultimoNovo = sequencia.Contador();
      continue;
    }
    if (!indices.InserirAte(c.iguais)) break;
    c.hashOutro = indices.Hash(linha);
    if (indices.Vaga(c.iguais, c.hashOutro) < 0) continue;  // a grid point taken: passed over
    c.outro = true;
    break;
  }
  c.repetido = !indices.InserirAte(c.iguais);
  return c;
}

}  // namespace

bool BuscaEsgotada(std::uint64_t nTentados, std::uint64_t nUltimoNovo) {
  constexpr std::uint64_t kMinimo = std::uint64_t{1} << 20;
  return nTentados >= kMinimo && nTentados > 8 * nUltimoNovo;
}

TPlanLowDisc::TPlanLowDisc() { fOnExecutarDoe = [this] { GerarSobol(); }; }

void TPlanLowDisc::CarregarJoeKuo() {
  JoeKuoTable.clear();
  if (std::optional<std::string_view> tabela = platform::FindResource(HInstance(), "data", "JoeKuoTable"))
    JoeKuoTable = LerDirecoesJoeKuo(*tabela, NumVariaveis());
}

void TPlanLowDisc::GerarSobol() {
  Pontos = TMatriz();
  Projetos.Valores.clear();
  Projetos.Quantidade = 0;
  Projetos.Inicio = 0;
  const int n = NumVariaveis();
  // Without variables every design would have empty inputs: none is made. The table gives
  // direction numbers for kMaxDimensoesJoeKuo variables at most: a plan of more has no sequence.
  if (n == 0 || NumPontos <= 0) return;
  CarregarJoeKuo();
  if (static_cast<int>(JoeKuoTable.size()) < n) return;

  const TGrade grade(*this);
  TSequenciaSobol sequencia(JoeKuoTable);
  TIndices indices;
  indices.nVariaveis = grade.largura;
  const auto largura = static_cast<std::size_t>(grade.largura);
  // A candidate's row is at most the last of NumPontos: a slot holds its number in as many bits.
  indices.DefinirBitsLinha(std::max(1, static_cast<int>(std::bit_width(static_cast<unsigned>(NumPontos)))));
  // The points are sized once for as many as the plan can hold: those asked for, or the grid's
  // points when it has fewer. A request far beyond the grid costs no memory.
  std::size_t previstos = static_cast<std::size_t>(NumPontos);
  std::size_t pontosGrade = 1;
  for (const TGrade::TVariavel& v : grade.variaveis) {
    const auto k = static_cast<std::size_t>(v.niveis);
    pontosGrade = pontosGrade > previstos / k ? previstos : pontosGrade * k;
  }
  previstos = std::min(previstos, pontosGrade);
  indices.Reservar((previstos + 1) * largura, 0);
  // The set of rows sized for them too (at most half full), so that it is not rebuilt as it fills.
  indices.tabela.assign(std::max<std::size_t>(1024, std::bit_ceil(2 * previstos + 2)), 0);
  // The designs a stopped run evaluated are compared, not kept: room for the others, made once the
  // recorded designs compared here are given back, so that it can take their memory.
  const std::size_t reserva = (previstos - std::min(previstos, Feitos.Quantidade)) * Projetos.Largura();
  const bool comparar = Feitos.Quantidade > 0 && Feitos.Largura() == static_cast<std::size_t>(n);
  if (!comparar) Projetos.Valores.reserve(reserva);
  // The candidate's row: the rows are sized ahead, doubled when a plan finds more points.
  auto linhaLivre = [&](int j) {
    if (indices.capacidade < static_cast<std::size_t>(j + 1) * largura)
      indices.Reservar(std::max(static_cast<std::size_t>(j + 1) * largura, 2 * indices.capacidade),
                       static_cast<std::size_t>(j) * largura);
    return indices.Linha(j);
  };
  std::vector<double> projeto(static_cast<std::size_t>(n));       // a design, when the container shapes it
  std::vector<std::int64_t> niveis(static_cast<std::size_t>(n));  // a candidate's levels
  int j = 0;  // the points found, the candidate's row among the indexes
  std::uint64_t ultimoNovo = 0;

  // A resumed plan makes its points only from the first that is not the stopped run's design at
  // its place (recorded designs of another width than the variables' are left to the container's
  // comparison of each design made).
  if (comparar) {
    const int quantos = static_cast<int>(std::min<std::size_t>(Feitos.Quantidade, static_cast<std::size_t>(NumPontos)));
    const TComparacao c = Comparar(sequencia, grade, indices, Feitos.Valores.data(), quantos, niveis.data());
    Feitos = TPontosPlano();
    Projetos.Valores.reserve(reserva);
    if (c.repetido) {
      GerarSobol();  // a record that holds a design twice is no plan's: the plan made afresh
      return;
    }
    j = c.iguais;
    ultimoNovo = c.ultimoNovo;
    Projetos.Inicio = static_cast<std::size_t>(j);
    if (c.acabou) return;
    if (c.outro) {
      indices.Inserir(j, c.hashOutro);
      const int so[] = {0};
      grade.Acrescentar(niveis.data(), so, 1, *this, projeto.data());
      ++j;
      ultimoNovo = sequencia.Contador();
    }
  }

  // The candidates are taken in blocks: all of a block drawn with their levels, then their grid
  // rows and hashes, the table's slot of each asked of memory as soon as its hash is known (the
  // slots of a large plan's table are far apart, and the test would otherwise wait for each), and
  // then tested in their order. Short loops, one step at a time, keep what each step needs at
  // hand. Candidate b of a block is number primeiro + b of the sequence.
  constexpr int kBloco = 64;
  std::vector<std::int64_t> niveisBloco(static_cast<std::size_t>(kBloco) * n), linhasBloco(kBloco * largura);
  std::uint64_t hashes[kBloco];
  while (j < NumPontos) {
    const std::uint64_t primeiro = sequencia.Contador() + 1;
    int m = 0;  // the candidates of the block: fewer once the sequence ends
    for (; m < kBloco; ++m) {
      const std::uint32_t* x = sequencia.Proximo();
      if (!x) break;
      grade.Niveis(x, niveisBloco.data() + static_cast<std::size_t>(m) * n);
    }
    for (int b = 0; b < m; ++b) {
      std::int64_t* linha = linhasBloco.data() + b * largura;
      grade.Linha(niveisBloco.data() + static_cast<std::size_t>(b) * n, linha);
      hashes[b] = indices.Hash(linha);
      __builtin_prefetch(&indices.tabela[hashes[b] & (indices.tabela.size() - 1)]);
    }
    // The sequence ended, or (below) a search that gives up: fewer points than asked for; the
    // container logs how many.
    bool fim = m < kBloco;
    int guardados[kBloco], g = 0;  // the candidates kept, whose designs the block's end appends
    for (int b = 0; b < m && j < NumPontos; ++b) {
      const std::uint64_t contador = primeiro + static_cast<std::uint64_t>(b);
      if (BuscaEsgotada(contador, ultimoNovo)) {
        fim = true;
        break;
      }
      std::int64_t* linha = linhaLivre(j);
      const std::int64_t* sorteada = linhasBloco.data() + b * largura;
      for (std::size_t i = 0; i < largura; ++i) linha[i] = sorteada[i];  // a few values: no call of a copy
      if (!indices.Inserir(j, hashes[b])) continue;
      guardados[g++] = b;
      ++j;
      ultimoNovo = contador;
    }
    grade.Acrescentar(niveisBloco.data(), guardados, g, *this, projeto.data());
    if (fim) return;
  }
}

}  // namespace PlanLowDisc
