#pragma once
// The finite-element solver's test window: its check runs the configured program on the
// library's own cantilever-beam macro and compares the stress it finds with the known one.

#include "solvers/base/clJanelaTeste.h"

namespace EvalStructural {

class TAnsysSetup : public TJanelaTeste {
  ORV_CLASSE(TAnsysSetup)
  TAnsysSetup(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TAnsysSetup() override;

 private:
  void Testar();
};

}  // namespace EvalStructural
