/*
 * Expands the flat table of plan values into separate solution items, one design at a time.
 */
#include "plans/base/PontosPlano.h"

void PreencherProjeto(TSolucaoItem& pDestino, const TPontosPlano& pPontos, std::size_t i) {
  // One pointer runs through X and on into V: with NumX 2 and NumV 1, design 1 reads values 3 and
  // 4, then 5.
  const double* valores = pPontos.Projeto(i);
  pDestino.Tag = pPontos.Tag;
  pDestino.X.SetLength(pPontos.NumX);
  for (double& x : pDestino.X) x = *valores++;
  pDestino.V.SetLength(pPontos.NumV);
  for (double& v : pDestino.V) v = *valores++;
}

TVetorSolucaoItem ParaSolucoes(const TPontosPlano& pPontos) {
  TVetorSolucaoItem solucoes;
  const std::size_t n = pPontos.Quantidade;
  solucoes.SetLength(static_cast<int>(n));
  for (std::size_t i = 0; i < n; ++i) PreencherProjeto(solucoes[static_cast<int>(i)], pPontos, i);
  return solucoes;
}
