/*
 * Copies, filters, deduplicates and converts populations, and moves them between owners. The plain
 * copying routines go through CopiarIndividuo, or through CopiarSolucaoItem for bare designs,
 * while the working-copy routines append records that share their vectors. Routines that take an
 * rvalue look at RefCount first: a block with a single handle is moved from, and a block with more
 * handles is copied so that its other holders see no change. Removal of repeats gets the positions
 * to keep from IndicesDistintos, then either builds a new array or compacts the old one through
 * ManterNoLugar.
 */
#include "optimisers/genetic/tpGenetico.h"

#include <utility>
#include <vector>

// Copies field by field, so a field added to TIndividuo must be added here too, or the destination
// keeps its old value.
void CopiarIndividuo(TIndividuo& pDestino, const TIndividuo& pOrigem) {
  CopiarSolucaoItem(pDestino.Dados, pOrigem.Dados);
  pDestino.Rank = pOrigem.Rank;
  pDestino.Delta = pOrigem.Delta;
  pDestino.CrowIndex = pOrigem.CrowIndex;
}

void CopiarPopulacaoParcial(TPopulacao& pDestino, const TPopulacao& pOrigem, int nMaximo) {
  // With 20 individuals, a limit of 50 gives 20 and a limit of 10 gives the first 10.
  int n = nMaximo < pOrigem.Length() ? nMaximo : pOrigem.Length();
  TPopulacao copia;  // built apart: destination and origin may be one population
  copia.SetLength(n);
  for (int i = 0; i < n; ++i) CopiarIndividuo(copia[i], pOrigem[i]);
  pDestino = copia;
}

void CopiarPopulacao(TPopulacao& pDestino, const TPopulacao& pOrigem) {
  CopiarPopulacaoParcial(pDestino, pOrigem, pOrigem.Length());
}

void AdicionarIndividuo(TPopulacao& pPopulacao, const TIndividuo& pIndividuo) {
  TIndividuo copia;
  // The copy is complete before Append runs, so pIndividuo may be an element of pPopulacao itself.
  CopiarIndividuo(copia, pIndividuo);
  pPopulacao.Append(std::move(copia));
}

void AdicionarPopulacao(TPopulacao& pPopulacao, const TPopulacao& pIndividuos) {
  TPopulacao individuos = pIndividuos;  // held apart: both may be one population
  for (const TIndividuo& individuo : individuos) AdicionarIndividuo(pPopulacao, individuo);
}

void LimparPopulacao(TPopulacao& pPopulacao) { pPopulacao = TPopulacao(); }

void RemoverIndividuo(TPopulacao& pPopulacao, int nIndividuo) {
  if (nIndividuo < 0 || nIndividuo >= pPopulacao.Length()) return;
  // Each call copies all the remaining individuals; ManterIndividuos drops several in one pass.
  TPopulacao restantes;
  for (int i = 0; i < pPopulacao.Length(); ++i)
    if (i != nIndividuo) AdicionarIndividuo(restantes, pPopulacao[i]);
  pPopulacao = restantes;
}

// Rank, Delta and CrowIndex play no part: two individuals with different marks are equal when
// their designs are.
bool IsIndividuoIgual(const TIndividuo& a, const TIndividuo& b) { return IsSolucaoIgual(a.Dados, b.Dados); }

bool ExisteIndividuo(const TIndividuo& pIndividuo, const TPopulacao& pPopulacao) {
  for (const TIndividuo& individuo : pPopulacao)
    if (IsIndividuoIgual(pIndividuo, individuo)) return true;
  return false;
}

void RemoverIndividuosRepetidos(TPopulacao& pDestino, const TPopulacao& pOrigem) {
  const TPopulacao origem = pOrigem;  // held: destination and origin may be one population
  TPopulacao unicos;
  // The last argument, true, asks for the full comparison of IsIndividuoIgual; the lambda returns
  // a reference, so no design is copied to be compared.
  for (int i : IndicesDistintos(origem.Length(), [&origem](int k) -> const TSolucaoItem& { return origem[k].Dados; }, true))
    AdicionarIndividuo(unicos, origem[i]);
  pDestino = unicos;
}

TPopulacao IndividuosDistintos(const TPopulacao& pPopulacao) {
  const std::vector<int> distintos = IndicesDistintos(
      pPopulacao.Length(), [&pPopulacao](int k) -> const TSolucaoItem& { return pPopulacao[k].Dados; }, true);
  if (static_cast<int>(distintos.size()) == pPopulacao.Length()) return pPopulacao.Clone();
  TPopulacao unicos;
  for (int k : distintos) unicos.Append(pPopulacao[k]);
  return unicos;
}

void RemoverEntradasRepetidas(TPopulacao& pPopulacao) {
  // With false, individuals of equal X and V but different W or K are repeats, though
  // IndividuosDistintos would keep both.
  const std::vector<int> distintos = IndicesDistintos(
      pPopulacao.Length(), [&pPopulacao](int k) -> const TSolucaoItem& { return pPopulacao[k].Dados; }, false);
  ManterIndividuos(pPopulacao, distintos);
}

