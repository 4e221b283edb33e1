// The analytic expression evaluator against muparser: time per evaluation of the same compiled
// expressions over four variables, whose values change at every evaluation.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include "bench/BenchRatios.h"
#include "optimisers/analytic/clObjetoAnalitico.h"

namespace {

// Texts that read the same in both: no chained powers (muparser groups them from the right),
// no negated symbols (the evaluator refuses them).
const char* const kLinear = "3*X1+2*X2-X3/4+0.5*X4";
const char* const kPolinomio = "X1*X1*X1-2*X1*X2+X3^2-X4/3+7";
const char* const kRacional = "(X1+X2)*(X3-X4)/(1+X1*X1)+(X2-1)^3";
const char* const kLonga =
    "1.5*X1*X2+2.5*X2*X3-0.5*X3*X4+3*X4*X1-X1/7+X2/9-4*X3+X4*X4*0.25+(X1-X2)*(X3+X4)-11";

void Orvalis(benchmark::State& state, const char* texto) {
  TObjetoAnalitico objeto;
  objeto.MontarEquacao(texto);
  TVetor X{1.25, 2.5, 3.75, 0.5};
  const TVetor vazio;
  double soma = 0;
  for (auto _ : state) {
    X[0] += 1e-9;
    soma += objeto.Resolver(X, vazio, vazio, vazio, vazio);
  }
  benchmark::DoNotOptimize(soma);
}

void MuParser(benchmark::State& state, const char* texto) {
  double x[4] = {1.25, 2.5, 3.75, 0.5};
  mu::Parser parser;
  for (int i = 0; i < 4; ++i) parser.DefineVar("X" + std::to_string(i + 1), &x[i]);
  parser.SetExpr(texto);
  parser.Eval();  // the first evaluation compiles the text
  double soma = 0;
  for (auto _ : state) {
    x[0] += 1e-9;
    soma += parser.Eval();
  }
  benchmark::DoNotOptimize(soma);
}

void Registrar(const std::string& tarefa, const char* texto) {
  benchmark::RegisterBenchmark((tarefa + "/TObjetoAnalitico").c_str(), Orvalis, texto);
  benchmark::RegisterBenchmark((tarefa + "/muparser").c_str(), MuParser, texto);
}

}  // namespace

int main(int argc, char** argv) {
  Registrar("Linear", kLinear);
  Registrar("Polinomio", kPolinomio);
  Registrar("Racional", kRacional);
  Registrar("Longa", kLonga);
  return orvbench::RunWithRatios(argc, argv, "muparser");
}
