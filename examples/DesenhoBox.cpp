/*
 * Holds Box's study as a constant drawing whose optimiser node has no tool or settings, and draws
 * it with the optimiser the caller passes. DesenharBox copies the drawing, fills in that node and
 * hands the copy to Desenhar. Links refer to nodes by position, so inserting or moving a node
 * means renumbering the links and kNoOtimizador.
 */
#include "examples/DesenhoBox.h"

#include "examples/Desenho.h"

namespace {

// Nodes are numbered from 0 in this order; node 2, the optimiser, is the caller's.
constexpr std::size_t kNoOtimizador = 2;
// Each link gives origin then destination and keeps the default ports 2 and 4: {4, 6} joins x1 to
// the formula for f. The limit 3.4641 of x2 is 6 / sqrt 3, the most g1 allows at x1 = 6.
const TDesenho kBox = {
    {
        {"Disciplina", 620, 60, {}},
        {"Otimizacao", 480, 60, {}},
        {"", 340, 60, {}},
        {"PlanLowDisc", 200, 60, {}},
        {"VariavelComum", 60, 200, {{"Descricao", "x1"}, {"Minimo", "0"}, {"Maximo", "6"}, {"Resolucao", "0.0001"}}},
        {"VariavelComum", 60, 320, {{"Descricao", "x2"}, {"Minimo", "0"}, {"Maximo", "3.4641"}, {"Resolucao", "0.0001"}}},
        {"EvalAlgebra", 220, 160, {{"Input", "(9 - (x1 - 3)^2) * x2^3 / (27 * 3^0.5)"}, {"Resultado", "f"}}},
        {"EvalAlgebra", 220, 260, {{"Input", "x2 - x1 / 3^0.5"}, {"Resultado", "g1"}}},
        {"EvalAlgebra", 220, 360, {{"Input", "x1 + 3^0.5 * x2"}, {"Resultado", "g2"}}},
        {"AtributoPassagem", 380, 160, {{"Descricao", "f"}}},
        {"AtributoPassagem", 380, 260, {{"Descricao", "g1"}}},
        {"AtributoPassagem", 380, 360, {{"Descricao", "g2"}}},
        {"Objetivo", 540, 160, {{"Descricao", "f"}, {"Sinal", "Maximizar"}}},
        {"Restricao", 540, 260, {{"Descricao", "g1"}, {"Sinal", "Menor que"}, {"Limite", "0"}}},
        {"Restricao", 540, 360, {{"Descricao", "g2"}, {"Sinal", "Menor que"}, {"Limite", "6"}}},
    },
    {
        {3, 2}, {2, 1}, {1, 0},                          // plan -> optimiser -> process -> discipline
        {4, 6}, {5, 6}, {4, 7}, {5, 7}, {4, 8}, {5, 8},  // variables -> solvers
        {6, 9}, {7, 10}, {8, 11},                        // solvers -> attributes
        {9, 12}, {10, 13}, {11, 14},                     // attributes -> objective and constraints
    },
    {{"X1", "x1"}, {"X2", "x2"}, {"Y1", "f"}, {"Y2", "g1"}, {"Y3", "g2"}},
};

}  // namespace

// For the two variables here, 2n + 2 gives the 6 points.
TOtimizadorBox SeekThetaBox() {
  return {"SeekTheta",
          {{"NPontosComplexoPadrao", "Não"}, {"NPontosComplexo", "6"}, {"NComplexosIniciais", "5"},
           {"CiclosConvergencia", "1000"}}};
}

void DesenharBox(const std::function<TVetorStr(const TMatrizStr&)>& pComando,
                 const std::function<TSetupGlobal()>& pDados, const TOtimizadorBox& pOtimizador) {
  // Changes a copy, so one call's optimiser does not carry over to the next.
  TDesenho desenho = kBox;
  desenho.nos[kNoOtimizador].ferramenta = pOtimizador.ferramenta;
  desenho.nos[kNoOtimizador].propriedades = pOtimizador.propriedades;
  Desenhar(desenho, pComando, pDados);
}
