#include "solvers/EvalNumOpen/clObjetoOctave.h"

#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "framework/RttiRegistro.h"
#include "framework/Utf8.h"
#include "framework/clFileVetorStr.h"
#include "framework/clRegional.h"
#include "framework/unitStrings.h"
#include "optimisers/core/clCronometro.h"
#include "platform/OctaveKeyboard.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "solvers/console/intConsoleBridge.h"
#include "solvers/batch/unitProgramaExterno.h"

namespace EvalNumOpen {

TClass TObjetoOctave::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TObjetoOctave, TSolverBase>("TObjetoOctave").Montar();
  return &info;
}

namespace {

const char* const kMarcaIniciado = "Iniciado";
const char* const kMarcaEntrada = "EntradaColocada";
const char* const kMarcaAnalisado = "Analisado";
const char* const kMarcaResultado = "ResultadoSolicitado";
// Printed by the catch around the user's script, followed by Octave's message.
const char* const kMarcaErroScript = "ErroNoScriptOctave: ";

const char* const kErroExecutavel = "Erro ao procurar executável do Octave";
const char* const kErroIniciar = "Erro ao iniciar Octave";
const char* const kErroEntradas = "Erro ao colocar entradas no Octave";
const char* const kErroAnalise = "Erro ao executar aquivo de análise";
const char* const kErroResultado = "Erro ao obter resultado da análise";
const char* const kErroFinalizar = "Erro ao finalizar Octave";

// How long Octave may take to leave after "exit" before it is ended.
constexpr int kEsperaSaidaMs = 3000;

// The solver's own commands run in the workspace of the user's script, where a variable of the
// script hides the function of the same name ("source = 10" made every later design fail, "disp"
// or "format" as a variable ended Octave). So every function they call is called through
// builtin, which no variable hides.
std::string Builtin(const char* pFuncao, const std::string& pArgumentos = "") {
  return std::string("builtin(\"") + pFuncao + "\"" + (pArgumentos.empty() ? "" : ", " + pArgumentos) + ")";
}

// Each marker is flushed at once: Octave buffers what it prints into a pipe.
std::string ImprimirMarca(const char* pMarca) {
  return Builtin("disp", std::string("\"") + pMarca + "\"") + "; " + Builtin("fflush", Builtin("stdout")) + ";";
}

// ASCII letters folded to lower case; other characters (accented letters among them) stay.
std::string LowerCase(std::string texto) {
  for (char& c : texto)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return texto;
}

bool Contem(const std::string& pTexto, std::string_view pParte) { return pTexto.find(pParte) != std::string::npos; }


}  // namespace

bool IsIdentificadorOctave(const std::string& pNome) {
  static const char* const kReservadas[] = {
      "__FILE__", "__LINE__", "break", "case", "catch", "classdef", "continue", "do", "else", "elseif", "end",
      "end_try_catch", "end_unwind_protect", "endclassdef", "endenumeration", "endevents", "endfor", "endfunction",
      "endif", "endmethods", "endparfor", "endproperties", "endswitch", "endwhile", "enumeration", "events", "for",
      "function", "global", "if", "methods", "otherwise", "parfor", "persistent", "properties", "return", "switch",
      "try", "until", "unwind_protect", "unwind_protect_cleanup", "while"};
  if (pNome.empty()) return false;
  auto letra = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  if (!letra(pNome[0])) return false;
  for (char c : pNome)
    if (!letra(c) && !(c >= '0' && c <= '9')) return false;
  for (const char* reservada : kReservadas)
    if (pNome == reservada) return false;
  return true;
}

std::string LocalizarOctave() {
  const std::string associado = ProgramaAssociado(".m");
  if (!associado.empty()) {
    const std::string pasta = platform::ExtractFilePath(platform::SlashPath(associado));
    for (const char* relativo : {"octave-cli", "bin/octave-cli"})
      if (platform::FileExists(pasta + relativo)) return pasta + relativo;
  }
  return platform::FindProgram("octave-cli");
}

std::string LiteralOctave(double pValor) {
  if (std::isnan(pValor)) return "NaN";
  if (std::isinf(pValor)) return pValor > 0 ? "Inf" : "-Inf";
  return FloatToTexto(pValor);
}

std::string TextoOctave(const std::string& pTexto) {
  std::string literal = "'";
  for (char c : pTexto) literal += c == '\'' ? std::string("''") : std::string(1, c);
  return literal + "'";
}

TObjetoOctave::TObjetoOctave() = default;

TObjetoOctave::~TObjetoOctave() {
  // An object freed without Finalizar leaves no Octave behind.
  if (Rodando()) Runner()->TerminarApp(true);
}

