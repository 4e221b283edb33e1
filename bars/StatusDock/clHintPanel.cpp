/*
 * Keeps a list of hint cards and paints the first of them on a floating panel. Each added card or
 * item is measured on one shared off-screen canvas, so a card's size is known before it is
 * painted. A caller adds a card, then its items, and then has the panel take the card's size; the
 * base's draw event, hooked in the constructor, does the painting.
 */
#include "bars/StatusDock/clHintPanel.h"

#include "framework/RttiRegistro.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

using namespace platform;

namespace StatusDock {

namespace {
// The canvas on which texts are measured: off screen, shared by every panel.
TCanvas& CanvasMedida() {
  static TBitmap bitmap;
  return *bitmap.Canvas();
}
}  // namespace

TClass THintPanel::ClassInfo() {
  static const TClassInfo info = rtti::Classe<THintPanel, TControleBaseFlutuante>("THintPanel").Montar();
  return &info;
}

THintPanel::THintPanel(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBaseFlutuante(pParente, pLeft, pTop, pLargura, pAltura) {
  Flutuante = true;
  fOnDesenharComplemento = [this] { DesenharHint(); };
}

THintPanel::~THintPanel() {
  BeforeDestruction();
  HintEditors.clear();
}

void THintPanel::AdicionarHint(const std::string& pTitulo, const std::string& pDescricao,
                               const std::string& pEstrutura) {
  HintEditors.push_back(NovoCartaoDica(pTitulo, pDescricao, pEstrutura, CanvasMedida()));
}

void THintPanel::AdicionarItem(const std::string& pTexto, TColor pCor) {
  // An item with no hint before it is dropped silently, so AdicionarHint must come first.
  if (HintEditors.empty()) return;
  NovoItemCartaoDica(HintEditors.back(), pTexto, pCor, CanvasMedida());
}

void THintPanel::AjustarTamanho() {
  if (HintEditors.empty()) return;
  Posiciona(Esquerda(), Superior(), HintEditors.back().Largura, HintEditors.back().Altura);
}

void THintPanel::DesenharHint() {
  if (HintEditors.empty()) return;
  TCanvas& tela = *Tela();
  PintarCartaoDica(tela, HintEditors.front(), Largura(), Altura(), CorBarraTituloS, CorBarraTituloI);
  tela.Brush.SetStyle(bsSolid);
}

}  // namespace StatusDock
