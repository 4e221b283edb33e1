// The breeding operators of the non-dominated sorting engine: simulated binary crossover,
// polynomial mutation and the children of a generation.
#include <algorithm>
#include <cmath>

#include "framework/Random.h"
#include "optimisers/SeekRankGen/clSeekRankGen.h"

namespace SeekRankGen {

namespace {

// Both children of one variable: beta from one fresh draw, spread around the parents' values.
// A second draw per variable decides which child takes which of the two values. Without it
// child 1 stays near parent 1 on every variable and child 2 near parent 2, so the crossover
// never combines the good values of two parents and only perturbs each one: on ZDT1-3 the
// front stalled at 90, 71 and 91 % of a standard sorting algorithm's hypervolume.
void CruzarValores(const TVetor& pPai1, const TVetor& pPai2, TVetor& pFilho1, TVetor& pFilho2) {
  const double expoente = 1 / (kIndiceCruzamento + 1);
  const int n = std::min({pPai1.Length(), pPai2.Length(), pFilho1.Length(), pFilho2.Length()});
  for (int i = 0; i < n; ++i) {
    const double v = Random();
    const double beta = v <= 0.5 ? std::pow(2 * v, expoente) : std::pow(1 / (2 * (1 - v)), expoente);
    pFilho1[i] = ((1 + beta) * pPai1[i] + (1 - beta) * pPai2[i]) / 2;
    pFilho2[i] = ((1 - beta) * pPai1[i] + (1 + beta) * pPai2[i]) / 2;
    if (Random() < 0.5) std::swap(pFilho1[i], pFilho2[i]);
  }
}

}  // namespace

TPopulacao TNSGA2::CruzamentoSBX(const TPopulacao& pPais) {
  if (pPais.Length() < 2) return TPopulacao();  // no two different parents to cross
  const int a = SortearIndividuo(pPais);
  int b;
  do b = SortearIndividuo(pPais);
  while (b == a);
  TIndividuo filho1 = CopiaParaCruzamento(pPais[a]), filho2 = CopiaParaCruzamento(pPais[b]);
  // Without crossover the children stay exact copies of their parents, tags and results too.
  if (Random() < ProbCruzamento) {
    CruzarValores(pPais[a].Dados.X, pPais[b].Dados.X, filho1.Dados.X, filho2.Dados.X);
    CruzarValores(pPais[a].Dados.V, pPais[b].Dados.V, filho1.Dados.V, filho2.Dados.V);
    filho1.Dados.Tag = TagGenetico;
    filho2.Dados.Tag = TagGenetico;
  }
  TPopulacao filhos;
  filhos.Append(std::move(filho1));
  filhos.Append(std::move(filho2));
  return filhos;
}

// Each value, with probability 1 / (the number of values), takes a step delta in (-1, 1),
// concentrated near 0 by the distribution index, and added as it is: the step does not scale
// with the variable's range. Stepping every value moved nearly every child of a design near the
// front away from it (30 variables on ZDT2 kept the front near g = 1.1); one value on average
// is the usual rate of this mutation.
TIndividuo TNSGA2::MutacaoPolinomial(const TIndividuo& pIndividuo) {
  TIndividuo mutante = CopiaParaCruzamento(pIndividuo);
  const double expoente = 1 / (IndiceDistribuicaoMutacao + 1);
  const int valores = mutante.Dados.X.Length() + mutante.Dados.V.Length();
  const double probabilidade = valores > 0 ? 1.0 / valores : 0;
  auto mutar = [expoente, probabilidade](double& valor) {
    if (Random() >= probabilidade) return;
    const double u = Random();
    valor += u < 0.5 ? std::pow(2 * u, expoente) - 1 : 1 - std::pow(2 * (1 - u), expoente);
  };
  for (double& x : mutante.Dados.X) mutar(x);
  for (double& v : mutante.Dados.V) mutar(v);
  mutante.Dados.Tag = TagGenetico;
  return mutante;
}

// The crossover ignores the ranges and the mutation step ignores their size, so a child can
// land anywhere; the grid adjustment only brings back values less than one step outside. Each
// value is therefore held to its variable's range first: no design outside the ranges the user
// set is ever sent for evaluation.
void TNSGA2::ManterNasFaixas(TSolucaoItem& pDados) const {
  auto manter = [](double& valor, const TFaixa& f) {
    if (f.Minimo <= f.Maximo) valor = std::clamp(valor, f.Minimo, f.Maximo);
  };
  for (int i = 0; i < pDados.X.Length(); ++i) manter(pDados.X[i], FaixaX(i));
  for (int i = 0; i < pDados.V.Length(); ++i) manter(pDados.V[i], FaixaV(i));
}

TPopulacao TNSGA2::GerarDescendentes(const TPopulacao& pPais) {
  TPopulacao filhos;
  for (int t = 0; t < TamanhoPopulacao; ++t) filhos.AppendAll(CruzamentoSBX(pPais));
  TPopulacao resultado;
  for (const TIndividuo& filho : filhos) {
    // The children's inputs are their own (CruzamentoSBX), so the unmutated child is held to
    // the ranges in place.
    TIndividuo descendente = Random() < ProbMutacao ? MutacaoPolinomial(filho) : filho;
    ManterNasFaixas(descendente.Dados);
    resultado.Append(std::move(descendente));
  }
  return resultado;
}

}  // namespace SeekRankGen
