/*
 * Writes doubles as text that reads back exactly, and reads saved numbers with their own handling
 * of NaN and of range.
 */
#include "framework/NumeroSalvo.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "framework/clRegional.h"

std::string TextoNumeroSalvo(double pValor) {
  if (!std::isfinite(pValor)) return FloatToTexto(pValor);
  char texto[32];
  // to_chars writes no terminating zero, so the string is cut at fim.
  auto [fim, erro] = std::to_chars(texto, texto + sizeof texto, pValor);
  return std::string(texto, fim);
}

double TextoToFloatSalvo(std::string_view pTexto) {
  if (pTexto == "NAN") return std::numeric_limits<double>::quiet_NaN();  // FloatToTexto's NaN
  return TextoToFloat(pTexto);
}

std::optional<int> TextoToIntNoIntervalo(std::string_view pTexto, int pMinimo, int pMaximo) {
  double valor = 0;
  auto [fim, erro] = std::from_chars(pTexto.data(), pTexto.data() + pTexto.size(), valor);
  // The whole text must be used up, and the negated range test also refuses NaN. "1e3" passes as
  // 1000.
  if (erro != std::errc() || fim != pTexto.data() + pTexto.size() || !(valor >= pMinimo && valor <= pMaximo) ||
      valor != std::floor(valor))
    return std::nullopt;
  return static_cast<int>(valor);
}
