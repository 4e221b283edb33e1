#pragma once
// Training data for the network's tests: designs of the surface 0.5 sin(3x) cos(3y) over
// [-1, 1] x [-1, 1], spread evenly by an additive recurrence, and the fit they are judged by.

#include <string>
#include <vector>

#include "optimisers/core/tpOtimizacao.h"
#include "plans/surface/clObjetoRedeNeural.h"

namespace dadosrede {

double Superficie(double x, double y);
// A training pair: inputs in X, outputs in G of the current model.
TSolucaoItem Par(const std::vector<double>& x, const std::vector<double>& g);
// n designs of the surface; `inicio` shifts the sequence, so another start gives new points.
std::vector<TSolucaoItem> ParesSuperficie(int n, int inicio = 0);
// The coefficient of determination of predictions against observations.
double R2(const std::vector<double>& observados, const std::vector<double>& previstos);
// The elements of a text vector, to compare.
std::vector<std::string> Textos(const TVetorStr& v);
// A network of 2 inputs, one hidden layer of 3 neurons and 1 output, trained briefly on the
// surface with limits [-1, 1]: enough for tests of what it writes out.
TObjetoRedeNeural& RedePequena();
// A new network as RedePequena's, trained on the surface's outputs as pSaida gives them.
TObjetoRedeNeural* NovaRedePequena(double (*pSaida)(double));

}  // namespace dadosrede
