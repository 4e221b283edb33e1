// TAreaGrafica: the rows to plot of every series, the automatic axis ranges, the point of a data
// row in axis order, zoom and time steps.
#include <atomic>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "charts/engine/ContagemLinhasGrafico.h"
#include "charts/engine/clAreaGrafica.h"

namespace {

constexpr double kInfinito = std::numeric_limits<double>::infinity();

std::atomic<long> gLinhasPreparadas{0};

void ContarLinhas(const TMatriz& pLinhas) { gLinhasPreparadas.fetch_add(pLinhas.Length(), std::memory_order_relaxed); }

// The columns the axes read, asked once per pass over the rows.
std::vector<int> ColunasDosEixos(const TAreaGrafica& pArea) {
  std::vector<int> colunas(static_cast<std::size_t>(pArea.Eixo.Length()));
  for (int n = 0; n < pArea.Eixo.Length(); ++n) colunas[static_cast<std::size_t>(n)] = pArea.GetIndexParametro(n);
  return colunas;
}

bool TemColuna(const TVetor& P, int pColuna) { return pColuna >= 0 && pColuna < P.Length(); }

// A row can be plotted when it has every axis's column, every axis value is a finite number and,
// when the limits are checked, every value lies in its axis's visible range. A row without some
// axis's column has no place on that axis, so it is left out rather than read beyond its end; a
// value that is not a number (a design whose result is NaN) has no place either: it was drawn at
// the pixel its NaN made, the top or left edge, as if the design had that value.
bool LinhaPlotavel(const TVetor& P, const TVetorEixo& pEixos, const std::vector<int>& pColunas,
                   bool pVerificarLimites) {
  if (P.Empty()) return false;
  for (int n = 0; n < pEixos.Length(); ++n) {
    const int coluna = pColunas[static_cast<std::size_t>(n)];
    if (!TemColuna(P, coluna)) return false;
    const double v = P[coluna];
    if (!std::isfinite(v)) return false;
    if (pVerificarLimites && !(GetEixoMinimo(pEixos[n]) <= v && v <= GetEixoMaximo(pEixos[n]))) return false;
  }
  return true;
}

TMatriz FiltrarLinhas(const TMatriz& pMatriz, const TVetorEixo& pEixos, const std::vector<int>& pColunas,
                      bool pVerificarLimites) {
  ContarLinhas(pMatriz);
  TMatriz filtrada;
  for (const TVetor& linha : pMatriz)
    if (LinhaPlotavel(linha, pEixos, pColunas, pVerificarLimites)) filtrada.Append(linha);
  return filtrada;
}

// Appends to pDestino the rows of each matrix of pCubo from pInicio on that can be plotted,
// matrix by matrix; a matrix left without rows is left out.
void AcrescentarPlotaveis(TCubo& pDestino, const TCubo& pCubo, int pInicio, const TVetorEixo& pEixos,
                          const std::vector<int>& pColunas, bool pVerificarLimites) {
  for (int m = pInicio; m < pCubo.Length(); ++m) {
    TMatriz linhas = FiltrarLinhas(pCubo[m], pEixos, pColunas, pVerificarLimites);
    if (!linhas.Empty()) pDestino.Append(std::move(linhas));
  }
}

// Widens the extremes of every axis (by its column) with the rows, in their order and with the
// comparisons of the automatic ranges, so that the extremes of a series' rows measured in parts
// are those measured at once.
template <class TExtremos>
void AmpliarExtremos(const TMatriz& pLinhas, const std::vector<int>& pColunas, std::vector<TExtremos>& pExtremos) {
  ContarLinhas(pLinhas);
  for (const TVetor& linha : pLinhas)
    for (std::size_t n = 0; n < pColunas.size(); ++n) {
      if (!TemColuna(linha, pColunas[n])) continue;
      const double v = linha[pColunas[n]];
      if (v < pExtremos[n].Minimo) pExtremos[n].Minimo = v;
      if (v > pExtremos[n].Maximo) pExtremos[n].Maximo = v;
    }
}

void AdicionarLinhas(TMatriz& pDestino, const TMatriz& pOrigem) {
  ContarLinhas(pOrigem);
  for (const TVetor& linha : pOrigem) pDestino.Append(linha);
}

// Every row has a number in the column and the numbers never decrease: the stable sort would
// keep the rows as they are. Runs and evolution graphs send their rows in this order.
bool EmOrdemCrescente(const TMatriz& pLinhas, int pColuna) {
  double anterior = -kInfinito;
  for (const TVetor& linha : pLinhas) {
    if (!TemColuna(linha, pColuna) || !(linha[pColuna] >= anterior)) return false;
    anterior = linha[pColuna];
  }
  return true;
}

}  // namespace

