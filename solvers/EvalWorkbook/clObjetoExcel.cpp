#include "solvers/EvalWorkbook/clObjetoExcel.h"

#include <cmath>
#include <stdexcept>

#include "framework/RttiRegistro.h"
#include "framework/clRegional.h"
#include "platform/Paths.h"
#include "solvers/base/intSolver.h"
#include "spreadsheet/clExcelOle.h"
#include "spreadsheet/tpExcelOle.h"

namespace EvalWorkbook {

TClass TObjetoExcel::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TObjetoExcel, TSolverBase>("TObjetoExcel")
          .Publicar("ArquivoEntrada", &TObjetoExcel::GetArquivoEntrada, &TObjetoExcel::SetArquivoEntrada)
          .Publicar("UsarExcelAberto", &TObjetoExcel::fUsarExcelAberto)
          .Publicar("ExibirExcel", &TObjetoExcel::fExibirExcel)
          .Montar();
  return &info;
}

TObjetoExcel::TObjetoExcel() = default;
TObjetoExcel::~TObjetoExcel() = default;

void TObjetoExcel::SetArquivoEntrada(std::string pArquivo) {
  fArquivoConfigurado = pArquivo;
  const std::string caminho = pArquivo.empty() ? std::string() : platform::NativePath(pArquivo);
  fArquivoEntrada = !caminho.empty() && platform::FileExists(caminho) ? caminho : std::string();
}

void TObjetoExcel::Iniciar(bool pUsarExcelAberto, bool pExibirExcel, bool pLogarSucesso) {
  Excel = std::make_unique<TExcelOle>();
  Excel->fOnOcorreuErro = [this](const std::string& m) { AtualizarLog(m); };
  if (pLogarSucesso) Excel->fOnOcorreuSucesso = [this](const std::string& m) { AtualizarLog(m); };
  Excel->IniciarExcel(pUsarExcelAberto, pExibirExcel);
}

void TObjetoExcel::Finalizar() { Excel.reset(); }

void TObjetoExcel::AplicarConfiguracoesIniciais(const TVetorStr& pValorSimbolicoIn, const TVetorStr& pValorRealIn) {
  CopiarVetorStr(ValorSimbolicoIn, pValorSimbolicoIn);
  CopiarVetorStr(ValorRealIn, pValorRealIn);
  Excel->FecharArquivo();
  fFalhaAbertura.clear();
  if (fArquivoEntrada.empty()) {
    fFalhaAbertura = "Erro ao abrir arquivo no Excel: o arquivo não existe: " + fArquivoConfigurado;
    return;
  }
  Excel->AbrirArquivo(fArquivoEntrada);
  // The wrapper only reports a failed opening; without a workbook every later call would fail
  // with the automation's "Subscript out of range: Workbooks(1)", which names no file.
  try {
    Excel->GetNumberPlanilhas();
  } catch (const std::exception&) {
    fFalhaAbertura = "Erro ao abrir arquivo no Excel: " + fArquivoEntrada;
  }
}

std::string TObjetoExcel::PlanilhaDe(const std::string& pReferencia) {
  if (pReferencia.find('!') != std::string::npos) return TExcelOle::GetPlanilhaFromReference(pReferencia);
  return Excel->GetPlanilhaAtualNome();
}

void TObjetoExcel::ColocarEntradas(const TVetor& X, const TVetor& V, const TVetor& W, const TVetor& Y,
                                   const TVetor& K) {
  if (!Excel) throw std::runtime_error("a planilha não foi iniciada");
  if (!fFalhaAbertura.empty()) throw std::runtime_error(fFalhaAbertura);
  const TSolucaoItem valores = SolucaoDeVetores(X, V, W, Y, K);
  TGlobalSetRangeData grupos;
  for (int i = 0; i < ValorSimbolicoIn.Length(); ++i) {
    const std::string& simbolo = ValorSimbolicoIn[i];
    if (!LugarEntrada(simbolo)) continue;
    const std::optional<double> valor = ValorEntrada(valores, simbolo);
    if (!valor) throw std::runtime_error("A entrada " + simbolo + " não indica um valor do projeto");
    const std::string planilha = PlanilhaDe(ValorRealIn[i]);
    int g = 0;
    while (g < grupos.Length() && grupos[g].Sheet != planilha) ++g;
    if (g == grupos.Length()) {
      TSetRangeData grupo;
      grupo.Sheet = planilha;
      grupos.Append(grupo);
    }
    grupos[g].Cell.Append(TExcelOle::GetCellFromReference(ValorRealIn[i]));
    grupos[g].Valor.Append(FloatToTexto(*valor));
  }
  for (const TSetRangeData& grupo : grupos) Excel->SetNonContiguousRange(grupo.Sheet, grupo.Cell, grupo.Valor);
}

void TObjetoExcel::RunMacro(const std::string& pMacroName) {
  if (!Excel) throw std::runtime_error("a planilha não foi iniciada");
  Excel->RunMacro(pMacroName);
}

void TObjetoExcel::SalvarArquivo(const std::string& pFilename) {
  if (Excel) Excel->Salvar(pFilename);
}

double TObjetoExcel::ObterValor(const std::string& Referencia, int& Erro) {
  if (!Excel) {
    Erro = -1;
    return HUGE_VAL;
  }
  const std::string planilha = PlanilhaDe(Referencia);
  const std::string celula = TExcelOle::GetCellFromReference(Referencia);
  const std::string texto = Excel->GetCelula(planilha, celula, Erro);
  if (Erro == -1) return HUGE_VAL;  // the wrapper has reported the failed read
  if (IsNumero(texto)) return TextoToFloat(texto);
  // A text or an empty cell is no result: read as 0 it would pass for one.
  Erro = -1;
  AtualizarLog("Erro ao obter valor do Excel de [" + planilha + " : " + celula + "]: " +
               (texto.empty() ? std::string("a célula está vazia") : "o valor não é um número: " + texto));
  return HUGE_VAL;
}

TVetorStr TObjetoExcel::VerificarViabilidade() {
  if (ExcelInstalado()) return TVetorStr();
  return TVetorStr{"O programa Excel não está disponível neste computador"};
}

bool TObjetoExcel::Verificar(bool pUsarExcelAberto) {
  bool sucesso = false;
  try {
    Iniciar(pUsarExcelAberto, true, false);
    if (pUsarExcelAberto) Excel->FecharArquivo();
    Excel->NovoArquivo();
    Excel->AdicionarPlanilha("");
    Excel->SetCelula(1, "A1", 3.444);
    sucesso = std::fabs(Excel->GetCelulaValor(1, "A1") - 3.444) < 1e-5;
  } catch (const std::exception& erro) {
    AtualizarLog(erro.what());
  }
  AtualizarLog(sucesso ? "Valor recuperado com sucesso ..." : "Erro no valor obtido da análise");
  Finalizar();
  return sucesso;
}

}  // namespace EvalWorkbook
