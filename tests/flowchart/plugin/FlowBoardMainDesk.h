#pragma once
// The flowchart plug-in prepared as the main interface prepares it: started, then its tools
// registered from the main interface's add-in folders with its two link rows (the registration
// adds the tab "Entrada" itself).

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

inline void PrepararComoMainDesk(TintFluxograma& f) {
  f.Preparar();
  f.ConstruirFluxograma(PastasMainDesk(), LigacoesMainDesk());
}

}  // namespace flowboardteste
