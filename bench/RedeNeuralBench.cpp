// The neural-network surface against FANN (double-precision library): the same network (2
// inputs, two hidden layers of 8 logistic neurons, 1 output), trained on-line with learning rate
// 0.5 and momentum 0.5 on the same 1000 scaled pairs of 0.5 sin(3x) cos(3y). Training is
// counted in epochs, prediction in forward passes. Our epoch also measures the error over all
// pairs with a second forward pass, as the surface's stop test needs; FANN's epoch gathers its
// error while it trains.
#include <benchmark/benchmark.h>
#include <doublefann.h>

#include <vector>

#include "bench/BenchRatios.h"
#include "framework/Random.h"
#include "tests/plans/support/DadosRede.h"

namespace {

constexpr int kPares = 1000;
constexpr int kEpocas = 20;  // epochs per timed run

const std::vector<TSolucaoItem>& Pares() {
  static const std::vector<TSolucaoItem> pares = dadosrede::ParesSuperficie(kPares);
  return pares;
}

TObjetoRedeNeural NovaRede() {
  TObjetoRedeNeural rede(2, 0, 1, 2, 8);
  rede.AdicionarLimitesExtremos(TVetor{-1, -1}, TVetor{1, 1});
  for (const TSolucaoItem& par : Pares()) rede.AdicionarPar(par);
  rede.AdmensionalisaPares();
  rede.ErroLimite = 0;  // never reached: every run makes all its epochs
  return rede;
}

// The pairs as FANN takes them: scaled into [0, 1] as the surface scales them.
fann_train_data* DadosFann() {
  fann_train_data* dados = fann_create_train(kPares, 2, 1);
  for (int n = 0; n < kPares; ++n) {
    const TSolucaoItem& par = Pares()[n];
    dados->input[n][0] = (par.X[0] + 1) / 2;
    dados->input[n][1] = (par.X[1] + 1) / 2;
    dados->output[n][0] = par.Modelo().G[0] + 0.5;
  }
  return dados;
}

fann* NovaFann() {
  fann* ann = fann_create_standard(4, 2, 8, 8, 1);
  // FANN's sigmoid is 1 / (1 + exp(-2 s x)): steepness 0.5 makes it the logistic function.
  fann_set_activation_function_hidden(ann, FANN_SIGMOID);
  fann_set_activation_function_output(ann, FANN_SIGMOID);
  fann_set_activation_steepness_hidden(ann, 0.5);
  fann_set_activation_steepness_output(ann, 0.5);
  fann_set_training_algorithm(ann, FANN_TRAIN_INCREMENTAL);
  fann_set_learning_rate(ann, 0.5);
  fann_set_learning_momentum(ann, 0.5);
  fann_randomize_weights(ann, 0, 1);
  return ann;
}

void TreinoOrvalis(benchmark::State& state) {
  RandSeed(1);
  TObjetoRedeNeural rede = NovaRede();
  rede.ResetaConstantes = true;
  rede.CiclosLimite = 0;
  rede.Treinamento();
  rede.ResetaConstantes = false;
  rede.CiclosLimite = kEpocas - 1;  // the loop runs one epoch past the limit
  for (auto _ : state) rede.Treinamento();
  state.SetItemsProcessed(state.iterations() * kEpocas);
  state.counters["epochs/s"] = benchmark::Counter(double(state.iterations() * kEpocas), benchmark::Counter::kIsRate);
}

void TreinoFann(benchmark::State& state) {
  fann* ann = NovaFann();
  fann_train_data* dados = DadosFann();
  for (auto _ : state)
    for (int e = 0; e < kEpocas; ++e) benchmark::DoNotOptimize(fann_train_epoch(ann, dados));
  state.SetItemsProcessed(state.iterations() * kEpocas);
  state.counters["epochs/s"] = benchmark::Counter(double(state.iterations() * kEpocas), benchmark::Counter::kIsRate);
  fann_destroy_train(dados);
  fann_destroy(ann);
}

void PrevisaoOrvalis(benchmark::State& state) {
  RandSeed(1);
  TObjetoRedeNeural rede = NovaRede();
  rede.ResetaConstantes = true;
  rede.CiclosLimite = 10;
  rede.Treinamento();
  std::vector<TVetor> pontos;
  for (const TSolucaoItem& par : Pares()) pontos.push_back(TVetor{par.X[0], par.X[1]});
  for (auto _ : state) {
    double soma = 0;
    for (const TVetor& x : pontos) {
      rede.AvaliarPonto(x);
      soma += rede.Resultado[0];
    }
    benchmark::DoNotOptimize(soma);
  }
  state.counters["passes/s"] = benchmark::Counter(double(state.iterations() * kPares), benchmark::Counter::kIsRate);
}

void PrevisaoFann(benchmark::State& state) {
  fann* ann = NovaFann();
  fann_train_data* dados = DadosFann();
  for (auto _ : state) {
    double soma = 0;
    for (int n = 0; n < kPares; ++n) soma += fann_run(ann, dados->input[n])[0];
    benchmark::DoNotOptimize(soma);
  }
  state.counters["passes/s"] = benchmark::Counter(double(state.iterations() * kPares), benchmark::Counter::kIsRate);
  fann_destroy_train(dados);
  fann_destroy(ann);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("Train20Epochs1000Pairs/TObjetoRedeNeural", TreinoOrvalis)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Train20Epochs1000Pairs/FANN", TreinoFann)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Forward1000/TObjetoRedeNeural", PrevisaoOrvalis)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Forward1000/FANN", PrevisaoFann)->Unit(benchmark::kMicrosecond);
  return orvbench::RunWithRatios(argc, argv, "FANN");
}
