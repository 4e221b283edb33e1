#pragma once
// TPlotProgresso: the rows of a batch, 25 pixels apart, scrolled by the GlideView panel around
// it. Operations name an analysis by its ID (case-sensitive); an ID without a row is ignored,
// except by AnaliseSolverIniciada, which adds the row. A reported analysis is brought into view.
//
// Painting keeps up with a fast client: a row whose bars changed is queued, and a frame timer
// (about 60 a second) paints each queued row that lies in the visible area once, with its latest
// values. A queued row that is scrolled into view later paints when it is shown.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/controls/clControleBase.h"
#include "framework/tpMatrix.h"
#include "optimisers/core/tpOtimizacao.h"

namespace platform {
class TTimer;
}

namespace BatchMonitor {

class TPlotProgressoSolver;

class TPlotProgresso : public TControleBase {
  ORV_CLASSE(TPlotProgresso)
  TPlotProgresso(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TPlotProgresso() override;

  void LimparConteudo();
  void LoteAnalisesIniciado(const TVetorStr& pIDs);
  void LoteAnalisesIniciado(const TVetorSolucaoItem& pSolucao);
  void AnaliseSolverIniciada(const std::string& pIDSolver);
  void AnaliseSolverFinalizada(const std::string& pIDSolver);
  void AnaliseSolverHasError(const std::string& pIDSolver);
  void setValor(const std::string& pIDSolver, const std::string& pIDProcesso, double pValor);
  // Paints the queued rows now (the frame timer's work).
  void PintarPendentes();

  const std::string& ItemLabel() const { return fItemLabel; }
  void SetItemLabel(const std::string& pValor);
  platform::TColor CorBarraErro() const { return fCorBarraErro; }
  void SetCorBarraErro(platform::TColor pValor);
  int IndexOf(const std::string& pID) const;
  // How many rows the frame timer has painted, in how many frames (for the tests and the bench).
  long PinturasPendentes() const { return fPinturas; }
  long Quadros() const { return fQuadros; }
  // How many times a row has been placed (for the tests: a batch reported row by row places each
  // row a fixed number of times).
  long LinhasPosicionadas() const { return fPosicionadas; }

  std::vector<std::unique_ptr<TPlotProgressoSolver>> ProgressoSolver;  // in creation order

 private:
  void Reposicionar();
  void PosicionarLinha(int i);
  void AjustarCapacidade();
  std::pair<int, int> LinhasNaVista(int pDeslocamento) const;
  void Deslocado(int pDelta);
  TPlotProgressoSolver& AdicionarLinha(const std::string& pID);
  void TrazerParaVista(int i);
  void Rolar(int pDelta);
  void Enfileirar(TPlotProgressoSolver* pRow);
  bool NaVista(const TPlotProgressoSolver& pRow) const;

  std::string fItemLabel = "Solução";
  platform::TColor fCorBarraErro = 0x0057D6FB;
  std::unique_ptr<platform::TTimer> fQuadro;
  std::vector<TPlotProgressoSolver*> fPendentes;
  long fPinturas = 0;
  long fQuadros = 0;
  long fPosicionadas = 0;
};

}  // namespace BatchMonitor
