// The ranking, distances and marks of the hybrid engine, the worst individual and the elitist
// reduction of parents and children back to the population size.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "optimisers/SeekHybrid/clSeekHybrid.h"

namespace SeekHybrid {

namespace {
const double kInfinito = std::numeric_limits<double>::infinity();

// DistanciaObjetivosNormalizada over one population, with each value's place between the
// limits worked out once per individual instead of once per pair: the same operations on the
// same numbers, so the same distances to the last bit.
class TDistanciasNormalizadas {
 public:
  TDistanciasNormalizadas(const TPopulacao& p, const TVetor& pMinimo, const TVetor& pMaximo)
      : m_(std::min(pMinimo.Length(), pMaximo.Length())) {
    valida_ = true;
    for (const TIndividuo& individuo : p) {
      const TVetor& g = individuo.Dados.Modelo().G;
      valida_ = valida_ && g.Length() == m_;
      for (int n = 0; n < m_ && valida_; ++n) {
        const double d = pMaximo[n] - pMinimo[n];
        valores_.push_back(g[n]);
        posicoes_.push_back(d == 0 ? 0 : (g[n] - pMinimo[n]) / d);
      }
    }
    for (int n = 0; n < m_; ++n) faixaNula_.push_back(pMaximo[n] - pMinimo[n] == 0);
  }
  // False when an individual's objectives do not match the limits: the general routine then.
  bool Valida() const { return valida_; }
  double Distancia(int a, int b) const {
    const std::size_t ia = static_cast<std::size_t>(a) * static_cast<std::size_t>(m_);
    const std::size_t ib = static_cast<std::size_t>(b) * static_cast<std::size_t>(m_);
    double soma = 0;
    for (int n = 0; n < m_; ++n) {
      const double ga = valores_[ia + static_cast<std::size_t>(n)], gb = valores_[ib + static_cast<std::size_t>(n)];
      const bool infA = std::isinf(ga), infB = std::isinf(gb);
      double t;
      if (infA && infB) t = (ga > 0) == (gb > 0) ? 0 : kInfinito;
      else if (infA || infB) t = kInfinito;
      else if (faixaNula_[static_cast<std::size_t>(n)]) t = std::fabs(ga - gb);
      else t = std::fabs(posicoes_[ia + static_cast<std::size_t>(n)] - posicoes_[ib + static_cast<std::size_t>(n)]);
      if (std::isinf(t)) return kInfinito;
      soma += t * t;
    }
    return std::sqrt(soma);
  }

