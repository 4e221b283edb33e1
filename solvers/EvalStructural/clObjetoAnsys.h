#pragma once
// TObjetoAnsys: the model object of the finite-element batch solver. Every evaluation runs the
// batch program once, through the console runner, in its own numbered iteration folder below the
// user's macro: an input macro sets the design's inputs ("*SET,name,value") ahead of the user's
// own lines, and each output is the last line of a file that the macro writes there.
//
// A run fails (OcorreuErro) when the program is missing, cannot start, ends with an error code or
// a signal, runs into the time-out (it is then ended), or leaves an output file missing or with a
// last line that is not a number.

#include <memory>
#include <string>

#include "framework/tpMatrix.h"
#include "optimisers/core/tpOtimizacao.h"
#include "optimisers/core/clSolverBase.h"

class TConsoleBridgeDll;
class TintConsoleBridge;
class TFoldersSaida;
class TLargeTextFile;

namespace EvalStructural {

class TObjetoAnsys : public TSolverBase {
  ORV_CLASSE(TObjetoAnsys)
  TObjetoAnsys();
  ~TObjetoAnsys() override;

  void Iniciar(const std::string& pExecutavel, const TVetorStr& pValorSimbolicoIn, const TVetorStr& pValorRealIn,
               bool pExibirLogDOS, bool pLogarSucesso);
  void Finalizar(bool pLogarSucesso);
  bool Iniciado() const;
  void EncerrarAnalise();
  void StopProcess();
  bool IsRunning() const;
  // Opens the process folder next to the user's macro and reads the macro.
  void DefinirFoldersAnalise(const std::string& pArquivoEntrada);
  void AbrirArquivoEntrada(const std::string& pNomeArquivo);
  // Opens (emptied) the iteration folder numbered by the design's ID.
  void IniciarIteracao(const TSolucaoItem& pSolucao);
  void ColocarEntradas(const TSolucaoItem& pSolucao, bool pLogarSucesso);
  void Analisar(bool pLogarSucesso);
  void ExecutarAnsys(const std::string& pAnaliseFolder, const std::string& pScriptEntrada, bool pLogarSucesso);
  // The last non-empty line of the output file pVariavel (relative to the iteration folder);
  // -1 with OcorreuErro when the file is missing or that line is not a number.
  double ObterValor(const std::string& pVariavel, bool pLogarSucesso);
  void LimparArquivosAposAnalise(const std::string& pManterIn, const std::string& pManterOut);
  // The self-test of the configured program: it runs a small cantilever-beam macro carried by
  // this library in the temporary folder "AnsysTest" and expects its maximum stress, 0.0012.
  bool Verificar();
  static TVetorStr VerificarViabilidade(const std::string& pMacroName, const TVetorStr& pValorRealIn,
                                        const TVetorStr& pValorRealOut);

  int Instancia() const { return fInstancia; }
  void SetInstancia(int pValor);
  bool ApagarProcessosAnteriores() const;
  void SetApagarProcessosAnteriores(bool pValor);
  int TimeOut = 0;  // seconds; 0: none

  bool OcorreuErro = false;

 private:
  std::string ArquivoEntrada;
  std::string Executavel;
  std::unique_ptr<TConsoleBridgeDll> AppAnsys;
  std::unique_ptr<TFoldersSaida> FoldersSaida;
  std::unique_ptr<TLargeTextFile> MacroBasica;
  TVetorStr VariaveisMacro;
  int fInstancia = 1;
  bool HadTimeOut = false;
  bool ErroExecucao = false;  // the runner reported a failure during the current run
  TintConsoleBridge* Runner() const;
};

// The batch program on this machine: the program that the registry store associates with
// ".wbpj" files, with "Framework/bin/Linux64/runwb2" in its path replaced by "ansys/bin/mapdl",
// when that file exists; otherwise "mapdl" found on PATH. Empty when there is none.
std::string LocalizarAnsys();
// pTexto as one word of a parameter text: quoted, with quotes and backslashes escaped, so that
// a path with blanks stays one argument.
std::string ArgumentoCitado(const std::string& pTexto);

}  // namespace EvalStructural
