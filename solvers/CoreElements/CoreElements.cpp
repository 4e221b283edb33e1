// The basic elements of a study, "Basico\CoreElements.dll": the analyses block, the parameter,
// the constraint ("G(x)"), the objective ("F(x)") and the two solver attributes (passed on, or
// only monitored). They compute nothing: Padrao registers their tools, whose rule rows let the
// flowchart place and link them and whose properties the optimisation data model reads.
#include <vector>

#include "framework/RttiRegistro.h"
#include "framework/clClasseBaseDLL.h"

namespace CoreElements {

namespace {

struct TElemento {
  const char* id;
  const char* classe;
  const char* grupo;
  const char* agrupamento;
  const char* descricao;
  const char* intercambiavel;
  std::vector<TPropriedadeFerramenta> propriedades;
  std::vector<TVetorStr> regras;
};

}  // namespace

// Named like the solvers' plug-in class, but a plain plug-in: it has no analysis to run.
class TCustomDllSolver : public TClasseBaseDLL {
  ORV_CLASSE(TCustomDllSolver)
  void Padrao() override {
    const TElemento elementos[] = {
        {"Analises", "Estrutura", "Modelo", "Modelo", "Análise", "Sim", {},
         {{"AdicionarFerramenta", "Analises", "Edição das Analises", "25", "25"},
          {"AdicionarIcone", "icoAnalises"},
          {"ConfigurarTipoLabel", "Analise", "1"},
          // Side ports, as the other two procedures have: its plan comes in on the left and it
          // leaves to the discipline on the right, the side-to-side link its rule admits.
          {"ConfigurarTipoNos", "ntEntrada", "ntInativo", "ntSaida", "ntInativo"},
          {"AdicionarLigacaoDestino", "Disciplina", "ligHorizontal"}}},
        {"Parametro", "Disciplina", "Auxiliar", "Entrada", "Parametro", "Não",
         {{"Valor", "Valor", itReal, "0", {}}},
         {{"AdicionarFerramenta", "Parametro", "Edição do Parametro", "25", "25"},
          {"AdicionarIcone", "icoParametro"},
          {"ConfigurarTipoLabel", "Parametro", "5"},
          {"ConfigurarTipoNos", "ntInativo", "ntInativo", "ntSaida", "ntInativo"},
          {"ConfigurarNo", "poDireita", "neMultiplo"}}},
        {"Restricao", "Disciplina", "Funcao", "Saida", "G(x)", "Sim",
         {{"NumeroAtributo", "Numero do Atributo", itReadOnly, "-1", {}},
          {"Sinal", "Sinal", itEscolha, "", {"Maior que", "Menor que", "Igual a"}},
          {"Limite", "Limite", itReal, "0", {}}},
         {{"AdicionarFerramenta", "Restricao", "Edição da Restricao", "25", "25"},
          {"AdicionarIcone", "icoRestricao"},
          {"ConfigurarTipoLabel", "Restricao", "5"},
          {"ConfigurarTipoNos", "ntEntrada", "ntInativo", "ntInativo", "ntInativo"}}},
        {"Objetivo", "Disciplina", "Funcao", "Saida", "F(x)", "Sim",
         {{"NumeroAtributo", "Numero do Atributo", itReadOnly, "-1", {}},
          {"Sinal", "Sinal", itEscolha, "", {"Minimizar", "Maximizar"}}},
         {{"AdicionarFerramenta", "Objetivo", "Edição do Objetivo", "25", "25"},
          {"AdicionarIcone", "icoObjetivo"},
          {"ConfigurarTipoLabel", "Objetivo", "5"},
          {"ConfigurarTipoNos", "ntEntrada", "ntInativo", "ntInativo", "ntInativo"}}},
        {"AtributoPassagem", "Disciplina", "Atributo", "Saida", "Passagem", "Não",
         {{"NumeroSolver", "NumeroSolver", itReadOnly, "-1", {}}, {"Nivel", "Nivel Hierarquico", itNivel, "-1", {}}},
         {{"AdicionarFerramenta", "Atributo de Passagem", "Edição do Atributo", "25", "25"},
          {"AdicionarIcone", "icoAtributoPassagem"},
          {"ConfigurarTipoLabel", "AtributoPassagem", "5"},
          {"ConfigurarTipoNos", "ntEntrada", "ntInativo", "ntSaida", "ntInativo"},
          {"ConfigurarNo", "poDireita", "neMultiplo"},
          {"AdicionarLigacaoDestino", "Objetivo", "ligHorizontal"},
          {"AdicionarLigacaoDestino", "Restricao", "ligHorizontal"}}},
        {"AtributoMonitorado", "Disciplina", "Atributo", "Saida", "Monitorado", "Não",
         {{"NumeroSolver", "NumeroSolver", itReadOnly, "-1", {}}, {"Nivel", "Nivel Hierarquico", itNivel, "-1", {}}},
         {{"AdicionarFerramenta", "Atributo Monitorado", "Edição do Atributo", "25", "25"},
          {"AdicionarIcone", "icoAtributoMonitorado"},
          {"ConfigurarTipoLabel", "AtributoMonitorado", "5"},
          {"ConfigurarTipoNos", "ntEntrada", "ntInativo", "ntInativo", "ntInativo"}}},
    };
    for (const TElemento& e : elementos) {
      AdicionarFerramenta(e.id, "CoreElements.dll", "Basico", e.classe, e.grupo, e.agrupamento, e.descricao,
                          e.intercambiavel);
      Setup.AdicionarPropriedades(e.id, e.propriedades);
      for (const TVetorStr& regra : e.regras) Setup.AdicionarRegra(e.id, regra);
    }
  }

  void Finalizar() override {}
};

TClass TCustomDllSolver::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDllSolver, TClasseBaseDLL>("TCustomDllSolver").Montar();
  return &info;
}

}  // namespace CoreElements

ORV_DLLFUNC(CoreElements::TCustomDllSolver)