TintConsoleBridge* TObjetoOctave::Runner() const { return AppOctave ? AppOctave->DllConsoleBridge : nullptr; }

bool TObjetoOctave::Rodando() const { return Runner() && Runner()->IsRunning(); }

void TObjetoOctave::Escrever(const std::string& pComando) { Runner()->WriteComando(pComando); }

bool TObjetoOctave::Aguardar(const bool& pMarcador) {
  while (!pMarcador && Rodando()) Runner()->AguardarResultado();
  return pMarcador;
}

void TObjetoOctave::Falhar(const std::string& pTexto) {
  OcorreuErro = true;
  AtualizarLog(pTexto);
}

void TObjetoOctave::Iniciar(const std::string& pExecutavel, const std::string& pArquivoEntrada,
                            const TVetorStr& pValorSimbolicoIn, const TVetorStr& pValorRealIn, bool pExibirLogDOS,
                            bool pLogarSucesso) {
  if (pLogarSucesso) AtualizarLog("Iniciando Octave ...");
  fFalhaInicio.clear();
  if (!platform::FileExists(pExecutavel)) {
    fFalhaInicio = kErroExecutavel;
    AtualizarLog(kErroExecutavel);
    return;
  }
  try {
    AppOctave = std::make_unique<TConsoleBridgeDll>();
    TintConsoleBridge* runner = Runner();
    if (!runner) throw std::runtime_error(kErroIniciar);
    runner->fOnAtualizarLog = [this](const std::string&, const std::string& pTexto) { AtualizarLog(pTexto); };
    runner->fOnLineEndOutput = [this](const std::string&, const std::string& pLinha) { LinhaSaida(pLinha); };
    runner->Preparar();
    runner->setNomeAplicativo("Octave");
    runner->setAguardarProcessoTerminar(false);
    if (pExibirLogDOS) runner->ExibirLogDOS();
    // Waiting in the input until Octave reads it. "format long" makes disp print every digit
    // that a double holds, not five.
    Escrever("echo off all");
    Escrever("format long");
    // A script that waits for a key (pause, keyboard, ...) fails instead of waiting for ever.
    if (const std::string guarda = platform::OctaveKeyboardGuardCode(); !guarda.empty()) Escrever(guarda);
    Escrever(ImprimirMarca(kMarcaIniciado));
    CopiarVetorStr(ValorSimbolicoIn, pValorSimbolicoIn);
    CopiarVetorStr(ValorRealIn, pValorRealIn);
    // A script named by a relative path is found from this program's folder of work, which a
    // script's "cd" does not change; Octave's own changes with it, so Octave gets the whole path.
    ArquivoEntrada = platform::WholePath(pArquivoEntrada);
    Analisado = fIniciado = EscutandoResultado = false;
    runner->ExecutarApp(pExecutavel, "-H -W -q");
    if (!Aguardar(fIniciado)) throw std::runtime_error(kErroIniciar);
    if (pLogarSucesso) AtualizarLog("Octave iniciado com sucesso ...");
  } catch (const std::exception&) {
    fFalhaInicio = kErroIniciar;
    AtualizarLog(kErroIniciar);
    if (Rodando()) Runner()->TerminarApp(true);
    AppOctave.reset();
  }
}

bool TObjetoOctave::TerminouAoIniciar() const { return !fIniciado && fFalhaInicio == kErroIniciar; }

void TObjetoOctave::LinhaSaida(const std::string& pLinhaBruta) {
  const std::string linha = Trim(pLinhaBruta);
  if (linha.empty()) return;
  const bool marcaResultado = Contem(linha, kMarcaResultado);
  if (EscutandoResultado) {
    EscutandoResultado = false;
    if (marcaResultado) {
      Resultado = -1;
      Falhar("O Octave não retornou valor para " + VariavelSolicitada);
    } else if (std::optional<double> valor = LerNumeroPrograma(linha)) {
      Resultado = *valor;
      ValorLido = true;
    } else {
      Resultado = -1;
      Falhar("O valor retornado pelo Octave para " + VariavelSolicitada + " não é um número: " + linha);
    }
  } else if (ValorLido && !marcaResultado) {
    // disp prints a column of numbers one per line: a second line of the same answer means the
    // output is a matrix, whose first element must not pass for the result.
    ValorLido = false;
    Resultado = -1;
    Falhar("O valor retornado pelo Octave para " + VariavelSolicitada + " não é um número: tem mais de um valor");
  }
  if (marcaResultado) ValorLido = false;
  if (linha.rfind(kMarcaErroScript, 0) == 0)
    Falhar("Erro no script do Octave: " + linha.substr(std::string_view(kMarcaErroScript).size()));
  if (marcaResultado) ResultadoGot = true;
  if (Contem(linha, kMarcaIniciado)) fIniciado = true;
  if (Contem(linha, kMarcaAnalisado)) Analisado = true;
  if (Contem(linha, kMarcaEntrada)) EntradaColocada = true;
}

