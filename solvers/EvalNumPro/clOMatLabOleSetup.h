#pragma once
// The MATLAB solver's test window: its test starts the automation server, writes a variable,
// reads it back and quits the server, with every step in the log. It uses neither the
// configured script nor the input and output lines.

#include "solvers/base/clJanelaTeste.h"

namespace EvalNumPro {

class TOMatLabOleSetup : public TJanelaTeste {
  ORV_CLASSE(TOMatLabOleSetup)
  TOMatLabOleSetup(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TOMatLabOleSetup() override;

 private:
  void Testar();
};

}  // namespace EvalNumPro
