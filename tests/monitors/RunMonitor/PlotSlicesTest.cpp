// PlotSlices, loaded from the program folder through the chart loader as the run monitor loads
// it: the pie's slices share the picture as the values share their sum.

#include <gtest/gtest.h>

#include <map>

#include "framework/controls/clControleBase.h"
#include "monitors/chartloader/clGraficoBase.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/support/AlertResponder.h"

namespace {

// An empty subclass gives these tests their own suite name while keeping the form that
// FormularioTeste supplies.
class PlotSlicesTeste : public FormularioTeste {};

TEST_F(PlotSlicesTeste, SlicesShareThePieAsTheValuesShareTheirSum) {
  // TColor keeps red in the low byte, so 0x0000FF is red and 0xFF0000 is blue. Three distinct pure
  // colours let each slice be counted by exact pixel value.
  constexpr platform::TColor vermelho = 0x0000FF, verde = 0x00FF00, azul = 0xFF0000;
  TGraficoBase grafico(form.get());
  grafico.PrepararGraficoPizza(grafico.GerarGraficoPizza("Avaliações", TVetorStr{"a", "b", "c"},
                                                         TVetorStr{"Sucesso", "Falha", "Erro"},
                                                         TVetorInt{vermelho, verde, azul}));
  // DllGrafico is dereferenced from here on, so a failed load has to end the test now.
  ASSERT_NE(grafico.DllGrafico, nullptr);
  TVetor valores{6, 3, 1};
  // The values travel apart from the parts and match them by position: 6, 3 and 1 sum to 10,
  // giving shares of 0.6, 0.3 and 0.1.
  grafico.DllGrafico->Acao(TVetorStr(), acParteReplaceAllDados, &valores);
  grafico.DllGrafico->Posiciona(0, 0, 300, 260);
  grafico.DllGrafico->Mostrar();
  grafico.DllGrafico->Refresh();
  EXPECT_EQ(grafico.DllGrafico->GetTitulo(), "Avaliações");

  platform::TControl& janela = *grafico.DllGrafico->ControleAtual()->Janela();
  testsupport::SaveScreen(janela, "PlotSlices", "pie");
  const platform::TBitmap imagem = testsupport::Snapshot(janela);
  std::map<platform::TColor, int> contagem;
  for (int y = 0; y < imagem.Height(); ++y)
    for (int x = 0; x < imagem.Width(); ++x) ++contagem[testsupport::PixelAt(imagem, x, y)];
  // Only exact slice colours enter the total, so background, text and any blended edge pixels do
  // not distort the shares.
  const double total = contagem[vermelho] + contagem[verde] + contagem[azul];
  // Besides requiring a pie of reasonable size, this keeps the divisions below from dividing by
  // zero.
  ASSERT_GT(total, 5000);
  // The tolerance absorbs pixel rounding: red passes between 0.56 and 0.64 of the coloured pixels.
  EXPECT_NEAR(contagem[vermelho] / total, 0.6, 0.04);
  EXPECT_NEAR(contagem[verde] / total, 0.3, 0.04);
  EXPECT_NEAR(contagem[azul] / total, 0.1, 0.04);
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

TEST_F(PlotSlicesTeste, AMissingLibraryIsReportedAndNoChartResults) {
  TGraficoBase grafico(form.get());
  TSetupItem item = grafico.GerarGraficoPizza("x", TVetorStr{"a"}, TVetorStr{"A"}, TVetorInt{0});
  // Only the library name changes in an otherwise complete item, so the failure comes from loading
  // and not from the chart's data.
  item.TrocarPropriedadeValor("NomeDLL", TVetorStr{"NaoExiste.dll"});
  testsupport::Alerts().Expect();
  EXPECT_THROW(grafico.PrepararGraficoPizza(item), EDllLoadError);
  EXPECT_EQ(grafico.DllGrafico, nullptr);
  // Must be an ASSERT, because the next line indexes element 0.
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_NE(testsupport::Alerts().Shown()[0].text.find("NaoExiste.dll não foi lida corretamente"), std::string::npos);
  testsupport::Alerts().Clear();
}

}  // namespace
