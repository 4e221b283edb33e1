#include "tests/host/support/EstudoVariaveis.h"

#include <algorithm>

#include "host/hostcore/ExecucaoEstudo.h"

namespace {

// The formula evaluator takes at most 100 operations in an equation, and the study check wants
// every input of a formula used in it: each solver sums a block of 50 variables.
constexpr int kPorSolver = 50;

}  // namespace

TSetupGlobal EstudoVariaveis(const std::string& pExemplo, int pVariaveis, int pProjetos) {
  const TSetupGlobal exemplo = hostcore::LerEstudo(pExemplo);
  TSetupGlobal estudo;
  // The example's items in their order, its variables, its solver and its attribute each
  // replaced by the many.
  for (const TSetupItem& modelo : exemplo.Item) {
    const bool multiplo = modelo.ID == "VariavelComum" || modelo.ID == "EvalAlgebra" || modelo.ID == "AtributoPassagem";
    if (!multiplo) {
      estudo.AdicionarItem(modelo);
      continue;
    }
    if (estudo.GetTotalItensTipo(modelo.ID) > 0) continue;
    auto novo = [&]() -> TSetupItem& {
      estudo.AdicionarItem(modelo);
      return estudo.Item[estudo.GetTotalItens() - 1];
    };
    if (modelo.ID == "VariavelComum") {
      for (int i = 1; i <= pVariaveis; ++i) {
        TSetupItem& variavel = novo();
        variavel.SetPropriedadeValor("Descricao", TVetorStr{"x" + std::to_string(i)});
        variavel.SetPropriedadeValor("Resolucao", TVetorStr{"0.0001"});
      }
      continue;
    }
    for (int k = 0; k * kPorSolver < pVariaveis; ++k) {
      const std::string soma = "s" + std::to_string(k + 1);
      if (modelo.ID == "AtributoPassagem") {
        novo().SetPropriedadeValor("Descricao", TVetorStr{soma});
        continue;
      }
      TVetorStr entradas;
      std::string formula;
      for (int i = k * kPorSolver + 1; i <= std::min(pVariaveis, (k + 1) * kPorSolver); ++i) {
        const std::string x = "x" + std::to_string(i);
        entradas.Append("X" + std::to_string(entradas.Length() + 1) + ">" + x);
        formula += (formula.empty() ? "" : " + ") + x;
      }
      TSetupItem& solver = novo();
      solver.SetPropriedadeValor("Descricao", TVetorStr{"Soma " + std::to_string(k + 1)});
      solver.SetPropriedadeValor("Entrada", entradas);
      solver.SetPropriedadeValor("Input", TVetorStr{formula});
      solver.SetPropriedadeValor("Saida", TVetorStr{"Y1>" + soma});
    }
  }
  estudo.SetPropriedadeValor("PlanLowDisc", "NumeroPontos", TVetorStr{std::to_string(pProjetos)});
  return estudo;
}
