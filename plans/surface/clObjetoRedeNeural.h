#pragma once
// The neural-network response surface: a fully connected feed-forward network of logistic
// neurons, trained on-line by back-propagation with a momentum term. It learns from evaluated
// designs (training pairs: the first inputs of X, the first outputs of G of the current model)
// the map from inputs to outputs, every value scaled into [0, 1] by ranges taken from the pairs
// and from the caller's extreme limits, and then predicts the outputs of new inputs.
//
// Layers are numbered from 1: layer 1 holds the inputs, layers 2 to H + 1 the H hidden layers,
// layer H + 2 the outputs; neurons are numbered from 1 within a layer. Every per-neuron and
// per-connection value lives in fixed arrays inside the object (at most kMaxCamadas layers and
// kMaxNeuronios neurons in a layer), so training allocates nothing per pattern or epoch. Sizes
// beyond that capacity are refused, when the network is created and when a weights file is read.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/Rtti.h"
#include "optimisers/core/tpOtimizacao.h"
#include "plans/surface/tpSurfaceEventos.h"

// A network size beyond the capacity, a weights file that cannot be read as one, a pair or a
// point without enough values, or an export the cell layout cannot name.
class ERedeNeural : public Exception {
 public:
  using Exception::Exception;
};

class TObjetoRedeNeural : public TObject {
  ORV_CLASSE(TObjetoRedeNeural)
  static constexpr int kMaxCamadas = 20;
  static constexpr int kMaxNeuronios = 51;
  // Indexed from 1, as layers and neurons are numbered.
  using TMeio = double[kMaxCamadas + 1][kMaxNeuronios + 1];
  using TLigacoes = int[kMaxCamadas + 1];
  using TPesos = double[kMaxCamadas + 1][kMaxNeuronios + 1][kMaxNeuronios + 1];

  // Only the class reference's factory uses this: the network is built by the constructor below.
  TObjetoRedeNeural() = default;
  // Raises ERedeNeural when the sizes do not fit the capacity.
  TObjetoRedeNeural(int pNEntradasComum, int pNEntradasRelativas, int pNSaidas, int pNCamadas_Hiden,
                    int pNNeuronios_Hidden);

  // The count of a training's epochs: wide enough to pass any limit an int holds, so that a limit
  // of 2147483647 ends the training instead of wrapping the count.
  using TCiclos = std::int64_t;

  EOnPlotarBarraProgresso fOnPlotarBarraProgresso;
  EOnPlotarAderencia fOnPlotarAderencia;
  // Asked after every epoch that does not end the training: true ends it there, unfinished.
  EOnChecaPararByUser fOnChecaPararByUser;
  bool ResetaConstantes = false;  // the next training starts from new random weights
  double ErroLimite = 0;          // training stops once the error per pair falls below it
  int CiclosLimite = 0;           // training stops once the epoch count exceeds it
  TVetor Resultado;               // outputs of the last evaluation, in the units of the data

  // The extreme limits of the inputs (the first NTotalEntradas values of each).
  void AdicionarLimitesExtremos(const TVetor& pMinimo, const TVetor& pMaximo);
  // Keeps a copy of the pair as given and another to be scaled.
  void AdicionarPar(const TSolucaoItem& pSolucao);
  void LimparPontos();
  // The scaling ranges from the limits and the pairs, and the scaled pairs.
  void AdmensionalisaPares();
  void Treinamento();
  // Whether the last training was ended by fOnChecaPararByUser rather than by its limits.
  bool TreinamentoInterrompido() const { return Interrompido; }
  // Predicts the outputs of the inputs X into Resultado.
  void AvaliarPonto(const TVetor& X);
  // Raises the fit chart.
  void PlotarGrafico();

  // The weights file: plain text, one number a line.
  void GravarPesos(std::string_view pArquivo) const;
  void LerPesos(std::string_view pArquivo);

  // The network as formulas of a new workbook saved as pArquivo, or as a MATLAB function file.
  void ExportarExcel(std::string_view pArquivo) const;
  void ExportarMatLab(std::string_view pArquivo) const;

  int NumeroEntradas() const { return NTotalEntradas; }
  int NumeroSaidas() const { return NSaidas; }
  int NumeroPares() const { return NPares; }
  int CamadasOcultas() const { return NCamadas_Hiden; }
  int Neuronios(int L) const { return Ligacoes[L]; }
  double Peso(int L, int j, int k) const { return Pesos[L][j][k]; }
  double Limiar(int L, int k) const { return LimiarAtivacao[L][k]; }
  // The scaling range of input i (0-based), then of output i - NumeroEntradas().
  double MinimoFaixa(int i) const { return Minimo[i]; }
  double MaximoFaixa(int i) const { return Maximo[i]; }
  // The logistic activation of a neuron whose weighted sum is s and threshold t, cut to exactly
  // 0 and 1 from -10 and 10 on.
  double FuncaoAtivacao(double s, double t) const;

 private:
  void DimensionarVetores();
  void IniciarConstantes();
  void IniciarLigacoes();
  void IniciarPesos();
  void PropagarEntradas();
  void RetroPropagarErro();
  void CarregarPar(int n);
  double ErroQuadratico();
  // A value of range r (0-based: the inputs, then the outputs) scaled by that range into [0, 1]
  // (beyond it outside the range).
  double Admensionalizar(int r, double valor) const;
  // The scaled output j (0-based) in the units of the data.
  double Desadmensionalizar(int j, double valor) const;

  int NTotalEntradas = 0;
  int NPares = 0;
  int NSaidas = 0;
  int NNeuronios_Hidden = 0;
  int NCamadas_Hiden = 0;
  double Lambida = 0;   // momentum coefficient
  double Gama = -1;     // coefficient of the activation exponent
  double BetaBase = 0;  // base learning rate
  // Whether weights exist: set by a training that initialised them and by a weights file.
  bool PesosIniciados = false;
  bool Interrompido = false;
  TVetor Entrada_Ad;   // scaled inputs of the pattern being processed
  TVetor Saida1;       // scaled targets of the pattern
  TVetor Saida_Rede1;  // scaled network outputs of the pattern
  TMeio MeioIN{};
  TMeio MeioOut{};
  TMeio LimiarAtivacao{};
  TMeio DeltaAtivacao{};
  TMeio Erros{};  // the error terms of the pattern being back-propagated
  TVetorSolucaoItem PontosOri;  // training pairs as given
  TVetorSolucaoItem Pontos_Ad;  // training pairs scaled
  TLigacoes Ligacoes{};
  TPesos Pesos{};
  TPesos DeltaPesos{};
  TVetor Beta1;  // learning rate of each connection layer: entry L - 2 serves the connections into L
  TVetor Maximo, Minimo;    // scaling range of each input, then of each output
  TVetor MaximoV, MinimoV;  // extreme limits of the inputs given by the caller
};

// Whether a training that has run pCiclos epochs has passed its limit (at most pCiclosLimite + 1
// epochs are run).
bool CiclosEsgotados(TObjetoRedeNeural::TCiclos pCiclos, int pCiclosLimite);

// Raises ERedeNeural unless a network of these sizes fits the capacity.
void VerificarCapacidadeRede(int pNEntradas, int pNSaidas, int pNCamadas_Hiden, int pNNeuronios_Hidden);
