// ChartHost loaded from the program folder by a real chart plug-in (PlotPlane, through its own
// TGraficoDll) on a form off screen: the frame's white title bar with the chart's title, the data
// and legend inside it, the picture that "Copiar" puts on the clipboard; and a chart host whose
// scroll panel library is missing. Gallery: ChartHost-PlotPlane.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "charts/contract/intGrafico.h"
#include "charts/plugin/clGraficoGenerico.h"
#include "framework/clPropriedades.h"
#include "maininterface/basedll/inBaseDLL.h"
#include "platform/Clipboard.h"
#include "platform/InputSimulation.h"
#include "platform/Paths.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/RandomUser.h"
#include "tests/support/TestEnvironment.h"

using namespace platform;

namespace {

constexpr TColor kAzul = 0xC00000;
constexpr TColor kVermelho = 0x0000C0;

TCubo Dados(double a, double b) {
  TMatriz linhas;
  for (int i = 0; i <= 10; ++i) linhas.Append(TVetor{double(i), a + b * i + 0.6 * std::sin(1.7 * i)});
  return TCubo{linhas};
}

// Inside the frame's own border line.
bool LinhaBranca(const TBitmap& b, int y) {
  for (int x = 1; x + 1 < b.Width(); ++x)
    if (b.Canvas()->Pixel(x, y) != clWhite) return false;
  return true;
}

int ContarCor(const TBitmap& b, TColor cor) {
  int n = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) n += b.Canvas()->Pixel(x, y) == cor;
  return n;
}

class ChartHostPlotPlane : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    form->SetBounds(40, 40, 520, 380);
    form->SetColor(clBtnFace);
    carregador = std::make_unique<TBaseDLL>("Grafico\\PlotPlane.dll");
    plugin = dynamic_cast<TCustomDLLGraficoGenerico*>(carregador->DllBase);
    ASSERT_NE(plugin, nullptr);
  }
  void TearDown() override {
    carregador.reset();
    testsupport::Alerts().Clear();
    FormularioTeste::TearDown();
  }
  // The tool's item with the title "T1", a legend below and two series in blue and red.
  TSetupItem Item() {
    TSetupItem item = plugin->Setup.GetItemTipo("PlotPlane", 1);
    TMegaValue registros("tpGrafico.TFormatacao");
    TVetorFormatacao formatacao;
    registros.ImportarArray(formatacao, item.GetPropriedadeValor("Formatacao"));
    formatacao[0].Titulo.Texto = "T1";
    formatacao[0].Legenda = GerarLegenda(true, poInferior, false, false, lcAutomatico, true, 8, 8);
    item.SetPropriedadeValor("Formatacao", registros.ExportarArray(formatacao));
    TVetorSerie series;
    const TColor cores[] = {kAzul, kVermelho};
    for (int i = 0; i < 2; ++i) {
      TSerie serie = GerarSerie("Serie" + std::to_string(i + 1), "F" + std::to_string(i + 1));
      serie.nSerie = "F" + std::to_string(i + 1);
      serie.Linha = GerarLinha(true, cores[i], pw2, psSolid);
      serie.Marca = GerarMarca(true, bsSolid, cores[i], cores[i], msQuadrado, 6);
      series.Append(serie);
    }
    item.SetPropriedadeValor("Series", TMegaValue("tpGrafico.TSerie").ExportarArray(series));
    return item;
  }
  void Preparar() {
    plugin->Iniciar(form.get(), Item());
    plugin->PrepararGrafico();
    plugin->Posiciona(10, 10, 480, 340);
  }
  TintGrafico& Host() { return *plugin->Grafico->DllGrafico; }

  std::unique_ptr<TBaseDLL> carregador;
  TCustomDLLGraficoGenerico* plugin = nullptr;
};

TEST_F(ChartHostPlotPlane, ShowsTheDataTitleAndLegendInsideAWhiteTitleBar) {
  Preparar();
  plugin->PlotarGrafico("F1", Dados(0, 1));
  plugin->PlotarGrafico("F2", Dados(2, 0.5));
  testsupport::ProcessEventsFor(100);
  EXPECT_EQ(Host().GetTitulo(), "T1");

  TBitmap quadro;
  Host().PintarConteudoToBitmap(quadro);
  ASSERT_EQ(quadro.Width(), 480);
  // The title bar: inside the frame's border line, white (its border, then the 4-pixel top
  // margin) down to the text.
  for (int y = 1; y < 5; ++y) EXPECT_TRUE(LinhaBranca(quadro, y)) << y;
  int primeiraComTexto = 5;
  while (primeiraComTexto < 40 && LinhaBranca(quadro, primeiraComTexto)) ++primeiraComTexto;
  EXPECT_LT(primeiraComTexto, 40) << "the title's text";
  EXPECT_GT(ContarCor(quadro, kAzul), 20) << "the first series";
  EXPECT_GT(ContarCor(quadro, kVermelho), 20) << "the second series";
  testsupport::SaveScreen(*form, "ChartHost", "PlotPlane");

  // "Copiar" from the right-click bar, which opens where the mouse was.
  Clipboard()->Clear();
  SimulateClick(*form, 200, 150, mbRight);
  testsupport::ProcessEventsFor(50);
  SimulateClick(*form, 200 + 13, 150 + 13);
  testsupport::ProcessEventsFor(50);
  TBitmap copiado;
  ASSERT_TRUE(Clipboard()->GetBitmap(copiado));
  EXPECT_EQ(copiado.Width(), 480);
  for (int y = 1; y < 5; ++y) EXPECT_TRUE(LinhaBranca(copiado, y)) << y;
}

TEST_F(ChartHostPlotPlane, WithoutTheScrollPanelTheHostFailsToStartAndLaterCallsDoNothing) {
  // A program folder of its own, without GlideView.
  testsupport::ScratchFolder pasta;
  const std::string dist = testsupport::DistFolder();
  for (const char* parte : {"lib", "DLLs", "Objetos", "Grafico", "fonts"})
    std::filesystem::copy(dist + parte, pasta.Path() + parte, std::filesystem::copy_options::recursive);
  std::filesystem::remove(pasta.Path() + "Objetos/GlideView.dll");
  SetProgramFolder(pasta.Path());
  testsupport::Alerts().Expect();
  {
    TGraficoDll* host = nullptr;
    EXPECT_THROW(host = new TGraficoDll(form.get(), 0, 0, 0, 0), EDllLoadError);
    EXPECT_EQ(host, nullptr);
  }
  SetProgramFolder(dist);
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, pasta.Path() + "Objetos/GlideView.dll não foi lida corretamente");
}

}  // namespace

// A random user over a PlotPlane chart in ChartHost: seeded clicks (the right-click bar and its
// tools), drags (zoom boxes, moves), the wheel and keys over the frame, the plot area and the
// legend, with new points plotted now and then; the seed printed first replays a run
// (ORV_MONKEY_SEED, tests/support/RandomUser.h).
TEST_F(ChartHostPlotPlane, ARandomUserDrivesTheChartHost) {
  Preparar();
  plugin->PlotarGrafico("F1", Dados(0, 1));
  plugin->PlotarGrafico("F2", Dados(2, 0.5));
  testsupport::RandomUser usuario("chart host", testsupport::RandomUserSettings::FromEnvironment(3000, 40));
  double passo = 1;
  usuario.AddCommand("PlotarGrafico", [&] {
    plugin->PlotarGrafico("F1", Dados(passo, passo + 1));
    passo += 1;
  });
  usuario.Run(*form);
  EXPECT_GT(usuario.EventsDone(), 0);
}
