#pragma once
// The loader of one optimiser library: loads it, creates the optimiser plug-in object with its
// class's basic constructor and has it register its tool (Padrao). Freed in order: the
// optimiser's Finalizar, the object, then the library.

#include <string>

#include "optimisers/core/clDllOpt.h"

namespace RunImprove {

class TOptimization : public TClasseInsideDLL {
  ORV_CLASSE(TOptimization)
  using TDllOptClass = TClass;
  using TDllGetOpt = TDllOptClass (*)();

  TOptimization() = default;
  // Loads pNomeArquivoDll. When it cannot be loaded, has no Dllfunc, or gives no optimiser
  // class, DllOpt stays null and Erro holds the load-failure message (already shown).
  explicit TOptimization(const std::string& pNomeArquivoDll);
  ~TOptimization() override;
  TOptimization(const TOptimization&) = delete;
  TOptimization& operator=(const TOptimization&) = delete;

  // Look-ups on the optimiser's own settings.
  int GetNumeroPropriedades(const std::string& pID) const;
  std::string GetPropriedadeID(const std::string& pID, int nPropriedade) const;
  std::string GetPropriedadeDescricao(const std::string& pID, int nPropriedade) const;
  TVetorStr GetPropriedadeValorPadrao(const std::string& pID, int nPropriedade) const;
  int GetNumeroOrdens(const std::string& pID) const;
  int GetOrdemNumeroParametros(const std::string& pID, int nConfiguracao) const;
  std::string GetOrdemParametro(const std::string& pID, int nConfiguracao, int nParametro) const;

  TDllOpt* DllOpt = nullptr;  // the optimiser plug-in object, owned
  std::string Erro;

 private:
  void Falhar(const std::string& pCaminho, bool pMostrar);
  TDllGetOpt fDllfunc = nullptr;
};

// True when "FolderDLL" and "NomeDLL" name a plain file of the program's "Otimizador" folder: a
// project must not make the process load code from anywhere else.
bool IsBibliotecaOtimizador(const std::string& pFolder, const std::string& pNome);

}  // namespace RunImprove
