// Tool kinds backed by libraries: a template that names a tool library of the program folder
// loads it and forwards the checks to it; one without a library answers with the defaults.
#include "diagram/NodeCanvas/clTiposAdvWithDll.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/support/AlertResponder.h"
#include "tests/support/TestEnvironment.h"

namespace {

using NodeCanvas::TTiposAdvWithDll;

// Registers pItem's properties as the template of its tool, as the diagram's owner does.
void RegistrarTemplate(TTiposAdvWithDll& tipos, const TSetupItem& pItem) {
  tipos.AdicionarTipoAdv(pItem.ID);
  for (const TPropriedade& p : pItem.Propriedade)
    tipos.AdicionarPropriedade(pItem.ID, p.ID, p.Descricao, p.Tipo, p.ValorPadrao, p.Opcoes);
}

TEST(TiposAdv, ATypeWithTheFormulaSolversPropertiesLoadsItAndForwardsItsChecks) {
  TBaseDLL referencia("Solver\\EvalFormula.dll");
  const TSetupGlobal& setup = referencia.DllBase->Setup;
  int n = setup.ProcurarItem("EvalAlgebra", false);
  ASSERT_GE(n, 0);
  // A node whose formula cannot be compiled and whose value goes nowhere.
  TSetupGlobal dados;
  dados.AdicionarItem(setup.Item[n]);
  dados.Item[0].SetPropriedadeValor("Input", TVetorStr{"X1 +"});
  dados.Item[0].SetPropriedadeValor("Resultado", TVetorStr());
  TVetorStr esperado = referencia.DllBase->VerificarViabilidade(0, dados);
  ASSERT_GT(esperado.Length(), 0);

  TTiposAdvWithDll tipos;
  testsupport::ScratchFolder pasta;
  char anterior[4096];
  ASSERT_NE(getcwd(anterior, sizeof anterior), nullptr);
  ASSERT_EQ(chdir(pasta.Path().c_str()), 0);
  RegistrarTemplate(tipos, setup.Item[n]);
  EXPECT_EQ(chdir(anterior), 0);
  ASSERT_TRUE(tipos.DllBase.at(0));
  TVetorStr mensagens = tipos.VerificarItemEspecial("EvalAlgebra", 0, dados);
  EXPECT_EQ(std::vector<std::string>(mensagens.begin(), mensagens.end()),
            std::vector<std::string>(esperado.begin(), esperado.end()));
  EXPECT_EQ(tipos.GetValorTipo("EvalAlgebra", "NomeDLL"), "EvalFormula.dll");

  // Registered again: one template, emptied, and no library until its "FolderDLL" comes again.
  tipos.AdicionarTipoAdv("EvalAlgebra");
  EXPECT_EQ(tipos.TiposAdv.GetTotalItens(), 1);
  EXPECT_EQ(tipos.DllBase.size(), 1u);
  EXPECT_FALSE(tipos.DllBase[0]);
  EXPECT_EQ(tipos.TiposAdv.Item[0].Propriedade.Length(), 0);
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

TEST(TiposAdv, ATypeWithoutALibraryAnswersWithTheDefaults) {
  TTiposAdvWithDll tipos;
  tipos.AdicionarTipoAdv("Livre");
  tipos.AdicionarPropriedade("Livre", "Valor", "Valor", itReal, TVetorStr{"1"}, {});
  // "FolderDLL" before "NomeDLL": the template's missing property is reported and a library
  // without a name is looked for, in vain.
  tipos.AdicionarTipoAdv("Invertido");
  testsupport::Alerts().Expect();
  tipos.AdicionarPropriedade("Invertido", "FolderDLL", "Pasta", itTexto, TVetorStr{"Solver"}, {});
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "Propriedade não encontrada: NomeDLL");
  testsupport::Alerts().Clear();
  tipos.AdicionarPropriedade("Invertido", "NomeDLL", "Arquivo", itTexto, TVetorStr{"EvalFormula.dll"}, {});
  TSetupGlobal dados;
  dados.AdicionarItem("Livre");
  for (const char* id : {"Livre", "Invertido"}) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(tipos.IgnorarChecagemParametro(id, 0, 0, dados));
    EXPECT_EQ(tipos.GetRegrasEdicaoEspecial(id).Length(), 0);
    EXPECT_EQ(tipos.VerificarItemEspecial(id, 0, dados).Length(), 0);
    EXPECT_FALSE(tipos.ExibirAbaSaidaEspecial(0, 0, dados));
  }
  EXPECT_EQ(tipos.GetValorTipo(0, "Valor"), "1");
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

}  // namespace
