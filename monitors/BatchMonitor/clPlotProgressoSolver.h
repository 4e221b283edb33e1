#pragma once
// TPlotProgressoSolver: one analysis of a batch. A black label with the item label and the
// analysis ID on the left, then one progress bar per process of the analysis inside a grey frame.
// The row ends finished (every bar full and black), failed (every bar full in the error colour)
// or cancelled (ended without any process: one full grey bar); a cancelled row ignores later
// ends until ResetarProgresso.
//
// The bars never paint themselves on a value change: the row reports the change through
// OnPendente and the row list paints pending rows on its frame timer, so a client may report
// progress as often as it likes.

#include <memory>
#include <string>
#include <vector>

#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"

class TBarraProgresso;
namespace platform {
class TLabel;
}

namespace BatchMonitor {

class TPlotProgressoSolver : public TControleBase {
  ORV_CLASSE(TPlotProgressoSolver)
  using EOnPendente = TEvento<void(TPlotProgressoSolver* pRow)>;

  TPlotProgressoSolver(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TPlotProgressoSolver() override;

  EOnPendente fOnPendente;  // a bar changed and waits for a paint

  void AdicionarBarra(const std::string& pID);
  void setValor1(const std::string& pID, double pValor);
  void setValor2(const std::string& pID, double pValor);
  void setLabel1(const std::string& pID, const std::string& pValor);
  void setLabel2(const std::string& pID, const std::string& pValor);
  void setCor1(const std::string& pID, platform::TColor pValor);
  void setCor2(const std::string& pID, platform::TColor pValor);
  void ResetarProgresso();
  void Cancelado();
  void Finalizado();
  void HasError();
  // Paints every bar now (the list's timer calls it for pending rows).
  void PintarBarras();

  const std::string& ID() const { return fID; }
  void SetID(const std::string& pValor);
  const std::string& ItemLabel() const { return fItemLabel; }
  void SetItemLabel(const std::string& pValor);
  platform::TColor CorBarraErro() const { return fCorBarraErro; }
  void SetCorBarraErro(platform::TColor pValor) { fCorBarraErro = pValor; }
  bool IsCancelado() const { return fCancelado; }
  std::string Caption() const;

  std::unique_ptr<platform::TLabel> lblNome;
  std::vector<std::unique_ptr<TBarraProgresso>> BarraProgresso;  // in creation order

 private:
  TBarraProgresso& Barra(const std::string& pID);
  void Preencher(platform::TColor pCor);
  void Reposicionar();
  void DesenharMoldura();
  void AtualizarCaption();
  void Pendente();

  std::string fID;
  bool fCancelado = false;
  bool fSujo = false;  // a bar changed since the last paint
  std::string fItemLabel = "Solução";
  platform::TColor fCorBarraErro = 0x0057D6FB;
};

}  // namespace BatchMonitor
