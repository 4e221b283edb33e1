// TAreaGrafica: content that is a drawing rather than data. A layer topology is laid out in
// pixels of the inner rectangle (layers across, neurons down, every neuron joined to every neuron
// of the next layer); a flowchart's boxes and arrows stand at content points, drawn where data
// rows with the same values on the axes would be.
#include <algorithm>
#include <cmath>

#include "charts/engine/clAreaGrafica.h"
#include "framework/Rounding.h"

using namespace platform;

namespace {

constexpr TColor kPreto = 0;
constexpr TColor kBranco = 0xFFFFFF;

double Coordenada(const TVetor& P, int n) { return n < P.Length() ? P[n] : 0; }

}  // namespace

// Content points keep their two coordinates in elements 1 and 2; the row puts them in the
// columns that axes 0 and 1 read, so a box lies where the data at those values lie.
TVetor TAreaGrafica::LinhaDoPontoConteudo(const TVetor& P) const {
  const int colunaX = GetIndexParametro(0), colunaY = GetIndexParametro(1);
  TVetor linha;
  DimensionarVetor(linha, 0, std::max({MaxIndexParametro() + 1, colunaX + 1, colunaY + 1, 2}));
  if (colunaX >= 0) linha[colunaX] = Coordenada(P, 1);
  if (colunaY >= 0) linha[colunaY] = Coordenada(P, 2);
  return linha;
}

void TAreaGrafica::DesenharTopologia(int nTopologia) {
  if (nTopologia < 0 || nTopologia >= Conteudo[0].Topologias.Length()) return;
  const TGraficoTopologia& topologia = Conteudo[0].Topologias[nTopologia];
  const TVetorInt& camadas = topologia.Camadas;
  const int L = camadas.Length();
  if (L == 0) return;
  const TMargens& m = Config.Margens;
  const int dx = RoundToInt(m.AreaUtilX / (L + 1.0));
  std::vector<int> dy(static_cast<std::size_t>(L));
  int r = Altura();
  for (int j = 0; j < L; ++j) {
    const double vagas = std::max(camadas[j], 0) + 1.0;
    dy[static_cast<std::size_t>(j)] = RoundToInt(m.AreaUtilY / vagas);
    r = std::min(r, RoundToInt(0.3 * m.AreaUtilY / vagas));
  }
  auto x = [dx](int j) { return (j + 1) * dx; };
  auto y = [&](int j, int neuronio) { return m.Topo + neuronio * dy[static_cast<std::size_t>(j)]; };

  TCanvas& tela = *Tela();
  tela.Pen.SetColor(topologia.CorEstrutura);
  tela.Pen.SetStyle(psSolid);
  tela.Pen.SetWidth(1);
  tela.Brush.SetStyle(bsSolid);
  tela.Brush.SetColor(CorFundo());
  for (int j = 0; j + 1 < L; ++j)
    for (int a = 1; a <= camadas[j]; ++a)
      for (int b = 1; b <= camadas[j + 1]; ++b) Linha(x(j), y(j, a), x(j + 1), y(j + 1, b));
  for (int j = 0; j < L; ++j)
    for (int a = 1; a <= camadas[j]; ++a) tela.Ellipse(x(j) - r, y(j, a) - r, x(j) + r, y(j, a) + r);

  // The names in the canvas font, size 8, bold.
  const TFonte fonte = GerarFonte(8, tela.Font.Name(), "fsBold", topologia.CorEstrutura);
  SetFonte(fonte);
  tela.Brush.SetStyle(bsClear);
  const TVetorStr& nomes = topologia.Descricoes;
  for (int a = 1; a <= camadas[0]; ++a)
    if (a - 1 < nomes.Length()) {
      const std::string& nome = nomes[a - 1];
      tela.TextOut(dx - r - tela.TextWidth(nome + " "), y(0, a) - RoundToInt(tela.TextHeight("X") / 2.0), nome);
    }
  for (int a = 1; a <= camadas[L - 1]; ++a) {
    const int i = camadas[0] + a - 1;
    if (i < nomes.Length())
      tela.TextOut(L * dx + r + tela.TextWidth(" "), y(L - 1, a) - RoundToInt(tela.TextHeight("Y") / 2.0), nomes[i]);
  }
}

