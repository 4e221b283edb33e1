#include "tests/maininterface/MainDesk/plugin/HistoricoTeste.h"

#include "framework/clPropriedades.h"
#include "framework/clRegional.h"
#include "framework/unitStrings.h"
#include "table/types/tpGridSheet.h"

namespace historicoteste {

namespace {

// The line closing the "<Record>" block opened on line pInicio; -1 when there is none.
int FimBloco(const TVetorStr& pLinhas, int pInicio) {
  int nivel = 0;
  for (int k = pInicio; k < pLinhas.Length(); ++k) {
    const std::string linha = Trim(pLinhas[k]);
    if (linha == "<Record>") ++nivel;
    else if (linha == "</Record>" && --nivel == 0) return k;
  }
  return -1;
}

}  // namespace

TMelhor MelhorViavel(const TVetorStr& pDados, const std::vector<std::string>& pVariaveis, const std::string& pObjetivo) {
  TMelhor melhor;
  const int fimOrdem = FimBloco(pDados, 0);
  const int fimColunas = fimOrdem < 0 ? -1 : FimBloco(pDados, fimOrdem + 1);
  if (fimColunas < 0) return melhor;
  TVetorStr linhasColunas;
  for (int k = fimOrdem + 2; k < fimColunas; ++k) linhasColunas.Append(pDados[k]);
  tpGridSheet::TArrayColuna colunas;
  TMegaValue("tpGridSheet.TColuna").ImportarArray(colunas, linhasColunas);

  // The value columns are every column but the ID's.
  std::vector<int> variaveis(pVariaveis.size(), -1);
  int objetivo = -1, viavel = -1, nValores = 0;
  for (const tpGridSheet::TColuna& c : colunas) {
    if (c.Tipo == tpGridSheet::tpTab_ID) continue;
    for (std::size_t v = 0; v < pVariaveis.size(); ++v)
      if (c.ID.rfind("X", 0) == 0 && c.Texto == pVariaveis[v]) variaveis[v] = nValores;
    if (c.ID.rfind("G", 0) == 0 && c.Texto == pObjetivo) objetivo = nValores;
    if (c.ID == "Viável") viavel = nValores;
    ++nValores;
  }
  if (objetivo < 0 || viavel < 0) return melhor;
  for (int v : variaveis)
    if (v < 0) return melhor;

  int inicio = fimColunas + 1, fim = pDados.Length();
  if (inicio < fim && Trim(pDados[inicio]) == "<Record>") ++inicio;
  if (inicio < fim && Trim(pDados[fim - 1]) == "</Record>") --fim;
  for (int p = inicio; p + 3 + nValores <= fim; p += 3 + nValores) {
    const auto valor = [&](int v) { return pDados[p + 3 + v]; };
    if (!TextoToBool(valor(viavel))) continue;
    const double f = TextoToFloat(valor(objetivo));
    if (melhor.existe && f <= melhor.objetivo) continue;
    melhor.existe = true;
    melhor.objetivo = f;
    melhor.variaveis.clear();
    for (int v : variaveis) melhor.variaveis.push_back(TextoToFloat(valor(v)));
  }
  return melhor;
}

}  // namespace historicoteste