long LinhasPreparadasGraficos() { return gLinhasPreparadas.load(std::memory_order_relaxed); }

void TAreaGrafica::ParaCadaSerie(const std::function<void(TSerie&)>& pAcao) {
  for (TSerie& serie : Serie) pAcao(serie);
  for (TSerie& ponto : Conteudo[0].Pontos) pAcao(ponto);
}

bool TAreaGrafica::AlgumaSerie(const std::function<bool(const TSerie&)>& pTeste) const {
  for (const TSerie& serie : Serie)
    if (pTeste(serie)) return true;
  for (const TSerie& ponto : Conteudo[0].Pontos)
    if (pTeste(ponto)) return true;
  return false;
}

void TAreaGrafica::AtualizarDados() {
  PrepararDadosPlotaveis(false);
  RevisarRegressoes();
  fPreparados.RegressoesPendentes = false;
  CalcularLimitesAutomaticos();
}

void TAreaGrafica::PrepararDadosPlotaveis(bool pVerificarLimites) {
  const std::vector<int> colunas = ColunasDosEixos(*this);
  const int* ordem = colunas.empty() ? nullptr : &colunas[0];
  // Rows appended later need only their own filtering while the plottable rows are every row of
  // Valores by these columns (a client's filter may still hand back other data: see below).
  fPreparados.Valida = !pVerificarLimites;
  fPreparados.Colunas = colunas;
  ParaCadaSerie([&](TSerie& serie) {
    TCubo plotaveis;
    AcrescentarPlotaveis(plotaveis, serie.Valores, 0, Eixo, colunas, pVerificarLimites);
    serie.DadosPlotaveis = std::move(plotaveis);
    AtualizarDadosPlotados(serie, ordem);
  });
  fPreparados.PlotadosPendentes = false;
}

void TAreaGrafica::AtualizarDadosPlotados(TSerie& pSerie) {
  if (Eixo.Empty()) {
    AtualizarDadosPlotados(pSerie, nullptr);
    return;
  }
  const int coluna = GetIndexParametro(0);
  AtualizarDadosPlotados(pSerie, &coluna);
}

void TAreaGrafica::AtualizarDadosPlotados(TSerie& pSerie, const int* pColunaOrdem) {
  pSerie.DadosPlotados = {};
  const TCubo& plotaveis = pSerie.DadosPlotaveis;
  if (plotaveis.Empty()) return;
  TMatriz plotados;
  switch (pSerie.Plotagem) {
    case ptAcumulativo: {
      int linhas = 0;
      for (const TMatriz& matriz : plotaveis) linhas += matriz.Length();
      plotados.Reserve(linhas);
      for (const TMatriz& matriz : plotaveis) AdicionarLinhas(plotados, matriz);
      break;
    }
    case ptLast:
      AdicionarLinhas(plotados, plotaveis.Last());
      break;
    case ptHistorico:
      if (pSerie.TimeStep >= 0 && pSerie.TimeStep <= plotaveis.High())
        AdicionarLinhas(plotados, plotaveis[pSerie.TimeStep]);
      break;
  }
  pSerie.DadosPlotados = plotados;
  // The client's series is taken as it comes back, without a deep copy: its rows are the chart's
  // own rows (or the client's new ones), which the chart only reads. A series handed back with
  // other Valores or plottable rows than it had leaves the next appended rows to a whole update.
  if (fOnGetSerieFiltrada) {
    const TCubo valores = pSerie.Valores, plotaveisAntes = pSerie.DadosPlotaveis;
    pSerie = fOnGetSerieFiltrada(pSerie);
    if (!pSerie.Valores.SameBlock(valores) || !pSerie.DadosPlotaveis.SameBlock(plotaveisAntes))
      fPreparados.Valida = false;
  }
  if (!pColunaOrdem) return;
  if (!EmOrdemCrescente(pSerie.DadosPlotados, *pColunaOrdem))
    OrdenarMatriz(pSerie.DadosPlotados, pSerie.DadosPlotados, *pColunaOrdem, true);
}

