// The chart loader's setup items: what a chart plug-in is told about the chart it draws.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/clPropriedades.h"
#include "monitors/chartloader/clGraficoBase.h"

namespace {

// IDs count from 1 while the vector counts from 0, so eixos[0] is "Eixo1"; the strings passed in
// become the titles, not the IDs.
TEST(GraficoBase, DefaultAxesAreNumberedFromOne) {
  const TVetorEixo eixos = TGraficoBase::GerarEixosPadrao(TVetorStr{"x", "y"});
  ASSERT_EQ(eixos.Length(), 2);
  EXPECT_EQ(eixos[0].ID, "Eixo1");
  EXPECT_EQ(eixos[1].ID, "Eixo2");
  EXPECT_EQ(eixos[1].Titulo.Texto, "y");
  EXPECT_DOUBLE_EQ(eixos[0].vMax, 1.0);
  // Both limits stay automatic even though vMax already holds 1.0.
  EXPECT_TRUE(eixos[0].AutoMin && eixos[0].AutoMax);
}

// The item is read back in two ways: plain properties as text at index 0, and structured ones by
// importing their values into typed vectors through TMegaValue.
TEST(GraficoBase, PieItemNamesItsLibraryAndParts) {
  TGraficoBase grafico;
  const TSetupItem item =
      grafico.GerarGraficoPizza("Avaliações", TVetorStr{"ok", "falha"}, TVetorStr{"Sucesso", "Falha"}, TVetorInt{255, 65280});
  std::vector<std::string> ids;
  for (int i = 0; i < item.GetNumeroPropriedades(); ++i) ids.push_back(item.GetPropriedadeID(i));
  // Vector equality checks order as well as content, so adding, dropping or moving a property of
  // the pie item fails here.
  EXPECT_EQ(ids, (std::vector<std::string>{"ID", "NomeDLL", "FolderDLL", "Classe", "Grupo", "Agrupamento", "Descricao",
                                           "Intercambiavel", "Formatacao", "Partes"}));
  EXPECT_EQ(item.GetPropriedadeValorItem("NomeDLL", 0), "PlotSlices.dll");
  EXPECT_EQ(item.GetPropriedadeValorItem("FolderDLL", 0), "Objetos");
  EXPECT_EQ(item.GetPropriedadeValorItem("Descricao", 0), "Avaliações");
  TVetorParte partes;
  TMegaValue("tpGrafico.TParte").ImportarArray(partes, item.GetPropriedadeValor("Partes"));
  ASSERT_EQ(partes.Length(), 2);
  // The three parallel vectors are joined by position: index 1 gives ID "falha", description
  // "Falha" and colour 65280.
  EXPECT_EQ(partes[1].ID, "falha");
  EXPECT_EQ(partes[1].Descricao, "Falha");
  EXPECT_EQ(partes[1].Cor, 65280);
  TVetorFormatacao formatacao;
  TMegaValue("tpGrafico.TFormatacao").ImportarArray(formatacao, item.GetPropriedadeValor("Formatacao"));
  ASSERT_EQ(formatacao.Length(), 1);
  // The one title argument ends up in two places, Descricao and the title inside Formatacao.
  EXPECT_EQ(formatacao[0].Titulo.Texto, "Avaliações");
  EXPECT_TRUE(formatacao[0].Legenda.Plotar);
  EXPECT_EQ(formatacao[0].Legenda.TipoClick, lcNunca);

  const TSetupItem barras = grafico.GerarGraficoBarras("b", TVetorStr{"a"}, TVetorStr{"A"}, TVetorInt{1});
  EXPECT_EQ(barras.GetPropriedadeValorItem("NomeDLL", 0), "PlotColumns.dll");
  TVetorEixo eixos;
  TMegaValue("tpGrafico.TEixo").ImportarArray(eixos, barras.GetPropriedadeValor("Eixos"));
  // No axis names were passed to the bar chart, yet its item carries two axes.
  EXPECT_EQ(eixos.Length(), 2);
  EXPECT_EQ(grafico.GerarGraficoSerie("s").GetPropriedadeValorItem("FolderDLL", 0), "Grafico");
}

}  // namespace
