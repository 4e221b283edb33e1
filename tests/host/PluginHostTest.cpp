/*
 * Creates plug-ins through the host from a setup item or a library path, and checks what they
 * offer, how they are configured and that they are let go. The first test follows one plug-in from
 * its setup through a started object to the unloading of its library, which a probe of the loaded
 * libraries confirms. The others cover loading that fails: CriarPlugin throws with the reason and
 * shows no alert, while TClasseInsideDLL used directly returns null and shows one. The alert list
 * is shared, so it is cleared before each check that reads it.
 */
#include "host/hostcore/PluginHost.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "framework/clPropriedades.h"
#include "platform/Paths.h"
#include "tests/support/AlertResponder.h"

using hostcore::CriarPlugin;
using hostcore::TRespostasHost;

namespace {

// True while the test plug-in library is loaded in the process.
bool ToolPluginCarregado() {
  std::string caminho = platform::ProgramFolder() + "Testes/ToolPlugin.dll";
  // RTLD_NOLOAD gives a handle only if the library is already resident, so asking never loads it.
  // A handle obtained this way still adds a reference; without the dlclose below, the probe itself
  // would keep the library loaded.
  void* h = ::dlopen(caminho.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (h) ::dlclose(h);
  return h != nullptr;
}

TSetupItem Ferramenta(const char* folder, const char* nome) {
  TSetupItem item;
  item.ID = "Ferramenta";
  item.AdicionarPropriedade("NomeDLL", "", TVetorStr{nome}, itReadOnly);
  item.AdicionarPropriedade("FolderDLL", "", TVetorStr{folder}, itReadOnly);
  return item;
}

}  // namespace

TEST(PluginHost, CreatesConfiguresAndReleasesAToolPlugin) {
  // Declared outside the block because the callback writes to it while the plug-in is being
  // released at the block's end.
  bool liberado = false;
  TRespostasHost respostas;
  respostas.BloquearInteracao = [&](bool) { liberado = true; };
  {
    auto plugin = CriarPlugin(Ferramenta("Testes", "ToolPlugin.dll"), respostas);
    const TSetupGlobal& setup = plugin->Setup();
    ASSERT_EQ(setup.GetTotalItens(), 2);
    EXPECT_EQ(setup.GetID(0), "TesteSolver");
    EXPECT_EQ(setup.GetNumeroPropriedades("TesteSolver"), 13);
    EXPECT_EQ(setup.GetNumeroOrdens("TesteSolver"), 3);
    EXPECT_EQ(setup.GetOrdemParametro("TesteSolver", 1, 0), "AdicionarIcone");
    EXPECT_EQ(setup.GetOrdemParametro("TesteSolver", 2, 3), "ntSaida");
    EXPECT_EQ(hostcore::CaminhoBiblioteca(setup.Item[0]), "Testes\\ToolPlugin.dll");

    // The configured item of an element: values changed in registration order.
    TSetupItem configurado = setup.GetItem(0);
    configurado.SetPropriedadeValor("Iteracoes", TVetorStr{"25"});
    configurado.SetPropriedadeValor("Tolerancia", TVetorStr{"1E-6"});
    configurado.SetPropriedadeValor("Ativo", TVetorStr{"Não"});
    configurado.SetPropriedadeValor("Modo", TVetorStr{"moPreciso"});
    configurado.SetPropriedadeValor("Nome", TVetorStr{"Viga"});
    TClasseBaseDLL& objeto = plugin->Objeto();
    objeto.Iniciar(configurado);
    const TClassInfo* classe = objeto.ClassType();
    // Reads the property from the object through its class information, not from the setup, so the
    // checks show that Iniciar carried the values over: the text "Não" comes back as "False".
    auto texto = [&](const char* nome) { return ValorToTexto(classe->Propriedade(nome)->Ler(objeto)); };
    EXPECT_EQ(texto("Iteracoes"), "25");
    EXPECT_EQ(texto("Tolerancia"), "1E-6");
    EXPECT_EQ(texto("Ativo"), "False");
    EXPECT_EQ(texto("Modo"), "moPreciso");
    EXPECT_EQ(texto("Nome"), "Viga");
    EXPECT_EQ(objeto.Setup.GetPropriedadeValorItem("TesteSolver", "Iteracoes", 0), "25");

    // The same item with Iteracoes at "0" instead of "25" must bring back exactly one entry.
    TSetupGlobal modelo;
    modelo.AdicionarItem(configurado);
    modelo.SetPropriedadeValorItem(0, "Iteracoes", "0", 0);
    EXPECT_EQ(objeto.VerificarViabilidade(0, modelo).Length(), 1);
    // Checked while the plug-in still lives, so that the false result after the block proves an
    // unloading.
    EXPECT_TRUE(ToolPluginCarregado());
  }
  EXPECT_TRUE(liberado);  // Finalizar ran before the object and the library went away
  EXPECT_FALSE(ToolPluginCarregado());
}

TEST(PluginHost, ALibraryThatCannotBeLoadedIsReportedOnceWithTheReason) {
  struct Caso { std::string biblioteca, motivo; };
  const Caso casos[] = {
      {"Objetos\\Inexistente.dll", "Objetos\\Inexistente.dll: no such file in the program folder"},
      {"..\\..\\evil.dll", "library path leaves the program folder"},
      {"/etc/passwd", "library outside the program folder"},
      {"Testes\\SampleTexts.dll", "not a plug-in library"},
  };
  for (const Caso& c : casos) {
    testsupport::Alerts().Clear();
    try {
      CriarPlugin(c.biblioteca, TRespostasHost());
      ADD_FAILURE() << c.biblioteca << " was loaded";
    } catch (const EDllLoadError& erro) {
      EXPECT_NE(std::string(erro.what()).find(c.motivo), std::string::npos) << erro.what();
    }
    // The reason travels with the error; no second message is shown.
    EXPECT_TRUE(testsupport::Alerts().Shown().empty()) << c.biblioteca;
  }
}

TEST(PluginHost, LoaderLoadsOnceAndRefusesPathsOutsideTheProgramFolder) {
  TClasseInsideDLL loader;
  void* primeira = loader.CarregarDll("Testes\\ToolPlugin.dll");
  ASSERT_NE(primeira, nullptr);
  std::uintptr_t handle = loader.ArquivoDLL;
  // A second call on the same loader must give the same pointer and leave the handle unchanged.
  EXPECT_EQ(loader.CarregarDll("Testes\\ToolPlugin.dll"), primeira);
  EXPECT_EQ(loader.ArquivoDLL, handle);

  TClasseInsideDLL outro;
  testsupport::Alerts().Clear();
  testsupport::Alerts().Expect();
  EXPECT_EQ(outro.CarregarDll("..\\..\\evil.dll"), nullptr);
  EXPECT_EQ(outro.ArquivoDLL, 0u);
  EXPECT_EQ(testsupport::Alerts().Shown().size(), 1u);
  testsupport::Alerts().Clear();
}
