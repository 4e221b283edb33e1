/*
 * Paints a pie chart by giving away the control's height from both ends: the title takes the top,
 * the legend the bottom, and the pie is centred in what is left. Painting reads the public
 * settings and parts afresh each time, so whoever changes them has to ask for a refresh, while
 * replacing the values does so itself. Title, legend and values share one canvas, so each step
 * sets the font and brush it needs.
 */
#include "companions/PlotSlices/clGraficoPizza.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "framework/RttiRegistro.h"
#include "framework/Rounding.h"
#include "framework/clRegional.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"

namespace PlotSlices {

namespace {

// Pixels kept clear at the edges and between title, pie and legend.
constexpr int kMargem = 6;
constexpr int kLadoMarca = 10;  // the legend's colour square
constexpr platform::TColor kCorVazia = 0xE0E0E0;

// A font text that does not read leaves the canvas font as it was.
void AplicarFonte(platform::TCanvas& c, const TFonte& pFonte) {
  try {
    SubstituirTextoFonte(pFonte, c.Font);
  } catch (const std::exception&) {
  }
}

}  // namespace

TClass TGraficoPizza::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TGraficoPizza, TControleBase>("TGraficoPizza").Montar();
  return &info;
}

TGraficoPizza::TGraficoPizza(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  Formatacao.CorFundo = platform::clWhite;
  SetCorFundo(platform::clWhite);
  fOnDesenharComplemento = [this] { Desenhar(); };
  fOnTamanhoModificado = [this] { ReDesenhar(); };
}

TGraficoPizza::~TGraficoPizza() { BeforeDestruction(); }

void TGraficoPizza::TrocarValores(const TVetor& pValores) {
  TVetorParte partes = Partes.Clone();
  for (int i = 0; i < partes.Length(); ++i) partes[i].Valor = i < pValores.Length() ? pValores[i] : 0;
  Partes = partes;
  Refresh();
}

double TGraficoPizza::AnguloInicial() const {
  return FormatacaoPartes.AnguloInicial < 0 ? 90.0 : FormatacaoPartes.AnguloInicial;
}

int TGraficoPizza::DesenharLegenda(int pBase) {
  platform::TCanvas& c = *Tela();
  c.Font.SetName("Arial");
  c.Font.SetSize(8);
  c.Font.SetColor(platform::clBlack);
  const int alturaLinha = std::max(c.TextHeight("Ag"), kLadoMarca) + Formatacao.Legenda.EspacamentoVertical / 2;
  // Lay the items out in rows that fit the width, then draw the rows upwards from pBase.
  std::vector<std::vector<int>> linhas(1);
  int x = 0;
  const int largura = LarguraUtil() - 2 * kMargem;
  for (int i = 0; i < Partes.Length(); ++i) {
    const int w = kLadoMarca + 4 + c.TextWidth(Partes[i].Descricao);
    // The test on x keeps an item wider than the whole row on a row of its own, instead of leaving
    // an empty row before it.
    if (x > 0 && x + w > largura) {
      linhas.emplace_back();
      x = 0;
    }
    linhas.back().push_back(i);
    x += w + Formatacao.Legenda.EspacamentoHorizontal / 2;
  }
  // Three rows of 14 pixels above a base of 200 start at 158; Desenhar then ends the pie's space
  // one margin higher, at 152.
  const int topo = pBase - static_cast<int>(linhas.size()) * alturaLinha;
  c.Brush.SetStyle(platform::bsClear);
  for (size_t l = 0; l < linhas.size(); ++l) {
    int xi = XUtil() + kMargem;
    const int y = topo + static_cast<int>(l) * alturaLinha;
    for (int i : linhas[l]) {
      c.Pen.SetColor(platform::clBlack);
      c.Brush.SetStyle(platform::bsSolid);
      c.Brush.SetColor(Partes[i].Cor);
      c.Rectangle(xi, y + 1, xi + kLadoMarca, y + 1 + kLadoMarca);
      c.Brush.SetStyle(platform::bsClear);
      c.TextOut(xi + kLadoMarca + 4, y, Partes[i].Descricao);
      // This advance has to match the widths added up in the layout above, or a row would run past
      // the width it was fitted to.
      xi += kLadoMarca + 4 + c.TextWidth(Partes[i].Descricao) + Formatacao.Legenda.EspacamentoHorizontal / 2;
    }
  }
  return topo;
}

