// TAreaGrafica: the fitted curves of series. Curves are fitted on every data update of a chart
// with two axes, each to its own series' plotted rows, and drawn over the range of axis 0 shown
// now (zoomed or not), confined to the allowed area, with the equation and R² at the upper
// right. A fit that could not be made draws nothing.
#include <cmath>

#include "charts/engine/clAreaGrafica.h"
#include "charts/engine/clCurveFit.h"
#include "framework/clRegional.h"

void TAreaGrafica::RevisarRegressoes() {
  if (Eixo.Length() != 2) return;
  LiberarRegressoes();
  Regressoes.SetLength(Serie.Length());
  for (int i = 0; i < Serie.Length(); ++i) {
    const TSerie& serie = Serie[i];
    if (!serie.Regressao.Permitida || !serie.Regressao.Adicionada) continue;
    TVetor x, y;
    for (int j = 0; j < serie.DadosPlotados.Length(); ++j) {
      x.Append(GetValorMatriz(serie.DadosPlotados, j, 0));
      y.Append(GetValorMatriz(serie.DadosPlotados, j, 1));
    }
    auto curva = new TCurveFit();
    curva->SetTipo(serie.Regressao.Tipo);
    curva->Interpolar(x, y);
    Regressoes[i] = curva;
  }
}

void TAreaGrafica::LiberarRegressoes() {
  for (TCurveFit*& regressao : Regressoes) {
    delete regressao;
    regressao = nullptr;
  }
  Regressoes = {};
}

void TAreaGrafica::DesenharRegressao(int nSerie, int nPontos) {
  if (nSerie < 0 || nSerie >= Serie.Length() || nSerie >= Regressoes.Length() || Eixo.Length() < 2 || nPontos < 2)
    return;
  const TSerie& serie = Serie[nSerie];
  const TRegressao& regressao = serie.Regressao;
  const TCurveFit* curva = Regressoes[nSerie];
  if (!regressao.Permitida || !regressao.Adicionada || !curva || !curva->Valido() || serie.DadosPlotados.Empty())
    return;
  const int colunaX = GetIndexParametro(0), colunaY = GetIndexParametro(1);
  if (colunaX < 0 || colunaY < 0) return;
  const int largura = std::max({serie.DadosPlotados[0].Length(), colunaX + 1, colunaY + 1});
  const double minimo = GetEixoMinimo(Eixo[0]), amplitude = GetEixoAmplitude(Eixo[0]);
  TMatriz pontos;
  for (int r = 0; r < nPontos; ++r) {
    TVetor linha;
    DimensionarVetor(linha, 0, largura);
    const double x = minimo + static_cast<double>(r) / (nPontos - 1) * amplitude;
    linha[colunaX] = x;
    linha[colunaY] = curva->Calcular(x);
    if (PontoDentroEixos(linha, false)) pontos.Append(linha);
  }
  if (regressao.Linha.Plotar) PlotarPolilinhaArea(pontos, regressao.Linha.Traco);
  if (regressao.Marca.Plotar) PlotarPontosArea(pontos, regressao.Marca, regressao.Linha.Traco);
  if (!regressao.PlotarEquacao) return;
  const int direita = GetXAdimensional(TVetor{0.95, 0.95});
  const int topo = GetYAdimensional(TVetor{0.95, 0.95});
  const std::string equacao = curva->Polinomio();
  TextoRotacionado(equacao, regressao.Fonte, direita - GetLarguraTexto(equacao, regressao.Fonte), topo, 0);
  if (regressao.PlotarR2) {
    const std::string r2 = "R² = " + FloatToTexto(std::round(curva->Correlacao() * 1000) / 1000);
    TextoRotacionado(r2, regressao.Fonte, direita - GetLarguraTexto(r2, regressao.Fonte),
                     topo + GetAlturaTexto("X", regressao.Fonte), 0);
  }
}
