/*
 * Binds the chosen optimiser to DesenharBox, so that ProjetoDesenhado, which passes only two
 * callbacks, can run it.
 */
#include "examples/ProjetoBox.h"

#include "examples/DesenhoBox.h"
#include "examples/ProjetoFluxograma.h"

TVetorStr ProjetoBox(const TOtimizadorBox& pOtimizador) {
  return ProjetoDesenhado([&](const std::function<TVetorStr(const TMatrizStr&)>& pComando,
                              const std::function<TSetupGlobal()>& pDados) { DesenharBox(pComando, pDados, pOtimizador); });
}
