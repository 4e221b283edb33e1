// BatchMonitor ("Objetos\BatchMonitor.dll"): the batch monitor behind the contract
// TintProgressMultiSolver, one TProgressMultiSolver per object. Every operation goes to the
// panel's operation of the same name. The library registers no tool and has no events, so
// Padrao, the setup form of Iniciar and EditarPropriedadeEspecial do nothing. No error leaves an
// operation: a client reporting progress must not be stopped by its monitor.
#include "framework/RttiRegistro.h"
#include "monitors/BatchMonitor/clProgressMultiSolver.h"
#include "monitors/contracts/intProgressMultiSolver.h"

namespace BatchMonitor {

namespace {

template <class F>
void Protegido(F&& f) {
  try {
    f();
  } catch (const std::exception&) {
  }
}

}  // namespace

class TCustomDllProgressMultiSolver : public TintProgressMultiSolver {
  ORV_CLASSE(TCustomDllProgressMultiSolver)
  using TintProgressMultiSolver::Iniciar;
  using TintProgressMultiSolver::LoteAnalisesIniciado;

  void Padrao() override {}
  void Iniciar(const TSetupItem&) override {}
  void EditarPropriedadeEspecial(int, int, const TSetupGlobal&, platform::TWinControl*) override {}

  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    ProgressMultiSolver = new TProgressMultiSolver(pParente, pLeft, pTop, pLargura, pAltura);
    AdicionarControleGeral(&ProgressMultiSolver, caControle);
  }

  void Finalizar() override {
    delete ProgressMultiSolver;
    ProgressMultiSolver = nullptr;
    FecharControleGeral();
  }

  void LimparConteudo() override {
    Protegido([&] { Painel().LimparConteudo(); });
  }
  void LoteAnalisesIniciado(const TVetorStr& pIDs) override {
    Protegido([&] { Painel().LoteAnalisesIniciado(pIDs); });
  }
  void LoteAnalisesIniciado(const TVetorSolucaoItem& pSolucao) override {
    Protegido([&] { Painel().LoteAnalisesIniciado(pSolucao); });
  }
  void AnaliseSolverIniciada(const std::string& pID) override {
    Protegido([&] { Painel().AnaliseSolverIniciada(pID); });
  }
  void AnaliseSolverFinalizada(const std::string& pID) override {
    Protegido([&] { Painel().AnaliseSolverFinalizada(pID); });
  }
  void AnaliseSolverHasError(const std::string& pID) override {
    Protegido([&] { Painel().AnaliseSolverHasError(pID); });
  }
  void setValor(const std::string& pIDSolver, const std::string& pIDProcesso, double pValor) override {
    Protegido([&] { Painel().setValor(pIDSolver, pIDProcesso, pValor); });
  }
  void setItemLabel(const std::string& pValor) override {
    Protegido([&] { Painel().setItemLabel(pValor); });
  }
  void setCorBarraErro(platform::TColor pValor) override {
    Protegido([&] { Painel().setCorBarraErro(pValor); });
  }

  // The panel, for the gui tests' checks (reached through ControleAtual).
  TProgressMultiSolver* ProgressMultiSolver = nullptr;

 private:
  // Outside Iniciar .. Finalizar there is no panel: the call fails and is swallowed.
  TProgressMultiSolver& Painel() {
    if (!ProgressMultiSolver) throw std::logic_error("BatchMonitor not started");
    return *ProgressMultiSolver;
  }
};

TClass TCustomDllProgressMultiSolver::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TCustomDllProgressMultiSolver, TintProgressMultiSolver>("TCustomDllProgressMultiSolver").Montar();
  return &info;
}

}  // namespace BatchMonitor

ORV_DLLFUNC(BatchMonitor::TCustomDllProgressMultiSolver)
