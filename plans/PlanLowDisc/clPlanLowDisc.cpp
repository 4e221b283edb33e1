#include "plans/PlanLowDisc/clPlanLowDisc.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "framework/Rounding.h"
#include "platform/Resources.h"
#include "platform/ThisModule.h"

namespace PlanLowDisc {

namespace {

// The grid indexes of the points found so far, one row of nVariaveis integers per point, and the
// candidate being tested in the row after them (the rows beyond are room sized ahead); and the set
// of rows taken, an open-addressing table that compares and hashes the rows' contents. A slot
// holds a row's number plus 1 (0 is free) in its low bitsLinha bits and, above them, the top bits
// of the row's hash, so that a search reads only the rows of the same hash: the rows of a large
// plan are far apart in memory. A plan of a million points holds its set in 8 MB with no
// allocation per point.
struct TIndices {
  // The rows' room, not filled before a row is written into it (a plan of a million points of two
  // variables asks for 16 MB at once), and the values it holds.
  std::unique_ptr<std::int64_t[]> valores;
  std::size_t capacidade = 0;
  int nVariaveis = 0;
  std::vector<std::uint32_t> tabela = std::vector<std::uint32_t>(1024, 0);
  int bitsLinha = 32;  // bits of a slot for the row's number: enough for every row the plan can hold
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
  std::uint32_t MascaraLinha() const { return bitsLinha >= 32 ? ~0u : (1u << bitsLinha) - 1; }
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

