#pragma once
// THintPanel: a floating panel that draws a structured hint (a title bar with a colour gradient,
// a description, a heading, lines of items and optional colour legends) and sizes itself to its
// text. The card itself is the framework's hint card (clCartaoDica.h). The lower bar shows three of them above its fields (clMemoryPanel.h).

#include <string>
#include <vector>

#include "framework/controls/clCartaoDica.h"
#include "framework/controls/clControleBaseFlutuante.h"

namespace StatusDock {

class THintPanel : public TControleBaseFlutuante {
  ORV_CLASSE(THintPanel)
  // A hint's card, its lines and legend rows (framework/controls/clCartaoDica.h).
  using TItens = TCartaoDicaItem;
  using TLegendas = TCartaoDicaLegenda;
  using THint = TCartaoDica;

  THintPanel(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~THintPanel() override;

  platform::TColor CorBarraTituloS = 0xF2DCD0;  // top of the title bar
  platform::TColor CorBarraTituloI = 0xFFFFFF;  // its bottom
  std::vector<THint> HintEditors;

  // Appends a hint; its size counts the description and the heading, never the title.
  void AdicionarHint(const std::string& pTitulo, const std::string& pDescricao, const std::string& pEstrutura);
  // Appends an item (Arial 8 in that colour) to the last hint.
  void AdicionarItem(const std::string& pTexto, platform::TColor pCor);

 protected:
  // The panel keeps its place and takes the size of the last hint.
  void AjustarTamanho();

 private:
  void DesenharHint();
};

}  // namespace StatusDock
