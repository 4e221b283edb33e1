#pragma once
// The base of every model object a solver drives (a workbook, a script, an analytic formula):
// the log and progress events through which the object reports to its solver, and the object's
// own copies of the design and of the input names.

#include <string>

#include "framework/Evento.h"
#include "framework/Rtti.h"
#include "framework/tpMatrix.h"
#include "optimisers/core/tpOtimizacao.h"

class TSolverBase : public TObject {
  ORV_CLASSE(TSolverBase)
  using EOnAtualizarLog = TEvento<void(const std::string& pTexto)>;
  using EOnAtualizarProgresso = TEvento<void(const TSolucaoItem& pSolucao, const std::string& pTexto)>;

  EOnAtualizarLog fOnAtualizarLog;              // published as OnAtualizarLog
  EOnAtualizarProgresso fOnAtualizarProgresso;  // published as OnAtualizarProgresso

  // Sends one log line to OnAtualizarLog when it is assigned.
  void AtualizarLog(const std::string& pTexto);

 protected:
  TSolucaoItem Solucao;
  TVetorStr ValorSimbolicoIn;  // symbol of each input ("X1", "K2", ...)
  TVetorStr ValorRealIn;       // model name of each input, same order
};
