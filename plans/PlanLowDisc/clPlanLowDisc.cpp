#include "plans/PlanLowDisc/clPlanLowDisc.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "framework/Rounding.h"
#include "platform/Resources.h"
#include "platform/ThisModule.h"

namespace PlanLowDisc {

namespace {

// The grid indexes of the points found so far, one row of nVariaveis integers per point, and the
// candidate being tested in the row after them (the rows beyond are room sized ahead); and the set
// of rows taken, an open-addressing table of row numbers (plus 1, 0 is free) that compares and
// hashes the rows' contents. A plan of a million points holds its set in 8 MB with no allocation
// per point.
struct TIndices {
  std::vector<std::int64_t> valores;
  int nVariaveis = 0;
  std::vector<std::int32_t> tabela = std::vector<std::int32_t>(1024, 0);
  int nLinhas = 0;

  const std::int64_t* Linha(int n) const { return valores.data() + static_cast<std::size_t>(n) * nVariaveis; }

  std::size_t Hash(int linha) const {
    const std::int64_t* v = Linha(linha);
    std::uint32_t h = 0x811C9DC5u;
    for (int i = 0; i < nVariaveis; ++i) {
      const auto valor = static_cast<std::uint64_t>(v[i]);
      h = std::rotl(h ^ static_cast<std::uint32_t>(valor ^ (valor >> 32)), 13);
      h ^= static_cast<std::uint32_t>(i);
    }
    // The bits are mixed once more (the middle of a product), as the table takes its slot from
    // the low bits.
    const std::uint64_t misturado = std::uint64_t{h ^ static_cast<std::uint32_t>(nVariaveis)} * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(misturado >> 24);
  }

  // The free slot for row linha, or -1 when an equal row is in the table.
  std::ptrdiff_t Vaga(int linha) const {
    const std::size_t mascara = tabela.size() - 1;
    for (std::size_t i = Hash(linha) & mascara;; i = (i + 1) & mascara) {
      if (tabela[i] == 0) return static_cast<std::ptrdiff_t>(i);
      if (std::equal(Linha(linha), Linha(linha) + nVariaveis, Linha(tabela[i] - 1))) return -1;
    }
  }

  // Adds row linha (the candidate) unless an equal row is taken; whether it was added.
  bool Inserir(int linha) {
    const std::ptrdiff_t vaga = Vaga(linha);
    if (vaga < 0) return false;
    tabela[static_cast<std::size_t>(vaga)] = linha + 1;
    ++nLinhas;
    // The table stays at most half full, so that a search soon reaches a free slot.
    if (static_cast<std::size_t>(nLinhas) * 2 > tabela.size()) {
      tabela.assign(tabela.size() * 2, 0);
      for (int j = 0; j < nLinhas; ++j) tabela[static_cast<std::size_t>(Vaga(j))] = j + 1;
    }
    return true;
  }
};

// The sequence value held to four decimal places, as a whole number of ten-thousandths; a value
// that ends in exactly one half goes to the even neighbour.
std::int64_t DezMilesimos(std::uint32_t x) { return Round(static_cast<double>(x) * 10000.0 / 4294967296.0); }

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
  const int n = NumVariaveis();
  // Without variables every design would have empty inputs: none is made. The table gives
  // direction numbers for kMaxDimensoesJoeKuo variables at most: a plan of more has no sequence.
  if (n == 0 || NumPontos <= 0) return;
  CarregarJoeKuo();
  if (static_cast<int>(JoeKuoTable.size()) < n) return;

  std::vector<std::int64_t> niveis(n);
  for (int i = 0; i < n; ++i) niveis[i] = NumeroNiveisGrade(Xmin[i], Xmax[i], Xres[i]);

  TSequenciaSobol sequencia(JoeKuoTable);
  TIndices indices;
  indices.nVariaveis = n;
  // The points are sized once for as many as the plan can hold: those asked for, or the grid's
  // points when it has fewer. A request far beyond the grid costs no memory.
  std::size_t previstos = static_cast<std::size_t>(NumPontos);
  std::size_t grade = 1;
  for (std::int64_t k : niveis) grade = grade > previstos / static_cast<std::size_t>(k) ? previstos : grade * static_cast<std::size_t>(k);
  previstos = std::min(previstos, grade);
  indices.valores.resize((previstos + 1) * static_cast<std::size_t>(n));
  // The set of rows sized for them too (at most half full), so that it is not rebuilt as it fills.
  indices.tabela.assign(std::max<std::size_t>(1024, std::bit_ceil(2 * previstos + 2)), 0);
  Projetos.Valores.reserve(previstos * Projetos.Largura());
  std::vector<double> linha(static_cast<std::size_t>(n));
  std::uint64_t ultimoNovo = 0;
  for (int j = 0; j < NumPontos;) {  // j: the points found, the candidate's row among the indexes
    const std::uint32_t* x = sequencia.Proximo();
    // A search that gives up leaves fewer points than asked for; the container logs how many.
    if (!x || BuscaEsgotada(sequencia.Contador(), ultimoNovo)) break;
    // The candidate's row: the rows are sized ahead, doubled when a plan finds more points.
    if (indices.valores.size() < static_cast<std::size_t>(j + 1) * n)
      indices.valores.resize(std::max(static_cast<std::size_t>(j + 1) * n, 2 * indices.valores.size()));
    std::int64_t* idx = indices.valores.data() + static_cast<std::size_t>(j) * n;
    for (int i = 0; i < n; ++i) {
      const double u = static_cast<double>(DezMilesimos(x[i]));
      const auto k = static_cast<std::int64_t>(std::floor(u * static_cast<double>(niveis[i]) / 10000.0));
      idx[i] = std::clamp<std::int64_t>(k, 0, niveis[i] - 1);
    }
    if (!indices.Inserir(j)) continue;
    for (int i = 0; i < n; ++i)
      linha[static_cast<std::size_t>(i)] =
          std::clamp(Xmin[i] + static_cast<double>(idx[i]) * Xres[i], Xmin[i], std::max(Xmin[i], Xmax[i]));
    // The designs go straight into the plan's designs: no row of their own per point.
    AcrescentarProjeto(linha.data(), n);
    ++j;
    ultimoNovo = sequencia.Contador();
  }
}

}  // namespace PlanLowDisc
