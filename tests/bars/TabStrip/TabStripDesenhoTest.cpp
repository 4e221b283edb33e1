// The tab bar's drawing in each of the six styles: the whole sequence of drawing calls of one
// paint (recording canvas), the caption colours and the turned captions by pixels, and the
// gallery picture of each style.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/Rounding.h"
#include "tests/bars/TabStrip/BarraAbasTeste.h"

using namespace platform;

namespace {

// Checks the tab bar's painting against an independent model of it. Montar builds a bar with three
// tabs in a given style, Geometria works out where tabs, icons and captions should lie, and
// Esperado turns those rectangles into the ordered list of canvas calls one paint should make. The
// test compares that list with the recorded calls, then uses the same geometry to sample pixels of
// a real snapshot. The three steps share an implied order of tabs: index 0 is "Um", 1 is "Dois", 2
// is "Tres", so a change to that order has to be made in all of them.
constexpr TColor kBarra = 0xF3E6D8, kSelecionada = 0xFFFFFF, kDesselecionada = 0xE4E4E4;
constexpr TColor kFonteSelecionada = 0x000000, kFonteDesselecionada = 0x7A3A00, kFonteInativa = 0x00A000;
constexpr TColor kBordaExterna = 0x5A5A5A, kLinhaEsquerda = 0x00C8FF, kLinhaSuperior = 0x0080FF;
constexpr int W = 380, H = 280, F = 20;  // the bar and its strip

// Model of one tab in the bar's coordinates. The icon fields stay 0 and go unread when icone is
// false.
struct Aba {
  std::string texto;
  bool icone = false;
  int xi = 0, xf = 0, yi = 0, yf = 0;  // the tab
  int txi = 0, tyi = 0;                // the caption's top-left corner
  int ixi = 0, iyi = 0;                // the icon's
};

// Centring gives halves: a text 13 high centred on 11 starts at 4.5. The framework's own Round
// decides which way they go.
int R(double v) { return int(Round(v)); }
std::string N(int v) { return std::to_string(v); }
// The texts built here and in the next two helpers are compared as whole strings with the
// recorder's, so spacing and punctuation count as much as the numbers.
std::string Ret(int x1, int y1, int x2, int y2, TColor caneta, TColor pincel) {
  return "Rectangle " + N(x1) + "," + N(y1) + "," + N(x2) + "," + N(y2) + " pen=" + Cor(caneta) + " brush=" + Cor(pincel);
}
std::string Lin(int x1, int y1, int x2, int y2, TColor caneta) {
  return "Line " + N(x1) + "," + N(y1) + "-" + N(x2) + "," + N(y2) + " pen=" + Cor(caneta);
}
// p is a flat list of x, y pairs, so its length must be even.
std::string Poli(const std::vector<int>& p, TColor caneta) {
  std::string t = "Polyline";
  for (std::size_t i = 0; i < p.size(); i += 2) t += " " + N(p[i]) + "," + N(p[i + 1]);
  return t + " pen=" + Cor(caneta);
}

class TabStripDesenho : public BarraAbasTeste {
 protected:
  void SetUp() override {
    BarraAbasTeste::SetUp();
    barraControle = std::make_unique<TControleBase>(form.get(), 0, 0, 34, 14);
    // Two small buttons along its length, so the control bar shows against the strip's colour.
    barraControle->fOnDesenharComplemento = [c = barraControle.get()] {
      // The size is read at paint time because Montar turns the control between 34x14 and 14x34.
      // The upright buttons are the lying ones with x and y swapped. The captured raw pointer is
      // the control that holds this handler.
      TCanvas& t = *c->Tela();
      t.Pen.SetColor(0x606060);
      t.Brush.SetColor(0xFFFFFF);
      const bool deitada = c->Largura() > c->Altura();
      t.Rectangle(deitada ? 2 : 1, deitada ? 1 : 2, deitada ? 15 : 13, deitada ? 13 : 15);
      t.Rectangle(deitada ? 19 : 1, deitada ? 1 : 19, deitada ? 32 : 13, deitada ? 13 : 32);
    };
    paginas[1]->fOnDesenharComplemento = [c = paginas[1]] {
      // A clear brush keeps the text from painting a background box over the page.
      c->Tela()->Brush.SetStyle(bsClear);
      c->Tela()->TextOut(20, 20, "Página Dois");
    };
    // The 10x10 size is repeated as the literals 10 and 5 in Geometria and as "10x10" in Esperado.
    icone = std::make_unique<TBitmap>(10, 10);
    TCanvas& t = *icone->Canvas();
    t.Pen.SetColor(0x2050C0);
    t.Brush.SetColor(0x80B0F0);
    t.Rectangle(0, 0, 10, 10);
  }
  void TearDown() override {
    // The bar goes first because it holds a plain pointer to the control bar. Both go before the
    // base's TearDown, as they were created on its form.
    wrapper.reset();
    barraControle.reset();
    BarraAbasTeste::TearDown();
  }