void TObjetoOctave::ColocarEntradas(const TSolucaoItem& pSolucao, bool pLogarSucesso) {
  EntradaColocada = false;
  OcorreuErro = false;  // a new evaluation begins here
  try {
    if (!Rodando()) throw std::runtime_error("O Octave não está em execução");
    TVetorStr atribuicoes;
    for (int i = 0; i < ValorSimbolicoIn.Length(); ++i) {
      const std::optional<double> valor = ValorParaPrograma(pSolucao, ValorSimbolicoIn[i]);
      if (!valor) continue;
      const std::string nome = i < ValorRealIn.Length() ? ValorRealIn[i] : std::string();
      if (!IsIdentificadorOctave(nome)) throw std::invalid_argument("Nome de entrada inválido no Octave: " + nome);
      atribuicoes.Append(nome + " = " + LiteralOctave(*valor) + ";");
    }
    for (const std::string& atribuicao : atribuicoes) Escrever(atribuicao);
    Escrever(ImprimirMarca(kMarcaEntrada));
    if (!Aguardar(EntradaColocada)) throw std::runtime_error("O Octave terminou antes de receber as entradas");
    if (pLogarSucesso) AtualizarLog("Entradas adicionadas com sucesso ...");
  } catch (const std::exception& erro) {
    Falhar(kErroEntradas);
    AtualizarLog(erro.what());
  }
}

void TObjetoOctave::Analisar(bool pLogarSucesso) {
  try {
    if (!Rodando()) throw std::runtime_error("O Octave não está em execução");
    Analisado = false;
    if (platform::FileExists(ArquivoEntrada)) {
      // One line, marker included, so that no command waits in Octave's input while the script
      // runs; and the input is non-blocking meanwhile, so that a script that reads the keyboard
      // (input, in either form) fails at once instead of taking a command or waiting for one.
      // The error's message goes on a line of its own, even after a prompt left without a line end.
      // A script Octave cannot parse fails with "error sourcing file" alone when Octave works in
      // another folder: the script is then parsed once more, without running it, for the parse
      // error, which says what is wrong and where (a script that parses keeps its own error).
      const std::string entrada = Builtin("stdin"), setfl = Builtin("F_SETFL");
      const std::string caminho = TextoOctave(platform::NativePath(ArquivoEntrada));
      Escrever(Builtin("fcntl", entrada + ", " + setfl + ", " + Builtin("O_NONBLOCK")) + "; try, " +
               Builtin("source", caminho) + "; catch erroScript, try, " + Builtin("__parse_file__", caminho) +
               "; catch erroScript, end; " +
               Builtin("disp", std::string("[\"\\n") + kMarcaErroScript + "\" " +
                                   Builtin("regexprep", "erroScript.message, '\\s*\\n\\s*', ' '") +
                                   "]") +
               "; end; " + Builtin("fcntl", entrada + ", " + setfl + ", 0") + "; " + ImprimirMarca(kMarcaAnalisado));
    } else {
      Escrever(ImprimirMarca(kMarcaAnalisado));
    }
    if (!Aguardar(Analisado)) throw std::runtime_error("O Octave terminou durante a análise");
    if (pLogarSucesso) AtualizarLog("Análise efetuada com sucesso ...");
  } catch (const std::exception& erro) {
    Falhar(kErroAnalise);
    AtualizarLog(erro.what());
  }
}

double TObjetoOctave::ObterValor(const std::string& pVariavel, bool pLogarSucesso) {
  Resultado = -1;
  try {
    if (!Rodando()) throw std::runtime_error("O Octave não está em execução");
    if (!IsIdentificadorOctave(pVariavel)) throw std::invalid_argument("Nome de saída inválido no Octave: " + pVariavel);
    VariavelSolicitada = pVariavel;
    EscutandoResultado = true;
    ValorLido = false;
    ResultadoGot = false;
    // The user's script may have changed the display format ("format" alone gives five digits,
    // "format rat" fractions): disp must print every digit of each answer.
    Escrever(Builtin("format", "\"long\"") + ";");
    Escrever("try");
    // Only a variable answers: a name the script never set that Octave knows as a function or a
    // constant (eps, pi) would print that value. The error, inside try, prints nothing.
    Escrever("if ~" + Builtin("exist", "\"" + pVariavel + "\", \"var\"") + ", " + Builtin("error", "\"" + pVariavel + "\"") +
             "; end");
    Escrever(Builtin("disp", pVariavel) + ";");
    Escrever("end");
    Escrever(ImprimirMarca(kMarcaResultado));
    if (!Aguardar(ResultadoGot)) throw std::runtime_error("O Octave terminou antes de dar o resultado");
    if (pLogarSucesso) AtualizarLog("Valor obtido com sucesso ...");
    return Resultado;
  } catch (const std::exception& erro) {
    EscutandoResultado = false;
    Falhar(kErroResultado);
    AtualizarLog(erro.what());
    return -1;
  }
}

