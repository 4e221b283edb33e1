// The generic loader: a tool library of the program folder loaded by its file name, its object
// made and registered (Padrao) but never started, and everything released in order.
#include "maininterface/basedll/inBaseDLL.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/AlertResponder.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Runs the body with the current folder set to an empty scratch folder, so that only the
// program folder can supply the library.
template <class Corpo>
void ForaDaPastaDoPrograma(Corpo corpo) {
  testsupport::ScratchFolder pasta;
  char anterior[4096];
  ASSERT_NE(getcwd(anterior, sizeof anterior), nullptr);
  ASSERT_EQ(chdir(pasta.Path().c_str()), 0);
  corpo();
  EXPECT_EQ(chdir(anterior), 0);
}

std::vector<std::string> LerRegistro(const std::string& pArquivo) {
  std::vector<std::string> linhas;
  std::ifstream f(pArquivo);
  for (std::string linha; std::getline(f, linha);) linhas.push_back(linha);
  return linhas;
}

TEST(BaseDll, RegistersTheToolsOfALibraryOfTheProgramFolderWhateverTheCurrentFolder) {
  ForaDaPastaDoPrograma([] {
    TBaseDLL carregador("Basico\\Variaveis.dll");
    ASSERT_NE(carregador.DllBase, nullptr);
    EXPECT_GE(carregador.DllBase->Setup.ProcurarItem("VariavelComum", false), 0);
    EXPECT_GE(carregador.DllBase->Setup.ProcurarItem("VariavelRelativa", false), 0);
    // Variables are not visual plug-ins: their own operations stop at the plug-in base.
    EXPECT_EQ(carregador.ControleGeral(), nullptr);
  });
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

TEST(BaseDll, CreatesAndRegistersButNeverStartsAndFinalisesBeforeFreeing) {
  testsupport::ScratchFolder pasta;
  std::string registro = pasta.Path() + "registro.txt";
  setenv("ORV_REGISTRO_PLUGIN", registro.c_str(), 1);
  {
    TBaseDLL carregador("Testes\\RegistroPlugin.dll");
    EXPECT_EQ(LerRegistro(registro), (std::vector<std::string>{"Dllfunc", "Create", "Padrao"}));
    EXPECT_EQ(carregador.DllBase->Setup.GetTotalItens(), 1);
  }
  unsetenv("ORV_REGISTRO_PLUGIN");
  EXPECT_EQ(LerRegistro(registro),
            (std::vector<std::string>{"Dllfunc", "Create", "Padrao", "Finalizar", "Destroy"}));
}

TEST(BaseDll, ALibraryThatIsNotAToolLibraryIsReportedAndRaises) {
  struct Caso {
    const char* arquivo;
    const char* motivo;
  };
  for (const Caso& caso : {Caso{"Testes\\NaoExiste.dll", "no such file"},
                           Caso{"Testes\\SampleTexts.dll", "a library without Dllfunc"}}) {
    SCOPED_TRACE(caso.motivo);
    testsupport::Alerts().Clear();
    testsupport::Alerts().Expect();
    std::unique_ptr<TBaseDLL> carregador;
    EXPECT_THROW(carregador = std::make_unique<TBaseDLL>(caso.arquivo), EDllLoadError);
    EXPECT_EQ(carregador, nullptr);
    ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
    const std::string& texto = testsupport::Alerts().Shown()[0].text;
    EXPECT_TRUE(texto.ends_with(" não foi lida corretamente")) << texto;
  }
  testsupport::Alerts().Clear();
}

TEST(BaseDll, ALibraryWhoseFinalizarFailsIsReportedAndStillFreed) {
  testsupport::Alerts().Clear();
  {
    TBaseDLL carregador("Testes\\FalhaTeste.dll");
    ASSERT_NE(carregador.DllBase, nullptr);
    TSetupGlobal dados = carregador.DllBase->Setup;
    dados.SetPropriedadeValor(0, "Falhar", TVetorStr{"Finalizar"});
    carregador.DllBase->EditarPropriedadeEspecial(0, 0, dados, nullptr);
    testsupport::Alerts().Expect();
  }
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "FalhaTeste: Finalizar");
  testsupport::Alerts().Clear();
}

}  // namespace
