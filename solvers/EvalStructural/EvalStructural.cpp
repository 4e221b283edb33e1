// The finite-element batch solver, tool "EvalStructural" of the "Solver" folder: each design is
// one batch run of the finite-element program on the user's macro, in a numbered iteration folder
// of a numbered process folder next to the macro (TObjetoAnsys).
//
// A design fails, with its reason in the solver's log, when the program is missing, fails, is
// ended by the time-out, or leaves an output without a number: it never passes with a stand-in.
#include <memory>

#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "framework/clRegional.h"
#include "solvers/EvalStructural/clAnsysSetup.h"
#include "solvers/EvalStructural/clObjetoAnsys.h"
#include "solvers/base/intSolver.h"

namespace EvalStructural {

class TCustomDllSolver : public TDllSolver {
  ORV_CLASSE(TCustomDllSolver)
  void Padrao() override {
    const TVetorStr simNao{"Sim", "Não"};
    AdicionarFerramenta("EvalStructural", "EvalStructural.dll", "Solver", "Disciplina", "Solver", "Solver", "Ansys",
                        "Sim");
    Setup.AdicionarPropriedades(
        "EvalStructural",
        {
            {"Executavel", "Executável Ansys", itAplicativo, LocalizarAnsys()},
            {"ArquivoEntrada", "Rotina de Cálculo", itArquivo, ""},
            {"ExibirLog", "Exibir saída original do programa", itEscolha, "Não", simNao},
            {"DeletarProcessos", "Remover processos de otimização anteriores", itEscolha, "Não", simNao},
            {"ManterIn", "Manter as macros de entrada a cada iteração", itEscolha, "Sim", simNao},
            {"ManterOut", "Manter arquivos de resultados a cada iteração", itEscolha, "Não", simNao},
            {"HasTimeOut", "Definir um limite de tempo para interromper uma simulação", itEscolha, "Não", simNao},
            {"LimiteTimeOut", "Limite de tempo para interromper uma simulação [s]", itInteiro, "0"},
        });
    ConfigurarSolver("EvalStructural", "icon", "EvalStructural", "Edição do Solver");
    Setup.AdicionarPropriedades("EvalStructural", {{"Verificar", "Verificar", itEspecial, "Verificar"}});
  }

  void Finalizar() override {
    if (Ansys) Ansys->Finalizar(false);
    Ansys.reset();
    ProcessoAberto = false;
    FecharJanelaTeste();
  }

  TJanelaTeste* CriarJanelaTeste(platform::TWinControl* pParente) override {
    return new TAnsysSetup(pParente, 0, 0, 0, 0);
  }

  // "LimiteTimeOut" is shown only while "HasTimeOut" is "Sim".
  TCuboStr GetRegrasEdicaoEspecial() override {
    TCuboStr regras = TDllSolver::GetRegrasEdicaoEspecial();
    regras.Append(TMatrizStr{TVetorStr{"ExibirCondicionada"}, TVetorStr{"LimiteTimeOut"}, TVetorStr{"HasTimeOut"},
                             TVetorStr{"Sim"}});
    return regras;
  }

  TVetorStr VerificarViabilidade(int nItem, const TSetupGlobal& pDados) override {
    return VerificarModelo(nItem, pDados, TObjetoAnsys::VerificarViabilidade, "ArquivoEntrada");
  }

  TVetorStr AutoCorrigirParametro(int nItem, int nPropriedade, const TSetupGlobal& pDados) override {
    return CorrigirCaminho(nItem, nPropriedade, pDados, "Executavel", LocalizarAnsys);
  }

  void IniciarSolver(const TSetupItem& pConfiguracao) override {
    PrepararSolver(pConfiguracao);
    if (Ansys) Ansys->Finalizar(false);
    Ansys = std::make_unique<TObjetoAnsys>();
    ProcessoAberto = false;
    CopiarEventos(*this, *Ansys);  // why the program could not be had reaches the host's log
    Ansys->Iniciar(Item("Executavel"), ValorSimbolicoIn, ValorRealIn, Item("ExibirLog") == "Sim", false);
    Ansys->SetApagarProcessosAnteriores(Item("DeletarProcessos") == "Sim");
    if (Setup.GetPropriedadeBinarioItem("EvalStructural", "HasTimeOut", 0))
      Ansys->TimeOut = TextoToInt(Item("LimiteTimeOut"));
  }

  // Opens the process folder of this solver instance (slot 0 is instance 1, the one that opens a
  // new numbered folder) and reads the user's macro.
  void setSlotAnalise(int pValor) override {
    TDllSolver::setSlotAnalise(pValor);
    if (!Ansys || !Ansys->Iniciado()) return;
    Ansys->SetInstancia(pValor + 1);
    Ansys->DefinirFoldersAnalise(Item("ArquivoEntrada"));
    Ansys->AbrirArquivoEntrada(Item("ArquivoEntrada"));
    ProcessoAberto = true;
  }

  void Analisar() override {
    IniciarAnalise();
    if (AnaliseSolucao.Length() == 0) return;  // only Executar fills the batch
    TAnaliseSolucao& registro = AnaliseSolucao[0];
    if (!Ansys || !Ansys->Iniciado()) {
      AtualizarLog("O Ansys não foi iniciado: a análise não foi feita");
      ConcluirAnalise(true);
      return;
    }
    CopiarEventos(*this, *Ansys);
    // A host that never set the slot evaluates as the first instance.
    if (!ProcessoAberto) setSlotAnalise(fSlotAnalise);
    Ansys->IniciarIteracao(registro.Solucao);
    Ansys->ColocarEntradas(registro.Solucao, false);
    if (!Ansys->OcorreuErro) Ansys->Analisar(false);
    const bool execucaoFalhou = Ansys->OcorreuErro;
    // Outputs of a run that failed are not read: a file there could be left from a run before.
    for (int i = 0; i < registro.Resultado.Length() && i < ValorRealOut.Length(); ++i)
      registro.Resultado[i] = execucaoFalhou ? -1 : Ansys->ObterValor(ValorRealOut[i], false);
    if (TSolucaoSolver* modelo = ModeloAtual(registro.Solucao)) modelo->OcorreuErro = Ansys->OcorreuErro;
    if (!Ansys->OcorreuErro) Ansys->LimparArquivosAposAnalise(Item("ManterIn"), Item("ManterOut"));
    ConcluirAnalise(Ansys->OcorreuErro);
  }

  void EncerrarAnalise() override {
    if (Ansys) Ansys->EncerrarAnalise();
  }

  void StopProcess() override {
    TDllSolver::StopProcess();
    if (Ansys) Ansys->StopProcess();
  }

  bool IsRunning() override { return Ansys && Ansys->IsRunning(); }

 private:
  std::string Item(const char* pPropriedade) const {
    return Setup.GetPropriedadeValorItem("EvalStructural", pPropriedade, 0);
  }

  std::unique_ptr<TObjetoAnsys> Ansys;
  bool ProcessoAberto = false;  // setSlotAnalise opened the process folder and read the macro
};

TClass TCustomDllSolver::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDllSolver, TDllSolver>("TCustomDllSolver").Montar();
  return &info;
}

}  // namespace EvalStructural

ORV_DLLFUNC(EvalStructural::TCustomDllSolver)
