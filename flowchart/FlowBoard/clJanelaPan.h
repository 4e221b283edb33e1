#pragma once
// The mini-map: the whole diagram drawn small (nodes as 3 x 3 dots, links as elbow lines) with
// a rectangle around the part of the diagram now visible. Pressing and dragging the left button
// centres that rectangle on the pointer and reports the new view position, which the tab turns
// into a scroll of the diagram. Each axis is stretched to the usable area, so the aspect ratio
// of the diagram is not kept.
//
// Item and link indexes that name nothing are ignored, by the operations and by the painting,
// and with a usable width or height of 0 the view stays where it is.

#include "flowchart/FlowBoard/tpJanelaPan.h"
#include "framework/controls/clControleBase.h"

namespace FlowBoard {

class TJanelaPan : public TControleBase {
 public:
  using EOnJanelaPanMovimentada = TEvento<void(int pPanX, int pPanY)>;

  TJanelaPan(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TJanelaPan() override;

  EOnJanelaPanMovimentada fOnJanelaPanMovimentada;

  int LarguraItem = 1;  // half-size unit of a dot and a port's offset, in mini-map pixels
  int AlturaItem = 1;
  int LarguraReal = 1;  // the whole diagram area, diagram coordinates; never below 1
  int AlturaReal = 1;
  int PanX = 0, PanY = 0, PanLargura = 0, PanAltura = 0;  // the visible part, diagram coordinates
  TVetorPanItem Itens;
  TVetorPanLigacao Ligacoes;
  bool MovendoPan = false;

  // Empties the mirror and centres the view on the mini-map point (1, 1).
  void LimparConteudo();
  // Empties the mirror without repainting.
  void RemoverItens();
  void ConfiguraAreaPlotagem(int pPanX, int pPanY, int pPanLargura, int pPanAltura);
  void ConfiguraAreaTotal(int pLarguraTotal, int pAlturaTotal);
  void AdicionarItem(int pXReal, int pYReal);
  void MoverItem(int nItem, int pXReal, int pYReal);
  // Removes the item, the links that touch it, and renumbers the links to later items.
  void RemoverItem(int nItem);
  void AdicionarLigacao(int pItemI, int pItemF, int pNoOrigem, int pNoDestino);
  void RemoverLigacao(int nLigacao);
  // Centres the view on the mini-map point (mx, my), kept inside the diagram area, and reports it.
  void CentralizarPan(int mx, int my);

  // A diagram point on the mini-map (halves round to even).
  int XMapa(int x) const;
  int YMapa(int y) const;

 private:
  void PintarMapa();
};

}  // namespace FlowBoard
