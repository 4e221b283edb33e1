#pragma once
// Box's constrained problem drawn node by node with the verbs a command script uses: maximise
// (9 - (x1 - 3)^2) x2^3 / (27 sqrt 3) with 0 <= x2 <= x1 / sqrt 3 and x1 + sqrt 3 x2 <= 6; the
// optimum is f = 1 at (3, 1.732). The plan, optimiser, process and discipline in a chain, two
// variables, three formula solvers with their pass-through attributes, one objective and two
// constraints.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"

// The optimiser node of the drawing: its tool and the settings the study gives it.
struct TOtimizadorBox {
  std::string ferramenta;
  std::vector<std::pair<std::string, std::string>> propriedades;
};

// The modified complex method with the settings an engineer gives it on Box's problem: complexes
// of 2n + 2 points, five of them, patience along the two active constraints.
TOtimizadorBox SeekThetaBox();

// Draws the study on an empty flowchart: pComando runs one command (as the flowchart, or the main
// interface that hands it on, runs it) and pDados reads the flowchart's items back, so that the
// solvers' input and output lines, which the links make, can be named. Ends with the model check
// switched on; raises std::runtime_error with the first finding when the check finds a fault.
// The optimiser node is pOtimizador.
void DesenharBox(const std::function<TVetorStr(const TMatrizStr&)>& pComando,
                 const std::function<TSetupGlobal()>& pDados, const TOtimizadorBox& pOtimizador = SeekThetaBox());
