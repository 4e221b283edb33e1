#pragma once
// TSimplexBase: the two-phase tableau simplex method on a ready tableau. It finds the maximum
// of a linear objective over non-negative variables under <=, >= and = constraints.
//
// Tableau A (m constraints, n variables), used 1-based; at least m+3 rows of n+2 values:
//   row 1         column 1: the objective's constant (the optimum after a solve); column k+1:
//                 the coefficient of x_k in the objective that is maximised
//   row i+1       column 1: the right-hand side b_i; column k+1: minus the coefficient of x_k
//   row m+2       the phase-1 work row
// Rows 1..M1 are <= constraints, M1+1..M1+M2 >= constraints, the rest = constraints. Variable
// n+i is the slack or artificial variable of constraint i. A row with a negative right-hand
// side is multiplied by -1 and moves to the opposite relation's group before the solve.

#include <cstdint>
#include <string>

#include "framework/Evento.h"
#include "framework/Rtti.h"
#include "framework/tpMatrix.h"

class TSimplexBase : public TObject {
  ORV_CLASSE(TSimplexBase)
  using EOnAtualizarLog = TEvento<void(const std::string& pTexto)>;

  // The result codes of ResolverSimplex.
  static constexpr int kOtimo = 0;
  static constexpr int kIlimitado = 1;
  static constexpr int kSemSolucao = -1;

  EOnAtualizarLog fOnAtualizarLog;  // published as OnAtualizarLog: receives the error text
  TMatriz A;
  std::int32_t M1 = 0;  // <= constraints
  std::int32_t M2 = 0;  // >= constraints
  std::int32_t M3 = 0;  // = constraints
  std::int32_t nVariaveis = 0;
  std::int32_t nRestricoes = 0;
  TVetorInt IPOSV;  // IPOSV[i]: the variable basic in constraint row i (1..m)

  // Stores a copy of the tableau and its counts.
  void AdicionarMatrix(const TMatriz& pA, int pM1, int pM2, int pM3, int pnVariaveis, int pnRestricoes);
  // Solves the stored tableau in place: 0 optimum found, 1 objective unbounded, -1 no feasible
  // point, constraint counts that do not add up, a tableau smaller than its counts, or no end
  // within the pivot limit.
  int ResolverSimplex();
  // The value of variable n after a solve (0 when it is not basic).
  double RetornaX(int n) const;

 private:
  void NormalizarLadosDireitos();
};

inline constexpr const char* kMsgRestricoesNaoTipificadas =
    "Algoritmo Simplex gerou erro: as restrições não foram corretamente tipificadas";
