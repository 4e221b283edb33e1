// The basic study elements, loaded from the program folder: the six tools with their
// properties and rule rows, in registration order.
#include <gtest/gtest.h>

#include "host/hostcore/PluginHost.h"
#include "tests/solvers/support/RegistroFerramenta.h"

using solvertest::EsperarFerramenta;
using solvertest::EsperarPropriedades;
using solvertest::EsperarRegras;

// Works through the same six items by index in three passes: the tool rows, then the properties,
// then the rules. Registration order is part of what is held fixed, so two elements swapped in the
// library fail here even if each is correct in itself.
TEST(CoreElements, RegistersTheSixElementsInOrder) {
  auto plugin = hostcore::CriarPlugin("Basico\\CoreElements.dll", {});
  const TSetupGlobal& setup = plugin->Setup();
  // Must stop the test on a mismatch, because the code below indexes items 0 to 5 without a
  // further check.
  ASSERT_EQ(setup.GetTotalItens(), 6);
  const TVetorSetupItem& itens = setup.Item;
  // One row per element, in registration order. The ID comes first, followed by the library and
  // the folder it was loaded from.
  const std::vector<std::vector<std::string>> ferramentas = {
      {"Analises", "CoreElements.dll", "Basico", "Estrutura", "Modelo", "Modelo", "Análise", "Sim"},
      {"Parametro", "CoreElements.dll", "Basico", "Disciplina", "Auxiliar", "Entrada", "Parametro", "Não"},
      {"Restricao", "CoreElements.dll", "Basico", "Disciplina", "Funcao", "Saida", "G(x)", "Sim"},
      {"Objetivo", "CoreElements.dll", "Basico", "Disciplina", "Funcao", "Saida", "F(x)", "Sim"},
      {"AtributoPassagem", "CoreElements.dll", "Basico", "Disciplina", "Atributo", "Saida", "Passagem", "Não"},
      {"AtributoMonitorado", "CoreElements.dll", "Basico", "Disciplina", "Atributo", "Saida", "Monitorado", "Não"},
  };
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(itens[i].ID, ferramentas[i][0]);
    EsperarFerramenta(itens[i], ferramentas[i]);
  }

  // Shared by the constraint and the objective, which both carry it as their first property after
  // the common eight.
  const solvertest::TPropriedadeEsperada numeroAtributo{"NumeroAtributo", "Numero do Atributo", itReadOnly, {"-1"}};
  const std::vector<solvertest::TPropriedadeEsperada> atributo = {{"NumeroSolver", "NumeroSolver", itReadOnly, {"-1"}},
                                                                  {"Nivel", "Nivel Hierarquico", itNivel, {"-1"}}};
  // Each count is the eight properties common to every tool plus the element's own: Parametro 8 +
  // 1 = 9, Restricao 8 + 3 = 11, the last three 8 + 2 = 10. Analises has none of its own, so it
  // gets no property check below. A property added to an element must be counted here too.
  const int numeroPropriedades[] = {8, 9, 11, 10, 10, 10};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(itens[i].GetNumeroPropriedades(), numeroPropriedades[i]) << itens[i].ID;
  EsperarPropriedades(itens[1], 8, {{"Valor", "Valor", itReal, {"0"}}});
  // Constraints and objectives start without a sign chosen.
  EsperarPropriedades(itens[2], 8,
                      {numeroAtributo,
                       {"Sinal", "Sinal", itEscolha, {""}, {"Maior que", "Menor que", "Igual a"}},
                       {"Limite", "Limite", itReal, {"0"}}});
  EsperarPropriedades(itens[3], 8, {numeroAtributo, {"Sinal", "Sinal", itEscolha, {""}, {"Minimizar", "Maximizar"}}});
  EsperarPropriedades(itens[4], 8, atributo);
  EsperarPropriedades(itens[5], 8, atributo);

  // Has an output node like Parametro and AtributoPassagem, but no ConfigurarNo row making it
  // multiple.
  EsperarRegras(itens[0], 0,
                {{"AdicionarFerramenta", "Analises", "Edição das Analises", "25", "25"},
                 {"AdicionarIcone", "icoAnalises"},
                 {"ConfigurarTipoLabel", "Analise", "1"},
                 {"ConfigurarTipoNos", "ntEntrada", "ntInativo", "ntSaida", "ntInativo"},
                 {"AdicionarLigacaoDestino", "Disciplina", "ligHorizontal"}});
  // No link row here: the formula solver's rules name Parametro as an origin, so that link is
  // declared at its other end.
  EsperarRegras(itens[1], 0,
                {{"AdicionarFerramenta", "Parametro", "Edição do Parametro", "25", "25"},
                 {"AdicionarIcone", "icoParametro"},
                 {"ConfigurarTipoLabel", "Parametro", "5"},
                 {"ConfigurarTipoNos", "ntInativo", "ntInativo", "ntSaida", "ntInativo"},
                 {"ConfigurarNo", "poDireita", "neMultiplo"}});
  // Input only. The link that reaches it, like the objective's, is declared by AtributoPassagem,
  // which names both as destinations.
  EsperarRegras(itens[2], 0,
                {{"AdicionarFerramenta", "Restricao", "Edição da Restricao", "25", "25"},
                 {"AdicionarIcone", "icoRestricao"},
                 {"ConfigurarTipoLabel", "Restricao", "5"},
                 {"ConfigurarTipoNos", "ntEntrada", "ntInativo", "ntInativo", "ntInativo"}});
  EsperarRegras(itens[3], 0,
                {{"AdicionarFerramenta", "Objetivo", "Edição do Objetivo", "25", "25"},
                 {"AdicionarIcone", "icoObjetivo"},
                 {"ConfigurarTipoLabel", "Objetivo", "5"},
                 {"ConfigurarTipoNos", "ntEntrada", "ntInativo", "ntInativo", "ntInativo"}});
  EsperarRegras(itens[4], 0,
                {{"AdicionarFerramenta", "Atributo de Passagem", "Edição do Atributo", "25", "25"},
                 {"AdicionarIcone", "icoAtributoPassagem"},
                 {"ConfigurarTipoLabel", "AtributoPassagem", "5"},
                 {"ConfigurarTipoNos", "ntEntrada", "ntInativo", "ntSaida", "ntInativo"},
                 {"ConfigurarNo", "poDireita", "neMultiplo"},
                 {"AdicionarLigacaoDestino", "Objetivo", "ligHorizontal"},
                 {"AdicionarLigacaoDestino", "Restricao", "ligHorizontal"}});
  // Unlike AtributoPassagem it has no output node, and so neither a ConfigurarNo row nor
  // destinations.
  EsperarRegras(itens[5], 0,
                {{"AdicionarFerramenta", "Atributo Monitorado", "Edição do Atributo", "25", "25"},
                 {"AdicionarIcone", "icoAtributoMonitorado"},
                 {"ConfigurarTipoLabel", "AtributoMonitorado", "5"},
                 {"ConfigurarTipoNos", "ntEntrada", "ntInativo", "ntInativo", "ntInativo"}});
}

// An operation without an implementation raises EAbstractError when called, so loading the library
// and reading its setup work while these calls throw.
TEST(CoreElements, LeavesTheOperationsItDoesNotProvideAbstract) {
  auto plugin = hostcore::CriarPlugin("Basico\\CoreElements.dll", {});
  EXPECT_THROW(plugin->Objeto().Preparar(), EAbstractError);
  EXPECT_THROW(plugin->Objeto().Iniciar(plugin->Setup().GetItem(0)), EAbstractError);
  // The feasibility check is the exception: it answers with an empty list instead of throwing,
  // even after the two failed calls on the same object.
  EXPECT_EQ(plugin->Objeto().VerificarViabilidade(0, plugin->Setup()).Length(), 0);
}
