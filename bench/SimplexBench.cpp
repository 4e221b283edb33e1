// The tableau simplex against GLPK's simplex on dense random problems (<=, >= and = rows):
// time per solve, from a ready tableau and from equation lines, beside GLPK loading and
// solving the same problem.
#include <benchmark/benchmark.h>
#include <glpk.h>

#include <algorithm>

#include "bench/BenchRatios.h"
#include "optimisers/analytic/clMetodoSimplex.h"
#include "tests/optimisers/support/ProblemaLinear.h"

namespace {

using problema_linear::TProblema;

TProblema Problema(int m, int n) { return problema_linear::GerarDenso(m, n, static_cast<unsigned>(m * 1000 + n)); }

// The tableau of a problem: the objective to maximise, then the <=, >= and = rows with their
// coefficients negated (the generator gives the rows in that order).
TMatriz Tableau(const TProblema& p) {
  const int m = static_cast<int>(p.a.size()), n = p.nVariaveis;
  TMatriz a;
  for (int r = 0; r < m + 3; ++r) {
    TVetor linha;
    linha.SetLength(n + 2);
    a.Append(linha);
  }
  for (int k = 0; k < n; ++k) a[1][k + 2] = p.maximizar ? p.c[static_cast<std::size_t>(k)] : -p.c[static_cast<std::size_t>(k)];
  for (int i = 0; i < m; ++i) {
    a[i + 2][1] = p.b[static_cast<std::size_t>(i)];
    for (int k = 0; k < n; ++k) a[i + 2][k + 2] = -p.a[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
  }
  return a;
}

int Contar(const TProblema& p, char relacao) {
  return static_cast<int>(std::count(p.relacao.begin(), p.relacao.end(), relacao));
}

void Tabela(benchmark::State& state, int m, int n) {
  const TProblema p = Problema(m, n);
  const TMatriz a = Tableau(p);
  TSimplexBase simplex;
  for (auto _ : state) {
    simplex.AdicionarMatrix(a, Contar(p, '<'), Contar(p, '>'), Contar(p, '='), n, m);
    if (simplex.ResolverSimplex() != 0) state.SkipWithError("no optimum");
    benchmark::DoNotOptimize(simplex.A[1][1]);
  }
}

void Equacoes(benchmark::State& state, int m, int n) {
  const TVetorStr linhas = problema_linear::Equacoes(Problema(m, n));
  TMetodoSimplex simplex;
  for (auto _ : state) {
    simplex.AdicionarEquacoes(linhas, n, m);
    if (simplex.ResolverMetodoSimplex() != 0) state.SkipWithError("no optimum");
    benchmark::DoNotOptimize(simplex.A[1][1]);
  }
}

void Glpk(benchmark::State& state, int m, int n) {
  const TProblema p = Problema(m, n);
  for (auto _ : state) {
    problema_linear::TSolucao s = problema_linear::ResolverComGlpk(p);
    if (s.codigo != 0) state.SkipWithError("no optimum");
    benchmark::DoNotOptimize(s.objetivo);
  }
}

void Registrar(int m, int n) {
  std::string tarefa = "Denso" + std::to_string(m) + "x" + std::to_string(n);
  benchmark::RegisterBenchmark((tarefa + "/TSimplexBase").c_str(), Tabela, m, n)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark((tarefa + "/TMetodoSimplex").c_str(), Equacoes, m, n)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark((tarefa + "/GLPK").c_str(), Glpk, m, n)->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
  glp_term_out(GLP_OFF);
  Registrar(15, 20);
  Registrar(60, 80);
  Registrar(150, 200);
  return orvbench::RunWithRatios(argc, argv, "GLPK");
}
