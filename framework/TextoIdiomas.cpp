/*
 * Picks a message in one language and fills its numbered marks in a single pass, so a mark inside
 * an inserted value is not expanded in turn.
 */
#include "framework/TextoIdiomas.h"

#include <vector>

std::string Traduzir(const TTextoIdiomas& pTexto, int pIdioma, std::initializer_list<std::string> pValores) {
  const std::string modelo = pIdioma == 1 ? pTexto.pt : pIdioma == 2 ? pTexto.fr : pTexto.en;
  const std::vector<std::string> valores(pValores);
  std::string texto;
  texto.reserve(modelo.size());
  for (std::size_t i = 0; i < modelo.size(); ++i) {
    const char c = modelo[i];
    // The last character gets valores.size(), so a closing "%" fails the test below and is kept,
    // as is "%3" when two values are given.
    const std::size_t n = i + 1 < modelo.size() ? std::size_t(modelo[i + 1] - '1') : valores.size();
    if (c == '%' && n < valores.size() && modelo[i + 1] >= '1' && modelo[i + 1] <= '9') {
      texto += valores[n];
      ++i;
    } else {
      texto += c;
    }
  }
  return texto;
}

std::string MotivoValorIlegivel(const TTextoIdiomas& pComValor, const TTextoIdiomas& pSemValor,
                                const std::string& pNome, const std::string& pErro, int pIdioma) {
  // With "'1x6' is not" fim is 4, and the value is the 3 characters from position 1.
  const std::size_t fim = pErro.starts_with('\'') ? pErro.find("' ", 1) : std::string::npos;
  if (fim == std::string::npos) return Traduzir(pSemValor, pIdioma, {pNome});
  return Traduzir(pComValor, pIdioma, {pNome, pErro.substr(1, fim - 1)});
}