void TAreaGrafica::DesenharFluxograma(int nFluxograma) {
  if (nFluxograma < 0 || nFluxograma >= Conteudo[0].Fluxogramas.Length()) return;
  const TFluxograma& fluxograma = Conteudo[0].Fluxogramas[nFluxograma];
  for (const TSeta& seta : fluxograma.Setas) {
    PrepararCanetaFluxograma();
    DesenharSeta(PontoAncora(nFluxograma, seta.CaixaI, seta.PosI), PontoAncora(nFluxograma, seta.CaixaF, seta.PosF),
                 seta.Sentido, seta.Texto);
  }
  for (const TSetaP& seta : fluxograma.SetasP) {
    PrepararCanetaFluxograma();
    DesenharSeta(seta.Pi, seta.Pf, seta.Sentido, seta.Texto);
  }
  for (int c = 0; c < fluxograma.Caixas.Length(); ++c) {
    PrepararCanetaFluxograma();
    DesenharCaixa(nFluxograma, c);
  }
}

// Black lines on white: the colours kept in boxes and arrows, but the text's, do not change the
// drawing.
void TAreaGrafica::PrepararCanetaFluxograma() {
  TCanvas& tela = *Tela();
  tela.Pen.SetColor(kPreto);
  tela.Pen.SetStyle(psSolid);
  tela.Pen.SetWidth(1);
  tela.Pen.SetMode(pmCopy);
  tela.Brush.SetStyle(bsSolid);
  tela.Brush.SetColor(kBranco);
}

TVetor TAreaGrafica::PontoAncora(int nFluxograma, int nCaixa, int nPosicao) const {
  if (nFluxograma < 0 || nFluxograma >= Conteudo[0].Fluxogramas.Length()) return TVetor{0, 0, 0};
  const TFluxograma& fluxograma = Conteudo[0].Fluxogramas[nFluxograma];
  if (nCaixa < 0 || nCaixa >= fluxograma.Caixas.Length()) return TVetor{0, 0, 0};
  const TCaixa& caixa = fluxograma.Caixas[nCaixa];
  const double xi = Coordenada(caixa.Pi, 1), yi = Coordenada(caixa.Pi, 2);
  const double xf = Coordenada(caixa.Pf, 1), yf = Coordenada(caixa.Pf, 2);
  switch (nPosicao) {
    case 1:
      return TVetor{0, xi, (yi + yf) / 2};
    case 2:
      return TVetor{0, (xi + xf) / 2, yi};
    case 3:
      return TVetor{0, xf, (yi + yf) / 2};
    case 4:
      return TVetor{0, (xi + xf) / 2, yf};
    case 5:
      return TVetor{0, xi, yi};
    case 6:
      return TVetor{0, xf, yi};
    case 7:
      return TVetor{0, xi, yf};
    case 8:
      return TVetor{0, xf, yf};
    default:
      return TVetor{0, 0, 0};
  }
}

void TAreaGrafica::DesenharSeta(const TVetor& P1, const TVetor& P2, TSetaConfig pSentido, const std::string& pTexto) {
  const TVetor L1 = LinhaDoPontoConteudo(P1), L2 = LinhaDoPontoConteudo(P2);
  const int x1 = GetX(L1), y1 = GetY(L1), x2 = GetX(L2), y2 = GetY(L2);
  // The arrow-head routine reads pixel x and y from elements 1 and 2.
  const TVetor p1{0, static_cast<double>(x1), static_cast<double>(y1)};
  const TVetor p2{0, static_cast<double>(x2), static_cast<double>(y2)};
  if (pSentido == stInicio || pSentido == stAmbas) DesenharPontaSeta(p2, p1, -9, 3, true);
  if (pSentido == stFim || pSentido == stAmbas) DesenharPontaSeta(p1, p2, 9, 3, true);
  Linha(x1, y1, x2, y2);
  if (!pTexto.empty()) TextoSegmento(x1, y1, x2, y2, 7, pTexto, GerarFonte(7, "Arial", "", 0));
}

