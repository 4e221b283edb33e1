// TBarraAbas: layout. The strip's thickness, the edge of the page area (PosControle), each shown
// tab's rectangle with its icons and caption, the selected page's rectangle and the control bars.
#include <algorithm>

#include "bars/TabStrip/clBarraAbas.h"
#include "framework/Rounding.h"

using namespace platform;

namespace TabStrip {

namespace {
// Centre of a span minus half a size, rounded half to even.
int Centrado(int pInicio, int pFim, int pTamanho) { return int(Round((pInicio + pFim) / 2.0 - pTamanho / 2.0)); }
// Captions are measured and drawn at this size.
constexpr int kTamanhoFonte = 8;

// A rectangle (a tab, an icon, a caption: each has Xi, Xf, Yi, Yf) seen along the strip: inicio
// and fim where the tabs follow one another, lado1 and lado2 across the strip's thickness.
struct TEixos {
  int& inicio;
  int& fim;
  int& lado1;
  int& lado2;
};
template <class R>
TEixos Eixos(R& r, bool vertical) {
  return vertical ? TEixos{r.Yi, r.Yf, r.Xi, r.Xf} : TEixos{r.Xi, r.Xf, r.Yi, r.Yf};
}
}  // namespace

int TBarraAbas::LarguraTextoAba(const std::string& pTexto) { return Tela()->TextWidth(pTexto); }
int TBarraAbas::AlturaTextoAba(const std::string& pTexto) { return Tela()->TextHeight(pTexto); }

void TBarraAbas::Organizar() {
  if (Editando() || Encerrando) return;
  const bool faixa = fExibirBarraAbas == exbSempre || (fExibirBarraAbas == exbAuto && Abas.size() >= 2);
  AlturaBarraAtual = faixa ? fAlturaBarra : 0;
  // Text is measured with the font it is drawn with.
  SetFonteSize(kTamanhoFonte);
  int pos = fGapInicial;
  if (Superior()) {
    PosControle = faixa ? YUtil() + AlturaBarraAtual + 1 : YUtil();
  } else if (Direita()) {
    PosControle = faixa ? XUtil() + LarguraUtil() - AlturaBarraAtual - 1 : XUtil() + LarguraUtil();
  } else {
    PosControle = faixa ? YUtil() + AlturaUtil() - AlturaBarraAtual - 1 : YUtil() + AlturaUtil();
    pos = XUtil() + LarguraUtil() - fGapInicial;
  }
  for (std::size_t i = 0; i < Abas.size(); ++i) {
    TAba& aba = Abas[i];
    if (!aba.Exibida) {
      aba.Xi = aba.Xf = aba.Yi = aba.Yf = -1;
    } else if (aba.Controle->getParente() == static_cast<TWinControl*>(Janela())) {
      OrganizarAba(aba, pos);
      if (aba.Selecionada) PosicionarConteudo(aba);
    }
    PosicionarBarraControle(aba);
  }
  ReDesenhar();
}

void TBarraAbas::OrganizarAba(TAba& aba, int& pos) {
  if (Inferior()) OrganizarAbaInferior(aba, pos);
  else OrganizarAbaAvancando(aba, pos);
}

// Top and right styles: the tab runs from pos along the strip (rightwards or downwards): its
// icons after an 8-pixel indent, 2 apart, then 5 pixels, then the caption (turned to run
// downwards in the right styles), then 6 pixels to the next tab. Across the strip icons and
// caption are centred.
void TBarraAbas::OrganizarAbaAvancando(TAba& aba, int& pos) {
  const bool vertical = Direita();
  const TEixos t = Eixos(aba, vertical);
  t.inicio = pos;
  t.lado1 = vertical ? PosControle + 1 : 1;
  t.lado2 = t.lado1 + AlturaBarraAtual;
  int cursor = t.inicio + 8;
  for (std::size_t k = 0; k < aba.Icones.size(); ++k) {
    TIconeControle& icone = aba.Icones[k];
    if (!icone.Visivel) continue;
    const int w = icone.IconeAtivo->Width(), h = icone.IconeAtivo->Height();
    const int aoLongo = vertical ? h : w, atraves = vertical ? w : h;
    const TEixos e = Eixos(icone, vertical);
    e.inicio = cursor;
    e.fim = e.inicio + aoLongo;
    e.lado1 = Centrado(t.lado1, t.lado2, atraves);
    e.lado2 = e.lado1 + atraves;
    cursor = e.fim + (k + 1 < aba.Icones.size() ? 2 : 0);
  }
  if (!aba.Icones.empty()) cursor += 5;
  const TEixos c = Eixos(aba.Texto, vertical);
  const int altura = AlturaTextoAba(aba.Texto.Texto);
  c.inicio = cursor;
  c.fim = c.inicio + LarguraTextoAba(aba.Texto.Texto);
  c.lado1 = Centrado(t.lado1, t.lado2, altura);
  c.lado2 = c.lado1 + altura;
  t.fim = c.fim + 6;
  pos = t.fim;
}

// Right to left from x: the caption 8 pixels in from the tab's right edge, then the icons
// leftwards from 5 pixels before the caption, 2 apart, and the tab's left edge 6 pixels beyond
// the last of them, so a tab's icons lie inside its own span as in the other orientations.
void TBarraAbas::OrganizarAbaInferior(TAba& aba, int& x) {
  aba.Xf = x;
  aba.Yi = PosControle;
  aba.Yf = aba.Yi + AlturaBarraAtual + 1;
  TTexto& texto = aba.Texto;
  const int altura = AlturaTextoAba(texto.Texto);
  texto.Xf = aba.Xf - 8;
  texto.Xi = texto.Xf - LarguraTextoAba(texto.Texto);
  texto.Yi = Centrado(aba.Yi, aba.Yf, altura);
  texto.Yf = texto.Yi + altura;
  int esquerda = texto.Xi;
  int cursor = texto.Xi - 5;
  for (std::size_t k = 0; k < aba.Icones.size(); ++k) {
    TIconeControle& icone = aba.Icones[k];
    if (!icone.Visivel) continue;
    icone.Xf = cursor;
    icone.Xi = icone.Xf - icone.IconeAtivo->Width();
    icone.Yi = Centrado(aba.Yi, aba.Yf, icone.IconeAtivo->Height());
    icone.Yf = icone.Yi + icone.IconeAtivo->Height();
    esquerda = icone.Xi;
    cursor = icone.Xi - 2;
  }
  aba.Xi = esquerda - 6;
  x = aba.Xi;
}

// The page fills the area beside the strip. It never reaches past the useful area: without a
// strip (where the right styles would make it one pixel wider) nor with margins (where the
// bottom styles would make it reach into the strip by the top margin). A page already in place
// is left alone: placing a control paints it, and a selection places every page.
void TBarraAbas::PosicionarConteudo(TAba& aba) {
  int x = XUtil(), y = YUtil(), w = LarguraUtil(), h = AlturaUtil();
  if (Superior()) {
    y = PosControle;
    h = YUtil() + AlturaUtil() - PosControle;
  } else if (Direita()) {
    w = std::min(PosControle - XUtil() + 1, LarguraUtil());
  } else {
    h = PosControle - YUtil();
  }
  TControleGeral& pagina = *aba.Controle;
  if (pagina.getEsquerda() == x && pagina.getSuperior() == y && pagina.getLargura() == w && pagina.getAltura() == h) return;
  pagina.Posiciona(x, y, w, h);
}

// The control bar keeps its own size; it sits in the strip, at the far end from the tabs.
void TBarraAbas::PosicionarBarraControle(TAba& aba) {
  TControleBase* bar = aba.Bar;
  if (!bar) return;
  const int w = bar->Largura(), h = bar->Altura();
  if (Superior()) {
    bar->Posiciona(XUtil() + LarguraUtil() - w - 5, int(Round((AlturaBarraAtual - h) / 2.0)), -1, -1);
  } else if (Direita()) {
    bar->Posiciona(int(Round(Largura() - AlturaBarraAtual / 2.0 - w / 2.0)), YUtil() + AlturaUtil() - h - 5, -1, -1);
  } else {
    bar->Posiciona(XUtil() + 5, int(Round(YUtil() + AlturaUtil() - AlturaBarraAtual / 2.0 - h / 2.0)), -1, -1);
  }
  bar->SetVisivel(aba.Selecionada && aba.BarVisivel);
}

}  // namespace TabStrip
