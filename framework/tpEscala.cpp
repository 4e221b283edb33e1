/*
 * Reads and rewrites a scale kept as text: value, minimum, maximum and resolution, separated by
 * semicolons. Reading walks the text from the start each time, and changing one field reads the
 * other three and builds a new text, leaving the original as it was.
 */
#include "framework/tpEscala.h"

#include <string_view>

#include "framework/Rounding.h"
#include "framework/clRegional.h"

double GetCampoEscala(const TEscala& pEscala, int nCampo) {
  double resultado = 0;
  std::string_view resto = pEscala;
  for (int i = 0; i <= nCampo; ++i) {
    std::size_t separador = resto.find(';');
    if (separador == std::string_view::npos) {
      // Without a further separator the rest is not consumed, so asking beyond the last field
      // repeats it: field 3 of "8;1;20" is 20.
      resultado = TextoToFloat(resto);
    } else {
      resultado = TextoToFloat(resto.substr(0, separador));
      resto.remove_prefix(separador + 1);
    }
  }
  return resultado;
}

double GetEscalaValor(const TEscala& pEscala) { return GetCampoEscala(pEscala, 0); }
int GetEscalaValorInteiro(const TEscala& pEscala) { return static_cast<int>(Round(GetEscalaValor(pEscala))); }
double GetEscalaMinimo(const TEscala& pEscala) { return GetCampoEscala(pEscala, 1); }
double GetEscalaMaximo(const TEscala& pEscala) { return GetCampoEscala(pEscala, 2); }
double GetEscalaResolucao(const TEscala& pEscala) { return GetCampoEscala(pEscala, 3); }

TEscala MontarEscala(double pValor, double pMinimo, double pMaximo, double pResolucao) {
  return FloatToTexto(pValor) + ";" + FloatToTexto(pMinimo) + ";" + FloatToTexto(pMaximo) + ";" +
         FloatToTexto(pResolucao);
}

TEscala SetEscalaValor(const TEscala& pEscala, double pValor) {
  // The result has four fields whatever came in: "5" given the value 7 holds 7, 5, 5 and 5.
  return MontarEscala(pValor, GetEscalaMinimo(pEscala), GetEscalaMaximo(pEscala), GetEscalaResolucao(pEscala));
}

TEscala SetEscalaMinimo(const TEscala& pEscala, double pMinimo) {
  return MontarEscala(GetEscalaValor(pEscala), pMinimo, GetEscalaMaximo(pEscala), GetEscalaResolucao(pEscala));
}

TEscala SetEscalaMaximo(const TEscala& pEscala, double pMaximo) {
  return MontarEscala(GetEscalaValor(pEscala), GetEscalaMinimo(pEscala), pMaximo, GetEscalaResolucao(pEscala));
}
