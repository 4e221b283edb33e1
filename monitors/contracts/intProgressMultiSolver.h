#pragma once
// The contract of the batch monitor BatchMonitor ("Objetos\BatchMonitor.dll") and its client
// wrapper.
//
// A client outside the workbench loads the library beside its main window, starts the object in
// a parent at a rectangle and reports a batch of analyses through the operations below: a row
// per analysis, a progress bar per process, coloured by state. The declaration order after
// TControleGeral's operations is the contract between the libraries; the object has no events.
// No operation lets an error escape to the caller; unknown analysis IDs are ignored.

#include <string>

#include "framework/controls/clControleDll.h"
#include "framework/controls/clControleGeral.h"
#include "framework/tpMatrix.h"
#include "optimisers/core/tpOtimizacao.h"

class TintProgressMultiSolver : public TControleGeral {
  ORV_CLASSE(TintProgressMultiSolver)
  using TControleGeral::Iniciar;
  // Slots counted from 0 (Padrao is slot 0).
  virtual void LimparConteudo();                                                   // 17: every row removed
  // A new batch: every row removed, then one row per ID in order.
  virtual void LoteAnalisesIniciado(const TVetorStr& pIDs);                         // 18
  // The same with the solutions' integer IDs as text.
  virtual void LoteAnalisesIniciado(const TVetorSolucaoItem& pSolucao);             // 19
  virtual void AnaliseSolverIniciada(const std::string& pIDSolver);                 // 20: adds the row if missing
  virtual void AnaliseSolverFinalizada(const std::string& pIDSolver);               // 21
  virtual void AnaliseSolverHasError(const std::string& pIDSolver);                 // 22
  // Progress (0 to 1) of one process of an analysis; a new process ID adds a bar.
  virtual void setValor(const std::string& pIDSolver, const std::string& pIDProcesso, double pValor);  // 23
  virtual void setItemLabel(const std::string& pValor);                             // 24: word before each ID
  virtual void setCorBarraErro(platform::TColor pValor);                            // 25: colour of failed rows
};

// Where clients find the batch monitor, relative to the program folder.
inline constexpr const char* kArquivoBatchMonitor = "Objetos\\BatchMonitor.dll";

// The client wrapper (TControleDll): loads the batch monitor below the program folder, creates its
// object and starts it in pParente at that rectangle. A library that cannot be loaded is reported
// and raises EDllLoadError. The destructor finalises the object, frees it, then frees the library.
class TProgressMultiSolverDll : public TControleDll {
  ORV_CLASSE(TProgressMultiSolverDll)
  TProgressMultiSolverDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  TintProgressMultiSolver* DllProgressMultiSolver = nullptr;  // the monitor's object
};
