/*
 * Joins a scrolling list of analysis rows and a colour legend into one panel and hands the batch's
 * progress calls on to the list. The constructor creates the list, the legend and the scroll panel
 * in that order, then places them with the layout routine that later size changes also run. No
 * progress is kept here; the children share the list pointer, which the scroll panel reads by
 * address.
 */
#include "monitors/BatchMonitor/clProgressMultiSolver.h"

#include <cmath>
#include <utility>

#include "charthost/legend/clAreaLegendaBasica.h"
#include "framework/Rounding.h"
#include "framework/RttiRegistro.h"
#include "framework/tpGrafico.h"
#include "monitors/BatchMonitor/clPlotProgresso.h"
#include "panels/contracts/intScrollPanel.h"

using namespace platform;

namespace BatchMonitor {

namespace {

// The square marker is outlined in pBorda and filled with pFundo; the white fill inside a black
// border is what tells S1 from S3.
TSerie ItemLegenda(const std::string& pID, const std::string& pDescricao, TColor pBorda, TColor pFundo) {
  TSerie s = GerarSerie(pID, pDescricao);
  s.Marca = GerarMarca(true, bsSolid, pBorda, pFundo, msQuadrado, 8);
  return s;
}

}  // namespace

TClass TProgressMultiSolver::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TProgressMultiSolver, TControleBase>("TProgressMultiSolver").Montar();
  return &info;
}

TProgressMultiSolver::TProgressMultiSolver(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnBeforeMostrar = [this] { ScrollProgressoTPN->DllScrollPanel->Mostrar(); };
  fOnTamanhoModificado = [this] { Reposicionar(); };
  // The panel follows the list's background. The comparison stops a repeat: if SetCorFundo raises
  // this event again, the colours are already equal.
  fOnCoresModificadas = [this] {
    if (ProgressoSolver && CorFundo() != ProgressoSolver->CorFundo()) SetCorFundo(ProgressoSolver->CorFundo());
  };
  fOnEditando = [this](bool v) {
    ProgressoSolver->SetEditando(v);
    AreaLegenda->SetEditando(v);
  };

  // A raw pointer deleted by hand in the destructor, because the scroll panel is given the address
  // of this variable below.
  ProgressoSolver = new TPlotProgresso(Janela(), 0, 0, 0, 0);
  ProgressoSolver->SetBordaInferior(false);

  AreaLegenda = std::make_unique<TAreaLegendaBasica>(Janela(), 0, 0, 0, 0);
  TAreaLegendaBasica& l = *AreaLegenda;
  l.fOnTamanhoModificado = [this] { Reposicionar(); };
  l.SetTipoClick(lcNunca);
  l.SetTamanhoAutomatico(false);
  l.SetEspacamentoHorizontal(20);
  l.SetTamanhoItensPadronizado(false);
  l.SetFundoTransparente(false);
  l.SetFonteSize(10);
  l.AdicionarItemSerie(ItemLegenda("S1", "Não iniciada", clBlack, clWhite));
  l.AdicionarItemSerie(ItemLegenda("S2", "Simulando", clGreen, clGreen));
  l.AdicionarItemSerie(ItemLegenda("S3", "Concluída", clBlack, clBlack));
  // The same value as a row's initial fCorBarraErro, so the legend matches the bars until
  // setCorBarraErro passes a new colour to both.
  l.AdicionarItemSerie(ItemLegenda("S4", "Ocorreu erro", 0x0057D6FB, 0x0057D6FB));
  l.AdicionarItemSerie(ItemLegenda("S5", "Descartada", clGray, clGray));

  ScrollProgressoTPN = std::make_unique<TScrollPanelDll>(Janela(), 0, 0, 0, 0);
  ScrollProgressoTPN->DllScrollPanel->setBordas(false);
  ScrollProgressoTPN->DllScrollPanel->AdicionarCampo(&ProgressoSolver, caControle);

  ProgressoSolver->Mostrar();
  AreaLegenda->Mostrar();
  Reposicionar();
}

TProgressMultiSolver::~TProgressMultiSolver() {
  BeforeDestruction();
  Ocultar();
  // The scroll panel reads the row list through the variable: nulled first, it leaves it alone.
  delete std::exchange(ProgressoSolver, nullptr);
  AreaLegenda.reset();
  ScrollProgressoTPN.reset();
}

void TProgressMultiSolver::Reposicionar() {
  // The legend's size event is wired before the scroll panel exists, and the destructor drops the
  // legend first, so a call can arrive with either one missing.
  if (!ScrollProgressoTPN || !AreaLegenda) return;
  const int x = XUtil(), y = YUtil(), w = LarguraUtil(), h = AlturaUtil();
  ScrollProgressoTPN->DllScrollPanel->Posiciona(x, y, w, h - 20);
  // Set before Altura() is read, so that a height depending on the width limit is up to date.
  AreaLegenda->SetLarguraMaxima(w);
  const int topo = RoundToInt(h - 10 - AreaLegenda->Altura() / 2.0);
  AreaLegenda->Posiciona(x + 10, topo, w - 10, 20);
}

void TProgressMultiSolver::LimparConteudo() { ProgressoSolver->LimparConteudo(); }
void TProgressMultiSolver::LoteAnalisesIniciado(const TVetorStr& pIDs) { ProgressoSolver->LoteAnalisesIniciado(pIDs); }
void TProgressMultiSolver::LoteAnalisesIniciado(const TVetorSolucaoItem& pSolucao) {
  ProgressoSolver->LoteAnalisesIniciado(pSolucao);
}
void TProgressMultiSolver::AnaliseSolverIniciada(const std::string& pID) { ProgressoSolver->AnaliseSolverIniciada(pID); }
void TProgressMultiSolver::AnaliseSolverFinalizada(const std::string& pID) {
  ProgressoSolver->AnaliseSolverFinalizada(pID);
}
void TProgressMultiSolver::AnaliseSolverHasError(const std::string& pID) { ProgressoSolver->AnaliseSolverHasError(pID); }
void TProgressMultiSolver::setValor(const std::string& pIDSolver, const std::string& pIDProcesso, double pValor) {
  ProgressoSolver->setValor(pIDSolver, pIDProcesso, pValor);
}
void TProgressMultiSolver::setItemLabel(const std::string& pValor) { ProgressoSolver->SetItemLabel(pValor); }

void TProgressMultiSolver::setCorBarraErro(TColor pValor) {
  ProgressoSolver->SetCorBarraErro(pValor);
  // The entry is rebuilt whole, so its ID and caption must match the S4 entry made in the
  // constructor.
  AreaLegenda->ModificarItemSerie(ItemLegenda("S4", "Ocorreu erro", pValor, pValor));
}

}  // namespace BatchMonitor
