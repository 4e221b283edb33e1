#include "optimisers/SeekHybrid/clSeekHybrid_Mono.h"

#include "framework/Random.h"
#include "framework/RttiRegistro.h"

namespace SeekHybrid {

TClass THDGA_Mono::ClassInfo() {
  static const TClassInfo info = rtti::Classe<THDGA_Mono, THDGA>("THDGA_Mono").Montar();
  return &info;
}

THDGA_Mono::THDGA_Mono() {
  fOnMutacao = [this](const TIndividuo& individuo, TPopulacao& mutantes) { Mutacao(individuo, mutantes); };
  fOnCruzamento_X_Unique = [this](int n, double valor, double indice) { return PerturbarX(n, valor, indice); };
  fOnCruzamento_V_Unique = [this](int n, double valor, double indice) { return PerturbarV(n, valor, indice); };
}

// The mutant is appended even when no value was drawn for a change.
void THDGA_Mono::Mutacao(const TIndividuo& pIndividuo, TPopulacao& pMutantes) {
  if (Random() > ProbMutacao) return;
  TIndividuo mutante = CopiaParaCruzamento(pIndividuo);  // the last read of pIndividuo
  MutarValores(mutante.Dados, ProbMutacao);
  mutante.Dados.Tag = TagGenetico;
  pMutantes.Append(std::move(mutante));
}

}  // namespace SeekHybrid
