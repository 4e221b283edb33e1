/*
 * Builds studies in memory for the optimiser tests. One function appends an item with its group
 * and its text properties to a setup, and the other calls it repeatedly to fill a fixed study,
 * returned by value so that a test can change its own. Items keep the order of the calls, which
 * mixes the groups on purpose of no sorting being assumed.
 */
#pragma once
// A small study as the host keeps it: two common variables, a relative one, a parameter, a
// constraint, two objectives, a solver, a plan and an optimiser.

#include "framework/tpSetup.h"

namespace estudo {

inline void Item(TSetupGlobal& s, const char* id, const char* grupo,
                 std::initializer_list<std::pair<const char*, const char*>> propriedades) {
  s.AdicionarItem(id);
  // The properties go in by index because ids repeat: Pequeno has two Objetivo items, and the one
  // just added is last.
  int n = s.GetTotalItens() - 1;
  s.AdicionarPropriedade(n, "Grupo", "Grupo", TVetorStr{grupo}, itReadOnly);
  for (const auto& [id_prop, valor] : propriedades)
    s.AdicionarPropriedade(n, id_prop, id_prop, TVetorStr{valor}, itTexto);
}

inline TSetupGlobal Pequeno() {
  TSetupGlobal s;
  Item(s, "Objetivo", "Saida", {{"Descricao", "Massa"}, {"Sinal", "Minimizar"}});
  Item(s, "VariavelComum", "Variavel", {{"Descricao", "Largura"}, {"Minimo", "0"}, {"Maximo", "1"}, {"Resolucao", "0.25"}});
  Item(s, "Otimizacao", "Modelo", {});
  Item(s, "VariavelRelativa", "Variavel", {{"Descricao", "Folga"}, {"Minimo", "-1"}, {"Maximo", "1"}, {"Resolucao", "1"}, {"Nivel", "2"}});
  Item(s, "Restricao", "Saida", {{"Descricao", "Tensão"}, {"Limite", "250"}, {"Sinal", "Menor que"}});
  Item(s, "VariavelComum", "Variavel", {{"Descricao", "Altura"}, {"Minimo", "10"}, {"Maximo", "20"}, {"Resolucao", "5"}});
  Item(s, "Parametro", "Parametro", {{"Descricao", "Carga"}, {"Valor", "1.5"}});
  Item(s, "Objetivo", "Saida", {{"Descricao", "Custo"}, {"Sinal", "Maximizar"}});
  Item(s, "EvalFormula", "Solver", {{"Nivel", "1"}});
  Item(s, "PlanLowDisc", "DOE", {});
  Item(s, "SeekHybrid", "Otimizador", {});
  Item(s, "Analises", "Modelo", {});
  return s;
}

}  // namespace estudo