namespace {
// ManterIndividuos for any array of records.
template <class T>
void ManterNoLugar(TArray<T>& pElementos, const std::vector<int>& pMantidos) {
  // Equal sizes mean that nothing is dropped, which holds only because the indices are distinct.
  if (static_cast<int>(pMantidos.size()) == pElementos.Length()) return;
  if (pElementos.RefCount() == 1) {
    // The block is this array's alone: the kept elements move forward in it, in order (the
    // indices rise, so none is overwritten before it moves).
    int j = 0;
    // Keeping {0, 2, 3} of five: 0 stays, 2 moves to 1, 3 moves to 2, and the length becomes 3.
    for (int k : pMantidos) {
      if (k != j) pElementos[j] = std::move(pElementos[k]);
      ++j;
    }
    // Cuts off the tail, which holds only dropped or moved-from elements.
    pElementos.SetLength(j);
    return;
  }
  TArray<T> mantidos;
  // Plain copies, not moves: the block is shared with another array.
  for (int k : pMantidos) mantidos.Append(pElementos[k]);
  pElementos = mantidos;
}
}  // namespace

// An empty pMantidos leaves the population empty.
void ManterIndividuos(TPopulacao& pPopulacao, const std::vector<int>& pMantidos) { ManterNoLugar(pPopulacao, pMantidos); }

void RemoverEntradasRepetidas(TVetorSolucaoItem& pProjetos) {
  const std::vector<int> distintos = IndicesDistintos(
      pProjetos.Length(), [&pProjetos](int k) -> const TSolucaoItem& { return pProjetos[k]; }, false);
  ManterNoLugar(pProjetos, distintos);
}

TPopulacao VetorSolucaoItemToPopulacao(const TVetorSolucaoItem& pSolucoes) {
  TPopulacao populacao;
  populacao.SetLength(pSolucoes.Length());
  for (int i = 0; i < pSolucoes.Length(); ++i) CopiarSolucaoItem(populacao[i].Dados, pSolucoes[i]);
  return populacao;
}

TPopulacao VetorSolucaoItemToPopulacao(TVetorSolucaoItem&& pSolucoes) {
  // Moving out of a shared block would empty designs that another handle still reads.
  if (pSolucoes.RefCount() > 1) return VetorSolucaoItemToPopulacao(static_cast<const TVetorSolucaoItem&>(pSolucoes));
  TPopulacao populacao;
  populacao.Reserve(pSolucoes.Length());
  for (TSolucaoItem& s : pSolucoes) populacao.Append(TIndividuo{std::move(s)});
  // Leaves the caller an empty vector instead of one full of moved-from designs.
  pSolucoes = TVetorSolucaoItem();
  return populacao;
}

namespace {
// The destination grows once for all the elements: AppendAll moves them when the origin's block
// had no other handle and copies them otherwise.
template <class T>
void AcrescentarElementosMovendo(TArray<T>& pDestino, TArray<T>&& pOrigem) {
  // An empty destination takes over the whole block without touching its elements; a shared block
  // goes to AppendAll, or the destination would share it with the other handle.
  if (pDestino.Empty() && pOrigem.RefCount() == 1) pDestino = std::move(pOrigem);
  else pDestino.AppendAll(std::move(pOrigem));
  // Both branches end here, so the origin is empty afterwards even when its elements were copied.
  pOrigem = TArray<T>();
}
}  // namespace

void AcrescentarMovendo(TPopulacao& pDestino, TPopulacao&& pOrigem) {
  AcrescentarElementosMovendo(pDestino, std::move(pOrigem));
}

void AcrescentarMovendo(TVetorSolucaoItem& pDestino, TVetorSolucaoItem&& pOrigem) {
  AcrescentarElementosMovendo(pDestino, std::move(pOrigem));
}

void TomarPopulacao(TPopulacao& pDestino, TPopulacao&& pOrigem) {
  // In the copying branch pOrigem keeps its individuals, unlike in AcrescentarMovendo.
  if (pOrigem.RefCount() > 1) CopiarPopulacao(pDestino, pOrigem);
  else pDestino = std::move(pOrigem);
}

TIndividuo CopiaParaCruzamento(const TIndividuo& pOrigem) {
  TIndividuo copia = pOrigem;
  // The record copy above still shares its vectors with pOrigem; without these clones, a crossover
  // writing into X or V would change the parent.
  copia.Dados.X = pOrigem.Dados.X.Clone();
  copia.Dados.V = pOrigem.Dados.V.Clone();
  return copia;
}

TVetorSolucaoItem ProjetosDaPopulacao(const TPopulacao& pPopulacao) {
  TVetorSolucaoItem solucoes;
  solucoes.Reserve(pPopulacao.Length());
  for (const TIndividuo& individuo : pPopulacao) solucoes.Append(individuo.Dados);
  return solucoes;
}

TVetorSolucaoItem ProjetosDaPopulacao(TPopulacao&& pPopulacao) {
  if (pPopulacao.RefCount() > 1) return ProjetosDaPopulacao(static_cast<const TPopulacao&>(pPopulacao));
  TVetorSolucaoItem solucoes;
  solucoes.Reserve(pPopulacao.Length());
  for (TIndividuo& individuo : pPopulacao) solucoes.Append(std::move(individuo.Dados));
  pPopulacao = TPopulacao();
  return solucoes;
}

// Unlike ProjetosDaPopulacao, gives each design its own copy; the marks are lost, so converting
// back yields unranked individuals.
TVetorSolucaoItem PopulacaoToVetorSolucaoItem(const TPopulacao& pPopulacao) {
  TVetorSolucaoItem solucoes;
  solucoes.SetLength(pPopulacao.Length());
  for (int i = 0; i < pPopulacao.Length(); ++i) CopiarSolucaoItem(solucoes[i], pPopulacao[i].Dados);
  return solucoes;
}
