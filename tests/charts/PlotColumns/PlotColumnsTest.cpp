// PlotColumns loaded from the program folder through the chart contract, with the chart host and
// property editor stand-ins: its tool registration and resources, its bar area (the planar frame
// without labels and ticks), and the highlight of a hovered column. The gallery's PlotColumns
// pictures come from here.
#include <gtest/gtest.h>

#include <string>

#include "framework/clPropriedades.h"
#include "platform/InputSimulation.h"
#include "tests/charts/support/PluginGraficoTeste.h"

using namespace platform;
using testsupport::Linhas;
using testsupport::Textos;

namespace {

constexpr TColor kVerde = 0x00A000;
constexpr TColor kAzul = 0xC00000;
constexpr TColor kLaranja = 0x0080FF;

class PlotColumnsTest : public testsupport::PluginGraficoTeste {
 protected:
  PlotColumnsTest() : PluginGraficoTeste("Objetos/PlotColumns.dll", "PlotColumns") {}

  // Three bars of three groups, labelled, with their values written and columns that highlight.
  void Barras() {
    TFormatacaoBarras f;
    f.AdmensionalMin = baFixo;
    f.AdmensionalMax = baGlobal;
    f.FatorAlturaMaxima = 0.85;
    f.MinGapBarras = 0.2;
    f.PlotaValores = true;
    f.DestacarPontos = true;
    f.FonteValores = GerarFonte(8, "Arial", "", 0);
    f.Labels = TVetorStr{"Massa", "Custo", "Rigidez"};
    plugin->Acao({}, acBarraSetupModificar, &f);
    const struct {
      const char* id;
      TVetor valores;
      TColor cor;
    } barras[] = {{"Base", {4, 7, 3}, kVerde}, {"Otimo", {3, 5, 6}, kAzul}, {"Limite", {5, 6, 5}, kLaranja}};
    for (const auto& b : barras) {
      TBarra barra = GerarBarra(b.id, b.id, b.cor);
      barra.Valores = b.valores;
      plugin->Acao({}, acBarraAdicionar, &barra);
    }
    bool verdadeiro = true;
    plugin->Acao({}, acPlotar, &verdadeiro);
    Area()->Refresh();
  }
  // How many pixels of the picture have the colour.
  static int Contar(const TBitmap& imagem, TColor cor) {
    int n = 0;
    for (int y = 0; y < imagem.Height(); ++y)
      for (int x = 0; x < imagem.Width(); ++x) n += testsupport::PixelAt(imagem, x, y) == cor;
    return n;
  }
};

}  // namespace

TEST_F(PlotColumnsTest, RegistersAnEmptyBarListAndNoSeries) {
  const TSetupItem item = Item();
  EXPECT_EQ(item.GetPropriedadeValorItem("NomeDLL", 0), "PlotColumns.dll");
  EXPECT_EQ(item.GetPropriedadeValorItem("FolderDLL", 0), "Objetos");
  EXPECT_EQ(item.GetPropriedadeValorItem("Descricao", 0), "Gráfico Barras");
  EXPECT_FALSE(item.ExistePropriedade("Series"));
  ASSERT_TRUE(item.ExistePropriedade("Barras"));
  EXPECT_TRUE(item.GetPropriedadeValor("Barras").Empty());
  EXPECT_EQ(item.GetPropriedadeTipo("Barras"), itEspecial);
  EXPECT_EQ(Textos(item.GetPropriedadeValor("Eixos")), Textos(TCustomDLLGraficoGenerico::GerarEixosPadroes(2)));
  ASSERT_EQ(item.Regra.Length(), 4);
  EXPECT_EQ(Textos(item.Regra[3].Parametros), (Linhas{"ConfigurarTipoLabel", "Gráfico Barras", "5"}));

  // Its formatting differs from the generic one only in the legend: no clicks, items alike.
  TVetorFormatacao f;
  TMegaValue("tpGrafico.TFormatacao").ImportarArray(f, item.GetPropriedadeValor("Formatacao"));
  ASSERT_EQ(f.Length(), 1);
  EXPECT_EQ(f[0].Titulo.Texto, "Gráfico Barras");
  EXPECT_EQ(f[0].Titulo.Fonte, "Arial;10;0;[fsBold]");
  EXPECT_EQ(f[0].Legenda.TipoClick, lcNunca);
  EXPECT_TRUE(f[0].Legenda.TamanhoItensPadronizado);
  EXPECT_FALSE(f[0].DestacarDadosMouse);

  VerificarRecursos(Linhas{"PlotColumns", "Gráfico Barras", "Graphique à barres", "Bar Chart"});
}

