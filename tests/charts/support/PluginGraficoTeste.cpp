/*
 * Builds the surroundings of a plug-in test in the order they depend on each other: form, scratch
 * program folder, loader, plug-in. The plug-in pointer comes from the loader's DllBase and is
 * dropped along with it. Teardown releases the loader before the folder it was loaded from.
 */
#include "tests/charts/support/PluginGraficoTeste.h"

#include <gtest/gtest.h>

#include "framework/controls/clControleBase.h"
#include "platform/Resources.h"
#include "tests/support/AlertResponder.h"

namespace testsupport {

void PluginGraficoTeste::SetUp() {
  FormularioTeste::SetUp();
  form->SetBounds(40, 40, 520, 380);
  // Must come before the loader, which finds the library through the program folder set here.
  programa = std::make_unique<ProgramaGraficos>(Linhas{biblioteca});
  std::string caminho = biblioteca;
  for (char& c : caminho)
    if (c == '/') c = '\\';
  carregador = std::make_unique<TBaseDLL>(caminho);
  plugin = dynamic_cast<TDllGrafico*>(carregador->DllBase);
  // Stops the test body from running with a null plug-in when the library's object is of another
  // kind.
  ASSERT_NE(plugin, nullptr);
}

void PluginGraficoTeste::TearDown() {
  carregador.reset();
  plugin = nullptr;
  programa.reset();
  Alerts().Clear();
  FormularioTeste::TearDown();
}

// The cast to a reference throws std::bad_cast if the plug-in is not of the generic kind.
TCustomDLLGraficoGenerico& PluginGraficoTeste::Generico() { return dynamic_cast<TCustomDLLGraficoGenerico&>(*plugin); }

void PluginGraficoTeste::Preparar(const TSetupItem& pItem, int pLargura, int pAltura) {
  plugin->Iniciar(form.get(), pItem);
  plugin->PrepararGrafico();
  plugin->Posiciona(10, 10, pLargura, pAltura);
}

TAreaGrafica* PluginGraficoTeste::Area() {
  TControleGeral* host = plugin->ControleGeralAtual();
  return host ? dynamic_cast<TAreaGrafica*>(host->ControleAtual()) : nullptr;
}

void PluginGraficoTeste::VerificarRecursos(const Linhas& pTextos) {
  using namespace platform;
  const ModuleHandle modulo = ModuleOfLibrary(reinterpret_cast<LibraryHandle>(carregador->ArquivoDLL));
  const std::optional<std::string_view> icone = FindResource(modulo, "bitmaps", "ICON");
  ASSERT_TRUE(icone.has_value());
  EXPECT_EQ(icone->substr(1, 3), "PNG");
  const int numeros[] = {0, 1100, 2100, 3100};
  // Guards pTextos[i] below, which pairs each text with the resource number at the same position.
  ASSERT_EQ(pTextos.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(LoadResourceString(modulo, numeros[i]).value_or(""), pTextos[i]) << numeros[i];
}

}  // namespace testsupport
