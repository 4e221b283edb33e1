#pragma once
// The hybrid engine for several objectives: each value of a child is mutated with the mutation
// probability shared among the variables, and only a child with some value changed gives a
// mutant; parents within one grid step of each other pass the first parent's value on.

#include "optimisers/SeekHybrid/clSeekHybrid.h"

namespace SeekHybrid {

class THDGA_Multi : public THDGA {
  ORV_CLASSE(THDGA_Multi)
  THDGA_Multi();

 private:
  void Mutacao(const TIndividuo& pIndividuo, TPopulacao& pMutantes);
};

}  // namespace SeekHybrid
