// The generic chart plug-in, driven through the PlotPlane library loaded from the program folder
// with the chart host and property editor stand-ins: record arrays, forwarding before the chart
// exists, special editing, the axis and series checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/clPropriedades.h"
#include "framework/controls/clControleBase.h"
#include "platform/Paths.h"
#include "tests/charts/support/PluginGraficoTeste.h"

using testsupport::Linhas;
using testsupport::Textos;

namespace {

class GraficoGenericoTest : public testsupport::PluginGraficoTeste {
 protected:
  GraficoGenericoTest() : PluginGraficoTeste("Grafico/PlotPlane.dll", "PlotPlane") {}

  // A study holding the chart's item (first) and the other items given.
  TSetupGlobal Estudo(const TSetupItem& pGrafico, const std::vector<TSetupItem>& pOutros = {}) {
    TSetupGlobal estudo;
    estudo.AdicionarItem(pGrafico);
    for (const TSetupItem& item : pOutros) estudo.AdicionarItem(item);
    return estudo;
  }
  // The chart's item with these series (by their nSerie) or axes (by their Parametro).
  TSetupItem ComSeries(const std::vector<std::string>& pNomes) {
    TVetorSerie series;
    for (const std::string& nome : pNomes) {
      TSerie serie = GerarSeriePadrao(series.Length());
      serie.nSerie = nome;
      series.Append(serie);
    }
    TSetupItem item = Item();
    item.SetPropriedadeValor("Series", TMegaValue("tpGrafico.TSerie").ExportarArray(series));
    return item;
  }
  TSetupItem ComEixos(const std::vector<std::string>& pParametros) {
    TVetorEixo eixos;
    for (const std::string& parametro : pParametros) {
      TEixo eixo = GerarEixoPadrao(eixos.Length());
      eixo.Parametro = parametro;
      eixos.Append(eixo);
    }
    TSetupItem item = Item();
    item.SetPropriedadeValor("Eixos", TMegaValue("tpGrafico.TEixo").ExportarArray(eixos));
    return item;
  }
  // A model element with one graphic output named pNome.
  static TSetupItem Saida(const std::string& pNome) {
    TSetupItem item;
    item.ID = "Analise";
    item.AdicionarPropriedade("Saida", "Saída", TVetorStr{pNome}, itSaidaGrafica);
    return item;
  }
  TVetorStr Verificar(const TSetupGlobal& pEstudo, const std::string& pPropriedade) {
    return plugin->VerificarPropriedadeViabilidade(0, pEstudo.GetPropriedadeIndex("PlotPlane", pPropriedade), pEstudo);
  }
};

}  // namespace

TEST_F(GraficoGenericoTest, SeriesCheckNamesUndefinedAndUnknownSeries) {
  const struct {
    std::vector<std::string> series;
    std::vector<TSetupItem> modelo;
    Linhas mensagens;
  } casos[] = {
      {{""}, {}, {"Série 1 não foi definida"}},
      {{"Massa"}, {}, {"Série 1 é inexistente no modelo"}},
      {{"Massa"}, {Saida("massa")}, {"Série 1 é inexistente no modelo"}},  // case matters
      {{"Massa", ""}, {Saida("Massa")}, {"Série 2 não foi definida"}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.series.front());
    EXPECT_EQ(Textos(Verificar(Estudo(ComSeries(caso.series), caso.modelo), "Series")), caso.mensagens);
  }
}

TEST_F(GraficoGenericoTest, AxisCheckNamesUndefinedAxesAndThoseTheModelLacks) {
  const TSetupGlobal estudo = Estudo(ComEixos({"x", ""}));
  EXPECT_EQ(Textos(Verificar(estudo, "Eixos")), Linhas{"Parâmetro do eixo 2 não foi definido"});
  plugin->fOnGetParametrosModelo = [] { return TMatrizStr{TVetorStr{"x", "1"}, TVetorStr{"z", "2"}}; };
  EXPECT_EQ(Textos(Verificar(estudo, "Eixos")),
            (Linhas{"Parâmetro do eixo 2 não foi definido", "Parâmetro do eixo 2 é inexistente no modelo"}));
  EXPECT_TRUE(Verificar(estudo, "Formatacao").Empty());
}

TEST_F(GraficoGenericoTest, FormattingReloadsEveryArrayAndEmptiesThoseTheItemLacks) {
  TSetupItem comBarras = Item();
  TVetorBarra barras{GerarBarraPadrao(0), GerarBarraPadrao(1)};
  comBarras.AdicionarPropriedade("Barras", "Barras", TMegaValue("tpGrafico.TBarra").ExportarArray(barras), itEspecial);
  plugin->FormatarGrafico(comBarras);
  EXPECT_EQ(Generico().Barras.Length(), 2);
  EXPECT_EQ(Generico().Eixos.Length(), 2);
  plugin->FormatarGrafico(Item());
  EXPECT_EQ(Generico().Barras.Length(), 0);
  ASSERT_EQ(Generico().Series.Length(), 1);
  EXPECT_TRUE(Generico().Series[0].Regressao.Permitida);
  Generico().SetNumeroSeries(0);
  EXPECT_EQ(Generico().Series.Length(), 0);
}

