#pragma once
// The OrcaFlex stub's test window: its test prepares the vendor library as configured and asks
// the model object for a value, which never comes, so the log always ends in an error.

#include <memory>

#include "solvers/EvalNumFree/clObjetoSciLab.h"
#include "solvers/base/clJanelaTeste.h"

namespace EvalNumFree {

class TSciLabSetup : public TJanelaTeste {
  ORV_CLASSE(TSciLabSetup)
  TSciLabSetup(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TSciLabSetup() override;

  std::unique_ptr<TObjetoSciLab> SciLab;  // the model object of a running test

 private:
  void Testar();
};

}  // namespace EvalNumFree
