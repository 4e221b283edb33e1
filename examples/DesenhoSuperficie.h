#pragma once
// A response surface drawn node by node with the verbs a command script uses: a low-discrepancy
// plan of 64 designs into the interpolation and the discipline; the variables x and y in [0, 1]
// into the formula f = x^2 + y / 2, which gives the attribute f, minimised; the neural network
// "net" above the formula, linked from its bottom to the formula's top; and a 2D chart of f (the
// objective) over x with the plan's evaluated designs (series "DOE") and the network's
// predictions of them (series "AderenciaSuperficie").

#include <functional>

#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"

// Draws the study on an empty flowchart, as DesenharBox does.
void DesenharSuperficie(const std::function<TVetorStr(const TMatrizStr&)>& pComando,
                        const std::function<TSetupGlobal()>& pDados);
// The drawing as a workbench project (ProjetoFluxograma.h).
TVetorStr ProjetoSuperficie();
