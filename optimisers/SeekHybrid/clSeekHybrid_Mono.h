#pragma once
// The hybrid engine for one objective: a child is mutated as a whole with the mutation
// probability, each of its values again with that probability; parents within one grid step of
// each other give their children two independent polynomial steps from the first parent's value.

#include "optimisers/SeekHybrid/clSeekHybrid.h"

namespace SeekHybrid {

class THDGA_Mono : public THDGA {
  ORV_CLASSE(THDGA_Mono)
  THDGA_Mono();

 private:
  void Mutacao(const TIndividuo& pIndividuo, TPopulacao& pMutantes);
};

}  // namespace SeekHybrid
