#include "framework/NumeroSalvo.h"

#include <charconv>
#include <cmath>

std::optional<int> TextoToIntNoIntervalo(std::string_view pTexto, int pMinimo, int pMaximo) {
  double valor = 0;
  auto [fim, erro] = std::from_chars(pTexto.data(), pTexto.data() + pTexto.size(), valor);
  if (erro != std::errc() || fim != pTexto.data() + pTexto.size() || !(valor >= pMinimo && valor <= pMaximo) ||
      valor != std::floor(valor))
    return std::nullopt;
  return static_cast<int>(valor);
}
