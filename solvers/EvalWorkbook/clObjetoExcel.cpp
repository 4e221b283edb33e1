#include "solvers/EvalWorkbook/clObjetoExcel.h"

#include <cmath>
#include <stdexcept>
#include <vector>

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
  fCapturado = pUsarExcelAberto;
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
  // with the automation's "Subscript out of range: Workbooks(1)", which names no file. The
  // workbook is blamed only when the application itself answers: an office that did not start
  // or stopped while the workbook opened says so.
  try {
    Excel->GetNumberPlanilhas();
  } catch (const std::exception&) {
    fFalhaAbertura = FalhaDaAplicacao();
    if (fFalhaAbertura.empty()) fFalhaAbertura = "Erro ao abrir arquivo no Excel: " + fArquivoEntrada;
  }
}

std::string TObjetoExcel::FalhaDaAplicacao() const {
  if (!Excel->Excel.IsObject()) return fCapturado ? "Erro ao capturar Excel" : "Erro ao iniciar Excel";
  try {
    Excel->Excel.Get("Workbooks").Get("Count");
  } catch (const std::exception& erro) {
    return "Erro ao abrir arquivo no Excel: " + fArquivoEntrada + ": " + erro.what();
  }
  return std::string();
}

std::string TObjetoExcel::PlanilhaDe(const std::string& pReferencia) {
  if (pReferencia.find('!') != std::string::npos) return TExcelOle::GetPlanilhaFromReference(pReferencia);
  return Excel->GetPlanilhaAtualNome();
}

namespace {

// True for a cell written as column letters then a row number, both from 1 ("B3", "aa10"): the
// only form the write turns into a row and a column. Anything else ("B0", "B", "", "$B$1", or
// "B1C", which the conversion read as BC1) would be written to no cell or to another one.
bool IsCelula(const std::string& pCelula) {
  std::size_t i = 0;
  while (i < pCelula.size() && ((pCelula[i] >= 'A' && pCelula[i] <= 'Z') || (pCelula[i] >= 'a' && pCelula[i] <= 'z'))) ++i;
  if (i == 0 || i == pCelula.size()) return false;
  bool linhaPositiva = false;
  for (; i < pCelula.size(); ++i) {
    if (pCelula[i] < '0' || pCelula[i] > '9') return false;
    if (pCelula[i] != '0') linhaPositiva = true;
  }
  return linhaPositiva;
}

}  // namespace

void TObjetoExcel::ColocarEntradas(const TVetor& X, const TVetor& V, const TVetor& W, const TVetor& Y,
                                   const TVetor& K) {
  if (!Excel) throw std::runtime_error("a planilha não foi iniciada");
  if (!fFalhaAbertura.empty()) throw std::runtime_error(fFalhaAbertura);
  const TSolucaoItem valores = SolucaoDeVetores(X, V, W, Y, K);
  TGlobalSetRangeData grupos;
  std::vector<std::string> entradasDoGrupo;  // the inputs of each sheet's write, for its failure
  for (int i = 0; i < ValorSimbolicoIn.Length(); ++i) {
    const std::string& simbolo = ValorSimbolicoIn[i];
    if (!LugarEntrada(simbolo)) continue;
    const std::optional<double> valor = ValorEntrada(valores, simbolo);
    if (!valor) throw std::runtime_error("A entrada " + simbolo + " não indica um valor do projeto");
    const std::string celula = TExcelOle::GetCellFromReference(ValorRealIn[i]);
    if (!IsCelula(celula))
      throw std::runtime_error("A entrada " + simbolo + " não indica uma célula da planilha: " + ValorRealIn[i]);
    const std::string planilha = PlanilhaDe(ValorRealIn[i]);
    int g = 0;
    while (g < grupos.Length() && grupos[g].Sheet != planilha) ++g;
    if (g == grupos.Length()) {
      TSetRangeData grupo;
      grupo.Sheet = planilha;
      grupos.Append(grupo);
      entradasDoGrupo.emplace_back();
    }
    grupos[g].Cell.Append(celula);
    grupos[g].Valor.Append(FloatToTexto(*valor));
    std::string& entradas = entradasDoGrupo[static_cast<std::size_t>(g)];
    entradas += (entradas.empty() ? "" : ", ") + simbolo + " > " + celula;
  }
  for (int g = 0; g < grupos.Length(); ++g) {
    const TSetRangeData& grupo = grupos[g];
    try {
      Excel->SetNonContiguousRange(grupo.Sheet, grupo.Cell, grupo.Valor);
    } catch (const std::exception& erro) {
      // The automation's message names a row or a column at most: say which inputs were written.
      throw std::runtime_error("Erro ao colocar entradas na planilha " + grupo.Sheet + " (" +
                               entradasDoGrupo[static_cast<std::size_t>(g)] + "): " + erro.what());
    }
  }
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
