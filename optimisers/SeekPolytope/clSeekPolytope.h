#pragma once
// TSimplex: the simplex optimiser's engine. A linear study (analytic solvers, one objective,
// constraints) is solved once as a linear programme and the single optimum is evaluated by the
// caller. A programme without a solution still sends its point, marked as failed in its current
// model. The engine has no resume procedure: a resumed run starts again from the beginning.

#include <string>

#include "optimisers/SeekPolytope/clFullSimplex.h"
#include "optimisers/core/clOptBase.h"

namespace SeekPolytope {

class TSimplex : public TOptBase {
  ORV_CLASSE(TSimplex)
  TSimplex();
  void AdicionarDisciplina(const TDisciplina& pDisciplina) override;
  // The model check: one objective, at least one constraint, every output computed by a linear
  // analytic solver, no relative variables.
  TVetorStr VerificarViabilidade(int nItem, const TSetupGlobal& pDados);

  // The engine's result; the inherited vector Otimo holds the same single design.
  TSolucaoItem Otimo;

 private:
  void Executar();
  TFullSimplex FullSimplex;
};

inline constexpr const char* kMsgNaoLinear = "Algoritmo Simplex não permitido para problemas não lineares";
inline constexpr const char* kMsgMultiobjetivo = "Algoritmo Simplex não permitido para problemas multiobjetivo";
inline constexpr const char* kMsgSemRestricao = "Algoritmo Simplex não permitido para problemas sem restrição";
inline constexpr const char* kMsgSomenteAnaliticos = "Algoritmo Simplex somente permite o uso de solvers analíticos";
inline constexpr const char* kTagSeekPolytope = "seekPolytope";

}  // namespace SeekPolytope
