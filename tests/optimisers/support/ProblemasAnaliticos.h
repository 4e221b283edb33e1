#pragma once
// Analytic problems for the optimisers, answered the way a host answers them: a study's
// settings (variables, constraints, one objective), an evaluation that fills each design's
// current model and counts evaluations and distinct designs, and the dominance test (a feasible
// design beats an infeasible one; two feasible ones compare by the objective's sign; two
// infeasible ones by how far they are from feasible). The benchmarks use them too.

#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "framework/clRegional.h"
#include "optimisers/core/tpOtimizacao.h"
#include "tests/optimisers/core/EstudoTeste.h"

namespace problemas {

// The analytic model: the constraint values R and the objective value of the inputs X.
using TModeloAnalitico = std::function<void(const TVetor& X, TVetor& R, double& G)>;

struct TProblemaAnalitico {
  TSetupGlobal Estudo;
  TModeloAnalitico Funcao;
};

inline void Variavel(TSetupGlobal& s, double minimo, double maximo, double resolucao) {
  estudo::Item(s, "VariavelComum", "Variavel",
               {{"Minimo", FloatToTexto(minimo).c_str()}, {"Maximo", FloatToTexto(maximo).c_str()},
                {"Resolucao", FloatToTexto(resolucao).c_str()}});
}

// Box's constrained problem: maximise (9 - (x1 - 3)^2) x2^3 / (27 sqrt 3) with 0 <= x1,
// 0 <= x2 <= x1 / sqrt 3 and x1 + sqrt 3 x2 <= 6; f = 1 at (3, sqrt 3).
inline TProblemaAnalitico Box() {
  const double r3 = std::sqrt(3.0);
  TProblemaAnalitico p;
  Variavel(p.Estudo, 0, 6, 1e-6);
  Variavel(p.Estudo, 0, 6 / r3, 1e-6);
  estudo::Item(p.Estudo, "Restricao", "Saida", {{"Limite", "0"}, {"Sinal", "Menor que"}});
  estudo::Item(p.Estudo, "Restricao", "Saida", {{"Limite", "6"}, {"Sinal", "Menor que"}});
  estudo::Item(p.Estudo, "Objetivo", "Saida", {{"Sinal", "Maximizar"}});
  p.Funcao = [r3](const TVetor& x, TVetor& r, double& g) {
    r = TVetor{x[1] - x[0] / r3, x[0] + r3 * x[1]};
    g = (9 - (x[0] - 3) * (x[0] - 3)) * x[1] * x[1] * x[1] / (27 * r3);
  };
  return p;
}

// Minimise the sum of (x_i - c_i)^2 on [-2, 2]^n, c_i = 1 - 0.35 i: the optimum is c, f = 0.
inline double CentroQuadratica(int i) { return 1 - 0.35 * i; }
inline TProblemaAnalitico Quadratica(int n) {
  TProblemaAnalitico p;
  for (int i = 0; i < n; ++i) Variavel(p.Estudo, -2, 2, 1e-6);
  estudo::Item(p.Estudo, "Objetivo", "Saida", {{"Sinal", "Minimizar"}});
  p.Funcao = [](const TVetor& x, TVetor& r, double& g) {
    r = TVetor();
    g = 0;
    for (int i = 0; i < x.Length(); ++i) g += (x[i] - CentroQuadratica(i)) * (x[i] - CentroQuadratica(i));
  };
  return p;
}

// The host's side of an analytic problem.
class TAvaliador {
 public:
  explicit TAvaliador(const TProblemaAnalitico& p) : funcao_(p.Funcao) { Disciplina.AdicionarDisciplina(p.Estudo); }

  TVetorSolucaoItem Avaliar(const TVetorSolucaoItem& pontos) {
    TVetorSolucaoItem avaliados;
    CopiarVetorSolucaoItem(avaliados, pontos);
    for (TSolucaoItem& s : avaliados) {
      s.ID = ++Totais;
      distintos_.insert(std::vector<double>(s.X.begin(), s.X.end()));
      TSolucaoSolver& m = s.Modelo();
      double g = 0;
      funcao_(s.X, m.R, g);
      m.G = TVetor{g};
      m.Viavel = Disciplina.IsPontoViavel(s);
      m.NivelInviabilidade = Inviabilidade(s);
    }
    return avaliados;
  }

  bool Domina(const TSolucaoItem& a, const TSolucaoItem& b) const {
    const TSolucaoSolver& ma = a.Modelo();
    const TSolucaoSolver& mb = b.Modelo();
    if (ma.Viavel != mb.Viavel) return ma.Viavel;
    if (!ma.Viavel) return ma.NivelInviabilidade < mb.NivelInviabilidade;
    int sinal = Disciplina.Objetivo[0].Sinal;
    return sinal * ma.G[0] < sinal * mb.G[0];
  }

  // How far a design is from feasible: constraint excess plus distance outside the ranges.
  double Inviabilidade(const TSolucaoItem& s) const {
    double nivel = 0;
    for (int i = 0; i < Disciplina.Restricao.Length(); ++i) {
      const TSaida& r = Disciplina.Restricao[i];
      double excesso = (s.Modelo().R[i] - r.Limite) * (r.Sinal == 1 ? -1 : 1);
      nivel += r.Sinal == 0 ? std::fabs(excesso) : std::max(0.0, excesso);
    }
    for (int i = 0; i < s.X.Length(); ++i) {
      nivel += std::max(0.0, Disciplina.MinimoXVWK(i, vtComum) - s.X[i]);
      nivel += std::max(0.0, s.X[i] - Disciplina.MaximoXVWK(i, vtComum));
    }
    return nivel;
  }

  int Unicas() const { return static_cast<int>(distintos_.size()); }

  TDisciplina Disciplina;
  int Totais = 0;

 private:
  TModeloAnalitico funcao_;
  std::set<std::vector<double>> distintos_;
};

}  // namespace problemas
