// TAreaGrafica: the paint, in a fixed order around the chart type's frame hooks. Content that is
// a picture rather than data (pictures, topologies, extra points, flowcharts, the pie) comes
// first and needs no axis; with axes the chart type draws its frame, then the bars, limit lines,
// fitted curves and series follow, later series over earlier ones.
#include <fstream>
#include <utility>
#include <vector>

#include "charts/engine/clAreaGrafica.h"
#include "framework/controls/unitImagens.h"
#include "platform/Bitmap.h"

using namespace platform;

namespace {

constexpr int kPontosCurva = 20;

}  // namespace

void TAreaGrafica::DesenharGrafico() {
  ConcluirDadosPlotados();
  // The columns are asked once here and forgotten when the paint ends, also by an exception.
  struct ColunasDaPintura {
    TAreaGrafica& a;
    explicit ColunasDaPintura(TAreaGrafica& pArea) : a(pArea) {
      std::vector<int> colunas;
      for (int n = 0; n < a.Eixo.Length(); ++n) colunas.push_back(a.GetIndexParametro(n));
      a.fColunasDaPintura = std::move(colunas);
    }
    ~ColunasDaPintura() { a.fColunasDaPintura.clear(); }
  } colunas(*this);
  DesenharFiguras();
  for (int t = 0; t < Conteudo[0].Topologias.Length(); ++t) DesenharTopologia(t);
  for (int p = 0; p < Conteudo[0].Pontos.Length(); ++p) DesenharPontoExtra(p);
  for (int f = 0; f < Conteudo[0].Fluxogramas.Length(); ++f) DesenharFluxograma(f);
  if (Parte.Length() >= 2) DesenharPizza();
  if (Eixo.Empty()) return;
  PlotarEstrutura();
  if (!Barra.Empty()) DesenharBarras(false);
  for (int n = 0; n < Limite.Length(); ++n) DesenharLimite(n);
  for (int n = 0; n < Serie.Length(); ++n) DesenharRegressao(n, kPontosCurva);
  for (int n = 0; n < Serie.Length(); ++n) DesenharSerie(n);
}

void TAreaGrafica::PlotarEstrutura() {
  if (Eixo.Empty()) return;
  for (EOnPlotar* estagio :
       {&fOnPlotarBase, &fOnPlotarGrids, &fOnPlotarEixos, &fOnPlotarMarcas, &fOnPlotarValores, &fOnPlotarTitulos})
    if (*estagio) (*estagio)();
}

void TAreaGrafica::DesenharSerie(int nSerie) {
  if (nSerie < 0 || nSerie >= Serie.Length()) return;
  const TSerie& serie = Serie[nSerie];
  if (serie.Ocultado || !serie.Plotar || serie.DadosPlotados.Empty()) return;
  TLinhasMapeadas linhas(*this, serie.DadosPlotados);
  if (AreaLimitada) {
    if (serie.Linha.Plotar) PlotarPolilinhaArea(linhas, serie.Linha.Traco);
    if (serie.Marca.Plotar) PlotarPontosArea(linhas, serie.Marca, serie.Linha.Traco);
  } else {
    if (serie.Linha.Plotar) PlotarPolilinha(linhas, serie.Linha.Traco);
    if (serie.Marca.Plotar) PlotarPontos(linhas, serie.Marca, serie.Linha.Traco);
  }
}

// The ends are vectors holding one number in every column, so whatever column an axis reads it
// finds that number.
void TAreaGrafica::DesenharLimite(int nLimite) {
  if (nLimite < 0 || nLimite >= Limite.Length()) return;
  const TLimite& limite = Limite[nLimite];
  if (limite.Ocultado) return;
  const int k = fOnGetIndexParametro ? fOnGetIndexParametro("Total") : 2;
  auto vetor = [k](double v) {
    TVetor r;
    DimensionarVetor(r, v, k);
    return r;
  };
  SetCaneta(limite.Linha.Traco);
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (limite.Tipo == ltHorizontal) {
    if (Eixo.Empty()) return;
    x1 = GetX(vetor(Eixo[0].vMin));
    x2 = GetX(vetor(Eixo[0].vMax));
    y1 = y2 = GetY(vetor(limite.Valor));
  } else if (Eixo.Length() >= 2) {
    x1 = x2 = GetX(vetor(limite.Valor));
    y1 = GetY(vetor(Eixo[1].vMin));
    y2 = GetY(vetor(Eixo[1].vMax));
  } else {
    x1 = x2 = GetX(vetor(0));
    y1 = y2 = GetY(vetor(0));
  }
  LinhaRecortadaArea(x1, y1, x2, y2);
}

void TAreaGrafica::DesenharPontoExtra(int nPonto) {
  if (nPonto < 0 || nPonto >= Conteudo[0].Pontos.Length()) return;
  const TSerie& pontos = Conteudo[0].Pontos[nPonto];
  if (pontos.DadosPlotados.Empty()) return;
  const TVetor& P = pontos.DadosPlotados[0];
  DesenharMarca(*Tela(), GetX(P), GetY(P), pontos.Marca);
}

// A picture that cannot be read is left out: a paint shows no message, and the rest of the chart
// is drawn.
void TAreaGrafica::DesenharFiguras() {
  if (Conteudo[0].Figuras.Empty()) return;
  TBitmap bitmap;
  const TRect area = Rect(XUtil(), YUtil(), XUtil() + LarguraUtil(), YUtil() + AlturaUtil());
  for (const TFigura& figura : Conteudo[0].Figuras) {
    try {
      bitmap.LoadFromFile(figura.Arquivo);
    } catch (const std::exception&) {
      continue;
    }
    Tela()->StretchDraw(area, bitmap);
  }
}

bool TAreaGrafica::IsBitmap(const std::string& pArquivo) {
  std::ifstream arquivo(pArquivo, std::ios::binary);
  char cabecalho[14] = {};
  if (!arquivo.read(cabecalho, sizeof cabecalho)) return false;
  return cabecalho[0] == 'B' && cabecalho[1] == 'M';
}
