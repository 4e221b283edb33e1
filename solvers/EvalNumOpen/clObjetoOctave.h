#pragma once
// TObjetoOctave: the model object of the Octave solver. One octave-cli runs through the console
// runner from Iniciar to Finalizar, and every evaluation shares its workspace: the inputs are
// assigned by commands written to its input, the user's script is sourced, and each output is
// asked for with disp. After each step the object asks Octave to print a marker line and waits
// for it ("EntradaColocada", "Analisado", "ResultadoSolicitado"; "Iniciado" at the start).
//
// Everything the project supplies that becomes Octave code is made safe first: names must be
// Octave identifiers, values are number literals and the script path is a quoted string. The
// script and each output request run inside try blocks, so an error in the user's script marks
// the design failed and leaves Octave running for the next one.

#include <memory>
#include <string>

#include "framework/tpMatrix.h"
#include "optimisers/core/tpOtimizacao.h"
#include "optimisers/core/clSolverBase.h"

class TConsoleBridgeDll;
class TintConsoleBridge;

namespace EvalNumOpen {

class TObjetoOctave : public TSolverBase {
  ORV_CLASSE(TObjetoOctave)
  TObjetoOctave();
  ~TObjetoOctave() override;

  // Starts Octave and waits until it answers. Without the executable, or when Octave ends before
  // answering, the object stays without runner and every later step fails.
  void Iniciar(const std::string& pExecutavel, const std::string& pArquivoEntrada, const TVetorStr& pValorSimbolicoIn,
               const TVetorStr& pValorRealIn, bool pExibirLogDOS, bool pLogarSucesso);
  void Finalizar(bool pLogarSucesso);
  void StopProcess();
  // Assigns inside Octave the value of the design that each input line names.
  void ColocarEntradas(const TSolucaoItem& pSolucao, bool pLogarSucesso);
  void Analisar(bool pLogarSucesso);
  // Asks Octave for one variable; -1 with OcorreuErro when it gives no number.
  double ObterValor(const std::string& pVariavel, bool pLogarSucesso);
  // The self-test: X = 3.444 goes in and must come back.
  bool Verificar();
  bool Iniciado() const { return fIniciado; }
  // Why Iniciar left Octave without runner (the missing program, or an Octave that ended before
  // it answered); empty after a start that answered.
  const std::string& FalhaInicio() const { return fFalhaInicio; }
  // Iniciar found the program but Octave ended before it answered: another start may answer.
  bool TerminouAoIniciar() const;
  // Whether the Octave started by Iniciar still runs.
  bool Rodando() const;
  // The model check of the names and the script; needs no Octave.
  static TVetorStr VerificarViabilidade(const std::string& pMacroName, const TVetorStr& pValorRealIn,
                                        const TVetorStr& pValorRealOut);

  double Resultado = 0;
  // The current evaluation failed: a step found Octave gone, the script raised an error, or an
  // output gave no number.
  bool OcorreuErro = false;

 private:
  TintConsoleBridge* Runner() const;
  void Escrever(const std::string& pComando);
  // Reads Octave's output until the marker flag is set or Octave no longer runs.
  bool Aguardar(const bool& pMarcador);
  void LinhaSaida(const std::string& pLinha);
  void Falhar(const std::string& pTexto);

  std::unique_ptr<TConsoleBridgeDll> AppOctave;
  std::string ArquivoEntrada;
  std::string VariavelSolicitada;  // the output being asked for, for its messages
  bool EntradaColocada = false;
  bool fIniciado = false;
  std::string fFalhaInicio;  // see FalhaInicio
  bool Analisado = false;
  bool EscutandoResultado = false;
  bool ValorLido = false;  // the answer's first line was a number; its marker has not come yet
  bool ResultadoGot = false;
};

// GNU Octave's console program on this machine: "octave-cli" in the folder of the program that
// the registry store associates with ".m" files, or in its "bin" folder; otherwise the one found
// on PATH. Empty when there is none.
std::string LocalizarOctave();
// Whether pNome can name an Octave variable: a letter or "_", then letters, digits or "_", and
// not one of Octave's reserved words.
bool IsIdentificadorOctave(const std::string& pNome);
// pValor as an Octave number literal: invariant text, "Inf", "-Inf" or "NaN".
std::string LiteralOctave(double pValor);
// pTexto as an Octave single-quoted string literal.
std::string TextoOctave(const std::string& pTexto);

}  // namespace EvalNumOpen
