#pragma once
// Box's constrained problem as a study and as an evaluation step: maximise
// (9 - (x1 - 3)^2) x2^3 / (27 sqrt 3) with 0 <= x1 <= 6, 0 <= x2 <= x1 / sqrt 3 and
// x1 + sqrt 3 x2 <= 6; the optimum is f = 1 at (3, sqrt 3).

#include <cmath>

#include "framework/tpSetup.h"
#include "host/hostcore/EtapaAvaliacao.h"

namespace estudo_box {

inline void Item(TSetupGlobal& s, const char* id, const char* grupo,
                 std::initializer_list<std::pair<const char*, const char*>> propriedades) {
  s.AdicionarItem(id);
  int n = s.GetTotalItens() - 1;
  s.AdicionarPropriedade(n, "Grupo", "Grupo", TVetorStr{grupo}, itReadOnly);
  for (const auto& [p, v] : propriedades) s.AdicionarPropriedade(n, p, p, TVetorStr{v}, itTexto);
}

// The study's items; the procedure runs the optimiser named by `otimizador`.
inline TSetupGlobal Estudo(const char* otimizador = "SeekTheta") {
  TSetupGlobal s;
  Item(s, "Otimizacao", "Modelo", {{"NomeDLL", "RunImprove.dll"}, {"FolderDLL", "Processo"}});
  Item(s, "VariavelComum", "Variavel", {{"Descricao", "x1"}, {"Minimo", "0"}, {"Maximo", "6"}, {"Resolucao", "0.0001"}});
  Item(s, "VariavelComum", "Variavel", {{"Descricao", "x2"}, {"Minimo", "0"}, {"Maximo", "3.4641"}, {"Resolucao", "0.0001"}});
  Item(s, "AtributoPassagem", "Atributo", {{"Descricao", "f"}});
  Item(s, "AtributoPassagem", "Atributo", {{"Descricao", "g1"}});
  Item(s, "AtributoPassagem", "Atributo", {{"Descricao", "g2"}});
  Item(s, "Objetivo", "Funcao", {{"Descricao", "f"}, {"Sinal", "Maximizar"}, {"NumeroAtributo", "1"}});
  Item(s, "Restricao", "Funcao", {{"Descricao", "x2 - x1/sqrt3"}, {"Sinal", "Menor que"}, {"Limite", "0"}, {"NumeroAtributo", "2"}});
  Item(s, "Restricao", "Funcao", {{"Descricao", "x1 + sqrt3 x2"}, {"Sinal", "Menor que"}, {"Limite", "6"}, {"NumeroAtributo", "3"}});
  Item(s, otimizador, "Otimizador", {{"NomeDLL", std::string(otimizador) == "SeekTheta" ? "SeekTheta.dll" : "x.dll"}, {"FolderDLL", "Otimizador"}});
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
