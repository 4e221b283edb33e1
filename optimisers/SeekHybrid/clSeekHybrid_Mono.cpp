#include "optimisers/SeekHybrid/clSeekHybrid_Mono.h"

#include "framework/Random.h"
#include "framework/RttiRegistro.h"

namespace SeekHybrid {

TClass THDGA_Mono::ClassInfo() {
  static const TClassInfo info = rtti::Classe<THDGA_Mono, THDGA>("THDGA_Mono").Montar();
  return &info;
}

THDGA_Mono::THDGA_Mono() {
  fOnMutacao = [this](const TIndividuo& individuo) { return Mutacao(individuo); };
  fOnCruzamento_X_Unique = [this](int n, double valor, double indice) { return PerturbarX(n, valor, indice); };
  fOnCruzamento_V_Unique = [this](int n, double valor, double indice) { return PerturbarV(n, valor, indice); };
}

// The mutant is returned even when no value was drawn for a change.
TPopulacao THDGA_Mono::Mutacao(const TIndividuo& pIndividuo) {
  if (Random() > ProbMutacao) return TPopulacao();
  TIndividuo mutante = CopiaParaCruzamento(pIndividuo);
  MutarValores(mutante.Dados, ProbMutacao);
  mutante.Dados.Tag = TagGenetico;
  TPopulacao mutantes;
  mutantes.Append(std::move(mutante));
  return mutantes;
}

}  // namespace SeekHybrid
