/*
 * Samples a smooth function of two inputs and trains a small network on the samples.
 * ParesSuperficie makes the pairs, and NovaRedePequena passes each output through the caller's
 * function before adding it. RedePequena keeps one network with unchanged outputs for the whole
 * process, so callers share its state.
 */
#include "tests/plans/support/DadosRede.h"

#include <cmath>
#include <numeric>

namespace dadosrede {

double Superficie(double x, double y) { return 0.5 * std::sin(3 * x) * std::cos(3 * y); }

TSolucaoItem Par(const std::vector<double>& x, const std::vector<double>& g) {
  TSolucaoItem par;
  for (double v : x) par.X.Append(v);
  for (double v : g) par.Modelo().G.Append(v);
  return par;
}

std::vector<TSolucaoItem> ParesSuperficie(int n, int inicio) {
  // The plastic-number recurrence spreads points evenly over the square.
  const double a1 = 0.7548776662466927, a2 = 0.5698402909980532;
  std::vector<TSolucaoItem> pares;
  for (int i = inicio; i < inicio + n; ++i) {
    // The fractional part is stretched from [0, 1) to [-1, 1): for i = 0, 1.25488 leaves 0.25488
    // and x is about -0.4902.
    const double x = -1 + 2 * std::fmod(0.5 + a1 * (i + 1), 1.0);
    const double y = -1 + 2 * std::fmod(0.5 + a2 * (i + 1), 1.0);
    pares.push_back(Par({x, y}, {Superficie(x, y)}));
  }
  return pares;
}

// Gives 1 for a perfect fit and 0 for predicting the mean; needs observations that are not all
// equal.
double R2(const std::vector<double>& observados, const std::vector<double>& previstos) {
  const double media = std::accumulate(observados.begin(), observados.end(), 0.0) / observados.size();
  double residuos = 0, total = 0;
  for (std::size_t i = 0; i < observados.size(); ++i) {
    residuos += (observados[i] - previstos[i]) * (observados[i] - previstos[i]);
    total += (observados[i] - media) * (observados[i] - media);
  }
  return 1 - residuos / total;
}

std::vector<std::string> Textos(const TVetorStr& v) { return {v.begin(), v.end()}; }

// The caller owns the returned network.
TObjetoRedeNeural* NovaRedePequena(double (*pSaida)(double)) {
  auto* r = new TObjetoRedeNeural(2, 0, 1, 1, 3);
  r->AdicionarLimitesExtremos(TVetor{-1, -1}, TVetor{1, 1});
  for (const TSolucaoItem& par : ParesSuperficie(100))
    r->AdicionarPar(Par({par.X[0], par.X[1]}, {pSaida(par.Modelo().G[0])}));
  r->AdmensionalisaPares();
  r->ResetaConstantes = true;
  r->CiclosLimite = 200;
  r->Treinamento();
  return r;
}

TObjetoRedeNeural& RedePequena() {
  static TObjetoRedeNeural* rede = NovaRedePequena([](double g) { return g; });
  return *rede;
}

}  // namespace dadosrede
