// A study of many variables is checked, set up and run with work that grows with its size: the
// look-ups of its items by ID grow linearly with the variables, not with their square, and its
// items are laid out, handed over and shared, never copied one by one.
#include <gtest/gtest.h>

#include "framework/tpSetupCopias.h"
#include "host/hostcore/ExecucaoEstudo.h"
#include "host/hostcore/VerificacaoEstudo.h"
#include "tests/host/support/EstudoVariaveis.h"

using namespace hostcore;

namespace {

struct TTrabalho {
  std::uint64_t examinados = 0;  // items the look-ups by ID examined
  std::uint64_t copiados = 0;    // items deep-copied
};

// The work done on the items while a study of n variables was checked, set up (as the command
// line does it, the checked study handed to the run) and its one design evaluated.
TTrabalho Trabalho(int nVariaveis) {
  const TSetupGlobal estudo = EstudoVariaveis(std::string(ORV_SOURCE_DIR) + "/examples/lowdisc.study", nVariaveis, 1);
  const std::uint64_t examinados = ItensExaminadosSetup(), copiados = ItensCopiadosSetup();
  TVerificacaoEstudo verificacao = VerificarEstudo(estudo);
  EXPECT_TRUE(verificacao.Valido());
  TExecucaoEstudo execucao(std::move(verificacao.estudo));
  execucao.Executar(false, TOptStatus());
  EXPECT_EQ(execucao.Avaliador().NumAvaliacoesUnicas(), 1);
  return {ItensExaminadosSetup() - examinados, ItensCopiadosSetup() - copiados};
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