  // "Um" with an icon, "Dois" selected with the error mark and a control bar, "Tres" inactive.
  void Montar(TEstiloAbas estilo) {
    // The test calls this once per style, so the assignment destroys the previous bar here, before
    // barraControle is handed to the new one.
    wrapper = std::make_unique<TBarraAbasDll>(form.get(), 10, 10, W, H);
    TintBarraAbas& b = Barra();
    b.setCorFundo(0xFAFAFA);
    b.setEstiloAbas(estilo);
    b.setCorBarra(kBarra);
    b.setCorAbaSelecionada(kSelecionada);
    b.setCorAbaDesselecionada(kDesselecionada);
    b.setCorFonteAbaSelecionada(kFonteSelecionada);
    b.setCorFonteAbaDesselecionada(kFonteDesselecionada);
    b.setCorFonteAbaInativa(kFonteInativa);
    b.setCorBordaExterna(kBordaExterna);
    b.setCorLinhaEsquerda(kLinhaEsquerda);
    b.setCorLinhaSuperior(kLinhaSuperior);
    AdicionarPagina("um", "Um", 0);
    AdicionarPagina("dois", "Dois", 1);
    AdicionarPagina("tres", "Tres", 2);
    b.AdicionarIcone("um", "fechar", icone.get(), icone.get());
    // A client gives a strip on the right an upright control bar.
    const bool direita = estilo == eAbasDireita || estilo == eListaDireita;
    barraControle->Posiciona(0, 0, direita ? 14 : 34, direita ? 34 : 14);
    b.AdicionarBarraControle("dois", barraControle.get(), true);
    b.MarcarAbaErro("dois", true);
    b.AtivarAba("tres", false);
    // Adding a page selects it by default, so this explicit selection comes last to make "Dois"
    // the selected tab.
    b.SelecionarAba("dois");
  }

  // The tabs' geometry as the layout rules give it, from the captions' measured sizes.
  std::vector<Aba> Geometria(TEstiloAbas estilo) {
    std::vector<Aba> abas = {{"Um", true}, {"Dois", false}, {"Tres", false}};
    const bool direita = estilo == eAbasDireita || estilo == eListaDireita;
    // Relies on the enum's order: the two bottom styles must be its last values.
    const bool inferior = estilo >= eAbasInferior;
    // Bottom tabs are laid out from the right end leftwards, so pos is the next tab's right edge
    // there, starting at 380 - 12 = 368. Elsewhere it is the next top or left edge, starting at
    // 12.
    int pos = inferior ? W - 12 : 12;
    for (Aba& a : abas) {
      const int tw = LarguraTexto(a.texto), th = AlturaTexto(a.texto);
      if (direita) {
        a.xi = W - F;
        a.xf = W;
        a.yi = pos;
        // "Um" starts at 12, so its icon is at 20 and its caption at 20 + 10 + 5 = 35. The tab
        // ends 6 past the caption's width, which is measured along the strip because the text is
        // turned.
        int cursor = a.yi + 8;
        if (a.icone) {
          a.ixi = R((a.xi + a.xf) / 2.0 - 5);
          a.iyi = cursor;
          cursor += 10 + 5;
        }
        a.tyi = cursor;
        a.txi = R((a.xi + a.xf) / 2.0 - th / 2.0);
        a.yf = a.tyi + tw + 6;
        pos = a.yf;
      } else if (inferior) {
        a.xf = pos;
        a.yi = H - F - 1;
        a.yf = H;
        // Worked backwards from the right edge: for "Um" the caption starts at 368 - 8 - tw, its
        // icon 15 further left, and the tab 6 left of that. The icon still stands to the left of
        // its caption.
        a.txi = a.xf - 8 - tw;
        a.tyi = R((a.yi + a.yf) / 2.0 - th / 2.0);
        a.xi = a.txi - 6;
        if (a.icone) {
          a.ixi = a.txi - 5 - 10;
          a.iyi = R((a.yi + a.yf) / 2.0 - 5);
          a.xi = a.ixi - 6;
        }
        pos = a.xi;
      } else {
        a.xi = pos;
        a.yi = 1;
        a.yf = F + 1;
        int cursor = a.xi + 8;
        if (a.icone) {
          a.ixi = cursor;
          a.iyi = R((a.yi + a.yf) / 2.0 - 5);
          cursor += 10 + 5;
        }
        a.txi = cursor;
        a.tyi = R((a.yi + a.yf) / 2.0 - th / 2.0);
        a.xf = a.txi + tw + 6;
        pos = a.xf;
      }
    }
    return abas;
  }

