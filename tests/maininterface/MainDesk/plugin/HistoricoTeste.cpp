/*
 * Reads a history's data text into plain values the tests can compare. One shared step finds the
 * order block and the column block, turns the wanted columns into value indexes and marks where
 * the rows lie; each public function then walks the rows in fixed steps and converts only the
 * lines it needs. If the blocks or a requested variable column cannot be found, the result is
 * empty.
 */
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
    // Blocks nest, so only the closing line that brings the depth back to 0 ends the block; the
    // closings of inner records merely lower it.
    if (linha == "<Record>") ++nivel;
    else if (linha == "</Record>" && --nivel == 0) return k;
  }
  return -1;
}

// The history's columns and the rows' places in the data text.
struct TTabela {
  bool lida = false;
  std::vector<int> variaveis;  // value index of each variable asked for
  int objetivo = -1, viavel = -1, marcada = -1, nValores = 0;
  int inicio = 0, fim = 0;  // the rows' lines
};

TTabela LerTabela(const TVetorStr& pDados, const std::vector<std::string>& pVariaveis, const std::string& pObjetivo,
                  const std::string& pMarcada = {}) {
  TTabela t;
  const int fimOrdem = FimBloco(pDados, 0);
  const int fimColunas = fimOrdem < 0 ? -1 : FimBloco(pDados, fimOrdem + 1);
  if (fimColunas < 0) return t;
  TVetorStr linhasColunas;
  // Starts at fimOrdem + 2 to skip the column block's own "<Record>" at fimOrdem + 1, and stops
  // before its closing line.
  for (int k = fimOrdem + 2; k < fimColunas; ++k) linhasColunas.Append(pDados[k]);
  tpGridSheet::TArrayColuna colunas;
  TMegaValue("tpGridSheet.TColuna").ImportarArray(colunas, linhasColunas);

  // The value columns are every column but the ID's.
  t.variaveis.assign(pVariaveis.size(), -1);
  for (const tpGridSheet::TColuna& c : colunas) {
    // The ID takes no value index because it is the first line of a row, ahead of the flags.
    if (c.Tipo == tpGridSheet::tpTab_ID) continue;
    for (std::size_t v = 0; v < pVariaveis.size(); ++v)
      if (c.ID.rfind("X", 0) == 0 && c.Texto == pVariaveis[v]) t.variaveis[v] = t.nValores;
    if (c.ID.rfind("G", 0) == 0 && c.Texto == pObjetivo) t.objetivo = t.nValores;
    if (c.ID == "Viável") t.viavel = t.nValores;
    if (!pMarcada.empty() && c.ID == pMarcada) t.marcada = t.nValores;
    ++t.nValores;
  }
  // One caption without a column leaves lida false, while an empty list of captions passes.
  for (int v : t.variaveis)
    if (v < 0) return t;

  t.inicio = fimColunas + 1;
  t.fim = pDados.Length();
  // The rows may be wrapped in a record of their own; without its two lines, inicio is the first
  // row's ID.
  if (t.inicio < t.fim && Trim(pDados[t.inicio]) == "<Record>") ++t.inicio;
  if (t.inicio < t.fim && Trim(pDados[t.fim - 1]) == "</Record>") --t.fim;
  t.lida = true;
  return t;
}

}  // namespace

TMelhor MelhorViavel(const TVetorStr& pDados, const std::vector<std::string>& pVariaveis, const std::string& pObjetivo) {
  TMelhor melhor;
  const TTabela t = LerTabela(pDados, pVariaveis, pObjetivo);
  if (!t.lida || t.objetivo < 0 || t.viavel < 0) return melhor;
  // A row takes 3 + nValores lines: with 4 value columns the step is 7 and value 2 is at p + 5. An
  // incomplete last row is not read.
  for (int p = t.inicio; p + 3 + t.nValores <= t.fim; p += 3 + t.nValores) {
    const auto valor = [&](int v) { return pDados[p + 3 + v]; };
    if (!TextoToBool(valor(t.viavel))) continue;
    const double f = TextoToFloat(valor(t.objetivo));
    // The first feasible row is taken whatever its value, even a negative one; on a tie the
    // earlier row stays.
    if (melhor.existe && f <= melhor.objetivo) continue;
    melhor.existe = true;
    melhor.objetivo = f;
    melhor.variaveis.clear();
    for (int v : t.variaveis) melhor.variaveis.push_back(TextoToFloat(valor(v)));
  }
  return melhor;
}

std::map<int, std::vector<double>> VariaveisPorID(const TVetorStr& pDados, const std::vector<std::string>& pVariaveis) {
  std::map<int, std::vector<double>> linhas;
  const TTabela t = LerTabela(pDados, pVariaveis, "");
  if (!t.lida) return linhas;
  for (int p = t.inicio; p + 3 + t.nValores <= t.fim; p += 3 + t.nValores) {
    std::vector<double>& valores = linhas[TextoToInt(Trim(pDados[p]))];
    for (int v : t.variaveis) valores.push_back(TextoToFloat(pDados[p + 3 + v]));
  }
  return linhas;
}

std::set<int> IDsMarcados(const TVetorStr& pDados, const std::string& pColuna) {
  std::set<int> ids;
  const TTabela t = LerTabela(pDados, {}, "", pColuna);
  // An unknown column gives an empty set, the same as a column with no true row.
  if (!t.lida || t.marcada < 0) return ids;
  for (int p = t.inicio; p + 3 + t.nValores <= t.fim; p += 3 + t.nValores)
    if (TextoToBool(pDados[p + 3 + t.marcada])) ids.insert(TextoToInt(Trim(pDados[p])));
  return ids;
}

}  // namespace historicoteste
