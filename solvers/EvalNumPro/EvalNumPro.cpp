// The MATLAB solver, tool "EvalNumPro" of the "Solver" folder: its model is a script run through
// the "Matlab.Autoserver.Single" automation server, with inputs and outputs as variables of the
// server's base workspace (TObjetoMatLab).
#include <memory>

#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "solvers/EvalNumPro/clOMatLabOleSetup.h"
#include "solvers/EvalNumPro/clObjetoMatLab.h"
#include "solvers/base/intSolver.h"

namespace EvalNumPro {

class TCustomDllSolver : public TDllSolver {
  ORV_CLASSE(TCustomDllSolver)
  void Padrao() override {
    AdicionarFerramenta("EvalNumPro", "EvalNumPro.dll", "Solver", "Disciplina", "Solver", "Solver", "MatLab", "Sim");
    Setup.AdicionarPropriedades("EvalNumPro", {{"Input", "Arquivo", itArquivo, ""}});
    ConfigurarSolver("EvalNumPro", "icon", "EvalNumPro", "Edição do Solver");
    Setup.AdicionarPropriedades("EvalNumPro", {{"Verificar", "Verificar", itEspecial, "Verificar"}});
  }

  void Finalizar() override {
    if (MatLab) MatLab->Finalizar(false);
    MatLab.reset();
    FecharJanelaTeste();
  }

  TJanelaTeste* CriarJanelaTeste(platform::TWinControl* pParente) override {
    return new TOMatLabOleSetup(pParente, 0, 0, 0, 0);
  }

  TVetorStr VerificarViabilidade(int nItem, const TSetupGlobal& pDados) override {
    return VerificarModelo(nItem, pDados, TObjetoMatLab::VerificarViabilidade);
  }

  void IniciarSolver(const TSetupItem& pConfiguracao) override {
    PrepararSolver(pConfiguracao);
    Finalizar();  // a second start replaces the server of the first
    MatLab = std::make_unique<TObjetoMatLab>();
    MatLab->Iniciar(Setup.GetPropriedadeValorItem(pConfiguracao.ID, "Input", 0), ValorSimbolicoIn, ValorRealIn, false);
  }

  // Every output is read, also after the script failed, so the record shows what could be read. The
  // model object's log reaches the host, so a failed design comes with the server's message.
  void Analisar() override {
    IniciarAnalise();
    if (!MatLab) {
      AtualizarLog("Erro ao iniciar MatLab: o solver não foi iniciado");
      ConcluirAnalise(true);
      return;
    }
    CopiarEventos(*this, *MatLab);
    TAnaliseSolucao& registro = AnaliseSolucao[0];
    TSolucaoItem& s = registro.Solucao;
    const TSolucaoSolver* modelo = ModeloAtual(s);
    MatLab->ColocarEntradas(s.X, s.V, s.W, modelo ? modelo->Y : TVetor(), s.K, false);
    // Inputs that could not all be given stop the design before the script: its outputs would
    // come from a workspace the design never filled.
    if (MatLab->OcorreuErro) {
      for (double& resultado : registro.Resultado) resultado = -1;
      ConcluirAnalise(true);
      return;
    }
    MatLab->Analisar(false);
    for (int i = 0; i < ValorRealOut.Length(); ++i) registro.Resultado[i] = MatLab->ObterValor(ValorRealOut[i], false);
    ConcluirAnalise(MatLab->OcorreuErro);
  }

  void StopProcess() override {
    TDllSolver::StopProcess();
    if (MatLab) MatLab->StopProcess();
  }

  std::unique_ptr<TObjetoMatLab> MatLab;
};

TClass TCustomDllSolver::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDllSolver, TDllSolver>("TCustomDllSolver").Montar();
  return &info;
}

}  // namespace EvalNumPro

ORV_DLLFUNC(EvalNumPro::TCustomDllSolver)
