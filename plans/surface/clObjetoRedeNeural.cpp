#include "plans/surface/clObjetoRedeNeural.h"

#include <algorithm>
#include <cmath>

#include "framework/Random.h"
#include "framework/Rounding.h"
#include "framework/clRegional.h"
#include "plans/surface/clSurfaceEventosRegistro.h"

void VerificarCapacidadeRede(int pNEntradas, int pNSaidas, int pNCamadas_Hiden, int pNNeuronios_Hidden) {
  constexpr int kMaxOcultas = TObjetoRedeNeural::kMaxCamadas - 2;
  constexpr int kMax = TObjetoRedeNeural::kMaxNeuronios;
  const bool cabe = pNEntradas >= 1 && pNEntradas <= kMax && pNSaidas >= 1 && pNSaidas <= kMax &&
                    pNCamadas_Hiden >= 0 && pNCamadas_Hiden <= kMaxOcultas &&
                    (pNCamadas_Hiden == 0 || (pNNeuronios_Hidden >= 1 && pNNeuronios_Hidden <= kMax));
  if (!cabe)
    throw ERedeNeural("Rede neural com " + IntToTexto(pNEntradas) + " entradas, " + IntToTexto(pNSaidas) +
                      " saídas e " + IntToTexto(pNCamadas_Hiden) + " camadas ocultas de " +
                      IntToTexto(pNNeuronios_Hidden) + " neurônios não é suportada: de 1 a " + IntToTexto(kMax) +
                      " neurônios por camada e no máximo " + IntToTexto(kMaxOcultas) + " camadas ocultas");
}

bool CiclosEsgotados(TObjetoRedeNeural::TCiclos pCiclos, int pCiclosLimite) { return pCiclos > pCiclosLimite; }

TObjetoRedeNeural::TObjetoRedeNeural(int pNEntradasComum, int pNEntradasRelativas, int pNSaidas,
                                     int pNCamadas_Hiden, int pNNeuronios_Hidden) {
  VerificarCapacidadeRede(pNEntradasComum + pNEntradasRelativas, pNSaidas, pNCamadas_Hiden, pNNeuronios_Hidden);
  NTotalEntradas = pNEntradasComum + pNEntradasRelativas;
  NSaidas = pNSaidas;
  NCamadas_Hiden = pNCamadas_Hiden;
  NNeuronios_Hidden = pNNeuronios_Hidden;
  DimensionarVetores();
  // The layer sizes are known from here on, so even a network not yet trained has its shape.
  IniciarLigacoes();
}

void TObjetoRedeNeural::DimensionarVetores() {
  Entrada_Ad = TVetor();
  Entrada_Ad.SetLength(NTotalEntradas);
  for (TVetor* v : {&Saida1, &Saida_Rede1, &Resultado}) {
    *v = TVetor();
    v->SetLength(NSaidas);
  }
  Beta1 = TVetor();
  Beta1.SetLength(NCamadas_Hiden + 1);
  Minimo = TVetor();
  Minimo.SetLength(NTotalEntradas + NSaidas);
  Maximo = TVetor();
  Maximo.SetLength(NTotalEntradas + NSaidas);
  MinimoV = TVetor();
  MaximoV = TVetor();
}

void TObjetoRedeNeural::AdicionarLimitesExtremos(const TVetor& pMinimo, const TVetor& pMaximo) {
  if (pMinimo.Length() < NTotalEntradas || pMaximo.Length() < NTotalEntradas)
    throw ERedeNeural("Os limites extremos da rede neural precisam de " + IntToTexto(NTotalEntradas) + " valores");
  MinimoV = TVetor();
  MaximoV = TVetor();
  for (int i = 0; i < NTotalEntradas; ++i) {
    MinimoV.Append(pMinimo[i]);
    MaximoV.Append(pMaximo[i]);
  }
}

