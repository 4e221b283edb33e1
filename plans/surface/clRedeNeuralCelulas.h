#pragma once
// The cell layout shared by the network's exports: every quantity of the network has a cell,
// named in A1 style. The workbook export writes the cells; the MATLAB export assigns each cell's
// expression to a variable named after the cell.
//
// With m = max(inputs, outputs) + 1: the inputs in column B from row 2 and their scaled values in
// column A from row m + 2; layer L (from 2) in the six columns after c = 6L - 11: per neuron t a
// block of rows from (n + 1)(t - 1) + m + 2, one row per source neuron C (its output, the weight,
// the product), then the sum and the threshold in the block's first row and the neuron's output
// in column c + 6, row m + t + 1; the outputs in the units of the data from D2 (workbook) or as
// S1, S2, ... (MATLAB).

#include <string>
#include <vector>

#include "plans/surface/clObjetoRedeNeural.h"

struct TCelulaRede {
  std::string Nome;        // the cell's A1 name, or the output variable of the MATLAB text
  std::string Texto;       // a label, or a formula written without its leading "="
  bool IsFormula = false;  // Texto is a formula (the workbook writes it after "=")
  bool IsNumero = false;   // the cell holds Numero
  double Numero = 0;
};

enum class TDestinoCelulas { Planilha, MatLab };

// Column names: A to Z, then AA, BB, ... ZZ for columns 27 to 52. Raises ERedeNeural beyond 52.
std::string GetLetraColuna(int c);
// The name of the cell at the 0-based column and row.
std::string GetReferenciaCelula(int col, int row);

// The network's cells in the order the export writes them. Raises ERedeNeural when the network
// needs columns beyond 52 (more than 7 hidden layers).
std::vector<TCelulaRede> CelulasRede(const TObjetoRedeNeural& pRede, TDestinoCelulas pDestino);

// The first line of the MATLAB function: "function [S1,S2,...] = RedeNeural(X1,X2,...)".
std::string CabecalhoMatLab(int nEntradas, int nSaidas);