void TGraficoPizza::Desenhar() {
  platform::TCanvas& c = *Tela();
  int topo = YUtil() + kMargem;
  int base = YUtil() + AlturaUtil() - kMargem;
  if (Formatacao.Plotar && !Formatacao.Titulo.Texto.empty()) {
    AplicarFonte(c, Formatacao.Titulo.Fonte);
    c.Brush.SetStyle(platform::bsClear);
    const int w = c.TextWidth(Formatacao.Titulo.Texto);
    c.TextOut(XUtil() + (LarguraUtil() - w) / 2, topo, Formatacao.Titulo.Texto);
    topo += c.TextHeight(Formatacao.Titulo.Texto) + kMargem;
  }
  if (Formatacao.Legenda.Plotar && Partes.Length() > 0) base = DesenharLegenda(base) - kMargem;

  // Room for the values around the pie.
  AplicarFonte(c, FormatacaoPartes.FonteValores);
  // The values go outside the pie, on call-out lines, when that leaves the pie most of its size;
  // in a narrow space they go inside the slices.
  const int folga = FormatacaoPartes.PlotaValores ? c.TextHeight("0") + 8 : 0;
  // With a text height of 12, folga is 20. If "100.0%" is 40 wide, a space of 400 by 300 gives
  // raioFora 130 against raioLivre 150, above the 70 percent limit of 105, so the values go
  // outside. In 200 by 200 it is 40 against 100, and they go inside.
  const int largura = LarguraUtil() - 2 * kMargem, altura = base - topo;
  const int raioFora = std::min(largura - 2 * folga - 2 * c.TextWidth("100.0%"), altura - 2 * folga) / 2;
  const int raioLivre = std::min(largura, altura) / 2;
  const bool valoresFora = FormatacaoPartes.PlotaValores && raioFora >= 0.7 * raioLivre;
  const int raio = valoresFora ? raioFora : raioLivre;
  // Title and legend are already painted here; only a pie too small to read is left out.
  if (raio < 4) return;
  const int cx = XUtil() + LarguraUtil() / 2;
  const int cy = (topo + base) / 2;

  // The slices below skip the same values as this sum (negative, zero, NaN, infinite), so the
  // fractions add up to 1 and the last slice ends where the first began.
  double total = 0;
  for (const TParte& p : Partes)
    if (p.Valor > 0 && std::isfinite(p.Valor)) total += p.Valor;
  c.Pen.SetColor(platform::clGray);
  c.Pen.SetStyle(platform::psSolid);
  c.Brush.SetStyle(platform::bsSolid);
  if (total <= 0) {
    c.Brush.SetColor(kCorVazia);
    c.Ellipse(cx - raio, cy - raio, cx + raio + 1, cy + raio + 1);
    return;
  }
  constexpr double grau = std::numbers::pi / 180.0;
  double angulo = AnguloInicial();
  struct Rotulo {
    double meio;
    std::string texto;
  };
  std::vector<Rotulo> rotulos;
  for (const TParte& p : Partes) {
    if (!(p.Valor > 0) || !std::isfinite(p.Valor)) continue;
    const double fracao = p.Valor / total;
    const double fim = angulo + fracao * 360.0;
    c.Brush.SetColor(p.Cor);
    // A part that holds the whole total would start and end at the same point of the rim, so it is
    // drawn as a full circle.
    if (fracao >= 1.0 - 1e-12) {
      c.Ellipse(cx - raio, cy - raio, cx + raio + 1, cy + raio + 1);
    } else {
      // Screen y grows downwards: a counter-clockwise angle subtracts from y.
      c.Pie(cx - raio, cy - raio, cx + raio + 1, cy + raio + 1, cx + RoundToInt(raio * std::cos(angulo * grau)),
            cy - RoundToInt(raio * std::sin(angulo * grau)), cx + RoundToInt(raio * std::cos(fim * grau)),
            cy - RoundToInt(raio * std::sin(fim * grau)));
    }
    // The label sits at the middle angle. From 90 degrees, values 1 and 3 give slices 90 to 180
    // and 180 to 450, with labels at 135 and 315. Labels are only collected here and drawn after
    // the loop, so that no later slice paints over them.
    rotulos.push_back({(angulo + fim) / 2, FloatToTextoDigitos(fracao * 100.0, 1) + "%"});
    angulo = fim;
  }
  if (!FormatacaoPartes.PlotaValores) return;
  AplicarFonte(c, FormatacaoPartes.FonteValores);
  c.Brush.SetStyle(platform::bsClear);
  for (const Rotulo& r : rotulos) {
    const double cs = std::cos(r.meio * grau), sn = std::sin(r.meio * grau);
    if (!valoresFora) {
      const int w = c.TextWidth(r.texto), h = c.TextHeight(r.texto);
      c.TextOut(cx + RoundToInt(0.6 * raio * cs) - w / 2, cy - RoundToInt(0.6 * raio * sn) - h / 2, r.texto);
      continue;
    }
    const int xBorda = cx + RoundToInt(raio * cs), yBorda = cy - RoundToInt(raio * sn);
    // The call-out ends 4 pixels short of folga: a text height of 12 makes it 16 pixels long.
    const int xFora = cx + RoundToInt((raio + folga - 4) * cs), yFora = cy - RoundToInt((raio + folga - 4) * sn);
    if (FormatacaoPartes.PlotaLinhaChamada) {
      c.Pen.SetColor(platform::clGray);
      c.MoveTo(xBorda, yBorda);
      c.LineTo(xFora, yFora);
    }
    const int w = c.TextWidth(r.texto), h = c.TextHeight(r.texto);
    // Text on the right half starts at the line's end and text on the left half finishes there, so
    // both grow away from the pie.
    const int x = cs >= 0 ? xFora + 2 : xFora - 2 - w;
    c.TextOut(x, yFora - h / 2, r.texto);
  }
}

}  // namespace PlotSlices