void TObjetoRedeNeural::AdicionarPar(const TSolucaoItem& pSolucao) {
  const bool modeloValido = pSolucao.Atual >= 0 && pSolucao.Atual < pSolucao.Models.Length();
  if (pSolucao.X.Length() < NTotalEntradas || !modeloValido || pSolucao.Modelo().G.Length() < NSaidas)
    throw ERedeNeural("Um par de treinamento da rede neural precisa de " + IntToTexto(NTotalEntradas) +
                      " entradas e " + IntToTexto(NSaidas) + " saídas");
  AdicionarSolucaoItem(PontosOri, pSolucao);
  AdicionarSolucaoItem(Pontos_Ad, pSolucao);
  NPares = PontosOri.Length();
}

void TObjetoRedeNeural::LimparPontos() {
  PontosOri = TVetorSolucaoItem();
  Pontos_Ad = TVetorSolucaoItem();
  NPares = 0;
}

void TObjetoRedeNeural::IniciarConstantes() {
  Lambida = 0.5;
  Gama = -1.0;
  BetaBase = 0.5;
  for (double& b : Beta1) b = BetaBase;
}

void TObjetoRedeNeural::IniciarLigacoes() {
  Ligacoes[1] = NTotalEntradas;
  for (int L = 2; L <= NCamadas_Hiden + 1; ++L) Ligacoes[L] = NNeuronios_Hidden;
  Ligacoes[NCamadas_Hiden + 2] = NSaidas;
}

void TObjetoRedeNeural::IniciarPesos() {
  Randomize();
  IniciarLigacoes();
  for (int L = 2; L <= NCamadas_Hiden + 2; ++L)
    for (int n = 1; n <= Ligacoes[L]; ++n) {
      LimiarAtivacao[L][n] = 0;
      DeltaAtivacao[L][n] = 0;
    }
  // Weights start on the hundredths of [0, 1].
  for (int L = 1; L <= NCamadas_Hiden + 1; ++L)
    for (int j = 1; j <= Ligacoes[L]; ++j)
      for (int k = 1; k <= Ligacoes[L + 1]; ++k) {
        Pesos[L][j][k] = double(Round(Random() * 100)) / 100;
        DeltaPesos[L][j][k] = 0;
      }
  PesosIniciados = true;
}

double TObjetoRedeNeural::FuncaoAtivacao(double s, double t) const {
  const double v = s + t;
  if (v >= 10) return 1;
  if (v <= -10) return 0;
  return 1 / (std::exp(Gama * v) + 1);
}

void TObjetoRedeNeural::PropagarEntradas() {
  const int saida = NCamadas_Hiden + 2;
  for (int i = 1; i <= Ligacoes[1]; ++i) MeioOut[1][i] = Entrada_Ad[i - 1];
  for (int L = 2; L <= saida; ++L) {
    const int fontes = Ligacoes[L - 1];
    for (int j = 1; j <= Ligacoes[L]; ++j) {
      double soma = 0;
      for (int k = 1; k <= fontes; ++k) soma += Pesos[L - 1][k][j] * MeioOut[L - 1][k];
      MeioIN[L][j] = soma;
      MeioOut[L][j] = FuncaoAtivacao(soma, LimiarAtivacao[L][j]);
    }
  }
  for (int i = 1; i <= NSaidas; ++i) Saida_Rede1[i - 1] = MeioOut[saida][i];
}

