#pragma once
// What the tests of the flowchart plug-in share as its client: the plug-in prepared as the main
// interface prepares it, and the drawing read back from the tab's project text block.

#include <cstdlib>
#include <string>
#include <vector>

#include "flowchart/contract/intFluxograma.h"

namespace flowboardteste {

inline const TVetorStr& PastasMainDesk() {
  static const TVetorStr pastas{"Basico", "Processo", "Solver", "DOE", "Otimizador", "Surface", "Grafico"};
  return pastas;
}

inline const TMatrizStr& LigacoesMainDesk() {
  static const TMatrizStr linhas{{"AdicionarLigacao", "Acelerador", "Solver", "ligVertical"},
                                 {"AdicionarLigacao", "DOE", "Otimizador", "ligHorizontal"}};
  return linhas;
}

// Started, then its tools registered from the main interface's add-in folders with its two link
// rows; the registration adds the tab "Entrada" itself.
inline void PrepararComoMainDesk(TintFluxograma& f) {
  f.Preparar();
  f.ConstruirFluxograma(PastasMainDesk(), LigacoesMainDesk());
}

// The drawing as a tab's block holds it: after the opening tag, the node count and seven lines a
// node, then the link count and four lines a link. Counts that are no number read as none.
struct Desenho {
  std::vector<std::vector<std::string>> nos;       // [x, y, tool, width, height, label position, label]
  std::vector<std::vector<std::string>> ligacoes;  // [origin, destination, out port, in port]
};

inline Desenho LerDesenho(const TVetorStr& pBloco) {
  Desenho d;
  int k = 1;
  auto linhas = [&](int n) {
    std::vector<std::string> r;
    for (; n > 0; --n) r.push_back(k < pBloco.Length() ? pBloco[k++] : std::string());
    return r;
  };
  auto contagem = [&] { return std::atoi(linhas(1)[0].c_str()); };
  for (int n = contagem(); n > 0; --n) d.nos.push_back(linhas(7));
  for (int n = contagem(); n > 0; --n) d.ligacoes.push_back(linhas(4));
  return d;
}

}  // namespace flowboardteste
