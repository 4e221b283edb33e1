#include "framework/Somas.h"

#include <algorithm>
#include <cmath>

double EscalaPotenciaDois(std::span<const double> pValores) {
  double maior = 0;
  for (double x : pValores)
    if (std::isfinite(x)) maior = std::max(maior, std::fabs(x));
  // Within 2^-400 to 2^400 the squares stay far inside the range of a double (2^-1022 to 2^1024),
  // whatever their count, so these values need no scale.
  if (maior == 0 || (maior >= 0x1p-400 && maior <= 0x1p400)) return 1;
  int expoente = 0;
  std::frexp(maior, &expoente);  // maior = f * 2^expoente, f in [0.5, 1)
  // 2^(expoente - 1): scaled magnitudes then lie in [1, 2), and 2^1024 (no double) is never asked.
  return std::ldexp(1.0, expoente - 1);
}

namespace {

double MediaEscalada(std::span<const double> pValores, double pEscala) {
  double soma = 0;
  for (double x : pValores) soma += x / pEscala;
  return soma / static_cast<double>(pValores.size());
}

}  // namespace

double MediaValores(std::span<const double> pValores) {
  if (pValores.empty()) return 0;
  const double escala = EscalaPotenciaDois(pValores);
  return MediaEscalada(pValores, escala) * escala;
}

double DesvioPadraoPopulacao(std::span<const double> pValores) {
  if (pValores.empty()) return 0;
  // The deviations are taken in the scaled values too: two values of opposite sign near the
  // largest double lie further apart than a double reaches.
  const double escala = EscalaPotenciaDois(pValores);
  const double media = MediaEscalada(pValores, escala);
  double quadrados = 0;
  for (double x : pValores) quadrados += (x / escala - media) * (x / escala - media);
  return std::sqrt(quadrados / static_cast<double>(pValores.size())) * escala;
}

double RaizMediaQuadrados(std::span<const double> pValores) {
  if (pValores.empty()) return 0;
  const double escala = EscalaPotenciaDois(pValores);
  double quadrados = 0;
  for (double x : pValores) quadrados += (x / escala) * (x / escala);
  return std::sqrt(quadrados / static_cast<double>(pValores.size())) * escala;
}
