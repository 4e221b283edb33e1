#pragma once
// The evaluation steps of a discipline in the model's order: each step takes the design's inputs
// (and the attributes of the steps before it) and its outputs go to the design's pass-through
// (Y) and monitored (M) attributes. The host's evaluator runs one chain in its own process; each
// analysis slot runs its own chain in its worker process.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/hostcore/EtapaAvaliacao.h"

namespace hostcore {

class TCadeiaEtapas {
 public:
  void AdicionarEtapa(std::unique_ptr<TEtapaAvaliacao> pEtapa);
  int NumEtapas() const { return static_cast<int>(etapas_.size()); }
  TEtapaAvaliacao& Etapa(int n) { return *etapas_[static_cast<std::size_t>(n)]; }

  // Runs the steps on the design, whose Y and M have their lengths: true when every step
  // answered; else false and pMotivo "<step>: <reason>", the later steps not run.
  bool Avaliar(TSolucaoItem& pSolucao, std::string& pMotivo);

 private:
  // Where each output of a step goes: 'Y' or 'M' and the index, or 0 for an output not kept.
  struct TDestino {
    char vetor;
    int indice;
  };
  std::vector<std::unique_ptr<TEtapaAvaliacao>> etapas_;
  std::vector<std::vector<TDestino>> destinos_;  // per step, read once from its output symbols
};

// The solver steps of a discipline (its "Aplicativo" items) in the order they run: by their
// hierarchy level ("Nivel"), lower first; solvers of one level keep the order of the model. Their
// log lines go to pLog. In an analysis slot (pSlot from 0) each solver is given its slot before
// its first design, as the solvers that number their instance or folder by it expect. Raises
// EDllLoadError when a solver library cannot be loaded.
void CarregarSolvers(const TDisciplina& pDisciplina, TCadeiaEtapas& pCadeia, const std::function<void(const std::string&)>& pLog,
                     int pSlot = -1);

}  // namespace hostcore
