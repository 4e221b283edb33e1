#include "solvers/EvalNumPro/clObjetoMatLab.h"

#include <cmath>
#include <exception>

#include "framework/RttiRegistro.h"
#include "framework/clRegional.h"
#include "platform/Paths.h"
#include "platform/automation/ComObj.h"
#include "solvers/base/intSolver.h"

namespace EvalNumPro {

TClass TObjetoMatLab::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TObjetoMatLab, TSolverBase>("TObjetoMatLab").Montar();
  return &info;
}

namespace {

constexpr const char* kProgID = "Matlab.Autoserver.Single";

bool IsLetra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The script's name as the command that runs it: only a name of the identifier grammar is ever
// executed, so a file name cannot carry code of its own.
bool IsNomeDeScript(const std::string& nome) {
  if (nome.empty() || nome.size() > 63 || !IsLetra(nome[0])) return false;
  for (char c : nome)
    if (!IsLetra(c) && !(c >= '0' && c <= '9') && c != '_') return false;
  return true;
}

// A folder as a single-quoted literal of the language (inner quotes doubled).
std::string LiteralTexto(const std::string& texto) {
  std::string literal = "'";
  for (char c : texto) literal += c == '\'' ? std::string("''") : std::string(1, c);
  return literal + "'";
}

// The file name without its extension (the first occurrence of the extension, as written).
std::string NomeSemExtensao(const std::string& arquivo) {
  std::string nome = platform::ExtractFileName(arquivo);
  const std::size_t ponto = nome.rfind('.');
  if (ponto == std::string::npos || ponto == 0) return nome;
  const std::string extensao = nome.substr(ponto);
  return nome.erase(nome.find(extensao), extensao.size());
}

std::string ComMotivo(const char* mensagem, const std::exception& erro) { return std::string(mensagem) + ": " + erro.what(); }

}  // namespace

TObjetoMatLab::~TObjetoMatLab() { Finalizar(false); }

void TObjetoMatLab::Iniciar(const std::string& pArquivoEntrada, const TVetorStr& pValorSimbolicoIn,
                            const TVetorStr& pValorRealIn, bool pLogarSucesso) {
  FalhaInicio.clear();
  try {
    if (pLogarSucesso) AtualizarLog("Iniciando MatLab ...");
    // Octave runs in a folder of its own: a relative path is made whole from this program's.
    ArquivoEntrada = pArquivoEntrada.empty() ? std::string() : platform::NativePath(platform::WholePath(pArquivoEntrada));
    CopiarVetorStr(ValorSimbolicoIn, pValorSimbolicoIn);
    CopiarVetorStr(ValorRealIn, pValorRealIn);
    MatLab = automation::CreateOleObject(kProgID);
    MatLab.Put("visible", false);
  } catch (const std::exception& erro) {
    FalhaInicio = ComMotivo("Erro ao iniciar MatLab", erro);
    AtualizarLog(FalhaInicio);
  }
}

void TObjetoMatLab::Finalizar(bool pLogarSucesso) {
  if (MatLab.IsEmpty()) return;
  if (pLogarSucesso) AtualizarLog("Finalizando MatLab ...");
  try {
    MatLab.Call("Execute", {"quit force;"});
    if (pLogarSucesso) AtualizarLog("MatLab finalizado com sucesso ...");
  } catch (const std::exception&) {
    // A server that cannot quit has already gone.
  }
  MatLab = automation::Variant();
}

void TObjetoMatLab::StopProcess() {
  if (MatLab.IsEmpty()) return;
  try {
    MatLab.Call("Execute", {"quit force;"});
  } catch (const std::exception&) {
    // Stopping a server that has already ended leaves it ended.
  }
}

