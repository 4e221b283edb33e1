#pragma once
// TProgressMultiSolver: the batch monitor's panel. The row list in a GlideView scroll panel fills
// the panel but for a 20-pixel strip at the bottom, where a legend names the five states a bar
// can show. Every operation but setCorBarraErro goes straight to the row list; the error colour
// also recolours the legend's "Ocorreu erro" entry.

#include <memory>
#include <string>

#include "framework/controls/clControleBase.h"
#include "framework/tpMatrix.h"
#include "optimisers/core/tpOtimizacao.h"

class TAreaLegendaBasica;
class TScrollPanelDll;

namespace BatchMonitor {

class TPlotProgresso;

class TProgressMultiSolver : public TControleBase {
  ORV_CLASSE(TProgressMultiSolver)
  TProgressMultiSolver(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TProgressMultiSolver() override;

  void LimparConteudo();
  void LoteAnalisesIniciado(const TVetorStr& pIDs);
  void LoteAnalisesIniciado(const TVetorSolucaoItem& pSolucao);
  void AnaliseSolverIniciada(const std::string& pIDSolver);
  void AnaliseSolverFinalizada(const std::string& pIDSolver);
  void AnaliseSolverHasError(const std::string& pIDSolver);
  void setValor(const std::string& pIDSolver, const std::string& pIDProcesso, double pValor);
  void setItemLabel(const std::string& pValor);
  void setCorBarraErro(platform::TColor pValor);

  // Declared in this order so that the scroll panel, which reads the row list through the
  // variable's address, goes first.
  TPlotProgresso* ProgressoSolver = nullptr;
  std::unique_ptr<TAreaLegendaBasica> AreaLegenda;
  std::unique_ptr<TScrollPanelDll> ScrollProgressoTPN;

 private:
  void Reposicionar();
};

}  // namespace BatchMonitor
