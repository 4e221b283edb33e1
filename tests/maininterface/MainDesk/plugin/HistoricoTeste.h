#pragma once
// Reading a results tab's history as the verb "GetResultados" answers it (the history table's
// data text: its order block, its column records, then per row the ID, two flags and one line
// per value column), to find the best feasible design in it.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/tpMatrix.h"

namespace historicoteste {

struct TMelhor {
  bool existe = false;
  std::vector<double> variaveis;  // in the order of the captions asked for
  double objetivo = 0;
};

// The feasible row ("Viável") with the largest value in the objective column captioned
// pObjetivo (an "G" column), with the values of the variable columns captioned pVariaveis
// ("X" columns).
TMelhor MelhorViavel(const TVetorStr& pDados, const std::vector<std::string>& pVariaveis, const std::string& pObjetivo);

// The values of the variable columns captioned pVariaveis ("X" columns) of every row, by the
// row's ID; empty when a caption names no column.
std::map<int, std::vector<double>> VariaveisPorID(const TVetorStr& pDados, const std::vector<std::string>& pVariaveis);

// The IDs of the rows whose boolean column pColuna (a column's ID, e.g. "Ótimo") is true.
std::set<int> IDsMarcados(const TVetorStr& pDados, const std::string& pColuna);

}  // namespace historicoteste
