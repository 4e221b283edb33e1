// TBarraAbas: drawing over the base control's background: the strip, its border, and every shown
// tab's body, icons, caption and error mark. Nothing is drawn while no strip shows.
#include "bars/TabStrip/clBarraAbas.h"

using namespace platform;

namespace TabStrip {

namespace {
constexpr TColor kCorSeparador = 0x7F7F7F;
constexpr TColor kCorErro = 0x0000FF;
constexpr TColor kCorMolduraLista = 0x000000;
// Tenths of a degree: text turned to run downwards.
constexpr int kTextoDescendo = 2700;

void Caneta(TCanvas& tela, TColor pCor) {
  tela.Pen.SetStyle(psSolid);
  tela.Pen.SetWidth(1);
  tela.Pen.SetColor(pCor);
}
void Pincel(TCanvas& tela, TColor pCor) {
  tela.Brush.SetStyle(bsSolid);
  tela.Brush.SetColor(pCor);
}
}  // namespace

void TBarraAbas::Linha(int x1, int y1, int x2, int y2) {
  Tela()->MoveTo(x1, y1);
  Tela()->LineTo(x2, y2);
}

void TBarraAbas::Desenhar() {
  if (Editando() || AlturaBarraAtual == 0) return;
  DesenharFaixa();
  for (std::size_t i = 0; i < Abas.size(); ++i) {
    const TAba& aba = Abas[i];
    if (!aba.Exibida) continue;
    if (aba.Selecionada) DesenharAbaSelecionada(aba);
    else DesenharAbaDesselecionada(int(i));
    DesenharIcones(aba);
    DesenharTexto(aba);
    if (aba.Erro) DesenharErro(aba);
  }
}

void TBarraAbas::DesenharFaixa() {
  TCanvas& tela = *Tela();
  const int w = Largura(), h = Altura(), H = AlturaBarraAtual;
  Caneta(tela, fCorBarra);
  Pincel(tela, fCorBarra);
  if (Superior()) tela.Rectangle(0, 0, w, H);
  else if (Direita()) tela.Rectangle(w - H, 0, w, h);
  else tela.Rectangle(0, h - H, w, h);

  Caneta(tela, fCorBordaExterna);
  switch (fEstiloAbas) {
    case eAbasSuperior: Linha(0, H, w, H); break;
    case eListaSuperior: tela.Polyline({Point(0, H), Point(0, 0), Point(w - 1, 0), Point(w - 1, H)}); break;
    case eAbasDireita: Linha(w - H, 0, w - H, h); break;
    case eListaDireita: tela.Polyline({Point(w - H, 0), Point(w - 1, 0), Point(w - 1, h), Point(w - H, h)}); break;
    case eAbasInferior: Linha(0, h - H, w, h - H); break;
    case eListaInferior:
      tela.Polyline({Point(0, h - H - 1), Point(0, h - 1), Point(w - 1, h - 1), Point(w - 1, h - H - 1)});
      break;
  }
}

// The line in CorAbaSelecionada erases the border on the side facing the page, so the selected
// tab opens into it.
void TBarraAbas::DesenharAbaSelecionada(const TAba& aba) {
  TCanvas& tela = *Tela();
  const int Xi = aba.Xi, Xf = aba.Xf, Yi = aba.Yi, Yf = aba.Yf;
  Pincel(tela, fCorAbaSelecionada);
  switch (fEstiloAbas) {
    case eAbasSuperior:
      Caneta(tela, fCorBordaExterna);
      tela.Rectangle(Xi, Yi, Xf, Yf);
      Caneta(tela, fCorAbaSelecionada);
      Linha(Xi + 1, Yf - 1, Xf - 1, Yf - 1);
      Caneta(tela, fCorLinhaEsquerda);
      Linha(Xi + 1, Yi + 1, Xi + 1, Yf);
      Caneta(tela, fCorLinhaSuperior);
      Linha(Xi + 1, Yi + 1, Xf - 1, Yi + 1);
      break;
    case eAbasDireita:
      Caneta(tela, fCorBordaExterna);
      tela.Rectangle(Xi, Yi, Xf, Yf);
      Caneta(tela, fCorAbaSelecionada);
      Linha(Xi, Yi + 1, Xi, Yf - 1);
      Caneta(tela, fCorLinhaEsquerda);
      Linha(Xi + 1, Yi + 1, Xf - 1, Yi + 1);
      Caneta(tela, fCorLinhaSuperior);
      Linha(Xf - 2, Yi + 1, Xf - 2, Yf - 1);
      break;
    case eAbasInferior:
      Caneta(tela, fCorBordaExterna);
      tela.Rectangle(Xi, Yi + 1, Xf, Yf - 1);
      Caneta(tela, fCorAbaSelecionada);
      Linha(Xi + 1, Yi + 1, Xf - 1, Yi + 1);
      Caneta(tela, fCorLinhaEsquerda);
      Linha(Xi + 1, Yi + 1, Xi + 1, Yf);
      Caneta(tela, fCorLinhaSuperior);
      Linha(Xi + 1, Yf - 1, Xf - 1, Yf - 1);
      break;
    case eListaSuperior:
    case eListaInferior:
      Caneta(tela, kCorMolduraLista);
      tela.Rectangle(Xi, Yi + 3, Xf, Yf - 2);
      break;
    case eListaDireita:
      Caneta(tela, kCorMolduraLista);
      tela.Rectangle(Xi + 3, Yi, Xf - 2, Yf);
      break;
  }
}

// A grey separator stands on each side of an unselected tab, except beside the selected one.
// "Before" and "after" follow the list order, which runs leftwards in the bottom styles.
void TBarraAbas::DesenharAbaDesselecionada(int n) {
  TCanvas& tela = *Tela();
  const TAba& aba = Abas[std::size_t(n)];
  const int Xi = aba.Xi, Xf = aba.Xf, Yi = aba.Yi, Yf = aba.Yf;
  const bool antesLivre = n == 0 || !Abas[std::size_t(n - 1)].Selecionada;
  const bool depoisLivre = n == GetNumeroAbas() - 1 || !Abas[std::size_t(n + 1)].Selecionada;
  Caneta(tela, fCorAbaDesselecionada);
  Pincel(tela, fCorAbaDesselecionada);
  if (Superior()) tela.Rectangle(Xi, Yi, Xf, Yf - 1);
  else if (Direita()) tela.Rectangle(Xi + 1, Yi, Xf, Yf);
  else tela.Rectangle(Xi, Yi + 2, Xf, Yf - 1);

  Caneta(tela, kCorSeparador);
  if (Direita()) {
    if (antesLivre) Linha(Xi + 5, Yi, Xf - 4, Yi);
    if (depoisLivre) Linha(Xi + 5, Yf, Xf - 4, Yf);
    return;
  }
  const bool esquerdaLivre = Superior() ? antesLivre : depoisLivre;
  const bool direitaLivre = Superior() ? depoisLivre : antesLivre;
  if (esquerdaLivre) Linha(Xi, Yi + 5, Xi, Yf - 4);
  if (direitaLivre) Linha(Xf, Yi + 5, Xf, Yf - 4);
}

void TBarraAbas::DesenharIcones(const TAba& aba) {
  for (const TIconeControle& icone : aba.Icones)
    if (icone.Visivel) Tela()->Draw(icone.Xi, icone.Yi, icone.Ativo ? *icone.IconeAtivo : *icone.IconeInativo);
}

// The caption in the control's font at size 8, without a box. In the right styles the text runs
// downwards, turned about its top-left corner, so it is written one text height to the right.
void TBarraAbas::DesenharTexto(const TAba& aba) {
  TCanvas& tela = *Tela();
  if (&tela != imgMoldura->Canvas()) tela.Font.Assign(imgMoldura->Canvas()->Font);
  tela.Font.SetSize(8);
  tela.Font.SetColor(!aba.Ativa ? fCorFonteAbaInativa
                     : aba.Selecionada ? fCorFonteAbaSelecionada
                                       : fCorFonteAbaDesselecionada);
  tela.Brush.SetStyle(bsClear);
  const TTexto& texto = aba.Texto;
  if (!Direita()) {
    tela.TextOut(texto.Xi, texto.Yi, texto.Texto);
    return;
  }
  const int altura = tela.TextHeight(texto.Texto);
  const int orientacao = tela.Font.Orientation();
  tela.Font.SetOrientation(kTextoDescendo);
  tela.TextOut(texto.Xi + altura, texto.Yi, texto.Texto);
  tela.Font.SetOrientation(orientacao);
}

void TBarraAbas::DesenharErro(const TAba& aba) {
  TCanvas& tela = *Tela();
  Caneta(tela, kCorErro);
  Pincel(tela, kCorErro);
  tela.Ellipse(aba.Xf - 8, aba.Yi + 3, aba.Xf - 3, aba.Yi + 8);
}

}  // namespace TabStrip
