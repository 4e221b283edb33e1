#pragma once
// The first, string-building version of the number text routines, kept as the reference the
// faster ones are compared with character for character.

#include <string>

namespace reference {

std::string FloatToTexto(double x);
std::string FloatToTextoDigitos(double x, int nDigitos);
std::string FloatToTextoAuto(double x, int nDigitos, bool pAuto);

}  // namespace reference