void TAreaGrafica::TSerieMedida::Registrar(const TSerie& pSerie) {
  Valores = pSerie.Valores.data();
  nValores = pSerie.Valores.Length();
  Plotaveis = pSerie.DadosPlotaveis.data();
  nPlotaveis = pSerie.DadosPlotaveis.Length();
}

bool TAreaGrafica::TSerieMedida::Registrada(const TSerie& pSerie) const {
  return pSerie.Valores.data() == Valores && pSerie.Valores.Length() == nValores &&
         pSerie.DadosPlotaveis.data() == Plotaveis && pSerie.DadosPlotaveis.Length() == nPlotaveis;
}

// The extremes of every series' plottable rows, kept with the identity of its data, so that rows
// appended later widen them without the rows before.
void TAreaGrafica::MedirSeries(const std::vector<int>& pColunas) {
  if (pColunas != fPreparados.Colunas) fPreparados.Valida = false;
  fPreparados.Series.clear();
  ParaCadaSerie([&](TSerie& serie) {
    TSerieMedida medida;
    medida.Extremos.assign(pColunas.size(), TExtremos{kInfinito, -kInfinito});
    for (const TMatriz& matriz : serie.DadosPlotaveis) AmpliarExtremos(matriz, pColunas, medida.Extremos);
    medida.Registrar(serie);
    fPreparados.Series.push_back(std::move(medida));
  });
}

// The series stand as the last data update left them: the same columns, the same series, and
// each one's Valores and plottable rows the blocks it measured.
bool TAreaGrafica::PreparadosEmDia(const std::vector<int>& pColunas) const {
  if (!fPreparados.Valida || pColunas != fPreparados.Colunas) return false;
  if (fPreparados.Series.size() != static_cast<std::size_t>(Serie.Length() + Conteudo[0].Pontos.Length())) return false;
  std::size_t i = 0;
  return !AlgumaSerie([&](const TSerie& serie) { return !fPreparados.Series[i++].Registrada(serie); });
}

// A run hands its chart a generation's rows at a time. When the series stand as the last data
// update left them, only the matrices appended are filtered and only their rows widen the
// extremes; the automatic ranges and the layout follow as after a whole update, and the rows to
// plot and the curves, which would go through every row so far, wait until the chart is drawn or
// asked for them (ConcluirDadosPlotados). Otherwise the whole update runs, as it did for every
// generation.
void TAreaGrafica::AcrescentarDadosSeries(const std::string& pChave, bool pPorGrupo,
                                          const std::function<void(TSerie&)>& pAcrescentar) {
  const std::vector<int> colunas = ColunasDosEixos(*this);
  const bool emDia = PreparadosEmDia(colunas);
  bool algumaMudou = false;
  for (int i = 0; i < Serie.Length(); ++i) {
    TSerie& serie = Serie[i];
    if ((pPorGrupo ? serie.nSerie : serie.ID) != pChave) continue;
    const int antes = serie.Valores.Length();
    pAcrescentar(serie);
    algumaMudou = true;
    if (!emDia) continue;
    TSerieMedida& medida = fPreparados.Series[static_cast<std::size_t>(i)];
    const int plotaveisAntes = serie.DadosPlotaveis.Length();
    AcrescentarPlotaveis(serie.DadosPlotaveis, serie.Valores, antes, Eixo, colunas, false);
    for (int m = plotaveisAntes; m < serie.DadosPlotaveis.Length(); ++m)
      AmpliarExtremos(serie.DadosPlotaveis[m], colunas, medida.Extremos);
    medida.Registrar(serie);
  }
  if (!algumaMudou) return;
  if (!emDia) {
    AtualizarDados();
    return;
  }
  fPreparados.PlotadosPendentes = true;
  if (Eixo.Length() == 2) fPreparados.RegressoesPendentes = true;
  AjustarLimitesAutomaticos();
  if (fOnRePosicionarItens) fOnRePosicionarItens();
}

