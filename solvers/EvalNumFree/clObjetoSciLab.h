#pragma once
// TObjetoSciLab: the model object of the OrcaFlex solver stub. It prepares where the OrcaFlex
// programming interface library would come from and checks the names and the model file, but
// runs nothing: OrcaFlex is never loaded or called, and every value it is asked for is -1. Each
// analysis shows its (negligible) time in a message box and records it in a ring of the last
// ten times, shared by every object of the library; the end of an object shows that ring.

#include <string>

#include "framework/tpMatrix.h"
#include "optimisers/core/clSolverBase.h"

namespace EvalNumFree {

class TObjetoSciLab : public TSolverBase {
  ORV_CLASSE(TObjetoSciLab)
  void Iniciar(const std::string& pArquivoEntrada, const TVetorStr& pValorSimbolicoIn, const TVetorStr& pValorRealIn,
               bool pLogarSucesso);
  // The internal mode writes the library's copy of the vendor files into the private temporary
  // folder "OrcaFlex" (emptied first); the external mode takes the path given.
  void DefinirExecutavel(bool pUsarDllInterna, const std::string& pDllExterna, bool pLogarSucesso);
  // Places no input: there is no model to place them in.
  void ColocarEntradas(const TVetor& X, const TVetor& V, const TVetor& W, const TVetor& Y, const TVetor& K);
  void Analisar();
  double ObterValor(const std::string& pVariavel, bool pLogarSucesso);  // -1 for every name
  void StopProcess();
  void Finalizar(bool pLogarSucesso);
  // The configuration test: always False, since no analysis can be run.
  bool Verificar();
  // The checks of the names (usable as OrcaFlex parameter names) and of the model file.
  static TVetorStr VerificarViabilidade(const std::string& pMacroName, const TVetorStr& pValorRealIn,
                                        const TVetorStr& pValorRealOut);

  double Resultado = 0;
  bool OcorreuErro = false;
  int Status = 0;

 private:
  std::string ArquivoDll;  // the vendor library's path
  std::string FileName;    // the model file
};

// The first OrcFxAPI.dll found below the places OrcaFlex is installed in: the user's data folder
// ($XDG_DATA_HOME, or ~/.local/share) + "/Orcina/OrcaFlex", then "/opt/Orcina/OrcaFlex". Empty
// when none holds it.
std::string LocalizarOrcFxAPI();
// pPasta/pArquivo when that file exists, otherwise the first found depth-first in the folders
// below pPasta (symbolic links are not followed); empty when there is none.
std::string ProcurarArquivoEmPastas(const std::string& pPasta, const std::string& pArquivo);

}  // namespace EvalNumFree
