#pragma once
// The Octave solver's test window: its test starts the configured Octave, hands it X = 3.444 and
// asks for it back, writing every step to the window's log.

#include <memory>

#include "solvers/EvalNumOpen/clObjetoOctave.h"
#include "solvers/base/clJanelaTeste.h"

namespace EvalNumOpen {

class TOctaveSetup : public TJanelaTeste {
  ORV_CLASSE(TOctaveSetup)
  TOctaveSetup(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TOctaveSetup() override;

 private:
  void Testar();
};

}  // namespace EvalNumOpen
