#pragma once
// The base of every response-surface plug-in: the host hands it evaluated designs, asks it to
// train, then asks it to predict the outputs of new designs, in this order:
// AdicionarLimitesExtremos, LimparPontos, AdicionarPar per design, Treinar, then AdicionarPonto,
// Analisar and GetResultado per prediction.

#include "framework/clClasseBaseDLL.h"
#include "optimisers/core/tpOtimizacao.h"
#include "plans/surface/tpSurfaceEventos.h"

class TDllSurface : public TClasseBaseDLL {
  ORV_CLASSE(TDllSurface)
  using EOnPlotarBarraProgresso = ::EOnPlotarBarraProgresso;
  using EOnPlotarAderencia = ::EOnPlotarAderencia;
  using EOnChecaPararByUser = ::EOnChecaPararByUser;

  EOnPlotarBarraProgresso fOnPlotarBarraProgresso;
  EOnPlotarAderencia fOnPlotarAderencia;
  // Asked between the epochs of a training: true ends the training there, unfinished.
  EOnChecaPararByUser fOnChecaPararByUser;

  // The operations after the sixteen of the plug-in base, in contract order; all abstract here.
  virtual void AdicionarPar(const TSolucaoItem& pSolucao);                                    // 17
  virtual void LimparPontos();                                                                 // 18
  virtual void AdicionarLimitesExtremos(const TVetor& pMinimo, const TVetor& pMaximo);        // 19
  virtual void AdicionarPonto(const TSolucaoItem& pSolucao);                                   // 20
  virtual void Treinar(int CiclosLimite, double ErroLimite, bool ResetaConstantes);            // 21
  virtual void Analisar();                                                                     // 22
  virtual double GetResultado(int nResultado);                                                 // 23: from 1
};
