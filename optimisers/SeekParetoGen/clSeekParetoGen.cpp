// One generation of the multi-objective engine: parents by the roulette on rank, crossover of
// every variable, each child evaluated alone and placed in the population when it is not worse
// than the member it replaces. The bit strings are in clSeekParetoGenCromossomo.cpp.
#include "optimisers/SeekParetoGen/clSeekParetoGen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "framework/Random.h"
#include "framework/RttiRegistro.h"
#include "framework/clRegional.h"

namespace SeekParetoGen {

TClass TMOGA::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TMOGA, TOptBaseGenetico>("TMOGA").Montar();
  return &info;
}

TMOGA::TMOGA() {
  DefiniConfig();
  fOnIniciar = [this] { Iniciar(); };
  fOnReIniciar = [this] { ReIniciar(); };
  fOnFinalizar = [this] { Finalizar(); };
  fOnGerarPopulacaoInicial = [this](int tamanho) { return GerarPopulacaoInicialMOGA(tamanho); };
  fOnGerarNovaGeracao = [this](const TPopulacao& p) { return GerarNovaGeracao(p); };
  TagGenetico = "seekParetoGen";
}

void TMOGA::DefiniConfig() {
  Ambiente.wX = 1.0;
  Ambiente.wV = 1.0;
  Ambiente.wF = 0;
  Ambiente.wG = 0;
  Ambiente.Sort = stRoulette;
  Ambiente.ChildReplacement = crTheWorst;
  Ambiente.EqualityTol = 1e-9;
}

void TMOGA::Iniciar() {
  AtualizarLog("Algoritmo MOGA iniciado com " + IntToTexto(Geracoes) + " gerações com " +
               IntToTexto(TamanhoPopulacao) + " individuos");
  CalculaTamanhoCromossomos();
}

void TMOGA::ReIniciar() {
  // A generation replaces members one for one, so the population keeps the size it resumes with
  // for the rest of the run: one of another size than the study's (a state changed by hand, or
  // saved before the population size was changed) is not resumed, and the run starts again from
  // a new population, as it does for an incomplete state.
  if (!Populacao.Empty() && Populacao.Length() != TamanhoPopulacao) {
    AtualizarLog(kEstadoIncompleto);
    Generation = 0;
    Populacao = TPopulacao();
  }
  AtualizarLog("Algoritmo MOGA reiniciado faltando " + IntToTexto(static_cast<long long>(Geracoes) - Generation) +
               " gerações com " + IntToTexto(TamanhoPopulacao) + " individuos");
  CalculaTamanhoCromossomos();
  // A population restored from the last status carries no ranks and no infeasibility levels:
  // it is measured and ranked as a start population is. Otherwise every member would rank 0, so
  // no child could take a place in it, and an infeasible member would pass for feasible.
  if (!Populacao.Empty()) Populacao = CalcularRanks(CalcularRestricoesPopulacao(Populacao));
}

void TMOGA::Finalizar() { AtualizarLog("Algoritmo MOGA encerrado"); }

double TMOGA::CalcularRestricoes(const TSolucaoItem& pSolucao) {
  // Without a handler every design counts as feasible.
  if (!fOnCalcularNivelInviabilidade.Assigned()) return 0;
  return std::fabs(fOnCalcularNivelInviabilidade(pSolucao, true));
}

bool TMOGA::DominaOuIguala(const TSolucaoItem& a, const TSolucaoItem& b) const {
  const TVetor& ga = a.Modelo().G;
  const TVetor& gb = b.Modelo().G;
  for (int j = sinal_objetivo.Length() - 1; j >= 0; --j) {
    if (j >= ga.Length() || j >= gb.Length()) return false;
    if (sinal_objetivo[j] * ga[j] > sinal_objetivo[j] * gb[j]) return false;
  }
  return true;
}

// Without constraints a member counts when it dominates. With constraints a feasible member
// beats a design that it dominates or that is infeasible; an infeasible member only beats an
// infeasible design whose level is not lower than its own (within the tolerance), and never a
// feasible one.
bool TMOGA::Vence(const TIndividuo& pMembro, const TIndividuo& pTeste) const {
  if (number_of_Restricoes == 0) return DominaOuIguala(pMembro.Dados, pTeste.Dados);
  const double tol = Ambiente.EqualityTol;
  const bool membroViavel = tol > pMembro.Delta, testeViavel = tol > pTeste.Delta;
  if (membroViavel) return !testeViavel || DominaOuIguala(pMembro.Dados, pTeste.Dados);
  return !testeViavel && pMembro.Delta <= pTeste.Delta + tol;
}

