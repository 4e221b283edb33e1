/*
 * Builds random linear programmes and offers each one in two forms, as equation text and as a GLPK
 * model, so that another solver's answer can be compared with GLPK's. GerarDenso fills a
 * TProblema, Equacoes and ResolverComGlpk read the same numbers from it, and Objetivo values any
 * point. The GLPK model holds every variable at zero or above, a bound the text lines do not
 * state.
 */
#include "tests/optimisers/support/ProblemaLinear.h"

#include <glpk.h>

#include <cmath>
#include <random>

#include "framework/clRegional.h"

namespace problema_linear {

namespace {

// The value as its number text reads it back, so both solvers see the very same number.
double ComoTexto(double x) { return TextoToFloat(FloatToTexto(x)); }

}  // namespace

TProblema GerarDenso(int m, int n, unsigned semente, double fracaoMaior, double fracaoIgual) {
  std::mt19937 gerador(semente);
  auto centesimos = [&](int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(gerador) / 100.0; };
  TProblema p;
  p.nVariaveis = n;
  std::vector<double> ponto(static_cast<std::size_t>(n));
  // Each row's limit is derived from this point, with coordinates from 0.5 to 2, which is what
  // guarantees a feasible solution.
  for (double& x : ponto) x = centesimos(50, 200);
  // Both shares are truncated and the '<' rows take the remainder: m = 10 with the default
  // fractions gives 7 '<', 2 '>' and 1 '=', while m = 4 gives only '<' rows.
  const int nIgual = static_cast<int>(m * fracaoIgual), nMaior = static_cast<int>(m * fracaoMaior);
  const int nMenor = m - nIgual - nMaior;
  for (int i = 0; i < m; ++i) {
    char relacao = i < nMenor ? '<' : (i < nMenor + nMaior ? '>' : '=');
    std::vector<double> linha(static_cast<std::size_t>(n));
    double soma = 0;
    for (int k = 0; k < n; ++k) {
      // A '<' row never has a zero coefficient: with variables at zero or above, one such row caps
      // each of them, so the objective stays bounded.
      double v = relacao == '<' ? centesimos(1, 100) : (relacao == '>' ? centesimos(0, 100) : centesimos(-100, 100));
      linha[static_cast<std::size_t>(k)] = v;
      soma += v * ponto[static_cast<std::size_t>(k)];
    }
    // For soma = 7.3 a '<' row gets a limit from 8.5 to 10 and a '>' row gets 3, so the point
    // meets both with room to spare; an '=' row has to keep the sum itself.
    double limite = relacao == '<' ? std::ceil(soma) + centesimos(50, 200)
                                   : (relacao == '>' ? std::floor(soma / 2) : ComoTexto(soma));
    p.a.push_back(linha);
    p.relacao.push_back(relacao);
    p.b.push_back(limite);
  }
  for (int k = 0; k < n; ++k) p.c.push_back(centesimos(1, 100));
  return p;
}

TVetorStr Equacoes(const TProblema& p) {
  auto ladoEsquerdo = [](const std::vector<double>& coeficientes) {
    std::string texto;
    for (std::size_t k = 0; k < coeficientes.size(); ++k) {
      double v = coeficientes[k];
      // A negative value brings its own minus sign, so only later terms that are zero or positive
      // need a plus between them.
      if (v >= 0 && !texto.empty()) texto += "+";
      texto += FloatToTexto(v) + "*X" + std::to_string(k + 1);
    }
    return texto;
  };
  TVetorStr linhas{""};
  for (std::size_t i = 0; i < p.a.size(); ++i)
    linhas.Append(ladoEsquerdo(p.a[i]) + p.relacao[i] + FloatToTexto(p.b[i]));
  linhas.Append((p.maximizar ? "Max " : "Min ") + ladoEsquerdo(p.c));
  return linhas;
}

TSolucao ResolverComGlpk(const TProblema& p) {
  glp_prob* lp = glp_create_prob();
  glp_set_obj_dir(lp, p.maximizar ? GLP_MAX : GLP_MIN);
  const int m = static_cast<int>(p.a.size()), n = p.nVariaveis;
  // GLPK rejects a request to add zero rows, so a problem without constraints skips the call; n
  // must be at least 1.
  if (m > 0) glp_add_rows(lp, m);
  glp_add_cols(lp, n);
  for (int i = 1; i <= m; ++i) {
    double b = p.b[static_cast<std::size_t>(i - 1)];
    char r = p.relacao[static_cast<std::size_t>(i - 1)];
    // GLPK reads only the bound that the row type uses, so b can be passed as both.
    glp_set_row_bnds(lp, i, r == '<' ? GLP_UP : (r == '>' ? GLP_LO : GLP_FX), b, b);
  }
  for (int k = 1; k <= n; ++k) {
    // A new GLPK column is fixed at zero until its bounds are set.
    glp_set_col_bnds(lp, k, GLP_LO, 0, 0);
    glp_set_obj_coef(lp, k, p.c[static_cast<std::size_t>(k - 1)]);
  }
  // GLPK counts array elements from 1, so element 0 is filler and is left out of the count passed
  // to glp_load_matrix.
  std::vector<int> ia{0}, ja{0};
  std::vector<double> ar{0};
  for (int i = 1; i <= m; ++i)
    for (int k = 1; k <= n; ++k) {
      double v = p.a[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(k - 1)];
      if (v == 0) continue;
      ia.push_back(i);
      ja.push_back(k);
      ar.push_back(v);
    }
  glp_load_matrix(lp, static_cast<int>(ia.size()) - 1, ia.data(), ja.data(), ar.data());
  glp_smcp parametros;
  glp_init_smcp(&parametros);
  parametros.msg_lev = GLP_MSG_OFF;
  glp_simplex(lp, &parametros);
  TSolucao s;
  int status = glp_get_status(lp);
  // Unless the code is 0, objetivo and x describe just the point where the simplex stopped, not an
  // optimum.
  s.codigo = status == GLP_OPT ? 0 : (status == GLP_UNBND ? 1 : -1);
  s.objetivo = glp_get_obj_val(lp);
  for (int k = 1; k <= n; ++k) s.x.push_back(glp_get_col_prim(lp, k));
  glp_delete_prob(lp);
  return s;
}

double Objetivo(const TProblema& p, const std::vector<double>& x) {
  double soma = 0;
  for (std::size_t k = 0; k < x.size() && k < p.c.size(); ++k) soma += p.c[k] * x[k];
  return soma;
}

}  // namespace problema_linear
