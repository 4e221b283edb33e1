#pragma once
// Designs and run states as text lines, so that a run can be resumed after it stopped: the
// designs evaluated so far (none is evaluated twice after a resume) and the optimiser's last
// resumable state.

#include "framework/tpMatrix.h"
#include "optimisers/core/tpOtimizacao.h"

namespace hostcore {

// One design as a "<Solucao>" block: its inputs, its parameters and every model's results, its
// numbers written so that they read back exactly.
TVetorStr ExportarSolucao(const TSolucaoItem& pSolucao);
// Reads the design of the block that starts at line nLinha + 1; returns the index of its last
// line (the last line of the text when it ends early).
int ImportarSolucao(TSolucaoItem& pSolucao, const TVetorStr& pLinhas, int nLinha);
// Every "<Solucao>" block of the lines, in order.
TVetorSolucaoItem ImportarSolucoes(const TVetorStr& pLinhas);

TVetorStr ExportarOptStatus(const TOptStatus& pStatus);
TOptStatus ImportarOptStatus(const TVetorStr& pLinhas);

}  // namespace hostcore
