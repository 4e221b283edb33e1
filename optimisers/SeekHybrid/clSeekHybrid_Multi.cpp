/*
 * Supplies the mutation and close-parent crossover rules of a THDGA engine as handlers that the
 * constructor installs.
 */
#include "optimisers/SeekHybrid/clSeekHybrid_Multi.h"

#include "framework/RttiRegistro.h"

namespace SeekHybrid {

TClass THDGA_Multi::ClassInfo() {
  static const TClassInfo info = rtti::Classe<THDGA_Multi, THDGA>("THDGA_Multi").Montar();
  return &info;
}

THDGA_Multi::THDGA_Multi() {
  // The handler keeps this, so it works only while the engine stays at the same address.
  fOnMutacao = [this](const TIndividuo& individuo, TPopulacao& mutantes) { Mutacao(individuo, mutantes); };
  auto valorDoPrimeiroPai = [](int, double valor, double) { return valor; };
  fOnCruzamento_X_Unique = valorDoPrimeiroPai;
  fOnCruzamento_V_Unique = valorDoPrimeiroPai;
}

// Only a child with some value changed gives a mutant.
void THDGA_Multi::Mutacao(const TIndividuo& pIndividuo, TPopulacao& pMutantes) {
  TIndividuo mutante = CopiaParaCruzamento(pIndividuo);  // the last read of pIndividuo
  // Only the copy has been touched by now, so returning here leaves pMutantes as it was.
  if (!MutarValores(mutante.Dados, ProbMutacaoPerVariavel)) return;
  mutante.Dados.Tag = TagGenetico;
  pMutantes.Append(std::move(mutante));
}

}  // namespace SeekHybrid
