#pragma once
// Dominance counts of a population with few questions to the host.
//
// Asking the host "does a dominate b?" for every ordered pair costs N x N calls through the
// events. When the host's dominance is a strict partial order (never a over itself, transitive,
// hence never both ways), most answers follow from a few others. The engine guesses the
// relation from what each design carries (feasible before infeasible, infeasible by their level,
// feasible by Pareto dominance of the signed objectives: the rule the program's host applies) and
// then has the host confirm the guess:
//   - every covering pair (a dominates b with no design between them) must be answered true; by
//     transitivity every guessed dominance then holds, and its reverse is false;
//   - every pair guessed not to dominate must be answered false, unless it follows: a design
//     that fails to dominate something b dominates cannot dominate b, nor can a design that a
//     confirmed non-dominator of b dominates.
// Confirmed, the counts are exactly those of asking every pair. Any answer against the guess
// ends the attempt (false): the caller then asks every pair as before.

#include <functional>
#include <vector>

namespace contagem_dominancia {

// What the guess reads of n designs: feasibility, infeasibility level and m objective values,
// each multiplied by its sign, so that smaller is better.
struct TPerfis {
  int n = 0;
  int m = 0;
  std::vector<double> valores;        // n x m, design by design
  std::vector<unsigned char> viavel;  // n
  std::vector<double> nivel;          // n
  // False when some value or level is not a number: the guess would not be an order.
  bool Ordenavel() const;
};

// pContagem[k] := the number of designs that dominate design k, by the host's answers to
// pDomina(a, b) ("a dominates b"); true when the guess was confirmed, false (pContagem left
// unspecified) when an answer contradicted it.
bool ContarDominantes(const TPerfis& pPerfis, const std::function<bool(int, int)>& pDomina,
                      std::vector<int>& pContagem);

}  // namespace contagem_dominancia