int TMOGA::CalcularRank(const TIndividuo& Indiv2Test, int ExceptIndiv, const TPopulacao& pPopulacao) {
  int contagem = 0;
  for (int i = 0; i < pPopulacao.Length(); ++i)
    if (i != ExceptIndiv && Vence(pPopulacao[i], Indiv2Test)) ++contagem;
  return contagem + 1;
}

// The child's rank was counted against the population with the leaving member in it; every
// other member loses what the leaving one counted against it and gains what the child counts.
// The ranks come out exactly as CalcularRanksPopulacao would count them, in N comparisons
// instead of N x N.
void TMOGA::Substituir(TPopulacao& p, int pVitima, const TIndividuo& pFilho) const {
  for (int i = 0; i < p.Length(); ++i)
    if (i != pVitima) p[i].Rank += Vence(pFilho, p[i]) - Vence(p[pVitima], p[i]);
  const int rankFilho = pFilho.Rank - Vence(p[pVitima], pFilho);
  p[pVitima] = pFilho;
  p[pVitima].Rank = rankFilho;
}

TIndividuo TMOGA::AnalisarIndividuo(const TIndividuo& Individuo, const TPopulacao& pPopulacao) {
  TSolucaoItem enviado = Individuo.Dados;  // shared: nothing writes into a design in place
  enviado.Tag = TagGenetico;
  TVetorSolucaoItem resposta = fOnAnalisarPontos(TVetorSolucaoItem{enviado});
  TIndividuo resultado;
  if (resposta.Empty()) {
    // A child left unanswered ranks below every member (no rank reaches N + 1), so it never
    // takes a place in the population.
    resultado.Dados = enviado;
    resultado.Delta = std::numeric_limits<double>::infinity();
    resultado.Rank = pPopulacao.Length() + 1;
    return resultado;
  }
  resultado.Dados = resposta[0];
  resultado.Delta = CalcularRestricoes(resultado.Dados);
  resultado.Rank = CalcularRank(resultado, -1, pPopulacao);
  return resultado;
}

TPopulacao TMOGA::CalcularRestricoesPopulacao(const TPopulacao& pPopulacao) {
  TPopulacao resultado = pPopulacao.Clone();  // only the levels change
  for (TIndividuo& individuo : resultado) individuo.Delta = CalcularRestricoes(individuo.Dados);
  return resultado;
}

TPopulacao TMOGA::CalcularRanksPopulacao(const TPopulacao& pPopulacao) {
  TPopulacao resultado = pPopulacao.Clone();  // only the ranks change
  for (int i = 0; i < resultado.Length(); ++i) resultado[i].Rank = CalcularRank(pPopulacao[i], i, pPopulacao);
  return resultado;
}

TPopulacao TMOGA::GerarPopulacaoInicialMOGA(int Tamanho) {
  return CalcularRanks(CalcularRestricoesPopulacao(PopulacaoInicial(Tamanho, TagGenetico)));
}

// The roulette weighs each member by N - Rank + 1 with the ranks as they are now; the total was
// taken at the start of the generation, so when no member reaches the mark the last is chosen.
int TMOGA::Selecionar(const TPopulacao& p, double pTotalRoleta) {
  if (Ambiente.Sort != stRoulette) return SortearIndividuo(p);
  const int n = p.Length();
  const double marca = Random() * pTotalRoleta;
  double soma = 0;
  for (int i = 0; i < n; ++i) {
    soma += n - p[i].Rank + 1;
    if (soma >= marca) return i;
  }
  return n - 1;
}

int TMOGA::Vitima(const TPopulacao& p, const TIndividuo& pFilho) const {
  if (Ambiente.ChildReplacement == crMostSimilar) return MaisSemelhante(p, pFilho);
  int pior = 0;
  for (int i = 1; i < p.Length(); ++i)
    if (p[i].Rank > p[pior].Rank) pior = i;
  return pior;
}

