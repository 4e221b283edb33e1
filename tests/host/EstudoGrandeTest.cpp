// A study of many variables is checked, set up and run with work that grows with its size: the
// look-ups of its items by ID grow linearly with the variables, not with their square, and its
// items are laid out, handed over and shared, never copied one by one.
#include <gtest/gtest.h>

#include "framework/tpSetupCopias.h"
#include "host/hostcore/ExecucaoEstudo.h"
#include "host/hostcore/VerificacaoEstudo.h"
#include "optimisers/analytic/unitProgramasEquacao.h"
#include "tests/host/support/EstudoVariaveis.h"

using namespace hostcore;

namespace {

struct TTrabalho {
  std::uint64_t examinados = 0;  // items the look-ups by ID examined
  std::uint64_t copiados = 0;    // items deep-copied
  std::uint64_t grades = 0;      // readings of the variables' grids from their settings
  std::uint64_t compiladas = 0;  // formula texts compiled
};

// The work done on the items while a study of n variables was checked, set up (as the command
// line does it, the checked study handed to the run) and its plan of designs evaluated.
TTrabalho Trabalho(int nVariaveis, int nProjetos = 1) {
  const TSetupGlobal estudo = EstudoVariaveis(std::string(ORV_SOURCE_DIR) + "/examples/lowdisc.study", nVariaveis, nProjetos);
  const std::uint64_t examinados = ItensExaminadosSetup(), copiados = ItensCopiadosSetup(), grades = TDisciplina::GradesLidas(),
                      compiladas = EquacoesCompiladas();
  TVerificacaoEstudo verificacao = VerificarEstudo(estudo);
  EXPECT_TRUE(verificacao.Valido());
  TExecucaoEstudo execucao(std::move(verificacao.estudo));
  execucao.Executar(false, TOptStatus());
  EXPECT_EQ(execucao.Avaliador().NumAvaliacoesUnicas(), nProjetos);
  return {ItensExaminadosSetup() - examinados, ItensCopiadosSetup() - copiados, TDisciplina::GradesLidas() - grades,
          EquacoesCompiladas() - compiladas};
}

}  // namespace

TEST(HostLargeStudy, ItemLookUpsGrowLinearlyWithTheVariables) {
  const TTrabalho cem = Trabalho(100), quatrocentos = Trabalho(400);
  // Four times the variables: four times the work (quadratic look-ups would make it sixteen).
  EXPECT_LE(quatrocentos.examinados, 5 * cem.examinados)
      << cem.examinados << " items examined for 100 variables, " << quatrocentos.examinados << " for 400";
  // The items copied are a few of the tools and one per solver (a solver sums 50 variables): the
  // 300 more variables add six solvers; a copy of the study, or of the variables for a check,
  // would add hundreds.
  EXPECT_LE(quatrocentos.copiados, cem.copiados + 30)
      << cem.copiados << " items copied for 100 variables, " << quatrocentos.copiados << " for 400";
}

// The command line hands the study it read over to the check: the check takes its values instead
// of copying them, and finds what a check of a study only read finds, faults included.
TEST(HostLargeStudy, AStudyHandedToTheCheckGivesItsValuesUpForTheSameResult) {
  // Changes to the first variable.
  using TMudanca = void (*)(TSetupItem&);
  const TMudanca mudancas[] = {
      [](TSetupItem&) {},
      [](TSetupItem& x) { x.Propriedade.Append(*x.Procurar("Minimo")); },  // given twice
      [](TSetupItem& x) { x.Propriedade[3].ID = "Outro"; },                 // unknown, and one missing
      [](TSetupItem& x) { x.SetPropriedadeValor("Grupo", TVetorStr{"Solver"}); },  // not the tool's
      [](TSetupItem& x) { x.ID = "VariavelComun"; },                         // unknown element
      [](TSetupItem& x) { x.AdicionarRegra(TVetorStr{"Ocultar", "Minimo"}); },
  };
  for (TMudanca mudanca : mudancas) {
    TSetupGlobal estudo = EstudoVariaveis(std::string(ORV_SOURCE_DIR) + "/examples/lowdisc.study", 100, 1);
    const int x1 = estudo.ProcurarItem("VariavelComum", false);
    ASSERT_GE(x1, 0);
    mudanca(estudo.Item[x1]);
    const TVerificacaoEstudo lido = VerificarEstudo(estudo);
    const TVetorStr descricao = estudo.Item[x1].Procurar("Descricao")->Valor;
    const TVerificacaoEstudo entregue = VerificarEstudo(std::move(estudo));
    EXPECT_TRUE(CompararSetupGlobal(entregue.estudo, lido.estudo));
    ASSERT_EQ(entregue.problemas.size(), lido.problemas.size());
    for (std::size_t i = 0; i < lido.problemas.size(); ++i) {
      EXPECT_EQ(entregue.problemas[i].mensagem, lido.problemas[i].mensagem);
      EXPECT_EQ(entregue.problemas[i].descricao, lido.problemas[i].descricao);
      EXPECT_EQ(entregue.problemas[i].id, lido.problemas[i].id);
    }
    const TPropriedade* dada = entregue.estudo.Item[x1].Procurar("Descricao");
    ASSERT_NE(dada, nullptr);
    EXPECT_TRUE(dada->Valor.SameBlock(descricao)) << "the value was copied, not taken";
  }
}

TEST(HostLargeStudy, ADesignReadsNoSettingOfTheVariables) {
  // The ranges and grids are read from the settings' text at the start of a run; each design is
  // placed on them and checked against them from what was read (reading them for each design
  // cost as much as the rest of a design at thousands of variables).
  const TTrabalho um = Trabalho(100), vinte = Trabalho(100, 20);
  EXPECT_EQ(vinte.grades, um.grades) << um.grades << " readings of the grids for one design, " << vinte.grades << " for twenty";
}

TEST(HostLargeStudy, EachFormulaIsCompiledOnceForTheCheckAndTheRun) {
  // 400 variables are summed by eight formula solvers: the check compiles each formula, and the
  // solvers started for the run take the programs compiled then.
  const TTrabalho t = Trabalho(400);
  EXPECT_LE(t.compiladas, 8u) << t.compiladas << " compiles of the eight formulas";
}