TEST_F(GraficoGenericoTest, DefaultAxesAreNumberedFromOneWithAutomaticRanges) {
  TVetorEixo eixos;
  TMegaValue("tpGrafico.TEixo").ImportarArray(eixos, TCustomDLLGraficoGenerico::GerarEixosPadroes(3));
  ASSERT_EQ(eixos.Length(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(eixos[i].ID, "Eixo" + std::to_string(i + 1));
    EXPECT_EQ(eixos[i].Titulo.Texto, "Eixo " + std::to_string(i + 1));
    EXPECT_TRUE(eixos[i].AutoMin && eixos[i].AutoMax);
  }
}

// Nothing reaches a chart host that is not there: every forwarded call does nothing and answers
// empty, and no editing tab has a result.
TEST_F(GraficoGenericoTest, CallsBeforeThePreparedChartDoNothing) {
  plugin->Iniciar(form.get(), Item());
  bool verdadeiro = true;
  plugin->Acao({}, acPlotar, &verdadeiro);
  plugin->PlotarGrafico("Serie1", TCubo{});
  plugin->FormatarGrafico(TSetupData{});
  plugin->ImportarSetup(TVetorStr{"x"});
  plugin->ImportarConteudo(TVetorStr{"x"});
  EXPECT_EQ(plugin->GetTitulo(), "");
  EXPECT_EQ(plugin->GetEixoTitulo(0), "");
  EXPECT_TRUE(plugin->ExportarSetup().Empty());
  EXPECT_TRUE(plugin->ExportarConteudo().Empty());
  EXPECT_TRUE(plugin->GetResultadoAbaEspecial("Eixos").Empty());
  EXPECT_TRUE(programa->ChartHost().empty());
}

// Once prepared, data, formatting and the text operations reach the chart host.
TEST_F(GraficoGenericoTest, PreparedChartForwardsDataFormattingAndTextsToTheChartHost) {
  Preparar(Item());
  programa->ChartHost();
  plugin->PlotarGrafico("F1", TCubo{TMatriz{TVetor{1, 2}}});
  plugin->FormatarGrafico(TSetupData{});
  plugin->ImportarSetup(TVetorStr{"a", "b"});
  plugin->ImportarConteudo(TVetorStr{});
  plugin->ExportarSetup();
  plugin->ExportarConteudo();
  plugin->GetTitulo();
  plugin->GetEixoTitulo(1);
  plugin->GetEixoTitulo(GerarEixoPadrao(0));
  EXPECT_EQ(programa->ChartHost(),
            (Linhas{"Acao 17 F1", "Acao 0 nil", "Acao 24 nil", "Acao 0 nil", "Mostrar", "ImportarSetup 2",
                    "ImportarConteudo 0", "ExportarSetup", "ExportarConteudo", "GetTitulo", "GetEixoTitulo 1",
                    "GetEixoTitulo Eixo0"}));
}

TEST_F(GraficoGenericoTest, EditingTheAxesHandsTheirRecordsToThePropertyEditor) {
  const TSetupGlobal estudo = Estudo(Item());
  const int eixos = estudo.GetPropriedadeIndex("PlotPlane", "Eixos");
  plugin->EditarPropriedadeEspecial(0, eixos, estudo, form.get());
  EXPECT_EQ(programa->TraitBench(),
            (Linhas{"Iniciar", "ConfiguraIndice Eixos|Eixos|Eixo|Eixo", "AdicionarPropriedadePadrao tpGrafico.TEixo Eixo0",
                    "AdicionarPropriedade tpGrafico.TEixo Eixo1", "AdicionarPropriedade tpGrafico.TEixo Eixo2"}));
  // The plug-in's visual operations now reach the editor, set without borders in its margins.
  TControleBase* editor = plugin->ControleGeralAtual()->ControleAtual();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ((std::vector<int>{editor->MargemEsquerda(), editor->MargemSuperior(), editor->MargemDireita(),
                              editor->MargemInferior()}),
            (std::vector<int>{15, 21, 17, 6}));
  EXPECT_EQ(Textos(plugin->GetResultadoAbaEspecial("Eixos")),
            Textos(TMegaValue("tpGrafico.TEixo").ExportarArray(Generico().Eixos)));
  EXPECT_TRUE(plugin->GetResultadoAbaEspecial("Limites").Empty());

  // A second request frees the first editor; a list of kind itEspecialPlus shows the edit bar.
  plugin->EditarPropriedadeEspecial(0, estudo.GetPropriedadeIndex("PlotPlane", "Series"), estudo, form.get());
  EXPECT_EQ(programa->TraitBench(),
            (Linhas{"Finalizar", "Iniciar", "ConfiguraIndice Series|Séries|Serie|Série",
                    "AdicionarPropriedadePadrao tpGrafico.TSerie Serie0", "AdicionarPropriedade tpGrafico.TSerie Serie1",
                    "ExibirBarraEdicao"}));
  plugin->Finalizar();
  EXPECT_EQ(programa->TraitBench(), Linhas{"Finalizar"});
}

// Both chart libraries load from the installed program folder itself as clients load tools, and
// their objects are chart plug-ins of the generic kind that registered their own tool.
TEST(GraficosInstalados, LoadThroughTheChartContract) {
  platform::SetProgramFolder(testsupport::DistFolder());
  const std::pair<const char*, const char*> bibliotecas[] = {{"Grafico\\PlotPlane.dll", "PlotPlane"},
                                                             {"Objetos\\PlotColumns.dll", "PlotColumns"}};
  for (const auto& [arquivo, id] : bibliotecas) {
    SCOPED_TRACE(arquivo);
    TBaseDLL carregador(arquivo);
    auto* plugin = dynamic_cast<TCustomDLLGraficoGenerico*>(carregador.DllBase);
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->Setup.GetTotalItensTipo(id), 1);
  }
}
