#pragma once
// Box's constrained problem as a study and as an evaluation step: maximise
// (9 - (x1 - 3)^2) x2^3 / (27 sqrt 3) with 0 <= x1 <= 6, 0 <= x2 <= x1 / sqrt 3 and
// x1 + sqrt 3 x2 <= 6; the optimum is f = 1 at (3, sqrt 3).

#include <cmath>

#include "framework/tpSetup.h"
#include "host/hostcore/EtapaAvaliacao.h"
#include "host/hostcore/PluginHost.h"

namespace estudo_box {

inline void Item(TSetupGlobal& s, const char* id, const char* grupo,
                 std::initializer_list<std::pair<const char*, const char*>> propriedades) {
  s.AdicionarItem(id);
  int n = s.GetTotalItens() - 1;
  s.AdicionarPropriedade(n, "Grupo", "Grupo", TVetorStr{grupo}, itReadOnly);
  for (const auto& [p, v] : propriedades) s.AdicionarPropriedade(n, p, p, TVetorStr{v}, itTexto);
}

// The item a tool library registers, with some settings changed: a study's items hold every
// property of their tool, in the order of its registration.
inline TSetupItem ItemRegistrado(const std::string& biblioteca, const std::string& id,
                                 std::initializer_list<std::pair<const char*, const char*>> valores = {}) {
  auto plugin = hostcore::CriarPlugin(biblioteca, hostcore::TRespostasHost());
  TSetupItem item = plugin->Setup().GetItemTipo(id, 1);
  for (const auto& [p, v] : valores) item.SetPropriedadeValor(p, TVetorStr{v});
  return item;
}

// Settings an engineer gives the modified complex method on Box's problem: complexes of 2n + 2
// points, five of them, patience along the two active constraints.
inline TSetupItem SeekThetaBox() {
  return ItemRegistrado("Otimizador\\SeekTheta.dll", "SeekTheta",
                        {{"NPontosComplexoPadrao", "Não"}, {"NPontosComplexo", "6"}, {"NComplexosIniciais", "5"},
                         {"CiclosConvergencia", "1000"}});
}

// The study's items without a procedure and an optimiser (the tests of the evaluation alone).
inline TSetupGlobal Modelo() {
  TSetupGlobal s;
  Item(s, "VariavelComum", "Variavel", {{"Descricao", "x1"}, {"Minimo", "0"}, {"Maximo", "6"}, {"Resolucao", "0.0001"}});
  Item(s, "VariavelComum", "Variavel", {{"Descricao", "x2"}, {"Minimo", "0"}, {"Maximo", "3.4641"}, {"Resolucao", "0.0001"}});
  Item(s, "AtributoPassagem", "Atributo", {{"Descricao", "f"}});
  Item(s, "AtributoPassagem", "Atributo", {{"Descricao", "g1"}});
  Item(s, "AtributoPassagem", "Atributo", {{"Descricao", "g2"}});
  Item(s, "Objetivo", "Funcao", {{"Descricao", "f"}, {"Sinal", "Maximizar"}, {"NumeroAtributo", "1"}});
  Item(s, "Restricao", "Funcao", {{"Descricao", "x2 - x1/sqrt3"}, {"Sinal", "Menor que"}, {"Limite", "0"}, {"NumeroAtributo", "2"}});
  Item(s, "Restricao", "Funcao", {{"Descricao", "x1 + sqrt3 x2"}, {"Sinal", "Menor que"}, {"Limite", "6"}, {"NumeroAtributo", "3"}});
  return s;
}

// The whole study: the optimisation process and the modified complex optimiser.
inline TSetupGlobal Estudo() {
  TSetupGlobal s = Modelo();
  s.AdicionarItem(ItemRegistrado("Processo\\RunImprove.dll", "Otimizacao"));
  s.AdicionarItem(SeekThetaBox());
  return s;
}

// Computes f, g1 and g2 from X and counts its runs.
class TEtapaBox : public hostcore::TEtapaAvaliacao {
 public:
  explicit TEtapaBox(int* contador = nullptr) : contador_(contador) {}
  std::string Nome() const override { return "Box"; }
  TVetorStr SimbolosSaida() const override { return TVetorStr{"Y1", "Y2", "Y3"}; }
  bool Avaliar(const TSolucaoItem& s, TVetor& r) override {
    if (contador_) ++*contador_;
    double x1 = s.X[0], x2 = s.X[1], raiz3 = std::sqrt(3.0);
    r = TVetor{(9 - (x1 - 3) * (x1 - 3)) * x2 * x2 * x2 / (27 * raiz3), x2 - x1 / raiz3, x1 + raiz3 * x2};
    return true;
  }

 private:
  int* contador_;
};

}  // namespace estudo_box