void TObjetoRedeNeural::RetroPropagarErro() {
  const int saida = NCamadas_Hiden + 2;
  // Every error term is computed before anything changes.
  for (int n = 1; n <= Ligacoes[saida]; ++n) {
    const double o = Saida_Rede1[n - 1];
    Erros[saida][n] = (o - Saida1[n - 1]) * -1 * o * (1 - o);
  }
  for (int L = saida - 1; L >= 2; --L)
    for (int n = 1; n <= Ligacoes[L]; ++n) {
      const double o = MeioOut[L][n];
      double d = 0;
      for (int k = 1; k <= Ligacoes[L + 1]; ++k) d += Erros[L + 1][k] * Pesos[L][n][k] * o * (1 - o);
      Erros[L][n] = d;
    }
  for (int L = saida; L >= 2; --L)
    for (int n = 1; n <= Ligacoes[L]; ++n) {
      LimiarAtivacao[L][n] += Lambida * DeltaAtivacao[L][n];
      DeltaAtivacao[L][n] = Erros[L][n] * Beta1[L - 2];
      LimiarAtivacao[L][n] += DeltaAtivacao[L][n];
    }
  // The stored step is the gradient step alone; momentum comes from the previous one.
  for (int L = saida - 1; L >= 1; --L)
    for (int k = 1; k <= Ligacoes[L + 1]; ++k)
      for (int j = 1; j <= Ligacoes[L]; ++j) {
        Pesos[L][j][k] += Lambida * DeltaPesos[L][j][k];
        DeltaPesos[L][j][k] = Beta1[L - 1] * MeioOut[L][j] * Erros[L + 1][k];
        Pesos[L][j][k] += DeltaPesos[L][j][k];
      }
}

void TObjetoRedeNeural::CarregarPar(int n) {
  const TSolucaoItem& par = Pontos_Ad[n - 1];
  for (int i = 0; i < NTotalEntradas; ++i) Entrada_Ad[i] = par.X[i];
  const TVetor& g = par.Modelo().G;
  for (int j = 0; j < NSaidas; ++j) Saida1[j] = g[j];
}

void TObjetoRedeNeural::AdmensionalisaPares() {
  for (int i = 0; i < NTotalEntradas + NSaidas; ++i) {
    Minimo[i] = 1e13;
    Maximo[i] = -1e13;
  }
  // The input ranges start from the caller's limits; without them, from the pairs alone.
  if (MinimoV.Length() >= NTotalEntradas)
    for (int i = 0; i < NTotalEntradas; ++i) {
      Minimo[i] = MinimoV[i];
      Maximo[i] = MaximoV[i];
    }
  for (const TSolucaoItem& par : PontosOri) {
    const TVetor& g = par.Modelo().G;
    for (int i = 0; i < NTotalEntradas + NSaidas; ++i) {
      const double valor = i < NTotalEntradas ? par.X[i] : g[i - NTotalEntradas];
      Minimo[i] = std::min(Minimo[i], valor);
      Maximo[i] = std::max(Maximo[i], valor);
    }
  }
  for (int i = 0; i < NTotalEntradas + NSaidas; ++i)
    if (Minimo[i] == Maximo[i]) Maximo[i] = Minimo[i] + 0.01;
  for (int n = 0; n < NPares; ++n) {
    const TSolucaoItem& original = PontosOri[n];
    const TSolucaoItem& escalado = Pontos_Ad[n];
    for (int i = 0; i < NTotalEntradas; ++i) escalado.X[i] = Admensionalizar(i, original.X[i]);
    for (int j = 0; j < NSaidas; ++j) escalado.Modelo().G[j] = Admensionalizar(NTotalEntradas + j, original.Modelo().G[j]);
  }
}

double TObjetoRedeNeural::ErroQuadratico() {
  double soma = 0;
  for (int n = 1; n <= NPares; ++n) {
    CarregarPar(n);
    PropagarEntradas();
    for (int j = 0; j < NSaidas; ++j) soma += (Saida1[j] - Saida_Rede1[j]) * (Saida1[j] - Saida_Rede1[j]);
  }
  return std::sqrt(soma);
}