  // Every call of one paint, in order.
  std::vector<std::string> Esperado(TEstiloAbas estilo) {
    const std::vector<Aba> abas = Geometria(estilo);
    const bool direita = estilo == eAbasDireita || estilo == eListaDireita;
    const bool inferior = estilo >= eAbasInferior;
    std::vector<std::string> e;
    if (direita) e.push_back(Ret(W - F, 0, W, H, kBarra, kBarra));
    else if (inferior) e.push_back(Ret(0, H - F, W, H, kBarra, kBarra));
    else e.push_back(Ret(0, 0, W, F, kBarra, kBarra));
    // The Abas styles have one line between strip and page. The Lista styles have three sides of a
    // frame, open towards the page.
    switch (estilo) {
      case eAbasSuperior: e.push_back(Lin(0, F, W, F, kBordaExterna)); break;
      case eListaSuperior: e.push_back(Poli({0, F, 0, 0, W - 1, 0, W - 1, F}, kBordaExterna)); break;
      case eAbasDireita: e.push_back(Lin(W - F, 0, W - F, H, kBordaExterna)); break;
      case eListaDireita: e.push_back(Poli({W - F, 0, W - 1, 0, W - 1, H, W - F, H}, kBordaExterna)); break;
      case eAbasInferior: e.push_back(Lin(0, H - F, W, H - F, kBordaExterna)); break;
      case eListaInferior: e.push_back(Poli({0, H - F - 1, 0, H - 1, W - 1, H - 1, W - 1, H - F - 1}, kBordaExterna)); break;
    }
    for (std::size_t i = 0; i < abas.size(); ++i) {
      const Aba& a = abas[i];
      const int Xi = a.xi, Xf = a.xf, Yi = a.yi, Yf = a.yf;
      if (i == 1) {  // selected
        switch (estilo) {
          case eAbasSuperior:
            e.push_back(Ret(Xi, Yi, Xf, Yf, kBordaExterna, kSelecionada));
            // Painted over the strip's border line: Yf - 1 is 20, the row where that line runs, so
            // the selected tab opens onto the page. The accent lines follow, and the last one
            // drawn owns their shared corner pixel.
            e.push_back(Lin(Xi + 1, Yf - 1, Xf - 1, Yf - 1, kSelecionada));
            e.push_back(Lin(Xi + 1, Yi + 1, Xi + 1, Yf, kLinhaEsquerda));
            e.push_back(Lin(Xi + 1, Yi + 1, Xf - 1, Yi + 1, kLinhaSuperior));
            break;
          case eAbasDireita:
            e.push_back(Ret(Xi, Yi, Xf, Yf, kBordaExterna, kSelecionada));
            // Same opening turned sideways, on column 360. The accent colours turn with the tab:
            // the left one runs along its top, the upper one down its right side.
            e.push_back(Lin(Xi, Yi + 1, Xi, Yf - 1, kSelecionada));
            e.push_back(Lin(Xi + 1, Yi + 1, Xf - 1, Yi + 1, kLinhaEsquerda));
            e.push_back(Lin(Xf - 2, Yi + 1, Xf - 2, Yf - 1, kLinhaSuperior));
            break;
          case eAbasInferior:
            e.push_back(Ret(Xi, Yi + 1, Xf, Yf - 1, kBordaExterna, kSelecionada));
            // Yi + 1 is 260, the row of the border line in this style. The upper accent colour
            // goes to the bottom edge, away from the page.
            e.push_back(Lin(Xi + 1, Yi + 1, Xf - 1, Yi + 1, kSelecionada));
            e.push_back(Lin(Xi + 1, Yi + 1, Xi + 1, Yf, kLinhaEsquerda));
            e.push_back(Lin(Xi + 1, Yf - 1, Xf - 1, Yf - 1, kLinhaSuperior));
            break;
          case eListaSuperior:
          // List styles show selection as a black-framed box set in from the strip's edges, with
          // no opening and no accent lines.
          case eListaInferior: e.push_back(Ret(Xi, Yi + 3, Xf, Yf - 2, 0x000000, kSelecionada)); break;
          case eListaDireita: e.push_back(Ret(Xi + 3, Yi, Xf - 2, Yf, 0x000000, kSelecionada)); break;
        }
      } else {
        // The separator beside the selected tab is left out: before "Um", after "Tres".
        const bool primeira = i == 0;
        if (direita) {
          // Starting at Xi + 1 spares column 360, where eAbasDireita has its border line. The top
          // and bottom variants spare rows 20 and 260 in the same way.
          e.push_back(Ret(Xi + 1, Yi, Xf, Yf, kDesselecionada, kDesselecionada));
          e.push_back(primeira ? Lin(Xi + 5, Yi, Xf - 4, Yi, 0x7F7F7F) : Lin(Xi + 5, Yf, Xf - 4, Yf, 0x7F7F7F));
        } else {
          e.push_back(inferior ? Ret(Xi, Yi + 2, Xf, Yf - 1, kDesselecionada, kDesselecionada)
                               : Ret(Xi, Yi, Xf, Yf - 1, kDesselecionada, kDesselecionada));
          // Leftwards in the bottom styles: the first tab's free side is its right one.
          const int x = primeira != inferior ? Xi : Xf;
          // In the top styles x is the left edge for "Um" and the right edge for "Tres". In the
          // bottom styles the two swap.
          e.push_back(Lin(x, Yi + 5, x, Yf - 4, 0x7F7F7F));
        }
      }
      if (a.icone) e.push_back("Draw " + N(a.ixi) + "," + N(a.iyi) + " 10x10");
      // Turned text is anchored at the right side of its box, one text height from txi, since it
      // runs downwards from there.
      const int x = direita ? a.txi + AlturaTexto(a.texto) : a.txi;
      e.push_back("TextOut " + N(x) + "," + N(a.tyi) + " " + a.texto);
      if (i == 1) e.push_back("Ellipse " + N(Xf - 8) + "," + N(Yi + 3) + "," + N(Xf - 3) + "," + N(Yi + 8) +
                              " pen=0000FF brush=0000FF");
    }
    return e;
  }

