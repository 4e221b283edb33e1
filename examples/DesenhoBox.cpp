#include "examples/DesenhoBox.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/unitStrings.h"

namespace {

// One node of the drawing: its tool, place and the settings the study gives it.
struct TNo {
  const char* ferramenta;
  int x, y;
  std::vector<std::pair<std::string, std::string>> propriedades;
};

// Nodes are numbered from 0 in this order.
const std::vector<TNo> kNos = {
    {"Disciplina", 620, 60, {}},
    {"Otimizacao", 480, 60, {}},
    {"SeekTheta", 340, 60,
     {{"NPontosComplexoPadrao", "Não"}, {"NPontosComplexo", "6"}, {"NComplexosIniciais", "5"},
      {"CiclosConvergencia", "1000"}}},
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
};

// Links from a node's right port (2) to another's left port (4), as the wizards link them.
const std::vector<std::pair<int, int>> kLigacoes = {
    {3, 2}, {2, 1}, {1, 0},                          // plan -> optimiser -> process -> discipline
    {4, 6}, {5, 6}, {4, 7}, {5, 7}, {4, 8}, {5, 8},  // variables -> solvers
    {6, 9}, {7, 10}, {8, 11},                        // solvers -> attributes
    {9, 12}, {10, 13}, {11, 14},                     // attributes -> objective and constraints
};

// The name each solver line gives its input or output, by the line's symbol.
const std::map<std::string, std::string> kNomes = {{"X1", "x1"}, {"X2", "x2"}, {"Y1", "f"}, {"Y2", "g1"}, {"Y3", "g2"}};

}  // namespace

void DesenharBox(const std::function<TVetorStr(const TMatrizStr&)>& pComando,
                 const std::function<TSetupGlobal()>& pDados) {
  auto editar = [&](int n, const std::string& id, const TVetorStr& valor) {
    TMatrizStr c{{"EditarPropriedade"}, {std::to_string(n)}, {id}};
    c.Append(valor);
    pComando(c);
  };
  for (std::size_t n = 0; n < kNos.size(); ++n) {
    pComando(TMatrizStr{{"AdicionarControle"}, {kNos[n].ferramenta}, {std::to_string(kNos[n].x)}, {std::to_string(kNos[n].y)}});
    for (const auto& [id, valor] : kNos[n].propriedades) editar(int(n), id, TVetorStr{valor});
  }
  for (const auto& [origem, destino] : kLigacoes)
    pComando(TMatrizStr{{"AdicionarLigacao"}, {std::to_string(origem)}, {std::to_string(destino)}, {"2"}, {"4"}});
  // The links give each solver its input and output lines; the user names them.
  for (int n = 6; n <= 8; ++n) {
    const TSetupItem solver = pDados().GetItem(n);
    for (const char* id : {"Entrada", "Saida"}) {
      TVetorStr linhas;
      for (const std::string& linha : solver.GetPropriedadeValor(id)) {
        const std::string chave = ExtrairCampo(linha, ">", 0);
        linhas.Append(chave + ">" + kNomes.at(Trim(ExtrairCampo(chave, "(", 0))));
      }
      editar(n, id, linhas);
    }
  }
  pComando(TMatrizStr{{"AtivarChecagemErro"}});
  const TVetorStr erros = pComando(TMatrizStr{{"GetErrosModelo"}});
  if (erros.Length() > 0) throw std::runtime_error("Box's drawing fails the model check: " + erros[0]);
}
