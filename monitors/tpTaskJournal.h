#pragma once
// One iteration of a run as the run log and its charts take it.

#include "framework/tpMatrix.h"

struct TDadosIteracao {
  TMatrizStr Informacoes;  // the rows of text shown for the iteration
  TVetorStr PontosLabel;   // one caption per listed point
  TVetorStr PontosID;      // the ID of each listed point as text, in the order of PontosLabel
};