  // How close the box (x, y, width, height) comes to the colour: the least sum of the channels'
  // differences over its pixels. Captions are smoothed, so their stems come near, not exact.
  static int Proximidade(const TBitmap& imagem, int x, int y, int w, int h, TColor cor) {
    // 765 is the largest possible difference, and also the result for an empty box, which then
    // fails the test's closeness check.
    int menor = 3 * 255;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) {
        const TColor p = testsupport::PixelAt(imagem, i, j);
        int d = 0;
        for (int canal = 0; canal < 24; canal += 8) d += std::abs(((p >> canal) & 0xFF) - ((cor >> canal) & 0xFF));
        menor = std::min(menor, d);
      }
    return menor;
  }

  std::unique_ptr<TControleBase> barraControle;
  std::unique_ptr<TBitmap> icone;
};

TEST_F(TabStripDesenho, EachStyleDrawsItsStripTabsIconsCaptionsAndErrorMark) {
  const std::pair<TEstiloAbas, const char*> estilos[] = {
      {eAbasSuperior, "eAbasSuperior"}, {eListaSuperior, "eListaSuperior"}, {eAbasDireita, "eAbasDireita"},
      {eListaDireita, "eListaDireita"}, {eAbasInferior, "eAbasInferior"},   {eListaInferior, "eListaInferior"},
  };
  for (const auto& [estilo, nome] : estilos) {
    SCOPED_TRACE(nome);
    Montar(estilo);
    EXPECT_EQ(Desenho(), Esperado(estilo));

    testsupport::SaveScreen(*Controle().Janela(), "TabStrip", nome);
    const TBitmap imagem = testsupport::Snapshot(*Controle().Janela());
    const std::vector<Aba> abas = Geometria(estilo);
    // In tab order: "Um" is unselected, "Dois" selected, "Tres" inactive. The closest two colours,
    // black and 00A000, are 160 apart, so the limit of 50 tells them from one another even with
    // smoothed edges.
    const TColor cores[] = {kFonteDesselecionada, kFonteSelecionada, kFonteInativa};
    const bool direita = estilo == eAbasDireita || estilo == eListaDireita;
    for (std::size_t i = 0; i < abas.size(); ++i) {
      const Aba& a = abas[i];
      const int tw = LarguraTexto(a.texto), th = AlturaTexto(a.texto);
      // A turned caption runs downwards inside the tab: its box is one text height wide.
      const int bw = direita ? th : tw, bh = direita ? tw : th;
      // Each caption is tried against all three colours, so a tab drawn in another tab's colour
      // fails as well as one missing its own.
      for (std::size_t k = 0; k < abas.size(); ++k) {
        const int d = Proximidade(imagem, a.txi, a.tyi, bw, bh, cores[k]);
        if (k == i) EXPECT_LT(d, 50) << a.texto;
        else EXPECT_GT(d, 50) << a.texto << " in the colour of tab " << k;
      }
    }
    // The centre of the error mark, whose box runs from xf - 8 to xf - 3 and from yi + 3 to yi +
    // 8.
    EXPECT_EQ(testsupport::PixelAt(imagem, abas[1].xf - 6, abas[1].yi + 5), TColor(0x0000FF));
    EXPECT_TRUE(barraControle->Visivel());
  }
}

}  // namespace
