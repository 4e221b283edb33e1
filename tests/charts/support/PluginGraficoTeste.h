#pragma once
// The fixture of the chart plug-ins' tests: a form off screen, a scratch program folder with the
// chart host and property editor stand-ins (ProgramaGraficos.h) and the chart library loaded
// from it as a client loads a tool library (TBaseDLL: Padrao runs), driven through TDllGrafico.

#include <memory>
#include <string>
#include <vector>

#include "charts/contract/clDllGrafico.h"
#include "charts/engine/clAreaGrafica.h"
#include "charts/plugin/clGraficoGenerico.h"
#include "maininterface/basedll/inBaseDLL.h"
#include "tests/charts/support/ProgramaGraficos.h"
#include "tests/framework/controls/FormularioTeste.h"

namespace testsupport {

using Linhas = std::vector<std::string>;
inline Linhas Textos(const TVetorStr& v) { return Linhas(v.begin(), v.end()); }

class PluginGraficoTeste : public FormularioTeste {
 protected:
  // pBiblioteca: the library's path below build/dist ("Grafico/PlotPlane.dll"), pID its tool.
  PluginGraficoTeste(std::string pBiblioteca, std::string pID) : biblioteca(std::move(pBiblioteca)), id(std::move(pID)) {}
  void SetUp() override;
  void TearDown() override;

  TDllGrafico& Plugin() { return *plugin; }
  TCustomDLLGraficoGenerico& Generico();
  // The tool's settings item as the plug-in registered it.
  TSetupItem Item() { return plugin->Setup.GetItemTipo(id, 1); }
  // Iniciar with the item on the form, PrepararGrafico, and the chart placed at that rectangle.
  void Preparar(const TSetupItem& pItem, int pLargura = 480, int pAltura = 340);
  // The plot area the plug-in handed to the chart host (null before PrepararGrafico).
  TAreaGrafica* Area();
  // The library carries the tool icon "ICON" (a PNG) and the string table 0 (the tool's ID),
  // 1100, 2100 and 3100 (its name in Portuguese, French and English).
  void VerificarRecursos(const Linhas& pTextos);

  std::string biblioteca;
  std::string id;
  std::unique_ptr<ProgramaGraficos> programa;
  std::unique_ptr<TBaseDLL> carregador;
  TDllGrafico* plugin = nullptr;
};

}  // namespace testsupport
