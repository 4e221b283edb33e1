#include "optimisers/SeekHybrid/clSeekHybrid_Multi.h"

#include "framework/RttiRegistro.h"

namespace SeekHybrid {

TClass THDGA_Multi::ClassInfo() {
  static const TClassInfo info = rtti::Classe<THDGA_Multi, THDGA>("THDGA_Multi").Montar();
  return &info;
}

THDGA_Multi::THDGA_Multi() {
  fOnMutacao = [this](const TIndividuo& individuo) { return Mutacao(individuo); };
  auto valorDoPrimeiroPai = [](int, double valor, double) { return valor; };
  fOnCruzamento_X_Unique = valorDoPrimeiroPai;
  fOnCruzamento_V_Unique = valorDoPrimeiroPai;
}

// Only a child with some value changed gives a mutant.
TPopulacao THDGA_Multi::Mutacao(const TIndividuo& pIndividuo) {
  TIndividuo mutante = CopiaParaCruzamento(pIndividuo);
  if (!MutarValores(mutante.Dados, ProbMutacaoPerVariavel)) return TPopulacao();
  mutante.Dados.Tag = TagGenetico;
  TPopulacao mutantes;
  mutantes.Append(std::move(mutante));
  return mutantes;
}

}  // namespace SeekHybrid
