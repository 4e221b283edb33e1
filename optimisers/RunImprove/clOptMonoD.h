#pragma once
// The run of one optimiser on one discipline. It loads the optimiser library that the
// discipline's first optimiser item names, binds the optimiser's events to its own forwarders
// (which pass them on to the host's handlers, with harmless answers where the host gave none)
// and to the discipline's own checks, and runs it.

#include <memory>
#include <string>

#include "optimisers/core/clCronometro.h"
#include "optimisers/process/intProcesso.h"
#include "optimisers/RunImprove/clOptimization.h"

namespace RunImprove {

// Holds the process events; every one but OnAtualizaConsumoMemoria is published, so that one is
// never handed on to a discipline's run.
class TOptMonoD : public TObject, public TProcessoEventos {
  ORV_CLASSE(TOptMonoD)
  TOptMonoD() = default;
  // Loads the discipline's optimiser; a library that cannot be loaded leaves the run without an
  // optimiser, and ErroCarga holds the message already shown.
  explicit TOptMonoD(const TDisciplina& pDisciplina);
  ~TOptMonoD() override;
  TOptMonoD(const TOptMonoD&) = delete;
  TOptMonoD& operator=(const TOptMonoD&) = delete;

  // Runs the optimiser on the discipline, timed; the run log gets an empty line first. A
  // discipline without an optimiser only logs why.
  void Otimizar(bool pResume);
  // The optimiser's answer; false without an optimiser (nothing will run).
  bool OptimizationRequiresDOE();

  // The forwarders bound to the optimiser's events that need more than the process's event of
  // the same name: another name, an answer of their own where the host gave none, or a copy.
  bool ChecaPararOtimizacao();
  int GetNumAvaliacoesTotais();
  int GetNumAvaliacoesUnicas();
  void inAtualizarLog(const std::string& pTexto);
  TOptStatus inGetLastOptStatus();
  TVetorSolucaoItem inGetDoe();
  TVetorSolucaoItem inAnalisarPontos(const TVetorSolucaoItem& pSolucoes);

  TDisciplina Disciplina;
  TCronometro Cronometro{"Otimizacao"};
  TVetorSolucaoItem SolucoesNaoDominadas;  // the optimiser's Otimo after the last run
  double ProbUsoSuperficies = 1.0;         // passed to the host as ProbUsarRN
  std::unique_ptr<TOptimization> OptAlgoritmo;
  std::string ErroCarga;

 private:
  void LigarEventos(TDllOpt& pOtimizador);
  TDllOpt* Otimizador() const { return OptAlgoritmo ? OptAlgoritmo->DllOpt : nullptr; }

  // The variables' grids, read from the discipline at the start of each run: the optimiser asks
  // for its designs to be put on them every generation, and reading the settings' text each time
  // cost a twentieth of a genetic run.
  TDisciplina::TGrades grades_;
};

}  // namespace RunImprove
