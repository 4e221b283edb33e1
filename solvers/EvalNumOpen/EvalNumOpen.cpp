// The Octave solver, tool "EvalNumOpen" of the "Solver" folder: one GNU Octave console program
// runs for the whole study, and each design is evaluated by assigning its inputs in Octave's
// workspace, sourcing the user's script and asking for every output (TObjetoOctave).
//
// A design fails, with its reason in the solver's log, when Octave is missing or gone, when the
// script raises an error, or when an output gives no number: it never passes with a stand-in.
#include <memory>

#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "solvers/EvalNumOpen/clObjetoOctave.h"
#include "solvers/EvalNumOpen/clOctaveSetup.h"
#include "solvers/base/intSolver.h"

namespace EvalNumOpen {

class TCustomDllSolver : public TDllSolver {
  ORV_CLASSE(TCustomDllSolver)
  void Padrao() override {
    AdicionarFerramenta("EvalNumOpen", "EvalNumOpen.dll", "Solver", "Disciplina", "Solver", "Solver", "Octave", "Sim");
    Setup.AdicionarPropriedades("EvalNumOpen",
                                {
                                    {"Executavel", "Executável Octave", itAplicativo, LocalizarOctave()},
                                    {"Input", "Rotina de Cálculo", itArquivo, ""},
                                    {"ExibirLog", "Exibir saída original do programa", itEscolha, "Não", {"Sim", "Não"}},
                                });
    ConfigurarSolver("EvalNumOpen", "icon", "EvalNumOpen", "Edição do Solver");
    Setup.AdicionarPropriedades("EvalNumOpen", {{"Verificar", "Verificar", itEspecial, "Verificar"}});
  }

  void Finalizar() override {
    if (Octave) Octave->Finalizar(false);
    Octave.reset();
    FecharJanelaTeste();
  }

  TJanelaTeste* CriarJanelaTeste(platform::TWinControl* pParente) override {
    return new TOctaveSetup(pParente, 0, 0, 0, 0);
  }

  TVetorStr VerificarViabilidade(int nItem, const TSetupGlobal& pDados) override {
    return VerificarModelo(nItem, pDados, TObjetoOctave::VerificarViabilidade);
  }

  TVetorStr AutoCorrigirParametro(int nItem, int nPropriedade, const TSetupGlobal& pDados) override {
    return CorrigirCaminho(nItem, nPropriedade, pDados, "Executavel", LocalizarOctave);
  }

  void IniciarSolver(const TSetupItem& pConfiguracao) override {
    PrepararSolver(pConfiguracao);
    idConfiguracao_ = pConfiguracao.ID;
    IniciarOctave();
  }

  void IniciarOctave() {
    if (Octave) Octave->Finalizar(false);
    Octave = std::make_unique<TObjetoOctave>();
    // The model object's messages (why Octave could not start) reach the host's log.
    CopiarEventos(*this, *Octave);
    const std::string& id = idConfiguracao_;
    Octave->Iniciar(Setup.GetPropriedadeValorItem(id, "Executavel", 0), Setup.GetPropriedadeValorItem(id, "Input", 0),
                    ValorSimbolicoIn, ValorRealIn, Setup.GetPropriedadeValorItem(id, "ExibirLog", 0) == "Sim", false);
  }

  // The model object's log reaches the host, so every failed design carries its reason.
  void Analisar() override {
    IniciarAnalise();
    if (AnaliseSolucao.Length() == 0) return;  // only Executar fills the batch
    TAnaliseSolucao& registro = AnaliseSolucao[0];
    // A script that ended Octave (exit, a crash) failed its own design; the next design gets a
    // new Octave, so that the rest of the run is not failed with it. So does an Octave that ended
    // during its start (killed, a crash); a missing program is not looked for again.
    if (Octave && Octave->Iniciado() && !Octave->Rodando()) {
      AtualizarLog("O Octave havia terminado: iniciando um novo Octave");
      IniciarOctave();
    } else if (Octave && Octave->TerminouAoIniciar()) {
      AtualizarLog("O Octave terminou ao iniciar: iniciando um novo Octave");
      IniciarOctave();
    }
    if (!Octave || !Octave->Iniciado()) {
      // The start's own line may have reached no one (a run's log begins after the solvers
      // start), so the design's failure says why.
      const std::string motivo = Octave ? Octave->FalhaInicio() : std::string();
      AtualizarLog("O Octave não foi iniciado: a análise não foi feita" + (motivo.empty() ? std::string() : ": " + motivo));
      ConcluirAnalise(true);
      return;
    }
    CopiarEventos(*this, *Octave);
    Octave->ColocarEntradas(registro.Solucao, false);
    if (!Octave->OcorreuErro) Octave->Analisar(false);
    // A step that failed leaves the outputs unread: they would be the previous design's values.
    for (int i = 0; i < registro.Resultado.Length() && i < ValorRealOut.Length(); ++i)
      registro.Resultado[i] = Octave->OcorreuErro ? -1 : Octave->ObterValor(ValorRealOut[i], false);
    if (TSolucaoSolver* modelo = ModeloAtual(registro.Solucao)) modelo->OcorreuErro = Octave->OcorreuErro;
    ConcluirAnalise(Octave->OcorreuErro);
  }

  void StopProcess() override {
    TDllSolver::StopProcess();
    if (Octave) Octave->StopProcess();
  }

  std::unique_ptr<TObjetoOctave> Octave;

 private:
  std::string idConfiguracao_;  // the item whose settings start Octave
};

TClass TCustomDllSolver::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDllSolver, TDllSolver>("TCustomDllSolver").Montar();
  return &info;
}

}  // namespace EvalNumOpen

ORV_DLLFUNC(EvalNumOpen::TCustomDllSolver)
