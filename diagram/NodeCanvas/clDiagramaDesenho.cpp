// The geometry of the diagram (port points, link routes, the rubber line) and its painting:
// links, then nodes with their frames, boxes, icons, ports, labels and error marks.
//
// Canvas values become window values by subtracting the scroll offsets; sizes are halved
// exactly and the result rounded half to even only at that step, so a box of odd width sits
// where the halves put it. Port points and routes round their half sizes themselves.
#include <algorithm>
#include <cmath>
#include <vector>

#include "diagram/NodeCanvas/clDiagrama.h"
#include "framework/Rounding.h"
#include "framework/controls/unitImagens.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"

using namespace platform;

namespace NodeCanvas {

namespace {

// The colour that a centred icon leaves out (red 255, green 0, blue 125).
constexpr TColor kChaveIcone = 0x7D00FF;

int Metade(int v) { return RoundToInt(v / 2.0); }

// The port's bit in a node's set of used ports (ports 1 to 4).
std::uint8_t BitPorta(int nPorta) { return nPorta >= 1 && nPorta <= 4 ? std::uint8_t(1u << (nPorta - 1)) : 0; }

}  // namespace

int TDiagrama::JanelaX(double v) const { return RoundToInt(v - DeslocamentoHorizontal()); }
int TDiagrama::JanelaY(double v) const { return RoundToInt(v - DeslocamentoVertical()); }

TPonto TDiagrama::PontoNo(int nControle, int nNo) const {
  if (!ControleValido(nControle)) return {};
  const TControle& c = Dados.Controles[nControle];
  const int hL = Metade(c.Largura), hA = Metade(c.Altura);
  switch (nNo) {
    case 1:
      return {c.x, c.y - hA - 10};
    case 2:
      return {c.x + hL + 10, c.y};
    case 3:
      return {c.x, c.y + hA + 10};
    default:
      return {c.x - hL - 10, c.y};
  }
}

int TDiagrama::GetNoX(int nControle, int nNo) const { return PontoNo(nControle, nNo).x; }
int TDiagrama::GetNoY(int nControle, int nNo) const { return PontoNo(nControle, nNo).y; }

// The route leaves the out port, steps sideways when the destination lies behind that port,
// runs along P1's row to P3's column and enters the in port; both side steps use the origin
// node's half sizes.
void TDiagrama::CalcularPontosLigacao(int n) {
  if (n < 0 || n >= Dados.Ligacoes.Length()) return;
  TLigacao& l = Dados.Ligacoes[n];
  if (!LigacaoDesenhavel(l)) return;
  const TControle& o = Dados.Controles[l.Origem];
  const int hL = Metade(o.Largura), hA = Metade(o.Altura);
  const int s = l.NoSaida, e = l.NoEntrada;
  TPonto p[6];
  p[0] = PontoNo(l.Origem, s);
  p[5] = PontoNo(l.Destino, e);
  p[1] = p[0];
  p[3] = p[5];
  p[4] = p[5];
  // Leaving the origin away from a destination behind the out port.
  if ((s == 1 && p[0].y < p[5].y) || (s == 3 && p[0].y > p[5].y))
    p[1].x = p[0].x < p[5].x ? p[0].x + hL + 20 : p[0].x - hL - 20;
  if ((s == 2 && p[0].x > p[5].x) || (s == 4 && p[0].x < p[5].x))
    p[1].y = p[0].y < p[5].y ? p[0].y + hA + 20 : p[0].y - hA - 20;
  // Entering the destination when the origin lies behind the in port.
  if ((e == 1 && p[5].y < p[0].y) || (e == 3 && p[5].y > p[0].y))
    p[3].x = p[0].x < p[5].x ? p[5].x - hL - 20 : p[5].x + hL + 20;
  if ((e == 2 && p[5].x > p[0].x) || (e == 4 && p[5].x < p[0].x))
    p[3].y = p[0].y < p[5].y ? p[5].y - hA - 20 : p[5].y + hA + 20;
  // A straight stub into an arrow-shaped input port.
  const TNo* entrada = NoDoTipo(Dados.Controles[l.Destino].Ferramenta, e);
  if (entrada && entrada->Tipo == ntEntrada) {
    const bool vertical = e == 1 || e == 3;
    const int d = std::min(15, vertical ? std::abs(p[5].y - p[0].y) : std::abs(p[5].x - p[0].x));
    if (e == 1) p[3].y = p[4].y = p[5].y - d;
    if (e == 3) p[3].y = p[4].y = p[5].y + d;
    if (e == 2) p[3].x = p[4].x = p[5].x + d;
    if (e == 4) p[3].x = p[4].x = p[5].x - d;
  }
  // Side steps that cross each other meet half-way.
  auto media = [](int a, int b) { return RoundToInt((a + b) / 2.0); };
  if (p[0].x < p[4].x && p[3].x < p[1].x) p[2].x = p[3].x = p[1].x = media(p[3].x, p[1].x);
  if (p[0].x > p[4].x && p[3].x > p[1].x) {
    p[2].x = p[3].x = media(p[3].x, p[1].x);
    p[1].x = p[4].x;
  }
  if (p[0].y < p[4].y && p[3].y < p[1].y) p[2].y = p[3].y = p[1].y = media(p[3].y, p[1].y);
  if (p[0].y > p[4].y && p[3].y > p[1].y) p[2].y = p[3].y = p[1].y = media(p[3].y, p[1].y);
  // The corner.
  p[2].x = p[3].x;
  p[2].y = p[1].y;
  // A fresh block: the route never writes through a handle that another copy shares.
  TVetorPonto rota;
  rota.SetLength(6);
  for (int i = 0; i < 6; ++i) rota[i] = p[i];
  l.Po = rota;
}

void TDiagrama::RecalcularLigacoes() {
  for (int i = 0; i < Dados.Ligacoes.Length(); ++i) CalcularPontosLigacao(i);
}

void TDiagrama::DesenharLigacaoTemporaria(int nControle, int nNo, int pX, int pY) {
  if (!ControleValido(nControle)) return;
  const TControle& c = Dados.Controles[nControle];
  const int hL = Metade(c.Largura), hA = Metade(c.Altura);
  const TPonto q0 = PontoNo(nControle, nNo);
  const TPonto q3{pX, pY};
  if (std::hypot(double(q3.x - q0.x), double(q3.y - q0.y)) < 10) return;
  TPonto q1 = q0;
  if ((nNo == 1 && q0.y < q3.y) || (nNo == 3 && q0.y > q3.y)) q1.x = q0.x < q3.x ? q0.x + hL + 20 : q0.x - hL - 20;
  if ((nNo == 2 && q0.x > q3.x) || (nNo == 4 && q0.x < q3.x)) q1.y = q0.y < q3.y ? q0.y + hA + 20 : q0.y - hA - 20;
  const TPonto q2{q3.x, q1.y};
  TCanvas& t = *Tela();
  t.MoveTo(JanelaX(q0.x), JanelaY(q0.y));
  t.LineTo(JanelaX(q1.x), JanelaY(q1.y));
  t.LineTo(JanelaX(q2.x), JanelaY(q2.y));
  t.LineTo(JanelaX(q3.x), JanelaY(q3.y));
}

// The gestures' rubber drawings invert what lies below (not-xor), so drawing the same figure
// again erases it; the erasing figure is drawn with the same dotted pen as the one it erases.
void TDiagrama::PrepararCaneta() {
  TCanvas& t = *Tela();
  t.Pen.SetColor(clBlack);
  t.Pen.SetWidth(1);
  t.Pen.SetMode(pmNotXor);
  t.Pen.SetStyle(psDot);
  t.Brush.SetStyle(bsClear);
}

void TDiagrama::AtualizarLinhaElastica(TPoint pNovo) {
  PrepararCaneta();
  const int n = DadosTemp.CEntradaTemp, no = DadosTemp.NoSelecionadoOrigem;
  DesenharLigacaoTemporaria(n, no, DadosTemp.PontoTemp.X, DadosTemp.PontoTemp.Y);
  DadosTemp.PontoTemp = pNovo;
  DesenharLigacaoTemporaria(n, no, pNovo.X, pNovo.Y);
  Tela()->Pen.SetMode(pmCopy);
}

void TDiagrama::AtualizarMolduraElastica(TPoint pNovo) {
  PrepararCaneta();
  TCanvas& t = *Tela();
  const TPoint o = DadosTemp.PontoOrigem;
  t.Rectangle(JanelaX(o.X), JanelaY(o.Y), JanelaX(DadosTemp.PontoTemp.X), JanelaY(DadosTemp.PontoTemp.Y));
  DadosTemp.PontoTemp = pNovo;
  t.Rectangle(JanelaX(o.X), JanelaY(o.Y), JanelaX(pNovo.X), JanelaY(pNovo.Y));
  t.Pen.SetMode(pmCopy);
}

// The paint handler: the base control has painted the background and the border lines.
void TDiagrama::Pintar() {
  if (Editando() || verificandoErros_) return;
  TCanvas& t = *Tela();
  t.Pen.SetMode(pmCopy);
  t.Pen.SetWidth(1);
  t.Pen.SetStyle(psSolid);
  // The ports that links use, found in one pass over the links.
  std::vector<std::uint8_t> usadas(std::size_t(Dados.Controles.Length()), 0);
  for (const TLigacao& l : Dados.Ligacoes) {
    if (!LigacaoDesenhavel(l)) continue;
    usadas[std::size_t(l.Origem)] |= BitPorta(l.NoSaida);
    usadas[std::size_t(l.Destino)] |= BitPorta(l.NoEntrada);
  }
  for (bool marcadas : {false, true}) {
    t.Pen.SetColor(marcadas ? clYellow : clBlack);
    for (const TLigacao& l : Dados.Ligacoes)
      if (l.Marcado == marcadas && LigacaoDesenhavel(l)) DesenharRota(l);
  }
  // A label is at most a text height above or below the box.
  const int margemLabel = 5 + 2 * t.TextHeight("Ág");
  for (int i = 0; i < Dados.Controles.Length(); ++i)
    if (ControleDesenhavel(i)) DesenharControle(i, usadas[std::size_t(i)], margemLabel);
}

// What lies wholly outside the window is not drawn: a large study repaints in the time of the
// part that shows.
bool TDiagrama::ForaDaJanela(int x1, int y1, int x2, int y2) const {
  return std::max(x1, x2) < 0 || std::min(x1, x2) >= Largura() || std::max(y1, y2) < 0 ||
         std::min(y1, y2) >= Altura();
}

void TDiagrama::DesenharRota(const TLigacao& l) {
  TCanvas& t = *Tela();
  for (int i = 0; i + 1 < l.Po.Length(); ++i) {
    const int x1 = JanelaX(l.Po[i].x), y1 = JanelaY(l.Po[i].y);
    const int x2 = JanelaX(l.Po[i + 1].x), y2 = JanelaY(l.Po[i + 1].y);
    if (ForaDaJanela(x1, y1, x2, y2)) continue;
    t.MoveTo(x1, y1);
    t.LineTo(x2, y2);
  }
}

void TDiagrama::DesenharControle(int n, std::uint8_t pPortasUsadas, int pMargemLabel) {
  TCanvas& t = *Tela();
  const TControle& c = Dados.Controles[n];
  const TTipo& tipo = Dados.Tipos[c.Ferramenta];
  const double hL = c.Largura / 2.0, hA = c.Altura / 2.0;
  // The ports reach 15 pixels beyond the box; a label reaches sideways by a node width and its
  // own width, so only its rows decide whether it is measured.
  const int esquerda = JanelaX(c.x - hL) - 15, direita = JanelaX(c.x + hL) + 15;
  const int topo = JanelaY(c.y - hA) - 15, base = JanelaY(c.y + hA) + 15;
  if (ForaDaJanela(0, topo - pMargemLabel, 0, base + pMargemLabel)) return;
  if (ForaDaJanela(esquerda, topo, direita, base)) {
    DesenharLabel(n);
    return;
  }
  if (c.Marcado) {
    t.Brush.SetStyle(bsClear);
    t.Pen.SetStyle(psSolid);
    t.Pen.SetColor(clYellow);
    t.Pen.SetWidth(4);
    t.Rectangle(JanelaX(c.x - hL - 2), JanelaY(c.y - hA - 2), JanelaX(c.x + hL + 2), JanelaY(c.y + hA + 2));
    t.Pen.SetWidth(1);
  }
  t.Pen.SetStyle(psSolid);
  t.Pen.SetColor(tipo.CorBorda);
  t.Brush.SetStyle(bsSolid);
  t.Brush.SetColor(tipo.CorBase);
  t.Rectangle(JanelaX(c.x - hL), JanelaY(c.y - hA), JanelaX(c.x + hL), JanelaY(c.y + hA));
  DesenharIcone(c, tipo);
  DesenharPorta(c, tipo.NoSuperior, 1, pPortasUsadas & BitPorta(1), c.NoSuperiorIluminado);
  DesenharPorta(c, tipo.NoDireita, 2, pPortasUsadas & BitPorta(2), c.NoDireitoIluminado);
  DesenharPorta(c, tipo.NoInferior, 3, pPortasUsadas & BitPorta(3), c.NoInferiorIluminado);
  DesenharPorta(c, tipo.NoEsquerda, 4, pPortasUsadas & BitPorta(4), c.NoEsquerdoIluminado);
  DesenharLabel(n);
  if (c.Erro) {
    t.Brush.SetStyle(bsSolid);
    t.Brush.SetColor(clRed);
    t.Pen.SetStyle(psSolid);
    t.Pen.SetColor(clRed);
    t.Pen.SetWidth(1);
    t.Ellipse(JanelaX(c.x + hL - 5), JanelaY(c.y - hA - 5), JanelaX(c.x + hL + 5), JanelaY(c.y - hA + 5));
  }
}

void TDiagrama::DesenharIcone(const TControle& c, const TTipo& tipo) {
  const TBitmap* icone = tipo.Icone;
  if (!icone || icone->Empty()) return;
  TCanvas& t = *Tela();
  const double hL = c.Largura / 2.0, hA = c.Altura / 2.0;
  switch (tipo.IconePos) {
    case poOrigem:
      t.Draw(JanelaX(c.x - hL), JanelaY(c.y - hA), *icone);
      break;
    case poCentro:
      DesenharBitmapTransparente(t, *icone, kChaveIcone, JanelaX(c.x - icone->Width() / 2.0),
                                 JanelaY(c.y - icone->Height() / 2.0));
      break;
    case poGeral:
      t.StretchDraw(Rect(JanelaX(c.x - hL), JanelaY(c.y - hA), JanelaX(c.x + hL), JanelaY(c.y + hA)), *icone);
      break;
    default:
      break;
  }
}

// A port is a 10 by 10 figure outside the middle of its side: a square for either direction, a
// circle for an output, an arrow pointing into the node for an input. (a, b) is the corner
// nearer the node, (c, d) the farther one.
void TDiagrama::DesenharPorta(const TControle& c, const TNo& no, int nPorta, bool pUsada, bool pIluminada) {
  if (no.Tipo != ntGeral && no.Tipo != ntSaida && no.Tipo != ntEntrada) return;
  TCanvas& t = *Tela();
  t.Brush.SetStyle(bsSolid);
  t.Pen.SetStyle(psSolid);
  t.Pen.SetColor(no.Visivel ? clBlack : clSilver);
  t.Brush.SetColor(pIluminada ? clGreen : pUsada ? clBlack : clWhite);
  const double hL = c.Largura / 2.0, hA = c.Altura / 2.0;
  double a = 0, b = 0, cc = 0, d = 0;
  switch (nPorta) {
    case 1:
      a = c.x - 5, b = c.y - hA - 5, cc = c.x + 5, d = c.y - hA - 15;
      break;
    case 2:
      a = c.x + hL + 5, b = c.y - 5, cc = c.x + hL + 15, d = c.y + 5;
      break;
    case 3:
      a = c.x - 5, b = c.y + hA + 5, cc = c.x + 5, d = c.y + hA + 15;
      break;
    default:
      a = c.x - hL - 5, b = c.y - 5, cc = c.x - hL - 15, d = c.y + 5;
      break;
  }
  const int A = JanelaX(a), B = JanelaY(b), C = JanelaX(cc), D = JanelaY(d);
  if (no.Tipo == ntGeral) {
    t.Rectangle(A, B, C, D);
  } else if (no.Tipo == ntSaida) {
    t.Ellipse(A, B, C, D);
  } else {
    const int mx = RoundToInt((A + C) / 2.0), my = RoundToInt((B + D) / 2.0);
    switch (nPorta) {
      case 1:
        t.Polygon({{A, D}, {C, D}, {mx, B}});
        break;
      case 2:
        t.Polygon({{A, my}, {C, B}, {C, D}});
        break;
      case 3:
        t.Polygon({{mx, B}, {A, D}, {C, D}});
        break;
      default:
        t.Polygon({{C, D}, {A, my}, {C, B}});
        break;
    }
  }
}

// The label is the node's "Descricao", placed by PosNome around the box (1 above, clockwise to
// 8 above on the left); the sideways places keep a whole node width from the centre.
void TDiagrama::DesenharLabel(int n) {
  const TControle& c = Dados.Controles[n];
  if (c.PosNome < 1 || c.PosNome > 8 || !fOnGetPropriedadeItem.Assigned()) return;
  const std::string texto = fOnGetPropriedadeItem(n, "Descricao");
  if (texto.empty()) return;
  TCanvas& t = *Tela();
  t.Font.SetColor(clBlack);
  t.Brush.SetStyle(bsClear);
  const double wt = t.TextWidth(texto), ht = t.TextHeight(texto);
  const double hA = c.Altura / 2.0;
  const double acima = c.y - hA - 5 - ht, abaixo = c.y + hA + 5, meio = c.y - ht / 2;
  const double centro = c.x - wt / 2, direita = c.x + c.Largura, esquerda = c.x - c.Largura - wt;
  static constexpr int kColuna[8] = {0, 1, 1, 1, 0, 2, 2, 2};  // centred, right, left
  static constexpr int kLinha[8] = {0, 0, 1, 2, 2, 2, 1, 0};   // above, middle, below
  const double xs[3] = {centro, direita, esquerda}, ys[3] = {acima, meio, abaixo};
  t.TextOut(JanelaX(xs[kColuna[c.PosNome - 1]]), JanelaY(ys[kLinha[c.PosNome - 1]]), texto);
}

}  // namespace NodeCanvas
