// The five chart types of their own kind (PlotCube, PlotBubble, PlotSpoke, PlotRails, PlotLine)
// prepared through the real ChartHost from the program folder, each through its own TDllGrafico on
// a form off screen: the host's frame holds the chart, and the series plotted shows in its colour.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "charts/contract/intGrafico.h"
#include "charts/plugin/clGraficoGenerico.h"
#include "maininterface/basedll/inBaseDLL.h"
#include "tests/charts/support/DesenhoGrafico.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/support/GuiTestSupport.h"

using namespace platform;

namespace {

struct TipoGrafico {
  const char* biblioteca;
  const char* id;
};

constexpr TColor kAzul = 0xC00000;

// Rows of three values inside the axes' ranges 0 .. 10.
TCubo Dados() {
  TMatriz linhas;
  for (int i = 0; i <= 10; ++i) linhas.Append(TVetor{double(i), double(10 - i), double((3 * i) % 11)});
  return TCubo{linhas};
}

class ChartHostTypes : public FormularioTeste, public ::testing::WithParamInterface<TipoGrafico> {};

TEST_P(ChartHostTypes, PreparesThePlotAreaInsideTheHostAndShowsTheSeries) {
  form->SetBounds(40, 40, 520, 380);
  TBaseDLL carregador(GetParam().biblioteca);
  auto* plugin = dynamic_cast<TCustomDLLGraficoGenerico*>(carregador.DllBase);
  ASSERT_NE(plugin, nullptr);
  TVetorEixo eixos;
  for (const char* id : {"A", "B", "C"}) eixos.Append(testsupport::EixoFixo(id, 0, 10));
  const TSetupItem item = testsupport::ComSerie(testsupport::ComEixos(plugin->Setup.GetItemTipo(GetParam().id, 1), eixos),
                                                testsupport::SerieF1(kAzul, pw2, true, msQuadrado, 6));
  plugin->Iniciar(form.get(), item);
  plugin->PrepararGrafico();
  plugin->Posiciona(10, 10, 480, 340);
  ASSERT_NE(plugin->Grafico, nullptr) << "the chart host";
  plugin->PlotarGrafico("F1", Dados());
  testsupport::ProcessEventsFor(50);
  TBitmap quadro;
  plugin->Grafico->DllGrafico->PintarConteudoToBitmap(quadro);
  ASSERT_EQ(quadro.Width(), 480);
  EXPECT_GT(testsupport::ContarPixels(quadro, kAzul), 20) << "the series in the plot area";
}

INSTANTIATE_TEST_SUITE_P(Tipos, ChartHostTypes,
                         ::testing::Values(TipoGrafico{"Grafico\\PlotCube.dll", "PlotCube"},
                                           TipoGrafico{"Grafico\\PlotBubble.dll", "PlotBubble"},
                                           TipoGrafico{"Grafico\\PlotSpoke.dll", "PlotSpoke"},
                                           TipoGrafico{"Grafico\\PlotRails.dll", "PlotRails"},
                                           TipoGrafico{"Grafico\\PlotLine.dll", "PlotLine"}),
                         [](const ::testing::TestParamInfo<TipoGrafico>& i) { return std::string(i.param.id); });

}  // namespace
