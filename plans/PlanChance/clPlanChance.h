#pragma once
// The random plan: every coordinate of every point is drawn among the grid points of its
// variable, from the process-wide generator (never seeded here). Points may repeat.

#include "plans/base/clDoeBase.h"

namespace PlanChance {

class TPlanChance : public TDoeBase {
 public:
  TPlanChance();

 private:
  void GerarAleatorio();
};

}  // namespace PlanChance