// The rows to plot are chosen from the plottable rows as they were when rows were appended, by
// the columns of that time; the client's filter is asked now.
void TAreaGrafica::ConcluirDadosPlotados() {
  if (fPreparados.PlotadosPendentes) {
    fPreparados.PlotadosPendentes = false;
    const std::vector<int> colunas = fPreparados.Colunas;
    const int* ordem = colunas.empty() ? nullptr : &colunas[0];
    ParaCadaSerie([&](TSerie& serie) { AtualizarDadosPlotados(serie, ordem); });
  }
  if (fPreparados.RegressoesPendentes) {
    fPreparados.RegressoesPendentes = false;
    RevisarRegressoes();
  }
}

bool TAreaGrafica::PontoDentroEixos(const TVetor& P, bool pVerificarLimites) const {
  return LinhaPlotavel(P, Eixo, ColunasDosEixos(*this), pVerificarLimites);
}

TMatriz TAreaGrafica::FiltrarMatriz(const TMatriz& pMatriz, bool pVerificarLimites) const {
  return FiltrarLinhas(pMatriz, Eixo, ColunasDosEixos(*this), pVerificarLimites);
}

// The columns are asked once for the whole cube: a series that gathers a run's iterations holds
// one matrix per iteration, and each question goes out to the client.
TCubo TAreaGrafica::FiltrarCubo(const TCubo& pCubo, bool pVerificarLimites) const {
  TCubo filtrado;
  AcrescentarPlotaveis(filtrado, pCubo, 0, Eixo, ColunasDosEixos(*this), pVerificarLimites);
  return filtrado;
}

bool TAreaGrafica::ExisteDadosPlotaveis() const {
  return !Limite.Empty() || AlgumaSerie([](const TSerie& s) { return !s.DadosPlotaveis.Empty(); });
}

// The ranges end in the layout, with data or without: the margins fit the labels of the ranges
// now in force, never those of earlier data.
void TAreaGrafica::CalcularLimitesAutomaticos() {
  MedirSeries(ColunasDosEixos(*this));
  AjustarLimitesAutomaticos();
  if (fOnRePosicionarItens) fOnRePosicionarItens();
}

void TAreaGrafica::AjustarLimitesAutomaticos() {
  for (TEixo& eixo : Eixo) {
    if (eixo.AutoMin) eixo.vMin = 0;
    if (eixo.AutoMax) eixo.vMax = 1;
  }
  if (!ExisteDadosPlotaveis()) return;
  for (TEixo& eixo : Eixo) {
    if (eixo.AutoMin) eixo.vMin = kInfinito;
    if (eixo.AutoMax) eixo.vMax = -kInfinito;
  }
  // Every time step counts, not only the one shown, so stepping never changes the ranges. The
  // series in order, each with the extremes of all its rows: the values met first win, as when
  // every row was compared in turn.
  for (const TSerieMedida& medida : fPreparados.Series)
    for (int n = 0; n < Eixo.Length() && static_cast<std::size_t>(n) < medida.Extremos.size(); ++n) {
      TEixo& eixo = Eixo[n];
      const TExtremos& extremos = medida.Extremos[static_cast<std::size_t>(n)];
      if (eixo.AutoMin && extremos.Minimo < eixo.vMin) eixo.vMin = extremos.Minimo;
      if (eixo.AutoMax && extremos.Maximo > eixo.vMax) eixo.vMax = extremos.Maximo;
    }
  // A vertical limit line belongs to axis 0, a horizontal one to axis 1; hidden ones count too.
  // A limit at an infinity (a constraint without a bound) counts as an infinite row does: not at
  // all. Taken in, it made the range infinite and the chart showed none of its data.
  for (const TLimite& limite : Limite) {
    const int n = static_cast<int>(limite.Tipo);
    if (n > Eixo.High() || !std::isfinite(limite.Valor)) continue;
    TEixo& eixo = Eixo[n];
    if (eixo.AutoMin && limite.Valor < eixo.vMin) eixo.vMin = limite.Valor;
    if (eixo.AutoMax && limite.Valor > eixo.vMax) eixo.vMax = limite.Valor;
  }
  for (TEixo& eixo : Eixo) CorrigirLimitesDegenerados(eixo);
}

