#pragma once
// The designs of a plan as their inputs only: every design holds NumX common values then NumV
// relative values, one design after another in Valores. A plan of a million designs of two
// variables takes 16 MB this way, where whole designs take about thirty times as much.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "optimisers/core/tpOtimizacao.h"

struct TPontosPlano {
  std::int32_t NumX = 0;  // common variables of each design
  std::int32_t NumV = 0;  // relative variables of each design
  std::string Tag;        // every design's Tag: the plan's tool ID
  std::size_t Quantidade = 0;  // the number of designs (designs without variables hold no values)
  std::vector<double> Valores;  // Quantidade rows of NumX + NumV values
  // The plan's designs before the first held here: those of a resumed plan that a stopped run
  // evaluated in the plan's order (see TintDoe::SetProjetosFeitos), not handed over again. Design
  // i held here is the plan's design Inicio + i.
  std::size_t Inicio = 0;

  std::size_t Largura() const { return static_cast<std::size_t>(NumX) + static_cast<std::size_t>(NumV); }
  // The values of design i: NumX common ones, then NumV relative ones.
  const double* Projeto(std::size_t i) const { return Valores.data() + i * Largura(); }
};

// Fills pDestino with design i of pPontos: its Tag, its X and V; the rest of pDestino stays.
void PreencherProjeto(TSolucaoItem& pDestino, const TPontosPlano& pPontos, std::size_t i);

// The plan's designs as whole designs, each with its Tag, X, V and one empty model.
TVetorSolucaoItem ParaSolucoes(const TPontosPlano& pPontos);
