// The workbook solver, tool "EvalWorkbook" of the "Solver" folder: its model is a spreadsheet
// workbook. For each design it writes the inputs into the cells the input lines name, runs a
// macro when asked, reads the output cells back and saves a copy of the workbook when asked
// (TObjetoExcel).
#include <exception>
#include <memory>

#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "solvers/EvalWorkbook/NomeCopia.h"
#include "solvers/EvalWorkbook/clExcelSetup.h"
#include "solvers/EvalWorkbook/clObjetoExcel.h"
#include "solvers/base/intSolver.h"

namespace EvalWorkbook {

class TCustomDllSolver : public TDllSolver {
  ORV_CLASSE(TCustomDllSolver)
  void Padrao() override {
    AdicionarFerramenta("EvalWorkbook", "EvalWorkbook.dll", "Solver", "Disciplina", "Solver", "Solver", "Excel",
                        "Sim");
    const TVetorStr simNao{"Sim", "Não"};
    Setup.AdicionarPropriedades(
        "EvalWorkbook",
        {
            {"ArquivoEntrada", "Arquivo", itArquivo, ""},
            {"UsarExcelAberto", "Tentar usar instância do excel aberta?", itEscolha, "Não", simNao},
            {"ExibirExcel", "Exibir a instância do excel utilizada?", itEscolha, "Não", simNao},
            {"RunMacro", "Executar macro após as variáveis serem adicionadas?", itEscolha, "Não", simNao},
            {"MacroName", "Qual o nome da macro executada após as variáveis serem adicionadas?", itTexto, ""},
            {"SaveFiles", "Salvar o arquivo de cada solução analisada?", itEscolha, "Não", simNao},
        });
    ConfigurarSolver("EvalWorkbook", "icon", "EvalWorkbook", "Edição do Solver");
    Setup.AdicionarPropriedades("EvalWorkbook", {{"Verificar", "Verificar", itEspecial, "Verificar"}});
  }

  void Finalizar() override {
    if (Excel) Excel->Finalizar();
    Excel.reset();
    FecharJanelaTeste();
  }

  TJanelaTeste* CriarJanelaTeste(platform::TWinControl* pParente) override {
    return new TExcelSetup(pParente, 0, 0, 0, 0);
  }

  // "MacroName" is shown only while "RunMacro" is "Sim".
  TCuboStr GetRegrasEdicaoEspecial() override {
    TCuboStr regras = TDllSolver::GetRegrasEdicaoEspecial();
    regras.Append(TMatrizStr{TVetorStr{"ExibirCondicionada"}, TVetorStr{"MacroName"}, TVetorStr{"RunMacro"},
                             TVetorStr{"Sim"}});
    return regras;
  }

  TVetorStr VerificarViabilidade(int, const TSetupGlobal&) override { return TObjetoExcel::VerificarViabilidade(); }

  void IniciarSolver(const TSetupItem& pConfiguracao) override {
    PrepararSolver(pConfiguracao);
    Finalizar();  // a second start replaces the connection of the first
    Excel = std::make_unique<TObjetoExcel>();
    Excel->Iniciar(Configuracao("UsarExcelAberto") == "Sim", Configuracao("ExibirExcel") == "Sim", false);
    TransferirConfiguracaoToObjeto("EvalWorkbook", *Excel);
    Excel->AplicarConfiguracoesIniciais(ValorSimbolicoIn, ValorRealIn);
    RunMacros = Configuracao("RunMacro") == "Sim";
    SaveFiles = Configuracao("SaveFiles") == "Sim";
  }

  // A failure of the automation (a sheet the workbook lacks, a macro that fails) marks the
  // design in error with its message; the next design is analysed as usual.
  void Analisar() override {
    IniciarAnalise();
    if (!Excel) {
      AtualizarLog("Erro ao iniciar Excel: o solver não foi iniciado");
      ConcluirAnalise(true);
      return;
    }
    CopiarEventos(*this, *Excel);
    TAnaliseSolucao& registro = AnaliseSolucao[0];
    TSolucaoItem& s = registro.Solucao;
    try {
      const TSolucaoSolver* modelo = ModeloAtual(s);
      Excel->ColocarEntradas(s.X, s.V, s.W, modelo ? modelo->Y : TVetor(), s.K);
      if (RunMacros) Excel->RunMacro(Configuracao("MacroName"));
      for (int i = 0; i < ValorRealOut.Length(); ++i) {
        int erro = 0;
        registro.Resultado[i] = Excel->ObterValor(ValorRealOut[i], erro);
        if (erro == -1) {
          ConcluirAnalise(true);
          return;
        }
      }
      if (SaveFiles) Excel->SalvarArquivo(NomeCopia(Configuracao("ArquivoEntrada"), s.ID));
    } catch (const std::exception& erro) {
      AtualizarLog(erro.what());
      ConcluirAnalise(true);
      return;
    }
    ConcluirAnalise(false);
  }

  // Line 0 of a setting of this tool's item.
  std::string Configuracao(const char* pID) const { return Setup.GetPropriedadeValorItem("EvalWorkbook", pID, 0); }

  bool RunMacros = false;
  bool SaveFiles = false;
  std::unique_ptr<TObjetoExcel> Excel;
};

TClass TCustomDllSolver::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDllSolver, TDllSolver>("TCustomDllSolver").Montar();
  return &info;
}

}  // namespace EvalWorkbook

ORV_DLLFUNC(EvalWorkbook::TCustomDllSolver)
