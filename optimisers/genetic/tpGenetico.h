#pragma once
// The population records of the genetic optimisers: an individual is a design with the marks an
// engine gives it (rank, a distance, a crowding mark), a population is an array of them. Every
// routine that returns or appends individuals appends independent copies, never shared vectors.

#include <cstdint>
#include <vector>

#include "optimisers/core/tpOtimizacao.h"

struct TIndividuo {
  TSolucaoItem Dados;  // the design with its inputs and results
  // A per-engine measure: a crowding or front distance, or an infeasibility level.
  double Delta = 0;
  // A per-engine mark: 0 for an individual that is best on some objective, 1 otherwise.
  std::int32_t CrowIndex = 0;
  // 1 for an individual that no other member of its population dominates; larger is worse;
  // 0 until an engine ranks it.
  std::int32_t Rank = 0;
};
using TPopulacao = TArray<TIndividuo>;

void CopiarIndividuo(TIndividuo& pDestino, const TIndividuo& pOrigem);
void CopiarPopulacao(TPopulacao& pDestino, const TPopulacao& pOrigem);
// The first min(nMaximo, length) individuals.
void CopiarPopulacaoParcial(TPopulacao& pDestino, const TPopulacao& pOrigem, int nMaximo);
void AdicionarIndividuo(TPopulacao& pPopulacao, const TIndividuo& pIndividuo);
void AdicionarPopulacao(TPopulacao& pPopulacao, const TPopulacao& pIndividuos);
void LimparPopulacao(TPopulacao& pPopulacao);
// Rebuilds the population without the individual at nIndividuo, order kept; an index outside
// the population keeps every individual.
void RemoverIndividuo(TPopulacao& pPopulacao, int nIndividuo);
// Equal inputs, parameters and second relative vector (X, V, W and K).
bool IsIndividuoIgual(const TIndividuo& a, const TIndividuo& b);
bool ExisteIndividuo(const TIndividuo& pIndividuo, const TPopulacao& pPopulacao);
// pDestino := the individuals of pOrigem in order without repeats, the first of equals kept;
// both may be the same population.
void RemoverIndividuosRepetidos(TPopulacao& pDestino, const TPopulacao& pOrigem);
// The individuals of the population without repeats (IsIndividuoIgual, the first kept), as new
// individuals that share their designs with the population's: for an engine's own working
// copies, where nothing writes into a design in place.
TPopulacao IndividuosDistintos(const TPopulacao& pPopulacao);
// Drops, in place, every individual whose inputs (X and V) equal an earlier kept one's.
void RemoverEntradasRepetidas(TPopulacao& pPopulacao);
// The same for a list of designs, kept in their order.
void RemoverEntradasRepetidas(TVetorSolucaoItem& pProjetos);
// Keeps only the individuals at pMantidos (rising indices), in order: moved forward in the
// population's own block when no other handle shares it, copied into a new one otherwise.
void ManterIndividuos(TPopulacao& pPopulacao, const std::vector<int>& pMantidos);
// One new individual per design (Delta, CrowIndex and Rank 0).
TPopulacao VetorSolucaoItemToPopulacao(const TVetorSolucaoItem& pSolucoes);
// The same for a vector handed over by value (an evaluation's answer): when no other handle holds
// its block, the designs are moved into the individuals instead of copied. The engines never
// write into a member's inputs or results in place (they breed from copies), so nothing else
// sees the designs change.
TPopulacao VetorSolucaoItemToPopulacao(TVetorSolucaoItem&& pSolucoes);
// Appends the individuals of a population handed over by value: moved when no other handle
// holds its block, copied otherwise.
void AcrescentarMovendo(TPopulacao& pDestino, TPopulacao&& pOrigem);
// The same for a list of designs.
void AcrescentarMovendo(TVetorSolucaoItem& pDestino, TVetorSolucaoItem&& pOrigem);
// pDestino := a population handed back by value: its block when no other handle holds it, an
// independent copy otherwise.
void TomarPopulacao(TPopulacao& pDestino, TPopulacao&& pOrigem);
TVetorSolucaoItem PopulacaoToVetorSolucaoItem(const TPopulacao& pPopulacao);

// The engines' working copies. Nothing writes into a design in place: the engines breed from
// copies of the inputs, and the handlers of their events change only copies of the designs they
// are handed. So a working copy shares what it does not change.
//
// An individual to breed from pOrigem: its inputs X and V are its own, its other fields are
// shared with pOrigem.
TIndividuo CopiaParaCruzamento(const TIndividuo& pOrigem);
// The designs of the population, shared with it, in order: what an event is handed.
TVetorSolucaoItem ProjetosDaPopulacao(const TPopulacao& pPopulacao);
// The same for a population handed over by value: when no other handle holds its block, its
// designs are moved out instead of copied.
TVetorSolucaoItem ProjetosDaPopulacao(TPopulacao&& pPopulacao);
