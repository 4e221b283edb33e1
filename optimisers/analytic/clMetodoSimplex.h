#pragma once
// TMetodoSimplex: a linear programme read from text lines, solved with the tableau simplex.
//
// Equacoes (m constraints, n variables): element 0 is not used; elements 1..m are constraints,
// each a left side, a relation ("<", ">", "=", or "<=", ">=") and a number ("1*X1+1*X2<4");
// element m+1 is the objective, "Max " or "Min " followed by a left side. A left side is a sum
// of terms "c*Xk", "Xk/d", "-Xk" or "Xk", with k = 1..n; terms of the same variable add up.

#include <string>

#include "optimisers/analytic/clSimplexBase.h"

class TMetodoSimplex : public TSimplexBase {
  ORV_CLASSE(TMetodoSimplex)
  TVetorStr Equacoes;

  // Stores a copy of the lines and the sizes.
  void AdicionarEquacoes(const TVetorStr& pEquacoes, int pnVariaveis, int pnRestricoes);
  // Builds the tableau from Equacoes and solves it (codes of ResolverSimplex).
  int ResolverMetodoSimplex();

 private:
  void LerTermos(const std::string& pLadoEsquerdo, int nLinha);
};
