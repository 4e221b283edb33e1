/*
 * Adds keyboard use to a tool bar. Key presses reach TeclaPressionada, which moves
 * fFerramentaFocada or selects the tool at that index, and the drawing hook paints a frame around
 * the same tool. The index is kept apart from the tool list, so it is compared with the list's
 * size before a tool is read.
 */
#include "propertyeditor/TraitBench/clBarraEdicao.h"

#include "framework/RttiRegistro.h"
#include "framework/controls/unitImagens.h"
#include "platform/Canvas.h"
#include "platform/Keys.h"

using namespace platform;

namespace TraitBench {

namespace {
constexpr TColor kCorFoco = 0x808080;
}

TClass TBarraEdicao::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TBarraEdicao, TBar>("TBarraEdicao").Montar();
  return &info;
}

TBarraEdicao::TBarraEdicao(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TBar(pParente, pLeft, pTop, pLargura, pAltura) {
  SetTabStop(true);
  // Copied before the hook is replaced, so that the earlier drawing still runs, with the frame on
  // top; reading the member inside the lambda would make it call itself.
  auto desenharBar = fOnDesenharComplemento;
  fOnDesenharComplemento = [this, desenharBar] {
    if (desenharBar) desenharBar();
    DesenharFoco();
  };
  fOnEnter = [this] { Refresh(); };
  fOnExit = [this] { Refresh(); };
  Janela()->OnKeyDown = [this](platform::TObject*, std::uint16_t& pTecla, TShiftState) { TeclaPressionada(pTecla); };
}

void TBarraEdicao::TeclaPressionada(std::uint16_t& pTecla) {
  // The key is left unchanged here, not spent.
  if (!Ativado() || Travado()) return;
  switch (pTecla) {
    case VK_LEFT: Andar(-1); break;
    case VK_RIGHT: Andar(1); break;
    case VK_SPACE:
    case VK_RETURN:
      if (fFerramentaFocada < int(Ferramentas.size()) && Ferramentas[fFerramentaFocada].Ativo)
        SelecionarFerramenta(Ferramentas[fFerramentaFocada].ID);
      break;
    default:
      if (fOnKeyDown) fOnKeyDown(pTecla);
      if (!Janela()->Focused()) pTecla = 0;
      return;
  }
  pTecla = 0;
}

// To the next tool shown in that direction; the frame stays at the last one.
void TBarraEdicao::Andar(int pPasso) {
  // From tool 0 with tool 1 hidden, a step of 1 lands on tool 2.
  for (int n = fFerramentaFocada + pPasso; n >= 0 && n < int(Ferramentas.size()); n += pPasso) {
    if (Ferramentas[n].Oculto) continue;
    fFerramentaFocada = n;
    Refresh();
    return;
  }
}

void TBarraEdicao::DesenharFoco() {
  if (!Janela()->Focused() || fFerramentaFocada >= int(Ferramentas.size())) return;
  const TFerramenta& f = Ferramentas[fFerramentaFocada];
  TCanvas& tela = *Tela();
  tela.Pen.SetStyle(psSolid);
  tela.Pen.SetColor(kCorFoco);
  // The last pixel is included: x 10 and width 20 give x2 = 29.
  const int x1 = f.x, y1 = f.y, x2 = f.x + f.LarguraPlotada - 1, y2 = f.y + f.AlturaPlotada - 1;
  DesenharLinha(tela, x1, y1, x2, y1, true);
  DesenharLinha(tela, x1, y2, x2, y2, true);
  DesenharLinha(tela, x1, y1, x1, y2, true);
  DesenharLinha(tela, x2, y1, x2, y2 + 1, true);
}

}  // namespace TraitBench