 private:
  int m_;
  bool valida_;
  std::vector<double> valores_, posicoes_;
  std::vector<bool> faixaNula_;
};
}

TPopulacao THDGA::AvaliarPopulacao(const TPopulacao& pPopulacao) {
  TPopulacao resultado = pPopulacao.Clone();  // only the ranks, distances and marks change
  Avaliar(resultado, true);
  return resultado;
}

// Ranks by dominance count; with several objectives, Delta is the spacing of a rank-1
// individual's neighbours on the first objective, or a dominated individual's distance to the
// nearest rank-1 one; CrowIndex 0 marks the best individual of each objective. Without
// pContarRanks the ranks are kept as they are.
void THDGA::Avaliar(TPopulacao& p, bool pContarRanks) {
  if (PararExterno()) return;
  for (TIndividuo& individuo : p) {
    individuo.CrowIndex = 1;
    individuo.Delta = kInfinito;
  }
  if (pContarRanks) ContarRanks(p);
  if (Disciplina.IsMonoObjetive()) return;
  TVetor minimo, maximo;
  LimitesObjetivos(p, minimo, maximo);
  if (PararExterno()) return;
  std::vector<int> inferior, superior;
  VizinhosObjetivo(p, 0, minimo, maximo, inferior, superior);
  const TDistanciasNormalizadas distancias(p, minimo, maximo);
  std::vector<int> frente;  // the rank-1 individuals, in order
  for (int j = 0; j < p.Length(); ++j)
    if (p[j].Rank == 1) frente.push_back(j);
  for (int k = 0; k < p.Length(); ++k) {
    if (p[k].Rank == 1) {
      const std::size_t i = static_cast<std::size_t>(k);
      p[k].Delta = distancias.Valida() ? distancias.Distancia(inferior[i], superior[i])
                                       : DistanciaObjetivosNormalizada(p[inferior[i]].Dados, p[superior[i]].Dados, minimo, maximo);
      continue;
    }
    double menor = kInfinito;
    for (int j : frente)
      if (j != k) menor = std::min(menor, distancias.Valida() ? distancias.Distancia(k, j)
                                                             : DistanciaObjetivosNormalizada(p[k].Dados, p[j].Dados, minimo, maximo));
    p[k].Delta = menor;
  }
  int objetivos = p.Empty() ? 0 : p[0].Dados.Modelo().G.Length();
  for (int n = 0; n < objetivos; ++n) {
    int melhor = IndiceMelhorObjetivo(p, n);
    if (melhor >= 0) p[melhor].CrowIndex = 0;
  }
}

namespace {
// IndicePior's rule over n individuals, individuo(i) the i-th: the first of the largest rank
// with the largest Delta when that rank is not 1; otherwise, among those of rank 1 carrying the
// largest mark (marks start at 0), the first with the smallest Delta; 0 when no individual
// carries that mark.
template <class Individuo>
int Pior(int n, Individuo individuo) {
  if (n == 0) return -1;
  int maior = individuo(0).Rank;
  for (int i = 0; i < n; ++i) maior = std::max(maior, individuo(i).Rank);
  if (maior != 1) {
    int pior = -1;
    for (int i = 0; i < n; ++i)
      if (individuo(i).Rank == maior && (pior < 0 || individuo(i).Delta > individuo(pior).Delta)) pior = i;
    return pior;
  }
  int marca = 0;
  for (int i = 0; i < n; ++i) marca = std::max(marca, individuo(i).CrowIndex);
  int pior = -1;
  for (int i = 0; i < n; ++i)
    if (individuo(i).CrowIndex == marca) {
      pior = i;
      break;
    }
  if (pior < 0) return 0;  // no mark in use: every individual is as good
  for (int i = 0; i < n; ++i)
    if (individuo(i).Rank == 1 && individuo(i).CrowIndex == marca && individuo(i).Delta < individuo(pior).Delta)
      pior = i;
  return pior;
}
}  // namespace

int THDGA::IndicePior(const TPopulacao& p) {
  return Pior(p.Length(), [&p](int i) -> const TIndividuo& { return p[i]; });
}

int THDGA::IndicePiorDoPar(const TIndividuo& a, const TIndividuo& b) {
  return Pior(2, [&a, &b](int i) -> const TIndividuo& { return i == 0 ? a : b; });
}

int THDGA::IndicePiorDoPar(const TMarcas& a, const TMarcas& b) {
  return Pior(2, [&a, &b](int i) -> const TMarcas& { return i == 0 ? a : b; });
}

TPopulacao THDGA::ReduzirPopulacao(const TPopulacao& pPopulacao, int nTamanho) {
  return Reduzir(pPopulacao, nTamanho, false);
}

bool THDGA::MesmasEntradas(const TVetorSolucaoItem& a, const TVetorSolucaoItem& b) {
  if (a.Length() != b.Length()) return false;
  auto iguais = [](const TVetor& u, const TVetor& v) {
    if (u.Length() != v.Length()) return false;
    // The evaluation usually hands the inputs back in their own block: its values equal
    // themselves, unless one is not a number.
    if (u.SameBlock(v)) return std::none_of(u.begin(), u.end(), [](double x) { return std::isnan(x); });
    for (int k = 0; k < u.Length(); ++k)
      if (!(u[k] == v[k])) return false;
    return true;
  };
  for (int i = 0; i < a.Length(); ++i)
    if (!iguais(a[i].X, b[i].X) || !iguais(a[i].V, b[i].V)) return false;
  return true;
}

TPopulacao THDGA::Reduzir(TPopulacao pPopulacao, int nTamanho, bool pDistintos) {
  if (PararExterno()) return pPopulacao;
  // reduzida is this call's own (its designs shared with the union): evaluated and shortened in
  // place. A union handed over with no other handle on its block is that block already.
  TPopulacao reduzida = !pDistintos                  ? IndividuosDistintos(pPopulacao)
                        : pPopulacao.RefCount() == 1 ? std::move(pPopulacao)
                                                     : pPopulacao.Clone();
  Avaliar(reduzida, true);
  if (Disciplina.IsMonoObjetive()) {
    ReduzirUmObjetivo(reduzida, nTamanho);
    return reduzida;
  }
  RemoverDominados(reduzida, nTamanho);
  while (reduzida.Length() > nTamanho) {
    int pior = IndicePior(reduzida);
    if (pior < 0) break;
    bool daFrente = reduzida[pior].Rank == 1;
    reduzida.Delete(pior);
    // Losing a member of the front changes the others' spacing and marks; losing a dominated
    // one is left as it is. A member of the front is only taken when every member has rank 1,
    // and a removal never gives a design a dominator, so the ranks are not counted again: they
    // all stay 1 (counting would ask the host the same M x M questions after every removal).
    if (daFrente) Avaliar(reduzida, false);
  }
  return reduzida;
}

// While a dominated individual is left, IndicePior names the first individual of the largest
// rank with the largest distance, and nothing is evaluated between such removals (see the
// reduction above): the individuals removed one by one are the first ones in the order of rank
// (largest first), distance (largest first) and position. They are found in that order at once,
// up to the dominated ones or the number to remove, and the rest kept in theirs. A distance that
// is not a number has no place in that order (nor has an unranked individual), so the removal
// then goes one by one as before.
void THDGA::RemoverDominados(TPopulacao& p, int nTamanho) {
  const int excesso = p.Length() - std::max(nTamanho, 0);
  if (excesso <= 0) return;
  std::vector<int> dominados;
  for (int i = 0; i < p.Length(); ++i) {
    if (std::isnan(p[i].Delta) || p[i].Rank < 1) return;  // unordered, or not ranked
    if (p[i].Rank != 1) dominados.push_back(i);
  }
  std::stable_sort(dominados.begin(), dominados.end(), [&p](int a, int b) {
    return p[a].Rank > p[b].Rank || (p[a].Rank == p[b].Rank && p[a].Delta > p[b].Delta);
  });
  const std::size_t remover = std::min(dominados.size(), static_cast<std::size_t>(excesso));
  std::vector<char> removido(static_cast<std::size_t>(p.Length()), false);
  for (std::size_t k = 0; k < remover; ++k) removido[static_cast<std::size_t>(dominados[k])] = true;
  ManterNaoRemovidos(p, removido);
}

// With one objective nothing is evaluated between removals and every individual has the same
// Delta (+infinity) and CrowIndex (1), so IndicePior always names the first individual of the
// largest rank: the individuals removed one by one are those first in the order of rank (largest
// first) and position. They are every individual of a rank above the rank of the last one
// removed, and the first ones of that rank by position: found in two passes, without a sort.
namespace {
// The pRemover-th largest of the ranks (1 <= pRemover <= their number), with how many of the
// ranks are larger. Ranks are counts of dominators, so they lie within a span about the size of
// the population: they are counted by value, in one pass with no comparisons between them; a
// wider span (ranks never counted) takes a partial sort instead.
std::pair<int, int> RankDoUltimoRemovido(const std::vector<int>& pRanks, int pRemover) {
  // The smallest and the largest rank by plain minima and maxima, which the compiler works out
  // without a branch (std::minmax_element branches on every comparison, as good as random here).
  int menor = pRanks.front(), maior = pRanks.front();
  for (int r : pRanks) {
    menor = std::min(menor, r);
    maior = std::max(maior, r);
  }
  const long long amplitude = static_cast<long long>(maior) - menor + 1;
  if (amplitude <= 2 * static_cast<long long>(pRanks.size()) + 16) {
    std::vector<int> contagem(static_cast<std::size_t>(amplitude), 0);
    for (int r : pRanks) ++contagem[static_cast<std::size_t>(r - menor)];
    int maiores = 0;  // the ranks above the one looked at
    for (std::size_t k = contagem.size(); k-- > 0;) {
      if (maiores + contagem[k] >= pRemover) return {menor + static_cast<int>(k), maiores};
      maiores += contagem[k];
    }
  }
  std::vector<int> ranks = pRanks;
  const auto ultimo = ranks.begin() + (pRemover - 1);
  std::nth_element(ranks.begin(), ultimo, ranks.end(), std::greater<int>());
  const int limite = *ultimo;
  return {limite, static_cast<int>(std::count_if(ranks.begin(), ranks.end(), [limite](int r) { return r > limite; }))};
}

// The individuals that the one-objective reduction to nTamanho removes, by their ranks.
std::vector<char> RemovidosUmObjetivo(const std::vector<int>& pRanks, int nTamanho) {
  const int n = static_cast<int>(pRanks.size());
  const int remover = n - std::max(nTamanho, 0);
  std::vector<char> removido(pRanks.size(), false);
  if (remover <= 0) return removido;
  const auto [limite, maiores] = RankDoUltimoRemovido(pRanks, remover);  // the rank of the last one removed
  int doLimite = remover - maiores;  // the ones of that rank still to remove, first ones first
  // Worked out without a branch a design: which designs go is as good as random to the processor.
  for (std::size_t i = 0; i < pRanks.size(); ++i) {
    const int r = pRanks[i];
    const bool doRankLimite = r == limite;
    removido[i] = (r > limite) | (doRankLimite & (doLimite > 0));
    doLimite -= doRankLimite;
  }
  return removido;
}
}  // namespace

void THDGA::ReduzirUmObjetivo(TPopulacao& p, int nTamanho) {
  if (p.Length() <= std::max(nTamanho, 0)) return;
  std::vector<int> ranks(static_cast<std::size_t>(p.Length()));
  for (int i = 0; i < p.Length(); ++i) ranks[static_cast<std::size_t>(i)] = p[i].Rank;
  ManterNaoRemovidos(p, RemovidosUmObjetivo(ranks, nTamanho));
}

// Reduzir's steps on the designs themselves: its stop poll, Avaliar's and the ranking's, then
// the marks that Avaliar gives with one objective and the removals of ReduzirUmObjetivo.
TPopulacao THDGA::ReduzirProjetosUmObjetivo(TVetorSolucaoItem pProjetos, int nTamanho) {
  if (PararExterno()) return VetorSolucaoItemToPopulacao(std::move(pProjetos));
  if (PararExterno()) {  // Avaliar stops before any mark
    TPopulacao p = VetorSolucaoItemToPopulacao(std::move(pProjetos));
    ReduzirUmObjetivo(p, nTamanho);
    return p;
  }
  const std::vector<int> ranks = Ranks(pProjetos);
  const std::vector<char> removido = RemovidosUmObjetivo(ranks, nTamanho);
  // Designs whose list no other handle holds are moved into the individuals, copied otherwise.
  const bool proprios = pProjetos.RefCount() == 1;
  // The kept ones' places listed first without a branch a design (which designs stay is as good
  // as random to the processor): each place is written, and the list grows only past a kept one.
  std::vector<int> mantidos(removido.size());
  std::size_t quantos = 0;
  for (std::size_t i = 0; i < removido.size(); ++i) {
    mantidos[quantos] = static_cast<int>(i);
    quantos += removido[i] == 0;
  }
  TPopulacao p;
  p.Reserve(static_cast<int>(quantos));
  for (std::size_t k = 0; k < quantos; ++k) {
    const int i = mantidos[k];
    p.Append(TIndividuo{proprios ? std::move(pProjetos[i]) : TSolucaoItem(pProjetos[i]), kInfinito, 1,
                        ranks[static_cast<std::size_t>(i)]});
  }
  return p;
}

void THDGA::ManterNaoRemovidos(TPopulacao& p, const std::vector<char>& pRemovido) {
  std::vector<int> mantidos;
  mantidos.reserve(pRemovido.size());
  for (int i = 0; i < p.Length(); ++i)
    if (!pRemovido[static_cast<std::size_t>(i)]) mantidos.push_back(i);
  ManterIndividuos(p, mantidos);
}

}  // namespace SeekHybrid
