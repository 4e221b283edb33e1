#pragma once
// TObjetoMatLab: the model object of the MATLAB solver. It drives one automation server object
// of "Matlab.Autoserver.Single": each analysis clears the base workspace, puts every input into
// the variable its input line names, runs the model script from its own folder and reads every
// output from the variable its output line names. Every failure of an analysis sets OcorreuErro
// and logs what went wrong; none reaches the caller.

#include <string>

#include "framework/tpMatrix.h"
#include "platform/automation/Variant.h"
#include "optimisers/core/clSolverBase.h"

namespace EvalNumPro {

class TObjetoMatLab : public TSolverBase {
  ORV_CLASSE(TObjetoMatLab)
  ~TObjetoMatLab() override;

  void Iniciar(const std::string& pArquivoEntrada, const TVetorStr& pValorSimbolicoIn, const TVetorStr& pValorRealIn,
               bool pLogarSucesso);
  void Finalizar(bool pLogarSucesso);  // quits the server; failures are ignored
  void StopProcess();                  // quits the server; a server already gone is no failure
  void ColocarEntradas(const TVetor& X, const TVetor& V, const TVetor& W, const TVetor& Y, const TVetor& K,
                       bool pLogarSucesso);
  void Analisar(bool pLogarSucesso);
  double ObterValor(const std::string& pVariavel, bool pLogarSucesso);  // -1 on failure
  // The write-and-read test of the configuration: X := 3.444 and back.
  bool Verificar();
  // The checks of the variable names and of the script (pMacroName is the script file).
  static TVetorStr VerificarViabilidade(const std::string& pMacroName, const TVetorStr& pValorRealIn,
                                        const TVetorStr& pValorRealOut);

  bool OcorreuErro = false;  // set by any failure of the current analysis

 private:
  automation::Variant MatLab;  // the server object
  std::string ArquivoEntrada;  // the script file
  std::string FalhaInicio;     // why the server could not be created; empty when it was
};

}  // namespace EvalNumPro
