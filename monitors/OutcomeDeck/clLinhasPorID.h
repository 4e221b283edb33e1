#pragma once
// The first history row of each design ID, for the run monitor's points: each iteration shows
// its points' rows, found by ID, and a search of the table per point cost a reading of the whole
// history per point (1,000 points over 100,000 rows: 1.4 s an iteration).
//
// The rows are read into a map once and then kept in step cheaply: rows the history appends
// (the table always appends at the end) are read as they come; a new sort order, fewer rows, or
// a change the owner reports (`Esquecer`: a history read from a project, a sort the owner made)
// makes it read the history again. A row found is checked against the table before it is
// answered, and read again if it no longer holds that ID, so a change this class did not see
// costs a reading, not a wrong row.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "table/types/intGridSheet.h"

namespace OutcomeDeck {

class TLinhasPorID {
 public:
  // The first row n of the table whose column c holds pValor, or -1.
  int Linha(TintGridSheet& pTabela, int c, const std::string& pValor);
  // The rows were replaced or reordered: the next look-up reads the history again.
  void Esquecer() { valido_ = false; }
  // How many ID cells the look-ups have read so far (a test holds the growth to it).
  std::uint64_t CelulasLidas() const { return celulasLidas_; }

 private:
  std::unordered_map<std::string, int> linha_;
  int lidas_ = 0;  // the rows 0 to lidas_ - 1 are in the map
  int coluna_ = -1;
  tpGridSheet::TTabIndexador ordem_;
  bool valido_ = false;
  std::uint64_t celulasLidas_ = 0;
};

}  // namespace OutcomeDeck
