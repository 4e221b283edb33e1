#include "plans/PlanLowDisc/clPlanLowDisc.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <unordered_set>

#include "framework/Rounding.h"
#include "platform/Resources.h"
#include "platform/ThisModule.h"

namespace PlanLowDisc {

namespace {

// The grid indexes of the points found so far, one row of nVariaveis integers per point, and the
// candidate being tested in the row after them. The set of rows taken compares and hashes the
// rows' contents.
struct TIndices {
  std::vector<std::int64_t> valores;
  int nVariaveis = 0;
  const std::int64_t* Linha(int n) const { return valores.data() + static_cast<std::size_t>(n) * nVariaveis; }
};

struct TVetorIntComparer {
  const TIndices* indices;
  std::size_t operator()(int linha) const {
    const std::int64_t* v = indices->Linha(linha);
    std::uint32_t h = 0x811C9DC5u;
    for (int i = 0; i < indices->nVariaveis; ++i) {
      const auto valor = static_cast<std::uint64_t>(v[i]);
      h = std::rotl(h ^ static_cast<std::uint32_t>(valor ^ (valor >> 32)), 13);
      h ^= static_cast<std::uint32_t>(i);
    }
    return (h ^ static_cast<std::uint32_t>(indices->nVariaveis)) & 0x7FFFFFFFu;
  }
  bool operator()(int a, int b) const {
    return std::equal(indices->Linha(a), indices->Linha(a) + indices->nVariaveis, indices->Linha(b));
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
  const int n = NumVariaveis();
  // Without variables every design would have empty inputs: none is made. The table gives
  // direction numbers for kMaxDimensoesJoeKuo variables at most: a plan of more has no sequence.
  if (n == 0 || NumPontos <= 0) return;
  CarregarJoeKuo();
  if (static_cast<int>(JoeKuoTable.size()) < n) return;

  std::vector<std::int64_t> niveis(n);
  for (int i = 0; i < n; ++i) niveis[i] = NumeroNiveisGrade(Xmin[i], Xmax[i], Xres[i]);

  TSequenciaSobol sequencia(JoeKuoTable);
  TIndices indices{{}, n};
  TVetorIntComparer comparador{&indices};
  std::unordered_set<int, TVetorIntComparer, TVetorIntComparer> usados(0, comparador, comparador);
  std::uint64_t ultimoNovo = 0;
  while (Pontos.Length() < NumPontos) {
    const std::uint32_t* x = sequencia.Proximo();
    // A search that gives up leaves fewer points than asked for; the container logs how many.
    if (!x || BuscaEsgotada(sequencia.Contador(), ultimoNovo)) break;
    const int j = Pontos.Length();  // the candidate's row among the indexes
    indices.valores.resize(static_cast<std::size_t>(j + 1) * n);
    std::int64_t* idx = indices.valores.data() + static_cast<std::size_t>(j) * n;
    for (int i = 0; i < n; ++i) {
      const double u = static_cast<double>(DezMilesimos(x[i]));
      const auto k = static_cast<std::int64_t>(std::floor(u * static_cast<double>(niveis[i]) / 10000.0));
      idx[i] = std::clamp<std::int64_t>(k, 0, niveis[i] - 1);
    }
    if (!usados.insert(j).second) continue;
    TVetor linha;
    linha.SetLength(n);
    for (int i = 0; i < n; ++i)
      linha[i] = std::clamp(Xmin[i] + static_cast<double>(idx[i]) * Xres[i], Xmin[i], std::max(Xmin[i], Xmax[i]));
    // Rows are added as they are found, so a request far beyond the grid costs no memory.
    Pontos.Append(linha);
    ultimoNovo = sequencia.Contador();
  }
}

}  // namespace PlanLowDisc
