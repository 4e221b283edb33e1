#pragma once
// A solver plug-in as a step of the host's evaluation: the plug-in of a configured solver item
// is loaded from its "FolderDLL" + "\" + "NomeDLL", started with the item, and handed one design
// per evaluation; its answer is record 0 of AnaliseSolucao, one value per output symbol.
//
// A design counts as failed when the solver says so (the record's or the current model's error
// flag, or OnAnaliseComErroFinalizada), when it throws, or when it answers fewer values than it
// has outputs: a failure never passes for a result.

#include <functional>
#include <memory>
#include <string>

#include "host/hostcore/EtapaAvaliacao.h"
#include "host/hostcore/PluginHost.h"

class TDllSolver;

namespace hostcore {

class TEtapaSolver : public TEtapaAvaliacao {
 public:
  using TLog = std::function<void(const std::string&)>;

  // Loads the solver of the configured item and starts it (Padrao, then IniciarSolver); the solver's
  // log lines go to pLog. Raises EDllLoadError when the library cannot be loaded or holds no
  // solver.
  explicit TEtapaSolver(const TSetupItem& pConfiguracao, TLog pLog = {});
  ~TEtapaSolver() override;

  std::string Nome() const override { return nome_; }
  TVetorStr SimbolosSaida() const override;
  bool Avaliar(const TSolucaoItem& pSolucao, TVetor& pResultados) override;
  std::string MotivoFalha() const override { return motivo_; }

  TDllSolver& Solver() const { return *solver_; }

 private:
  std::unique_ptr<TPlugin> plugin_;
  TDllSolver* solver_ = nullptr;
  std::string nome_;
  TLog log_;
  bool erroAnunciado_ = false;  // OnAnaliseComErroFinalizada during the current evaluation
  std::string ultimoLog_;       // the solver's last log line during the current evaluation
  std::string motivo_;          // why the last evaluation failed
};

}  // namespace hostcore