void TObjetoRedeNeural::Treinamento() {
  // Without pairs there is nothing to learn, and the stop test would compare with 0 / 0.
  if (NPares == 0) throw ERedeNeural("Não há pares para treinar a rede neural");
  IniciarConstantes();
  // A first training starts from initialised weights even when the caller asks to keep them.
  if (ResetaConstantes || !PesosIniciados) IniciarPesos();
  Interrompido = false;
  TCiclos e = 0;
  while (true) {
    for (int n = 1; n <= NPares; ++n) {
      CarregarPar(n);
      PropagarEntradas();
      RetroPropagarErro();
    }
    const double erro = ErroQuadratico();
    ++e;
    if (e % 500 == 0) {
      if (fOnPlotarBarraProgresso.Assigned())
        fOnPlotarBarraProgresso(std::max(double(e) / CiclosLimite, NPares * ErroLimite / erro));
      PlotarGrafico();
    }
    if (ErroLimite > erro / NPares || CiclosEsgotados(e, CiclosLimite)) break;
    // A stop asked of the run ends the training here: a limit of millions of epochs would
    // otherwise hold the run for as long.
    if (fOnChecaPararByUser.Assigned() && fOnChecaPararByUser()) {
      Interrompido = true;
      break;
    }
  }
  if (fOnPlotarBarraProgresso.Assigned()) fOnPlotarBarraProgresso(0);
  PlotarGrafico();
}

// A range from near the lowest double to near the largest (-1e308 to 1e308) is wider than any
// double: its width is infinite, and every value scaled by it would be 0 or NaN and every
// prediction NaN. Such a range is worked in halves, which are finite; any other range by the
// plain formulas.
double TObjetoRedeNeural::Admensionalizar(int r, double valor) const {
  const double largura = Maximo[r] - Minimo[r];
  if (std::isfinite(largura)) return (valor - Minimo[r]) / largura;
  return (valor / 2 - Minimo[r] / 2) / (Maximo[r] / 2 - Minimo[r] / 2);
}

double TObjetoRedeNeural::Desadmensionalizar(int j, double valor) const {
  const int r = NTotalEntradas + j;
  const double largura = Maximo[r] - Minimo[r];
  if (std::isfinite(largura)) return valor * largura + Minimo[r];
  // From the range's lower end, half of the way twice: a prediction inside the range stays finite.
  const double metade = valor * (Maximo[r] / 2 - Minimo[r] / 2);
  return Minimo[r] + metade + metade;
}

void TObjetoRedeNeural::AvaliarPonto(const TVetor& X) {
  if (!PesosIniciados) throw ERedeNeural("A rede neural ainda não foi treinada");
  if (X.Length() < NTotalEntradas)
    throw ERedeNeural("Um ponto da rede neural precisa de " + IntToTexto(NTotalEntradas) + " entradas");
  // Points outside the ranges are scaled beyond [0, 1] and still evaluated.
  for (int i = 0; i < NTotalEntradas; ++i) Entrada_Ad[i] = Admensionalizar(i, X[i]);
  PropagarEntradas();
  for (int j = 0; j < NSaidas; ++j) Resultado[j] = Desadmensionalizar(j, Saida_Rede1[j]);
}

void TObjetoRedeNeural::PlotarGrafico() {
  if (!fOnPlotarAderencia.Assigned()) return;
  TMatriz reais, rede;
  reais.SetLength(NPares);
  rede.SetLength(NPares);
  for (int n = 1; n <= NPares; ++n) {
    const TSolucaoItem& par = PontosOri[n - 1];
    const TSolucaoSolver& modelo = par.Modelo();
    TVetor linha;
    for (const TVetor* v : {&par.X, &par.V, &modelo.R, &modelo.G}) linha.AppendAll(v->Clone());
    reais[n - 1] = linha;
    CarregarPar(n);
    PropagarEntradas();
    TVetor previsto = linha.Clone();
    for (int j = 0; j < NSaidas; ++j) previsto[NTotalEntradas + j] = Desadmensionalizar(j, Saida_Rede1[j]);
    rede[n - 1] = previsto;
  }
  fOnPlotarAderencia(reais, rede);
}

TClass TObjetoRedeNeural::ClassInfo() {
  static const TClassInfo info = [] {
    rtti::Classe<TObjetoRedeNeural, TObject> classe("TObjetoRedeNeural");
    return PublicarEventosSurface(classe).Montar();
  }();
  return &info;
}
