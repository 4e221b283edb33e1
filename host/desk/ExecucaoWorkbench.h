#pragma once
// A study run inside the workbench: the study drawn on the flowchart is checked and run with the
// host's machinery inside the content's run event, and what the run reports goes to the content:
// log lines, iterations, new designs as history items, progress, the log charts, the optimiser's
// live chart points, a response surface's fit as it trains and, for a plan's run, the evaluated
// plan; at the end the best designs are marked in the history. Messages are handled between
// evaluations and between a training's fits, so the window stays alive and the lower bar's stop
// reaches the run. A run that evaluated nothing, unless the user stopped it, ends with the reason.
//
// A stopped run is kept: its designs and the optimiser's last state, so that a resume evaluates
// no design twice and goes on from where the optimiser was.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Random.h"
#include "framework/tpSetup.h"
#include "host/desk/MonitorSlots.h"
#include "host/desk/RitmoRecuperacao.h"
#include "optimisers/core/tpOtimizacao.h"

class TintInterface;

namespace hostcore {
class TExecucaoEstudo;
}

namespace hostdesk {

// The results tab of the study's (only) discipline.
inline constexpr const char* kAbaDisciplina = "Disciplina0";

class TExecucaoWorkbench {
 public:
  explicit TExecucaoWorkbench(TintInterface& pDesk);
  ~TExecucaoWorkbench();

  // Runs the study (pRetomar: goes on with the run kept). Raises the reason, every problem of the
  // study on its own line, when the study cannot run; nothing has been evaluated then. After every
  // run the recovery copy is written; when it cannot be, no earlier copy is left, and a run that
  // went well raises that failure.
  // pPastaProjeto: the project file's folder, against which the study's relative file names
  // are taken (empty for a project not saved yet).
  void Executar(const TSetupGlobal& pDados, bool pRetomar, const std::string& pPastaProjeto = {});
  // The lower bar's stop: the run ends after the evaluation under way. A stop asked between the
  // window's lock and the run's start (while the content prepares the run) stops that run at once.
  // A design under way in the window's own process whose solver waits on a program that does not
  // answer is ended then, with the programs the run started; so is a server that the run's solvers
  // wait on as they load, whether the stop came before or during that wait.
  void Parar();
  // A long process begins (the window is locked): a stop asked before it is forgotten.
  void DescartarParada() { parar_ = false; }
  // Whether the last run ended because the user stopped it.
  bool ParadaPeloUsuario() const { return paradaPeloUsuario_; }
  // Whether a resume of that study has a run to go on with: a run was kept, of the same study.
  bool PodeRetomar(const TSetupGlobal& pDados) const;
  // The project closed or another one came: the kept run is dropped.
  void Esquecer();
  // The number of analysis slots of the next runs; 0 (the start): the study's own.
  void SetNumSlots(int pNumSlots) { numSlots_ = pNumSlots; }
  // The window of the analysis slots' progress, from the start of a run with more than one slot
  // to the next run.
  const TMonitorSlots* MonitorSlots() const { return monitorSlots_.get(); }
  // Every design evaluated by the runs kept, in order.
  const std::vector<TSolucaoItem>& Projetos() const { return projetos_; }
  // The batches of new designs sent to the history by the runs so far.
  long LotesHistorico() const { return lotesHistorico_; }
  // Called each time a run is about to handle the window's messages between designs: where a
  // user's click would reach the run, whatever the solver's speed (a test's stop lands there
  // even in a plan that ends within a millisecond).
  std::function<void()> AoAtenderMensagens;

 private:
  void Rodar(const TSetupGlobal& pDados, bool pRetomar, const std::string& pPastaProjeto);
  // Writes the recovery copy: "" when written, else the failure's text (the copy is then removed).
  std::string GravarRecuperacao();
  // Writes it when it is due (TRitmoRecuperacao); pFalhaRegistrada: a failure was logged in this run.
  void GravarRecuperacaoPeriodica(bool& pFalhaRegistrada);
  void RegistrarFalhaRecuperacao(const std::string& pFalha);
  void EnviarGraficos(int pNovas, int pRepetidas, int pFalhas, int pViaveis, int pInviaveis);

  TintInterface& desk_;
  int numSlots_ = 0;
  std::unique_ptr<TMonitorSlots> monitorSlots_;
  std::unique_ptr<TMonitorSlots> monitorAnterior_;  // the run's before, hidden
  bool parar_ = false;
  hostcore::TExecucaoEstudo* execucao_ = nullptr;  // the run under way
  bool paradaPeloUsuario_ = false;
  std::vector<TSolucaoItem> projetos_;
  std::vector<std::string> estudo_;  // the settings text of the study the kept run ran
  TOptStatus status_;
  bool temStatus_ = false;
  // The run's evaluations and distinct designs when the optimiser's state status_ was saved.
  int avaliacoesStatus_ = 0, projetosStatus_ = 0;
  // Where the run's random draws stood then: a resume goes on drawing from there.
  TEstadoRandom sorteiosStatus_{};
  // Where they stood when the kept run began: a resume draws again from there what comes before
  // the optimiser's state (a random plan, an optimiser started again).
  TEstadoRandom sorteiosInicio_{};
  TVetorInt otimo_;  // the IDs of the designs marked best in the history
  std::chrono::steady_clock::time_point ultimoAtendimento_{};
  long lotesHistorico_ = 0;
  TRitmoRecuperacao ritmoRecuperacao_;
};

}  // namespace hostdesk
