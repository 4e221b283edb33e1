// A study of many variables is checked, set up and run with work that grows with its size: the
// look-ups of its items by ID grow linearly with the variables, not with their square.
#include <gtest/gtest.h>

#include "host/hostcore/ExecucaoEstudo.h"
#include "host/hostcore/VerificacaoEstudo.h"
#include "tests/host/support/EstudoVariaveis.h"

using namespace hostcore;

namespace {

// The items the look-ups by ID examined while a study of n variables was checked, set up and its
// one design evaluated.
std::uint64_t ItensExaminados(int nVariaveis) {
  const TSetupGlobal estudo = EstudoVariaveis(std::string(ORV_SOURCE_DIR) + "/examples/lowdisc.study", nVariaveis, 1);
  const std::uint64_t inicio = ItensExaminadosSetup();
  const TVerificacaoEstudo verificacao = VerificarEstudo(estudo);
  EXPECT_TRUE(verificacao.Valido());
  TExecucaoEstudo execucao(verificacao.estudo);
  execucao.Executar(false, TOptStatus());
  EXPECT_EQ(execucao.Avaliador().NumAvaliacoesUnicas(), 1);
  return ItensExaminadosSetup() - inicio;
}

}  // namespace

TEST(HostLargeStudy, ItemLookUpsGrowLinearlyWithTheVariables) {
  const std::uint64_t cem = ItensExaminados(100), quatrocentos = ItensExaminados(400);
  // Four times the variables: four times the work (quadratic look-ups would make it sixteen).
  EXPECT_LE(quatrocentos, 5 * cem) << cem << " items examined for 100 variables, " << quatrocentos << " for 400";
}