// An automatic end that no value reached (an axis without data while other axes have some)
// takes its empty-chart value, 0 for a minimum and 1 for a maximum, so no axis ends at an
// infinity. A range of one value is then opened upwards by 0.1 % of its size (0.1 from 0), so
// a negative value keeps its maximum above its minimum. A value so small that 0.1 % of it adds
// nothing (4.9E-324) is opened by 0.1 as 0 is, and one so large that its maximum would be infinite
// (1.7E308) is opened downwards: either left the range empty or infinite, and the chart drew no
// frame and no point.
void TAreaGrafica::CorrigirLimitesDegenerados(TEixo& pEixo) {
  if (pEixo.vMin == kInfinito) pEixo.vMin = 0;
  if (pEixo.vMax == -kInfinito) pEixo.vMax = 1;
  const double maximo = GetEixoMaximo(pEixo);
  if (GetEixoMinimo(pEixo) != maximo) return;
  const double aberto = maximo + std::fabs(maximo) * 0.001;
  if (std::isinf(aberto)) (pEixo.ZoomAtivado ? pEixo.vMinZoom : pEixo.vMin) = maximo - std::fabs(maximo) * 0.001;
  else SetEixoMaximo(aberto > maximo ? aberto : maximo + 0.1, pEixo);
}

const double* TAreaGrafica::ValorNoEixo(const TVetor& P, int nEixo) const {
  const int coluna = GetIndexParametro(nEixo);
  return TemColuna(P, coluna) ? &P[coluna] : nullptr;
}

TVetor TAreaGrafica::GerarPonto(const TVetor& P, bool Admensional) const {
  TVetor ponto;
  ponto.SetLength(Eixo.Length());
  for (int n = 0; n < Eixo.Length(); ++n) {
    if (Admensional) {
      ponto[n] = n < P.Length() ? GetEixoMinimo(Eixo[n]) + P[n] * GetEixoAmplitude(Eixo[n]) : 0;
    } else {
      const double* v = ValorNoEixo(P, n);
      ponto[n] = v ? *v : 0;
    }
  }
  return ponto;
}

// The data row's point written into pDestino, which keeps its block when it already has the
// length and no other holder.
void TAreaGrafica::GerarPontoEm(const TVetor& P, TVetor& pDestino) const {
  if (pDestino.Length() != Eixo.Length() || pDestino.RefCount() > 1) {
    pDestino = {};
    pDestino.SetLength(Eixo.Length());
  }
  for (int n = 0; n < Eixo.Length(); ++n) {
    const double* v = ValorNoEixo(P, n);
    pDestino[n] = v ? *v : 0;
  }
}

TVetor TAreaGrafica::ProjetarNoMinimo(const TVetor& P, int nEixo) const { return Projetar(P, nEixo, GetEixoMinimo); }

TVetor TAreaGrafica::ProjetarNoMaximo(const TVetor& P, int nEixo) const { return Projetar(P, nEixo, GetEixoMaximo); }

TVetor TAreaGrafica::Projetar(const TVetor& P, int nEixo, double (*pValorDoEixo)(const TEixo&)) const {
  TVetor projetado = P.Clone();
  if (nEixo < 0 || nEixo > Eixo.High()) return projetado;
  const int coluna = GetIndexParametro(nEixo);
  if (TemColuna(projetado, coluna)) projetado[coluna] = pValorDoEixo(Eixo[nEixo]);
  return projetado;
}

bool TAreaGrafica::PontoNoLimiteEixo(const TVetor& P, int nEixo) const {
  if (nEixo < 0 || nEixo > Eixo.High()) return false;
  const double* v = ValorNoEixo(P, nEixo);
  return v && (*v == GetEixoMinimo(Eixo[nEixo]) || *v == GetEixoMaximo(Eixo[nEixo]));
}

double TAreaGrafica::GetValorMatriz(const TMatriz& pMatriz, int nLinha, int nEixo) const {
  if (nLinha < 0 || nLinha > pMatriz.High()) return 0;
  const int coluna = GetIndexParametro(nEixo);
  return TemColuna(pMatriz[nLinha], coluna) ? pMatriz[nLinha][coluna] : 0;
}

double TAreaGrafica::GetValorCubo(const TCubo& pCubo, int nMatriz, int nLinha, int nEixo) const {
  if (nMatriz < 0 || nMatriz > pCubo.High()) return 0;
  return GetValorMatriz(pCubo[nMatriz], nLinha, nEixo);
}

