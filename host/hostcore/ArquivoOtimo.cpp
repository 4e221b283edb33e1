#include "host/hostcore/ArquivoOtimo.h"

#include "host/hostcore/AvaliadorEstudo.h"

namespace hostcore {

bool TArquivoOtimo::Considerar(const TSolucaoItem& candidato) {
  // A design equal in every objective to a member adds nothing; a dominated one neither.
  for (const TSolucaoItem& membro : membros_)
    if (DominaSolucao(disciplina_, membro, candidato) || IsVetorIgual(membro.Modelo().G, candidato.Modelo().G)) return false;
  // A feasible design dominates every infeasible one, so the archive holds infeasible designs
  // only while none is feasible: then it holds the least infeasible.
  std::erase_if(membros_, [&](const TSolucaoItem& membro) { return DominaSolucao(disciplina_, candidato, membro); });
  TSolucaoItem copia;
  CopiarSolucaoItem(copia, candidato);
  membros_.push_back(std::move(copia));
  return true;
}

}  // namespace hostcore
