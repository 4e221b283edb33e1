#include "charts/plugin/clEixosPoligonais.h"

#include <algorithm>
#include <string>
#include <vector>

#include "charts/plugin/clMedidasGrafico.h"
#include "platform/Canvas.h"

using namespace platform;

namespace EixosPoligonais {

namespace {

// The sides of V's polyline, each as the axes it joins: (i - 1, i), then (N - 1, 0) when closed.
template <class F> void ParaCadaLado(int N, bool pFechada, F pLado) {
  for (int i = 1; i < N; ++i) pLado(i - 1, i);
  if (pFechada && N >= 2) pLado(N - 1, 0);
}

}  // namespace

void PlotarEixos(TAreaGrafica& a, TProjecao pProjecao) {
  for (int i = 0; i < a.Eixo.Length(); ++i) {
    const TPoint p1 = pProjecao(a, i, GetEixoMinimo(a.Eixo[i]));
    const TPoint p2 = pProjecao(a, i, GetEixoMaximo(a.Eixo[i]));
    a.LinhaCaneta(p1.X, p1.Y, p2.X, p2.Y, a.Eixo[i].Linha);
  }
}

void PlotarValores(TAreaGrafica& a, TProjecao pProjecao) {
  TCanvas& tela = *a.Tela();
  tela.Brush.SetStyle(bsClear);
  for (int i = 0; i < a.Eixo.Length(); ++i) {
    const TMedidaEixo e = MedirEixo(a.Eixo[i]);
    a.SetFonte(a.Eixo[i].Valores.Fonte);
    for (int j = 0; j <= e.Marcas; ++j) {
      const std::string texto = TAreaGraficaBasica::GetTextoValorEixo(a.Eixo[i], j);
      const TPoint p = pProjecao(a, i, e.ValorMaior(j));
      tela.TextOut(p.X - tela.TextWidth(texto) - 2, RoundToInt(p.Y - tela.TextHeight(texto) / 2.0), texto);
    }
  }
}

void PlotarMarcas(TAreaGrafica& a, TProjecao pProjecao, const double (&pMenor)[2], const double (&pMaior)[2]) {
  auto marca = [&](const TPoint& p, const double(&d)[2], const TCaneta& c) {
    a.LinhaCaneta(RoundToInt(p.X + d[0]), p.Y, RoundToInt(p.X + d[1]), p.Y, c);
  };
  for (int i = 0; i < a.Eixo.Length(); ++i) {
    const TMedidaEixo e = MedirEixo(a.Eixo[i]);
    const TCaneta& caneta = a.Eixo[i].Marcas;
    for (int j = 1; j <= e.Marcas; ++j) {
      for (int k = 1; k <= e.MarcasMenores; ++k) marca(pProjecao(a, i, e.ValorMenor(j, k)), pMenor, caneta);
      marca(pProjecao(a, i, e.ValorMaior(j)), pMaior, caneta);
    }
  }
}

namespace {

// The pen of a row's polyline: the pen's style and colour at pLargura pixels, brush clear.
void PrepararCaneta(TCanvas& tela, const TCaneta& pCaneta, int pLargura) {
  tela.Brush.SetStyle(bsClear);
  tela.Pen.SetWidth(pLargura);
  tela.Pen.SetStyle(pCaneta.Estilo);
  tela.Pen.SetColor(pCaneta.Cor);
}

// The vertices of the row V on its first N axes, appended to pVertices (back to the first when
// closed); false, and pVertices left as it was, when a value lies outside its axis.
bool Vertices(const TAreaGrafica& a, TProjecao pProjecao, int N, const TVetor& V, bool pFechada,
              std::vector<TPoint>& pVertices) {
  const std::size_t inicio = pVertices.size();
  for (int i = 0; i < N; ++i) {
    const double v = V[i];
    if (!(GetEixoMinimo(a.Eixo[i]) <= v && v <= GetEixoMaximo(a.Eixo[i]))) {
      pVertices.resize(inicio);
      return false;
    }
    pVertices.push_back(pProjecao(a, i, v));
  }
  if (pFechada) pVertices.push_back(pVertices[inicio]);
  return true;
}

}  // namespace

void DesenharLinha(TAreaGrafica& a, TProjecao pProjecao, const TVetor& V, bool pFechada, const TCaneta& pCaneta,
                   int pLargura) {
  const int N = std::min(a.Eixo.Length(), V.Length());
  std::vector<TPoint> vertices;
  if (N < 2 || !Vertices(a, pProjecao, N, V, pFechada, vertices)) return;
  TCanvas& tela = *a.Tela();
  PrepararCaneta(tela, pCaneta, pLargura);
  tela.Polyline(vertices);
}

// Drawn in two passes: every row's vertices first, then the polylines in one canvas call, which
// may share the lines out among several threads. The rows' data is read in one sweep rather than
// between the thousands of lines a chart draws, which would push it out of the processor's caches
// row after row.
void DesenharLinhas(TAreaGrafica& a, TProjecao pProjecao, const TMatriz& pLinhas, const TGerarPonto& pGerarPonto,
                    bool pFechada, const TCaneta& pCaneta, int pLargura) {
  const int N = a.Eixo.Length();
  if (N < 2) return;
  const int porLinha = N + (pFechada ? 1 : 0);
  std::vector<TPoint> vertices;
  vertices.reserve(static_cast<std::size_t>(pLinhas.Length()) * static_cast<std::size_t>(porLinha));
  TVetor V;
  for (const TVetor& P : pLinhas) {
    pGerarPonto(P, V);
    Vertices(a, pProjecao, N, V, pFechada, vertices);
  }
  if (vertices.empty()) return;
  TCanvas& tela = *a.Tela();
  PrepararCaneta(tela, pCaneta, pLargura);
  tela.Polylines(vertices, std::vector<int>(vertices.size() / static_cast<std::size_t>(porLinha), porLinha));
}

bool LinhaSobMouse(const TAreaGrafica& a, TProjecao pProjecao, int x, int y, const TVetor& V, bool pFechada) {
  const int N = std::min(a.Eixo.Length(), V.Length());
  bool sobre = false;
  ParaCadaLado(N, pFechada, [&](int i1, int i2) {
    if (sobre) return;
    const TPoint p1 = pProjecao(a, i1, V[i1]), p2 = pProjecao(a, i2, V[i2]);
    if (x < std::min(p1.X, p2.X) - kTolerancia || x > std::max(p1.X, p2.X) + kTolerancia) return;
    if (y < std::min(p1.Y, p2.Y) - kTolerancia || y > std::max(p1.Y, p2.Y) + kTolerancia) return;
    sobre = TAreaGraficaBasica::DistanciaPontoLinha(x, y, p1.X, p1.Y, p2.X, p2.Y) < kTolerancia;
  });
  return sobre;
}

void GanchosDasLinhas(TAreaGrafica::TGanchos& g, TAreaGrafica* a, TProjecao pProjecao, bool pFechada,
                      const TGerarPonto& pGerarPonto) {
  g.fOnPlotarPontos = [a, pProjecao, pFechada, pGerarPonto](const TMatriz& pontos, const TMarca&, const TCaneta& caneta) {
    DesenharLinhas(*a, pProjecao, pontos, pGerarPonto, pFechada, caneta, static_cast<int>(caneta.Espessura) + 1);
    return true;
  };
  g.fOnPlotarLinha = [](TVetor, TVetor, TCaneta) { return true; };
  g.fOnVerificarPonto = [a, pProjecao, pFechada, pGerarPonto](int x, int y, TVetor P) {
    TVetor ponto;
    pGerarPonto(P, ponto);
    return LinhaSobMouse(*a, pProjecao, x, y, ponto, pFechada);
  };
}

}  // namespace EixosPoligonais
