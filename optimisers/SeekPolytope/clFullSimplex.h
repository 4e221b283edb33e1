#pragma once
// TFullSimplex: a linear study as a linear programme. Each constraint and the objective are
// computed by an analytic solver whose equation is a sum of terms "coefficient x variable"; the
// equations are rewritten as equation lines (TMetodoSimplex), solved, and the solution becomes a
// design.
//
// The variables keep their ranges: the programme is written in y = x - Minimo, with one bound
// row y <= Maximo - Minimo per variable, so a negative minimum works and no optimum leaves its
// range. A term without a variable is a constant: it moves to the limit's side.

#include <string>

#include "optimisers/analytic/clMetodoSimplex.h"
#include "optimisers/analytic/clObjetoAnalitico.h"
#include "optimisers/core/tpOtimizacao.h"

namespace SeekPolytope {

class TFullSimplex : public TMetodoSimplex {
  ORV_CLASSE(TFullSimplex)
  // nVariaveis, nRestricoes (constraints and bound rows), nParametros, the ranges and Equacoes.
  void AdicionarDisciplina(const TDisciplina& pDisciplina);
  // The equation lines: constraints, bound rows, then the objective ("Max " or "Min "). Raises
  // EConvertError for an equation the evaluator cannot compile.
  TVetorStr GeraEquacoes(const TDisciplina& pDisciplina);
  // The model names of the current solver's inputs become their symbols (longest names first);
  // blanks go.
  std::string TratarEquacao(const std::string& pEquacao);
  // Symbols and model names of a solver's "Entrada" lines ("X1 (caption) > name").
  void SepararVetorIn(const TVetorStr& pVetor);
  // Solves the equation lines; Otimo.X gets the variables' values. Codes of ResolverSimplex.
  int ResolverMetodoFullSimplex();

  TSolucaoItem Otimo;  // only X is filled
  std::int32_t nParametros = 0;
  TVetorStr ValorSimbolicoIn;
  TVetorStr ValorRealIn;
  TObjetoAnalitico EqAnalitica;  // computes the coefficient of each term

 private:
  // The coefficient of each variable and the constant of a sum of terms in symbols.
  struct TFormaLinear {
    TVetor Coeficientes;
    double Constante = 0;
  };
  TFormaLinear FormaLinear(const std::string& pEquacao);
  // The solver's equation in symbols with the parameters' values in place.
  std::string EquacaoDoSolver(const TDisciplina& pDisciplina, const TSaida& pSaida);
  std::string LadoEsquerdo(const TVetor& pCoeficientes) const;

  TVetor Minimo;  // the variables' minimums: the shift of the programme's variables
  TVetor Faixa;   // Maximo - Minimo
  int nRestricoesDisciplina_ = 0;
};

}  // namespace SeekPolytope
