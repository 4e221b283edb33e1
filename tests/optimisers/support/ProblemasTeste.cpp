/*
 * Supplies objective functions with known optima, the Pareto comparison of their results, and the
 * studies that put them before an optimiser. Estudo adds the variables first, then the objectives,
 * then the optimiser's item, which Configurar can prepare from a registered one.
 */
#include "tests/optimisers/support/ProblemasTeste.h"

#include <cmath>

#include "framework/clRegional.h"

namespace problemas {

TVetor Esfera(const TVetor& x) {
  double soma = 0;
  for (double v : x) soma += v * v;
  return TVetor{soma};
}

TVetor Rosenbrock(const TVetor& x) {
  double soma = 0;
  // Each neighbouring pair adds a term that is zero when both values are 1; a single variable has
  // no pair and gives 0.
  for (int i = 0; i + 1 < x.Length(); ++i) {
    double a = x[i + 1] - x[i] * x[i], b = 1 - x[i];
    soma += 100 * a * a + b * b;
  }
  return TVetor{soma};
}

TVetor Zdt1(const TVetor& x) {
  double soma = 0;
  for (int i = 1; i < x.Length(); ++i) soma += x[i];
  // Needs at least two variables, since the divisor is their number less one. With all the others
  // at 0, g is 1 and the second objective becomes 1 - sqrt(x[0]).
  double g = 1 + 9 * soma / (x.Length() - 1);
  return TVetor{x[0], g * (1 - std::sqrt(x[0] / g))};
}

bool Domina(const TVetor& a, const TVetor& b) {
  bool melhor = false;
  for (int n = 0; n < a.Length(); ++n) {
    // One worse objective settles the answer; equal vectors reach the end with melhor still false,
    // so neither dominates.
    if (a[n] > b[n]) return false;
    if (a[n] < b[n]) melhor = true;
  }
  return melhor;
}

namespace {
void Item(TSetupGlobal& s, const char* id, const char* grupo,
          std::initializer_list<std::pair<const char*, std::string>> propriedades) {
  s.AdicionarItem(id);
  // The item just added is the last one, and its properties are attached by that index.
  int n = s.GetTotalItens() - 1;
  s.AdicionarPropriedade(n, "Grupo", "Grupo", TVetorStr{grupo}, itReadOnly);
  for (const auto& [nome, valor] : propriedades) s.AdicionarPropriedade(n, nome, nome, TVetorStr{valor}, itTexto);
}
}  // namespace

TSetupGlobal Estudo(const std::vector<TVariavel>& pVariaveis, int nObjetivos, const TSetupItem& pOtimizador) {
  TSetupGlobal s;
  for (const TVariavel& v : pVariaveis)
    Item(s, "VariavelComum", "Variavel",
         {{"Minimo", FloatToTexto(v.minimo)}, {"Maximo", FloatToTexto(v.maximo)},
          {"Resolucao", FloatToTexto(v.resolucao)}});
  for (int n = 0; n < nObjetivos; ++n) Item(s, "Objetivo", "Saida", {{"Sinal", "Minimizar"}});
  s.AdicionarItem(pOtimizador);
  return s;
}

TSetupItem Configurar(const TSetupItem& pRegistrado,
                      std::initializer_list<std::pair<const char*, const char*>> pValores) {
  TSetupItem item;
  CopiarSetupItem(item, pRegistrado);
  for (const auto& [id, valor] : pValores) item.SetPropriedadeValor(id, TVetorStr{valor});
  return item;
}

}  // namespace problemas