int TAreaGrafica::MaxIndexParametro() const {
  int maior = 0;
  for (int n = 0; n < Eixo.Length(); ++n) maior = std::max(maior, GetIndexParametro(n));
  return maior;
}

// Both edges of an axis come from the range shown before this zoom: the pixels c and f of its
// two ends give the value under each edge of the rectangle. Rows of pixels grow downwards, so
// the lower edge gives the vertical minimum. An axis whose whole range falls on one pixel
// cannot say which values lie under the rectangle and stays as it is.
void TAreaGrafica::ZoomSelecionado(int pXi, int pYi, int pXf, int pYf) {
  if (std::abs(pXi - pXf) < 0.025 * Largura() || std::abs(pYi - pYf) < 0.025 * Altura()) return;
  TVetor V;
  V.SetLength(MaxIndexParametro() + 1);
  auto zoom = [&](int n, int pPixelMin, int pPixelMax, int (TAreaGraficaBasica::*pPixel)(const TVetor&) const) {
    if (n > Eixo.High()) return;
    const int coluna = GetIndexParametro(n);
    if (!TemColuna(V, coluna)) return;
    TEixo& eixo = Eixo[n];
    const double m = GetEixoMinimo(eixo), a = GetEixoAmplitude(eixo);
    V[coluna] = m;
    const double c = (this->*pPixel)(V);
    V[coluna] = GetEixoMaximo(eixo);
    const double f = (this->*pPixel)(V);
    V[coluna] = 0;
    if (f == c) return;
    eixo.vMinZoom = std::max(eixo.vMin, m + (pPixelMin - c) / (f - c) * a);
    eixo.vMaxZoom = std::min(eixo.vMax, m + (pPixelMax - c) / (f - c) * a);
    eixo.ZoomAtivado = true;
  };
  zoom(0, pXi, pXf, &TAreaGraficaBasica::GetX);
  zoom(1, pYf, pYi, &TAreaGraficaBasica::GetY);
  if (fOnRePosicionarItens) fOnRePosicionarItens();
  else ReDesenhar();
}

bool TAreaGrafica::ExisteZoomAtivado() const {
  for (const TEixo& eixo : Eixo)
    if (eixo.ZoomAtivado) return true;
  return false;
}

// Time steps move the series plotted by time step (ptHistorico), each on its own: a series with
// fewer matrices stops at its last one while others go on. A series whose step lies outside its
// matrices (its data shrank) plots nothing; it goes back only by steps or a reset.
bool TAreaGrafica::ExisteDadosHistorico() const {
  return AlgumaSerie([](const TSerie& s) { return s.Plotagem == ptHistorico; });
}

int TAreaGrafica::MaximoTimeStep() const {
  int maior = -1;
  AlgumaSerie([&](const TSerie& s) {
    if (s.Plotagem == ptHistorico) maior = std::max(maior, s.DadosPlotaveis.High());
    return false;
  });
  return maior;
}

bool TAreaGrafica::ExisteNextTimeStep() const {
  return AlgumaSerie(
      [](const TSerie& s) { return s.Plotagem == ptHistorico && s.TimeStep < s.DadosPlotaveis.High(); });
}

bool TAreaGrafica::ExistePreviousTimeStep() const {
  return AlgumaSerie([](const TSerie& s) { return s.Plotagem == ptHistorico && s.TimeStep > 0; });
}

void TAreaGrafica::ResetarTimeStep() {
  ParaCadaSerie([this](TSerie& s) {
    if (s.Plotagem != ptHistorico || s.TimeStep == 0) return;
    s.TimeStep = 0;
    AtualizarDadosPlotados(s);
  });
  PlotaGrafico();
}

void TAreaGrafica::AvancarTimeStep() {
  ParaCadaSerie([this](TSerie& s) {
    if (s.Plotagem != ptHistorico || s.TimeStep >= s.DadosPlotaveis.High()) return;
    ++s.TimeStep;
    AtualizarDadosPlotados(s);
  });
  PlotaGrafico();
}

void TAreaGrafica::RecuarTimeStep() {
  ParaCadaSerie([this](TSerie& s) {
    if (s.Plotagem != ptHistorico || s.TimeStep <= 0) return;
    --s.TimeStep;
    AtualizarDadosPlotados(s);
  });
  PlotaGrafico();
}