namespace {

double Distancia(const TVetor& a, const TVetor& b) {
  double soma = 0;
  for (int i = 0; i < std::min(a.Length(), b.Length()); ++i) soma += (a[i] - b[i]) * (a[i] - b[i]);
  return std::sqrt(soma);
}

}  // namespace

// The member nearest to the child: the distances over X, V, the constraint values and the
// objective values, each divided by its largest value over the population (0 counting as 1),
// combined with the weights wX, wV, wG and wF. Ties keep the earlier member.
int TMOGA::MaisSemelhante(const TPopulacao& p, const TIndividuo& pFilho) const {
  struct TDistancias {
    double x, v, r, g;
  };
  std::vector<TDistancias> d;
  TDistancias maior{0, 0, 0, 0};
  for (const TIndividuo& membro : p) {
    const TSolucaoItem& a = membro.Dados;
    const TSolucaoItem& c = pFilho.Dados;
    d.push_back({Distancia(a.X, c.X), Distancia(a.V, c.V), Distancia(a.Modelo().R, c.Modelo().R),
                 Distancia(a.Modelo().G, c.Modelo().G)});
    maior = {std::max(maior.x, d.back().x), std::max(maior.v, d.back().v), std::max(maior.r, d.back().r),
             std::max(maior.g, d.back().g)};
  }
  auto escala = [](double m) { return m > 0 ? m : 1; };
  int escolhido = 0;
  double menor = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < d.size(); ++i) {
    const double x = d[i].x / escala(maior.x), v = d[i].v / escala(maior.v), r = d[i].r / escala(maior.r),
                 g = d[i].g / escala(maior.g);
    const double total = std::sqrt(Ambiente.wX * x * x + Ambiente.wV * v * v + Ambiente.wG * r * r +
                                   Ambiente.wF * g * g);
    if (total < menor) {
      menor = total;
      escolhido = static_cast<int>(i);
    }
  }
  return escolhido;
}

TPopulacao TMOGA::GerarNovaGeracao(const TPopulacao& pPopulacao) {
  // Members are replaced whole and only their marks written: the designs are shared.
  TPopulacao p = pPopulacao.Clone();
  const int n = p.Length();
  if (n == 0) return p;  // nothing to breed from
  double totalRoleta = 0;
  if (Ambiente.Sort == stRoulette)
    for (const TIndividuo& membro : p) totalRoleta += n - membro.Rank + 1;
  const int nX = Ambiente.XChromLength.Length(), nV = Ambiente.VChromLength.Length();
  // The generation starts with the ranks of the caller's dominance; the first replacement ranks
  // everyone by the constrained rank, and later ones correct those ranks.
  bool ranksRestritos = false;
  for (int k = 1; k <= n; k += 2) {
    // Each pair's children are new design records: nothing of an earlier child (its ID, its
    // results, its relative values) travels with the new inputs.
    TIndividuo filhos[2];
    for (TIndividuo& filho : filhos) {
      filho.Dados.X.SetLength(nX);
      filho.Dados.V.SetLength(nV);
    }
    {  // the parents are read before any child changes the population
      const TSolucaoItem& pai1 = p[Selecionar(p, totalRoleta)].Dados;
      const TSolucaoItem& pai2 = p[Selecionar(p, totalRoleta)].Dados;
      for (int j = 0; j < std::min({pai1.X.Length(), pai2.X.Length(), nX}); ++j)
        CruzamentoX(pai1.X[j], pai2.X[j], filhos[0].Dados.X[j], filhos[1].Dados.X[j], j);
      for (int j = 0; j < std::min({pai1.V.Length(), pai2.V.Length(), nV}); ++j)
        CruzamentoV(pai1.V[j], pai2.V[j], filhos[0].Dados.V[j], filhos[1].Dados.V[j], j);
    }
    for (const TIndividuo& filho : filhos) {
      const TIndividuo avaliado = AnalisarIndividuo(filho, p);
      const int vitima = Vitima(p, avaliado);
      if (p[vitima].Rank < avaliado.Rank) continue;
      if (ranksRestritos) {
        Substituir(p, vitima, avaliado);
        continue;
      }
      p[vitima] = avaliado;
      p = CalcularRanksPopulacao(p);
      ranksRestritos = true;
    }
  }
  return CalcularRanks(p);
}

}  // namespace SeekParetoGen
