/*
 * Splits clipboard text into rows and cells, and joins cells into such text. Reading takes two
 * steps, Linhas for the whole text and then Celulas for a row; Linha and Coluna write what these
 * can read, provided no cell itself holds a TAB or a line break.
 */
#include "table/GridSheet/control/TextoClipboard.h"

namespace textoclipboard {

TVetorStr Linhas(const std::string& pTexto) {
  TVetorStr linhas;
  std::string atual;
  // Tells a last row without a break from the end of the text: "a" and "a\n" both give one row,
  // while "a\n\nb" gives three, the middle one empty.
  bool aberta = false;  // a row has begun and not ended
  for (std::size_t k = 0; k < pTexto.size(); ++k) {
    const char ch = pTexto[k];
    if (ch == '\r' || ch == '\n') {
      linhas.Append(atual);
      atual.clear();
      aberta = false;
      // Skips the LF of a CR LF pair, which would otherwise add an empty row.
      if (ch == '\r' && k + 1 < pTexto.size() && pTexto[k + 1] == '\n') ++k;
    } else {
      atual += ch;
      aberta = true;
    }
  }
  if (aberta) linhas.Append(atual);
  return linhas;
}

TVetorStr Celulas(const std::string& pLinha) {
  TVetorStr celulas;
  std::size_t inicio = 0;
  for (std::size_t tab = pLinha.find('\t'); tab != std::string::npos; tab = pLinha.find('\t', inicio)) {
    celulas.Append(pLinha.substr(inicio, tab - inicio));
    inicio = tab + 1;
  }
  // What follows the last TAB is a cell even when empty: "a\t" gives "a" and "".
  celulas.Append(pLinha.substr(inicio));
  return celulas;
}

std::string Linha(const TVetorStr& pCelulas) {
  std::string texto;
  for (int k = 0; k < pCelulas.Length(); ++k) {
    if (k > 0) texto += '\t';
    texto += pCelulas[k];
  }
  return texto + "\r\n";
}

std::string Coluna(const TVetorStr& pCelulas) {
  std::string texto;
  for (const std::string& celula : pCelulas) texto += celula + "\r\n";
  return texto;
}

}  // namespace textoclipboard
