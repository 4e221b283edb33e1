#pragma once
// The checks of the manual plan's typed points: each value against its variable's limits and
// resolution, texts that are no number, and the summary a study check reports for the stored
// points. Values and routines only; the editor marks cells and lists messages from these.

#include <string>

#include "framework/tpMatrix.h"

namespace PlanManual {

// One variable's limits and resolution.
struct TLimitesVariavel {
  double Minimo = 0;
  double Maximo = 0;
  double Resolucao = 0;
};

// The messages of one value of point nPonto and variable nVariavel (both from 0; the messages
// count from 1): below the lower limit, above the upper limit, off the resolution grid, in that
// order. A value within 1e-6 of a limit is always right.
TVetorStr VerificarValor(double pValor, int nPonto, int nVariavel, const TLimitesVariavel& pLimites);

// The messages of one cell's text: a text that is no number gets only "O ponto <p> tem valor não
// numérico na variável <v>" (it is never taken as the value 0); a number is checked as above.
TVetorStr VerificarTexto(const std::string& pTexto, int nPonto, int nVariavel, const TLimitesVariavel& pLimites);

// Per row: true when it repeats an earlier row, values compared as numbers (the first occurrence
// is not marked). A row holding a text that is no number is never a repeat, nor repeated.
TVetorBool MarcarDuplicados(const TMatrizStr& pLinhas);

// The summary of the stored points for a study check, one message per kind, each ending with
// " (<pTag>)": a negative number of points, fewer rows than asked for, a row whose length is
// not the number of variables, any value out of limits, off the grid or not a number, and a
// repeated row. pLimites has one entry per variable, in column order.
TVetorStr VerificarPontos(const TMatrizStr& pLinhas, int pNumPontos, const TArray<TLimitesVariavel>& pLimites,
                          const std::string& pTag);

}  // namespace PlanManual
