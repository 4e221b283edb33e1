// The OrcaFlex solver stub, tool "EvalNumFree" (described as "SciLab") of the "Solver" folder.
// OrcaFlex is not available: the stub registers the tool, locates the vendor library, checks
// the model file and names, and answers -1 for every output of every design, saying in the log
// that no OrcaFlex run took place.
#include <memory>

#include "framework/RttiRegistro.h"
#include "solvers/EvalNumFree/clObjetoSciLab.h"
#include "solvers/EvalNumFree/clSciLabSetup.h"
#include "solvers/base/intSolver.h"

namespace EvalNumFree {

inline constexpr const char* kMsgSemAnalise =
    "OrcaFlex não foi executado: nenhuma análise foi feita e as saídas receberam o valor -1 ...";

class TCustomDllSolver : public TDllSolver {
  ORV_CLASSE(TCustomDllSolver)
  void Padrao() override {
    AdicionarFerramenta("EvalNumFree", "EvalNumFree.dll", "Solver", "Disciplina", "Solver", "Solver", "SciLab", "Sim");
    Setup.AdicionarPropriedades("EvalNumFree", {{"Input", "Modelo de simulação", itArquivo, ""}});
    ConfigurarSolver("EvalNumFree", "icon", "EvalNumFree", "Edição do Solver");
    Setup.AdicionarPropriedades("EvalNumFree",
                                {
                                    {"DllInterna", "Utilizar versão do OrcaFlex interna", itEscolha, "Sim", {"Sim", "Não"}},
                                    {"DllExterna", "Dll do OrcaFlex 32 bits", itAplicativo, LocalizarOrcFxAPI()},
                                });
  }

  void Finalizar() override {
    if (SciLab) SciLab->Finalizar(false);
    SciLab.reset();
    FecharJanelaTeste();
  }

  TJanelaTeste* CriarJanelaTeste(platform::TWinControl* pParente) override {
    return new TSciLabSetup(pParente, 0, 0, 0, 0);
  }

  // "DllExterna" is shown only while "DllInterna" is "Não".
  TCuboStr GetRegrasEdicaoEspecial() override {
    TCuboStr regras = TDllSolver::GetRegrasEdicaoEspecial();
    regras.Append(TMatrizStr{TVetorStr{"ExibirCondicionada"}, TVetorStr{"DllExterna"}, TVetorStr{"DllInterna"},
                             TVetorStr{"Não"}});
    return regras;
  }

  TVetorStr VerificarViabilidade(int nItem, const TSetupGlobal& pDados) override {
    return VerificarModelo(nItem, pDados, TObjetoSciLab::VerificarViabilidade);
  }

  TVetorStr AutoCorrigirParametro(int nItem, int nPropriedade, const TSetupGlobal& pDados) override {
    return CorrigirCaminho(nItem, nPropriedade, pDados, "DllExterna", LocalizarOrcFxAPI);
  }

  // The external library's path is not checked while the internal one is used.
  bool IgnorarChecagemParametro(int nItem, int nPropriedade, const TSetupGlobal& pDados) override {
    return pDados.GetPropriedadeID(nItem, nPropriedade) == "DllExterna" &&
           pDados.GetPropriedadeBinarioItem(nItem, "DllInterna", 0);
  }

  void IniciarSolver(const TSetupItem& pConfiguracao) override {
    PrepararSolver(pConfiguracao);
    SciLab = std::make_unique<TObjetoSciLab>();
    SciLab->DefinirExecutavel(Setup.GetPropriedadeBinarioItem(pConfiguracao.ID, "DllInterna", 0),
                              Setup.GetPropriedadeValorItem(pConfiguracao.ID, "DllExterna", 0), false);
    SciLab->Iniciar(Setup.GetPropriedadeValorItem(pConfiguracao.ID, "Input", 0), ValorSimbolicoIn, ValorRealIn, false);
  }

  // The model object gets no log handler during a run: its lines reach only a test window.
  void Analisar() override {
    IniciarAnalise();
    if (AnaliseSolucao.Length() == 0) return;  // only Executar fills the batch
    if (!SciLab) SciLab = std::make_unique<TObjetoSciLab>();
    TAnaliseSolucao& registro = AnaliseSolucao[0];
    TSolucaoItem& s = registro.Solucao;
    TSolucaoSolver* modelo = ModeloAtual(s);
    SciLab->ColocarEntradas(s.X, s.V, s.W, modelo ? modelo->Y : TVetor(), s.K);
    SciLab->Analisar();
    for (int i = 0; i < registro.Resultado.Length() && i < ValorRealOut.Length(); ++i)
      registro.Resultado[i] = SciLab->ObterValor(ValorRealOut[i], false);
    AtualizarLog(kMsgSemAnalise);
    if (modelo) modelo->OcorreuErro = SciLab->OcorreuErro;
    ConcluirAnalise(false);
  }

  void StopProcess() override {
    TDllSolver::StopProcess();
    if (SciLab) SciLab->StopProcess();
  }

  std::unique_ptr<TObjetoSciLab> SciLab;
};

TClass TCustomDllSolver::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDllSolver, TDllSolver>("TCustomDllSolver").Montar();
  return &info;
}

}  // namespace EvalNumFree

ORV_DLLFUNC(EvalNumFree::TCustomDllSolver)
