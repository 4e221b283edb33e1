#include "bars/StatusDock/clHintPanel.h"

#include <algorithm>

#include "framework/Rounding.h"
#include "framework/RttiRegistro.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

using namespace platform;

namespace StatusDock {

namespace {
TFont NovaFonte(int pTamanho, TColor pCor, TFontStyles pEstilo) {
  TFont f;
  f.SetName("Arial");
  f.SetSize(pTamanho);
  f.SetColor(pCor);
  f.SetStyle(pEstilo);
  return f;
}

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

void THintPanel::Medir(THint& h, int pRecuo, const TFont& pFonte, const std::string& pTexto) {
  TCanvas& tela = CanvasMedida();
  tela.Font = pFonte;
  h.Largura = std::max(h.Largura, pRecuo + tela.TextWidth(pTexto) + 10);
  h.Altura += tela.TextHeight(pTexto);
}

void THintPanel::AdicionarHint(const std::string& pTitulo, const std::string& pDescricao,
                               const std::string& pEstrutura) {
  THint h;
  h.Titulo = pTitulo;
  h.Descricao = pDescricao;
  h.Estrutura = pEstrutura;
  h.Largura = 0;
  h.Altura = 5 + (pTitulo.empty() ? 0 : 20) + (pDescricao.empty() ? 0 : 5) + (pEstrutura.empty() ? 0 : 5);
  h.FonteTitulo = NovaFonte(10, 0x000000, fsBold);
  h.FonteDescricao = NovaFonte(8, 0x000000, 0);
  h.FonteEstrutura = NovaFonte(8, 0x000000, fsBold);
  if (!pDescricao.empty()) Medir(h, 15, h.FonteDescricao, pDescricao);
  if (!pEstrutura.empty()) Medir(h, 5, h.FonteEstrutura, pEstrutura);
  HintEditors.push_back(std::move(h));
}

void THintPanel::AdicionarItem(const std::string& pTexto, TColor pCor) {
  if (HintEditors.empty()) return;
  THint& h = HintEditors.back();
  if (h.Itens.empty()) h.Altura += 5;
  TItens item;
  item.Texto = pTexto;
  item.FonteItens = NovaFonte(8, pCor, 0);
  item.FonteSubItens = NovaFonte(8, pCor, 0);
  Medir(h, 15, item.FonteItens, pTexto);
  h.Itens.push_back(std::move(item));
}

void THintPanel::AjustarTamanho() {
  if (HintEditors.empty()) return;
  Posiciona(Esquerda(), Superior(), HintEditors.back().Largura, HintEditors.back().Altura);
}

void THintPanel::DesenharHint() {
  if (HintEditors.empty()) return;
  const THint& h = HintEditors.front();
  TCanvas& tela = *Tela();
  tela.Pen.SetStyle(psSolid);
  tela.Pen.SetColor(0xC0C0C0);
  tela.Brush.SetStyle(bsSolid);
  tela.Brush.SetColor(0xFFFFFF);
  tela.Rectangle(0, 0, Largura(), Altura());
  tela.Rectangle(0, 0, Largura(), 21);
  auto canal = [](TColor c, int deslocamento) { return int((c >> deslocamento) & 0xFF); };
  for (int i = 1; i <= 19; ++i) {
    TColor cor = 0;
    for (int d : {0, 8, 16}) {
      const int cS = canal(CorBarraTituloS, d), cI = canal(CorBarraTituloI, d);
      cor |= TColor(Round(cS + i * (cI - cS) / 20.0)) << d;
    }
    tela.Brush.SetColor(cor);
    tela.FillRect(Rect(1, i, Largura() - 1, i + 1));
  }
  tela.Brush.SetStyle(bsClear);
  tela.Font = h.FonteTitulo;
  tela.TextOut(5, int(Round(10 - tela.TextHeight(h.Titulo) / 2.0)), h.Titulo);
  tela.Font = h.FonteDescricao;
  tela.TextOut(15, 25, h.Descricao);
  const int h1 = tela.TextHeight("A");
  tela.Font = h.FonteEstrutura;
  tela.TextOut(5, h1 + 30, h.Estrutura);
  int y = h1 + 30 + tela.TextHeight("A") + 5;
  for (const TItens& item : h.Itens) {
    tela.Font = item.FonteItens;
    tela.TextOut(15, y, item.Texto);
    y += tela.TextHeight("A");
    if (item.SubItens.empty()) continue;
    y += 5;
    tela.Font = item.FonteSubItens;
    for (const std::string& sub : item.SubItens) {
      tela.TextOut(50, y, sub);
      y += tela.TextHeight("A");
    }
    y += 5;
  }
  y += 8;
  if (!h.Legendas.empty()) {
    tela.Pen.SetColor(0x808080);
    tela.MoveTo(5, int(Round(y - 4.0)));
    tela.LineTo(int(Round(Largura() / 2.0)), int(Round(y - 4.0)));
    for (const TLegendas& l : h.Legendas) {
      tela.Font = l.Fonte;
      const int a = tela.TextHeight("A");
      tela.Pen.SetColor(l.Cor);
      tela.Brush.SetStyle(bsSolid);
      tela.Brush.SetColor(l.Cor);
      tela.Rectangle(10, int(Round(y + a / 2.0 - 4)), 18, int(Round(y + a / 2.0 + 4)));
      tela.Brush.SetStyle(bsClear);
      tela.TextOut(21, y, l.Texto);
      y += a;
    }
  }
  tela.Brush.SetStyle(bsSolid);
}

}  // namespace StatusDock
