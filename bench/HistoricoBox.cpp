/*
 * Computes one design's record by plain arithmetic, keeping no state between calls.
 */
#include "bench/HistoricoBox.h"

namespace orvbench {

TSolucaoItem ProjetoDeBox(int pId) {
  TSolucaoItem s;
  s.ID = pId;
  // The remainders wrap both variables: design 700 gives 1.00 and 0.08.
  s.X = TVetor{(pId % 600) / 100.0, (pId % 346) / 100.0};
  s.Models[0].Y = TVetor{pId * 1e-4, -pId * 1e-4, pId * 2e-4};
  s.Models[0].R = TVetor{-pId * 1e-4, pId * 2e-4};
  s.Models[0].G = TVetor{pId * 1e-4};
  s.Models[0].Viavel = pId % 3 != 0;
  return s;
}

}  // namespace orvbench
