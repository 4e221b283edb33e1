#include "host/hostcore/EtapaSolver.h"

#include <exception>

#include "solvers/base/intSolver.h"

namespace hostcore {

TEtapaSolver::TEtapaSolver(const TSetupItem& pConfiguracao, TLog pLog)
    : plugin_(CriarPlugin(pConfiguracao, TRespostasHost())), nome_(pConfiguracao.ID), log_(std::move(pLog)) {
  solver_ = dynamic_cast<TDllSolver*>(&plugin_->Objeto());
  if (!solver_) throw EDllLoadError(CaminhoBiblioteca(pConfiguracao) + " is not a solver library");
  solver_->fOnAtualizarLog = [this](const std::string& linha) {
    ultimoLog_ = linha;
    if (log_) log_(linha);
  };
  solver_->fOnAnaliseComErroFinalizada = [this](int) { erroAnunciado_ = true; };
  solver_->IniciarSolver(pConfiguracao);
}

// The solver ends here, while this step's members are alive: its model objects keep copies of the
// log handler, which writes into them. What it reports on the way out (an office it could not
// close) is dropped: the run it belongs to has ended, and its log handler may write into what
// the run has already let go.
TEtapaSolver::~TEtapaSolver() {
  log_ = nullptr;
  plugin_.reset();
}

TVetorStr TEtapaSolver::SimbolosSaida() const { return solver_->ValorSimbolicoOut; }

bool TEtapaSolver::Avaliar(const TSolucaoItem& pSolucao, TVetor& pResultados) {
  erroAnunciado_ = false;
  ultimoLog_.clear();
  motivo_.clear();
  // An optimiser may send a design already marked as failed (the simplex optimiser, when its
  // linear programme has no solution): the solver's copy carries the mark, which is then not the
  // solver's failure.
  const bool marcado =
      pSolucao.Atual >= 0 && pSolucao.Atual < pSolucao.Models.Length() && pSolucao.Models[pSolucao.Atual].OcorreuErro;
  // The solver's last log line of the evaluation is the best account of a failure it reports.
  auto falhou = [this](const std::string& padrao) {
    motivo_ = ultimoLog_.empty() ? padrao : ultimoLog_;
    return false;
  };
  // The solver's record shares the design's values instead of copying them: with thousands of
  // variables and hundreds of solvers, a copy of every design for each solver would make a design
  // cost more per variable the more variables it has. The design is not changed while the solver
  // holds it, and the record lets go of its values once the answer is read, so that no solver
  // keeps a design beyond its step.
  struct TLiberarCopia {
    TDllSolver& solver;
    ~TLiberarCopia() {
      if (solver.AnaliseSolucao.Length() == 0) return;
      TSolucaoItem& copia = solver.AnaliseSolucao[0].Solucao;
      copia.X = copia.V = copia.W = copia.K = TVetor();
      copia.Models = TVetorSolucaoSolver();
    }
  } liberar{*solver_};
  try {
    solver_->ExecutarCompartilhado(pSolucao);
  } catch (const std::exception& erro) {
    motivo_ = erro.what();
    if (log_) log_(nome_ + ": " + erro.what());
    return false;
  }
  if (erroAnunciado_ || solver_->AnaliseSolucao.Length() == 0) return falhou("the solver reported an error");
  TAnaliseSolucao& registro = solver_->AnaliseSolucao[0];
  const TSolucaoSolver* modelo = ModeloAtual(registro.Solucao);
  if (!registro.OcorreuErro && marcado && modelo && modelo->OcorreuErro) {
    motivo_ = "the optimiser sent the design marked as failed";
    return false;
  }
  if (registro.OcorreuErro || (modelo && modelo->OcorreuErro)) return falhou("the solver reported an error");
  if (registro.Resultado.Length() < solver_->ValorSimbolicoOut.Length())
    return falhou("the solver answered " + std::to_string(registro.Resultado.Length()) + " values for " +
                  std::to_string(solver_->ValorSimbolicoOut.Length()) + " outputs");
  CopiarVetor(pResultados, registro.Resultado);
  return true;
}

}  // namespace hostcore