TEST_F(PlotColumnsTest, BarAreaDrawsTheFrameAndGridButNoLabelsOrTicks) {
  Preparar(Item());
  EXPECT_EQ(programa->ChartHost(), (Linhas{"Iniciar parente 0 0 0 0", "AdicionarGrafico PlotColumns", "Acao 22 nil",
                                           "Acao 23 nil", "Acao 0 nil", "Mostrar"}));
  TAreaGrafica& area = *Area();
  EXPECT_FALSE(area.fOnPlotarValores.Assigned());
  EXPECT_FALSE(area.fOnPlotarMarcas.Assigned());
  EXPECT_TRUE(area.fOnPlotarGrids.Assigned());
  EXPECT_FALSE(area.AllowRegressao());
  EXPECT_EQ(area.BotaoEsquerdoInteracao(), beiNone);
  // The left margin is the narrow right one.
  EXPECT_EQ(area.Config.Margens.Esquerda, area.Config.Margens.Direita);
}

TEST_F(PlotColumnsTest, HoveringAColumnPaintsEveryOtherColumnWhiteUntilTheMouseLeaves) {
  Preparar(Item(), 480, 340);
  Barras();
  TAreaGrafica& area = *Area();
  const TBitmap barras = testsupport::Snapshot(*area.Janela());
  const int verdes = Contar(barras, kVerde), azuis = Contar(barras, kAzul), laranjas = Contar(barras, kLaranja);
  EXPECT_GT(verdes, 0);
  EXPECT_GT(azuis, 0);
  EXPECT_GT(laranjas, 0);
  testsupport::SaveScreen(*area.Janela(), "PlotColumns", "bars");

  // The blue column of the second group: find one of its pixels and hover it.
  int x = -1, y = -1;
  const int xi = area.Config.Margens.Esquerda + area.Config.Margens.AreaUtilX / 4;
  const int xf = area.Config.Margens.Esquerda + area.Config.Margens.AreaUtilX / 2;
  for (int yy = area.Altura() - area.Config.Margens.Fundo - 5; yy > 0 && x < 0; yy -= 3)
    for (int xx = xi; xx < xf && x < 0; ++xx)
      if (testsupport::PixelAt(barras, xx, yy) == kAzul) x = xx, y = yy;
  ASSERT_GE(x, 0);
  SimulateMouseMove(*area.Janela()->Controls(0), x + 1, y);
  const TBitmap destaque = testsupport::Snapshot(*area.Janela());
  EXPECT_EQ(Contar(destaque, kVerde), 0);
  EXPECT_EQ(Contar(destaque, kLaranja), 0);
  const int azuisDestaque = Contar(destaque, kAzul);
  EXPECT_GT(azuisDestaque, 0);
  EXPECT_LT(azuisDestaque, azuis);
  testsupport::SaveScreen(*area.Janela(), "PlotColumns", "highlight");

  // Leaving the chart clears the highlight: the columns are painted in their colours again.
  SimulateMouseMove(*form, form->ClientWidth() - 2, form->ClientHeight() - 2);
  const TBitmap depois = testsupport::Snapshot(*area.Janela());
  EXPECT_EQ(Contar(depois, kVerde), verdes);
  EXPECT_EQ(Contar(depois, kLaranja), laranjas);
}