  // Puts rows nLinhas .. ate - 1 into the set, in their order, each slot asked of memory a few
  // rows before its turn; false when one of them is in the set already (it stays out, and so do
  // the rows after it).
  bool InserirAte(int ate) {
    constexpr int kAdiante = 16;
    std::uint64_t hashes[kAdiante];
    const int de = nLinhas;
    auto buscar = [&](int t) {
      hashes[t % kAdiante] = Hash(Linha(t));
      __builtin_prefetch(&tabela[hashes[t % kAdiante] & (tabela.size() - 1)]);
    };
    for (int t = de; t < std::min(ate, de + kAdiante); ++t) buscar(t);
    for (int t = de; t < ate; ++t) {
      const std::uint64_t hash = hashes[t % kAdiante];
      if (t + kAdiante < ate) buscar(t + kAdiante);
      if (!Inserir(t, hash)) return false;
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

  explicit TGrade(const TDoeBase& plano) : n(plano.NumVariaveis()) {
    for (int i = 0; i < n; ++i) {
      variaveis.push_back({NumeroNiveisGrade(plano.Xmin[i], plano.Xmax[i], plano.Xres[i]), plano.Xmin[i], plano.Xres[i],
                           std::max(plano.Xmin[i], plano.Xmax[i])});
      inteiros = inteiros && variaveis.back().niveis <= (std::int64_t{1} << 39);
    }
  }

  // The level of sequence value x on a grid of k levels, in whole numbers (see inteiros).
  [[gnu::always_inline]] static std::int64_t NivelInteiro(std::uint32_t x, std::int64_t niveis) {
    const auto u = static_cast<std::uint64_t>(DezMilesimos(x));
    const auto k = static_cast<std::uint64_t>(niveis);
    return static_cast<std::int64_t>(std::min(u * k / 10000u, k - 1));
  }
  // The grid row of sequence point x: on each variable the level of its value held to four
  // decimal places.
  [[gnu::always_inline]] void Linha(const std::uint32_t* x, std::int64_t* idx) const {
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
  // The design of grid row idx.
  [[gnu::always_inline]] void Valores(const std::int64_t* idx, double* valores) const {
    const TVariavel* v = variaveis.data();
    for (int i = 0; i < n; ++i) valores[i] = Valor(v[i], idx[i]);
  }
  // Whether grid row idx is the design of values `valores`.
  [[gnu::always_inline]] bool Igual(const std::int64_t* idx, const double* valores) const {
    const TVariavel* v = variaveis.data();
    const int tamanho = n;
    for (int i = 0; i < tamanho; ++i)
      if (Valor(v[i], idx[i]) != valores[i]) return false;
    return true;
  }
  // Linha and then Igual, in one pass over the variables where the levels are whole numbers: a
  // resumed plan compares each of its first points so with a recorded design.
  [[gnu::always_inline]] bool LinhaIgual(const std::uint32_t* x, std::int64_t* idx, const double* valores) const {
    if (!inteiros) {
      Linha(x, idx);
      return Igual(idx, valores);
    }
    const TVariavel* v = variaveis.data();
    const int tamanho = n;
    bool igual = true;
    for (int i = 0; i < tamanho; ++i) {
      idx[i] = NivelInteiro(x[i], v[i].niveis);
      igual &= Valor(v[i], idx[i]) == valores[i];
    }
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
// twice there means that the record held a design twice after all.
TComparacao Comparar(TSequenciaSobol& sequencia, const TGrade& grade, TIndices& indices, const double* pFeitos, int pQuantos) {
  const int n = grade.n;
  indices.Reservar(static_cast<std::size_t>(pQuantos + 1) * n, static_cast<std::size_t>(indices.nLinhas) * n);
  TComparacao c;
  while (c.iguais < pQuantos) {
    const std::uint32_t* x = sequencia.Proximo();
    if (!x || BuscaEsgotada(sequencia.Contador(), c.ultimoNovo)) {
      c.acabou = true;
      break;
    }
    std::int64_t* idx = indices.Linha(c.iguais);
    if (grade.LinhaIgual(x, idx, pFeitos + static_cast<std::size_t>(c.iguais) * n)) {
      ++c.iguais;
      c.ultimoNovo = sequencia.Contador();
      continue;
    }
    if (!indices.InserirAte(c.iguais)) break;
    c.hashOutro = indices.Hash(idx);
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
  indices.nVariaveis = n;
  // A candidate's row is at most the last of NumPontos: a slot holds its number in as many bits.
  indices.bitsLinha = std::max(1, static_cast<int>(std::bit_width(static_cast<unsigned>(NumPontos))));
  // The points are sized once for as many as the plan can hold: those asked for, or the grid's
  // points when it has fewer. A request far beyond the grid costs no memory.
  std::size_t previstos = static_cast<std::size_t>(NumPontos);
  std::size_t pontosGrade = 1;
  for (const TGrade::TVariavel& v : grade.variaveis) {
    const auto k = static_cast<std::size_t>(v.niveis);
    pontosGrade = pontosGrade > previstos / k ? previstos : pontosGrade * k;
  }
  previstos = std::min(previstos, pontosGrade);
  indices.Reservar((previstos + 1) * static_cast<std::size_t>(n), 0);
  // The set of rows sized for them too (at most half full), so that it is not rebuilt as it fills.
  indices.tabela.assign(std::max<std::size_t>(1024, std::bit_ceil(2 * previstos + 2)), 0);
  // The designs a stopped run evaluated are compared, not kept: room for the others, made once the
  // recorded designs compared here are given back, so that it can take their memory.
  const std::size_t reserva = (previstos - std::min(previstos, Feitos.Quantidade)) * Projetos.Largura();
  const bool comparar = Feitos.Quantidade > 0 && Feitos.Largura() == static_cast<std::size_t>(n);
  if (!comparar) Projetos.Valores.reserve(reserva);
  // The candidate's row: the rows are sized ahead, doubled when a plan finds more points.
  auto linhaLivre = [&](int j) {
    if (indices.capacidade < static_cast<std::size_t>(j + 1) * n)
      indices.Reservar(std::max(static_cast<std::size_t>(j + 1) * n, 2 * indices.capacidade), static_cast<std::size_t>(j) * n);
    return indices.Linha(j);
  };
  std::vector<double> linha(static_cast<std::size_t>(n));
  int j = 0;  // the points found, the candidate's row among the indexes
  std::uint64_t ultimoNovo = 0;

  // A resumed plan makes its points only from the first that is not the stopped run's design at
  // its place (recorded designs of another width than the variables' are left to the container's
  // comparison of each design made).
  if (comparar) {
    const int quantos = static_cast<int>(std::min<std::size_t>(Feitos.Quantidade, static_cast<std::size_t>(NumPontos)));
    const TComparacao c = Comparar(sequencia, grade, indices, Feitos.Valores.data(), quantos);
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
      grade.Valores(indices.Linha(j), linha.data());
      AcrescentarProjeto(linha.data(), n);
      ++j;
      ultimoNovo = sequencia.Contador();
    }
  }


  // The candidates are drawn a few ahead of their test, each with its grid row, its hash and its
  // number in the sequence, and the table's slot for it is asked of memory when it is drawn: the
  // slots of a large plan's table are far apart, and the test would otherwise wait for each.
  constexpr int kAdiante = 16;
  std::vector<std::int64_t> adiante(static_cast<std::size_t>(kAdiante) * n);
  std::uint64_t hashes[kAdiante], contadores[kAdiante];
  int sorteados = 0, testados = 0;
  auto sortear = [&] {
    const std::uint32_t* x = sequencia.Proximo();
    if (!x) return;
    const int k = sorteados % kAdiante;
    std::int64_t* idx = adiante.data() + static_cast<std::size_t>(k) * n;
    grade.Linha(x, idx);
    hashes[k] = indices.Hash(idx);
    contadores[k] = sequencia.Contador();
    __builtin_prefetch(&indices.tabela[hashes[k] & (indices.tabela.size() - 1)]);
    ++sorteados;
  };
  for (int k = 0; k < kAdiante; ++k) sortear();  // none once the sequence has ended
  while (j < NumPontos) {
    // The sequence ended, or a search that gives up: fewer points than asked for; the container
    // logs how many.
    if (testados == sorteados) break;
    const int k = testados++ % kAdiante;
    if (BuscaEsgotada(contadores[k], ultimoNovo)) break;
    std::int64_t* idx = linhaLivre(j);
    const std::int64_t* sorteada = adiante.data() + static_cast<std::size_t>(k) * n;
    for (int i = 0; i < n; ++i) idx[i] = sorteada[i];  // a few values: no call of a copy
    const std::uint64_t hash = hashes[k], contador = contadores[k];
    sortear();  // into the place just read
    if (!indices.Inserir(j, hash)) continue;
    grade.Valores(idx, linha.data());
    // The designs go straight into the plan's designs: no row of their own per point.
    AcrescentarProjeto(linha.data(), n);
    ++j;
    ultimoNovo = contador;
  }
}

}  // namespace PlanLowDisc