void TAreaGrafica::DesenharCaixa(int nFluxograma, int nCaixa) {
  if (nFluxograma < 0 || nFluxograma >= Conteudo[0].Fluxogramas.Length()) return;
  const TFluxograma& fluxograma = Conteudo[0].Fluxogramas[nFluxograma];
  if (nCaixa < 0 || nCaixa >= fluxograma.Caixas.Length()) return;
  const TCaixa& caixa = fluxograma.Caixas[nCaixa];
  const double xi = Coordenada(caixa.Pi, 1), yi = Coordenada(caixa.Pi, 2);
  const double xf = Coordenada(caixa.Pf, 1), yf = Coordenada(caixa.Pf, 2);
  auto X = [this](double a, double b) { return GetX(LinhaDoPontoConteudo(TVetor{0, a, b})); };
  auto Y = [this](double a, double b) { return GetY(LinhaDoPontoConteudo(TVetor{0, a, b})); };
  TCanvas& tela = *Tela();
  const int Xi = X(xi, yi), Yi = Y(xi, yi), Xf = X(xf, yf), Yf = Y(xf, yf);
  if (caixa.Arredondamento > 0) {
    const TMargens& m = Config.Margens;
    const double r = caixa.Arredondamento;
    const double r2 = m.AreaUtilY != 0 ? caixa.Arredondamento * m.AreaUtilX / m.AreaUtilY : 0;
    auto lado = [&](double a1, double b1, double a2, double b2) { Linha(X(a1, b1), Y(a1, b1), X(a2, b2), Y(a2, b2)); };
    lado(xi, yi - r2, xi, yf + r2);
    lado(xi + r, yf, xf - r, yf);
    lado(xf, yf + r2, xf, yi - r2);
    lado(xf - r, yi, xi + r, yi);
    // Quarter arcs between the sides' ends: the ellipse of radii r and r' around each corner's
    // inner centre, counter-clockwise from one side's end to the next.
    const int rx = std::abs(X(xi + r, yi) - Xi), ry = std::abs(Y(xi, yi - r2) - Yi);
    auto arco = [&](int cx, int cy, int ax, int ay, int bx, int by) {
      tela.Arc(cx - rx, cy - ry, cx + rx, cy + ry, ax, ay, bx, by);
    };
    arco(Xi + rx, Yi + ry, Xi + rx, Yi, Xi, Yi + ry);  // upper left
    arco(Xi + rx, Yf - ry, Xi, Yf - ry, Xi + rx, Yf);  // lower left
    arco(Xf - rx, Yf - ry, Xf - rx, Yf, Xf, Yf - ry);  // lower right
    arco(Xf - rx, Yi + ry, Xf, Yi + ry, Xf - rx, Yi);  // upper right
  } else {
    tela.Rectangle(Xi, Yi, Xf, Yf);
  }
  SetFonte(GerarFonte(8, tela.Font.Name(), "", caixa.CorTexto));  // the canvas font, size 8, plain
  tela.Brush.SetStyle(bsClear);
  const TVetor centro = LinhaDoPontoConteudo(TVetor{0, (xi + xf) / 2, (yi + yf) / 2});
  const double w = std::abs(Xf - Xi) * 0.8;
  if (w > tela.TextWidth(caixa.Texto)) {
    const int cx = GetX(centro), cy = GetY(centro);
    tela.TextOut(cx - RoundToInt(tela.TextWidth(caixa.Texto) / 2.0),
                 cy - RoundToInt(tela.TextHeight(caixa.Texto) / 2.0), caixa.Texto);
  } else {
    const int largura = std::max(1, RoundToInt(w / std::max(1, tela.TextWidth("x"))));
    TextoMultilinha(centro, caixa.Texto, largura);
  }
}
