#pragma once
// Runs a study: builds its discipline from the study's items, loads the process plug-in that
// its procedure item names, answers the process's events with the host's evaluation machinery,
// and keeps what the run reports.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Exceptions.h"
#include "framework/Random.h"
#include "host/hostcore/AvaliadorEstudo.h"
#include "host/hostcore/PluginHost.h"
#include "host/hostcore/SuperficieEstudo.h"
#include "monitors/core/tpTaskJournal.h"
#include "plans/base/PontosPlano.h"

namespace hostcore {

// A study that cannot be run as it stands (no procedure, no objective, ...).
class EEstudoInvalido : public Exception {
 public:
  using Exception::Exception;
};

class TExecucaoEstudo {
 public:
  // Loads the study's solvers as the evaluation's steps, or, when the run uses more than one
  // analysis slot, prepares the slots (their worker processes start at the first batch).
  // pNumSlots: the number of slots; 0 takes the study's (NumeroSlots). Raises EEstudoInvalido
  // when the study has no procedure to run, EDllLoadError when a solver library cannot be loaded.
  explicit TExecucaoEstudo(const TSetupGlobal& pEstudo, int pNumSlots = 0);
  // The same with the study handed over instead of copied (a large study is not held twice); no
  // other handle may share its items.
  explicit TExecucaoEstudo(TSetupGlobal&& pEstudo, int pNumSlots = 0);
  ~TExecucaoEstudo();

  TAvaliadorEstudo& Avaliador() { return *avaliador_; }
  const TDisciplina& Disciplina() const { return avaliador_->Disciplina(); }
  const TSetupGlobal& Estudo() const { return estudo_; }

  // What the caller is told and asked during the run; each may stay empty.
  std::function<void(const std::string&)> OnLog;
  std::function<void(const TDadosIteracao&)> OnIteracao;
  // The optimiser saved its state: the caller keeps it, and SorteiosStatus() beside it, to resume.
  std::function<void(const TOptStatus&)> OnStatus;
  std::function<void(double)> OnProgresso;
  // The optimiser's live charts: the points of series pID ("SolucaoAtual", the current points;
  // "SolucaoOtimaAtual", the current optimum), at each of its iterations.
  std::function<void(const std::string& pID, const TVetorSolucaoItem& pSolucoes)> OnGrafico;
  std::function<bool()> OnParar;
  // Told as a stop is asked, besides OnParar answering true from then on: a design under way in
  // this process whose solver waits on a program is ended with the run's programs (see
  // TAvaliadorEstudo::PararProjetoEmCurso). May be called from another thread.
  void Parar() { avaliador_->PararProjetoEmCurso(); }
  // With analysis slots: a batch's new designs are about to be shared among the slots; a design
  // went to slot pSlot (from 0) / came back from it.
  std::function<void(const TVetorSolucaoItem&)> OnLoteSlots;
  std::function<void(int pSlot, const TSolucaoItem&)> OnSlotIniciado;
  std::function<void(int pSlot, const TSolucaoItem&, bool pAvaliado)> OnSlotConcluido;
  // The analysis slots of the run: 1 when the designs are evaluated in this process.
  int NumSlots() const { return avaliador_->Slots() ? avaliador_->Slots()->NumSlots() : 1; }
  // A response surface has been trained (after the plan's designs of an interpolation).
  std::function<void(const TAjusteSuperficie&)> OnAjuste;
  // The folder against which the study's relative file names (a surface's workbook export) are
  // taken: the study's or the project's folder; empty: the current folder.
  std::string PastaArquivos;
  // The language of the failures the run raises in its own words (1 Portuguese, 2 French,
  // 3 English): the workbench's interface language, English on the command line.
  int Idioma = 3;

  // Runs the procedure: an optimisation through its process plug-in (with pResume the optimiser
  // starts from pUltimoStatus), an analysis of the study's plan, or an interpolation: the plan's
  // designs evaluated, then each response surface trained on them. Raises EDllLoadError when a
  // library cannot be loaded, EEstudoInvalido when an analysis or an interpolation has no plan.
  // pSorteios: where the random draws stood when pUltimoStatus was saved (SorteiosStatus then);
  // an optimiser that goes on from its state goes on with those draws. All zeros: not kept (a
  // state saved before they were), and the draws start from the run's seed.
  void Executar(bool pResume, const TOptStatus& pUltimoStatus, const TEstadoRandom& pSorteios = {});
  // The random generator's state when the optimiser last saved its state (during OnStatus: the
  // state being saved).
  const TEstadoRandom& SorteiosStatus() const { return sorteiosStatus_; }
  // The number of designs the study's plan asks for (its "NumeroPontos"); 0 without a plan.
  int ProjetosDoPlano() const;
  // The best designs evaluated: the feasible ones that no other design dominates, or, when no
  // design is feasible, the least infeasible one.
  std::vector<TSolucaoItem> Otimo() const;

 private:
  void PrepararModelo(int pNumSlots);
  // The designs of the study's plan, empty when it has none. With pRetomada the plan is given the
  // recorded designs and may give only the designs after those it made first (TPontosPlano::Inicio).
  TPontosPlano PontosDoPlano(bool pRetomada = false);
  // An analysis: every design of the plan evaluated once.
  void ExecutarPlano();
  // Raises EEstudoInvalido when a design of the record is none of the resumed plan's pPontos.
  void ConferirPlanoRetomado(const TPontosPlano& pPontos);
  // An interpolation: the plan's designs, then every surface of the study trained on them.
  void ExecutarInterpolacao();

  TSetupGlobal estudo_;
  std::unique_ptr<TAvaliadorEstudo> avaliador_;
  // What the solvers said while they started in this process, before the host could connect
  // OnLog (it does so once the run is made): given to OnLog first when the run begins.
  std::vector<std::string> logInicio_;
  bool construida_ = false;
  TOptStatus ultimoStatus_;
  TEstadoRandom sorteiosStatus_{};
};

// True when the study's procedure evaluates the designs of its plan (an analysis or an
// interpolation); false for an optimisation, whose optimiser chooses its designs.
bool AvaliaPlano(const TDisciplina& pDisciplina);

// Reads a study file: the stored settings text of the study's items. Raises EEstudoInvalido
// with the reason when the file cannot be read or holds no items.
TSetupGlobal LerEstudo(const std::string& pArquivo);

}  // namespace hostcore
