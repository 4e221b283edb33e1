#pragma once
// The level plan: a full-factorial plan. Every variable gets a number of evenly spaced levels
// between its limits, chosen so that the product of the numbers comes as close as it can to the
// points asked for, and the combinations are enumerated with the first variable turning fastest.

#include "plans/base/clDoeBase.h"

namespace PlanLevels {

class TPlanLevels : public TDoeBase {
 public:
  TPlanLevels();

 private:
  void GerarNiveis();
};

}  // namespace PlanLevels