void TObjetoMatLab::ColocarEntradas(const TVetor& X, const TVetor& V, const TVetor& W, const TVetor& Y,
                                    const TVetor& K, bool pLogarSucesso) {
  OcorreuErro = false;
  // A server that never started fails each analysis with the start's reason: during a run, the
  // start's own report went to no one.
  if (MatLab.IsEmpty() && !FalhaInicio.empty()) {
    OcorreuErro = true;
    AtualizarLog(FalhaInicio);
    return;
  }
  const TSolucaoItem valores = SolucaoDeVetores(X, V, W, Y, K);
  try {
    // Called through builtin: a variable of the last design's script named "clear" would hide
    // the command and fail this design and every later one.
    MatLab.Call("Execute", {"builtin('clear', 'all');"});
    for (int i = 0; i < ValorSimbolicoIn.Length(); ++i) {
      const std::string& simbolo = ValorSimbolicoIn[i];
      if (!LugarEntrada(simbolo)) continue;
      const std::optional<double> valor = ValorEntrada(valores, simbolo);
      if (!valor) throw std::runtime_error("a entrada " + simbolo + " não indica um valor do projeto");
      MatLab.Call("PutWorkspaceData", {ValorRealIn[i], "base", *valor});
    }
    if (pLogarSucesso) AtualizarLog("Entradas adicionadas com sucesso ...");
  } catch (const std::exception& erro) {
    OcorreuErro = true;
    AtualizarLog(ComMotivo("Erro ao colocar entradas no MatLab", erro));
  }
}

void TObjetoMatLab::Analisar(bool pLogarSucesso) {
  try {
    if (!ArquivoEntrada.empty() && platform::FileExists(ArquivoEntrada)) {
      const std::string pasta = platform::ExtractFilePath(ArquivoEntrada);
      const std::string script = NomeSemExtensao(ArquivoEntrada);
      if (!IsNomeDeScript(script))
        throw std::runtime_error("o nome do script (" + script + ") não é um nome de comando do MatLab");
      if (pasta.find_first_of("\r\n") != std::string::npos)
        throw std::runtime_error("a pasta do script tem uma quebra de linha no nome");
      MatLab.Call("Execute", {"builtin('cd', " + LiteralTexto(pasta) + ");"});  // a variable "cd" hides cd too
      MatLab.Call("Execute", {script + ";"});
    }
    if (pLogarSucesso) AtualizarLog("Análise efetuada com sucesso ...");
  } catch (const std::exception& erro) {
    OcorreuErro = true;
    AtualizarLog(ComMotivo("Erro ao executar aquivo de análise", erro));
  }
}

double TObjetoMatLab::ObterValor(const std::string& pVariavel, bool pLogarSucesso) {
  try {
    const automation::Variant valor = MatLab.Call("GetWorkspaceData", {pVariavel, "base"});
    double x = std::nan("");
    if (valor.IsNumeric()) x = valor.ToDouble();  // all its digits, not a text of 15
    else if (valor.Type() == automation::VarType::String && IsNumero(valor.ToString())) x = TextoToFloat(valor.ToString());
    // NaN is no result either: it would be recorded as a feasible design that no comparison orders.
    if (std::isnan(x)) throw std::runtime_error(pVariavel + " não é um número");
    if (pLogarSucesso) AtualizarLog("Valor obtido com sucesso ...");
    return x;
  } catch (const std::exception& erro) {
    OcorreuErro = true;
    AtualizarLog(ComMotivo("Erro ao obter resultado da análise", erro));
    return -1;
  }
}

bool TObjetoMatLab::Verificar() {
  ValorSimbolicoIn = TVetorStr{"X1"};
  ValorRealIn = TVetorStr{"X"};
  ColocarEntradas(TVetor{3.444}, TVetor(), TVetor(), TVetor(), TVetor(), true);
  Analisar(true);
  const double v = ObterValor("X", false);
  const bool sucesso = !OcorreuErro && std::fabs(v - 3.444) < 1e-5;
  AtualizarLog(sucesso ? "Valor obtido com sucesso ..." : "Erro no valor obtido da análise");
  Finalizar(true);
  return sucesso;
}

}  // namespace EvalNumPro