void TObjetoOctave::StopProcess() {
  if (Runner()) Runner()->TerminarApp(true);
}

void TObjetoOctave::Finalizar(bool pLogarSucesso) {
  if (!fIniciado) {
    AppOctave.reset();
    return;
  }
  if (pLogarSucesso) AtualizarLog("Finalizando Octave ...");
  try {
    if (Rodando()) {
      Escrever("exit");
      // Octave normally leaves at once; one that does not is ended, never left behind.
      for (int esperado = 0; Rodando() && esperado < kEsperaSaidaMs; esperado += 10) AguardarTempo(10);
      if (Rodando()) Runner()->TerminarApp(true);
    }
    AppOctave.reset();
    fIniciado = false;
    if (pLogarSucesso) AtualizarLog("Octave finalizado com sucesso ...");
  } catch (const std::exception&) {
    AtualizarLog(kErroFinalizar);
  }
}

bool TObjetoOctave::Verificar() {
  if (!fIniciado) return false;
  ValorSimbolicoIn = TVetorStr{"X1"};
  ValorRealIn = TVetorStr{"X"};
  TSolucaoItem solucao;
  solucao.X = TVetor{3.444};
  ColocarEntradas(solucao, true);
  Analisar(true);
  const double v = ObterValor("X", false);
  const bool certo = !OcorreuErro && std::fabs(v - 3.444) < 0.00001;
  AtualizarLog(certo ? "Valor obtido com sucesso ..." : "Erro no valor obtido da análise");
  return certo;
}

TVetorStr TObjetoOctave::VerificarViabilidade(const std::string& pMacroName, const TVetorStr& pValorRealIn,
                                              const TVetorStr& pValorRealOut) {
  TVetorStr mensagens;
  auto verificarNome = [&mensagens](const std::string& nome) {
    const std::size_t total = ContarCaracteres(nome);
    for (std::size_t i = 0; i < total; ++i) {
      const std::string c = LowerCase(CopiarCaracteres(nome, i, 1));
      const bool permitido = c.size() == 1 && ((c[0] >= 'a' && c[0] <= 'z') || (c[0] >= '0' && c[0] <= '9') ||
                                               c[0] == ' ' || c[0] == '_');
      if (!permitido)
        mensagens.Append("O caractere " + c + " não pode ser utilizado pelo Octave para nomear parâmetros da rotina de análise (" +
                         nome + ")");
      if (c == " ")
        mensagens.Append("O solver Octave não permite o uso de espaços no nome dos parâmetros da rotina de análise (" +
                         nome + ")");
    }
  };
  for (const std::string& nome : pValorRealIn) verificarNome(nome);
  for (const std::string& nome : pValorRealOut) verificarNome(nome);
  if (!platform::FileExists(pMacroName)) return mensagens;
  const TVetorStr linhas = CarregarVetorStr(pMacroName, false);
  if (linhas.Length() == 0) mensagens.Append("O script do Octave está vazio");
  for (const std::string& linha : linhas) {
    std::string semPontoVirgula = linha;
    if (std::size_t p = semPontoVirgula.find(';'); p != std::string::npos) semPontoVirgula.erase(p, 1);
    if (LowerCase(Trim(semPontoVirgula)) == "clear")
      mensagens.Append("O uso do comando CLEAR na rotina de análise impede o correto funcionamento do solver Octave");
    std::string compacta = linha;
    std::erase(compacta, ' ');
    compacta = LowerCase(Trim(compacta));
    for (const std::string& nome : pValorRealIn) {
      if (nome.empty() || compacta.rfind(LowerCase(nome) + "=", 0) != 0) continue;
      mensagens.Append("O uso do comando " + CopiarCaracteres(Trim(linha), 0, ContarCaracteres(nome)) +
                       " = na rotina de análise impede o solver Octave de alocar o valor dessa variável");
    }
  }
  return mensagens;
}

}  // namespace EvalNumOpen
