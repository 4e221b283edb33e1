// The chart contracts: the chart host's client wrapper against the recording stand-in of the
// chart host (and the property editor's, the other library a chart loads), and the tool rows
// every chart plug-in registers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "charts/contract/clDllGrafico.h"
#include "charts/contract/intGrafico.h"
#include "propertyeditor/contract/intEditorPropriedade.h"
#include "tests/charts/support/ProgramaGraficos.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/support/AlertResponder.h"

using Linhas = std::vector<std::string>;

namespace {

class ContratoGraficoTest : public FormularioTeste {
 protected:
  void TearDown() override {
    testsupport::Alerts().Clear();
    FormularioTeste::TearDown();
  }
};

// A chart plug-in reduced to its registration, for the rows of AdicionarComandosFerramenta.
class TGraficoRegistro : public TDllGrafico {
 public:
  void Padrao() override {
    AdicionarFerramenta("PlotTeste", "PlotTeste.dll", "Grafico", "Saida", "Grafico", "Grafico", "Gráfico Teste",
                        "Não");
    AdicionarComandosFerramenta("PlotTeste", "icon", "Gráfico Teste", "Edição do Gráfico");
  }
};

Linhas Regra(const TSetupItem& pItem, int n) {
  const TVetorStr& r = pItem.Regra[n].Parametros;
  return Linhas(r.begin(), r.end());
}

}  // namespace

TEST_F(ContratoGraficoTest, WrapperStartsTheHostAtItsRectangleAndFinishesIt) {
  testsupport::ProgramaGraficos programa({});
  {
    TGraficoDll grafico(form.get(), 0, 0, 0, 0);
    ASSERT_NE(grafico.DllGrafico, nullptr);
    TSetupItem item;
    item.ID = "PlotTeste";
    grafico.DllGrafico->AdicionarGrafico(item);
    grafico.DllGrafico->Acao(TVetorStr{"Grupo"}, acSerieAdicionarDadosGrupo, nullptr);
    EXPECT_EQ(programa.ChartHost(), (Linhas{"Iniciar parente 0 0 0 0", "AdicionarGrafico PlotTeste", "Acao 17 Grupo"}));
  }
  EXPECT_EQ(programa.ChartHost(), Linhas{"Finalizar"});
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

TEST_F(ContratoGraficoTest, WrapperWithoutTheHostReportsThePathAndFails) {
  testsupport::ProgramaGraficos programa({}, false);
  testsupport::Alerts().Expect();
  EXPECT_THROW(TGraficoDll(form.get(), 0, 0, 0, 0), EDllLoadError);
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  const std::string texto = testsupport::Alerts().Shown()[0].text;
  EXPECT_EQ(texto, programa.Pasta() + "Objetos/ChartHost.dll não foi lida corretamente");
}

// A throwing destructor would end the program: the failure of the chart host or of the property
// editor (the two libraries a chart loads) to finish is swallowed and its library released all
// the same.
TEST_F(ContratoGraficoTest, WrapperDestructionNeverThrowsWhenTheLibraryFailsToFinish) {
  testsupport::ProgramaGraficos programa({});
  auto grafico = std::make_unique<TGraficoDll>(form.get(), 0, 0, 0, 0);
  grafico->DllGrafico->ImportarSetup(TVetorStr{"FalharAoFinalizar"});
  EXPECT_NO_THROW(grafico.reset());
  EXPECT_EQ(programa.ChartHost(), (Linhas{"Iniciar parente 0 0 0 0", "ImportarSetup 1", "Finalizar"}));

  auto editor = std::make_unique<TEditorPropriedadeDll>(form.get(), 0, 0, 0, 0);
  editor->DllEditorPropriedade->SelecionarItemByID("FalharAoFinalizar");
  EXPECT_NO_THROW(editor.reset());
  EXPECT_EQ(programa.TraitBench(), (Linhas{"Iniciar", "SelecionarItemByID FalharAoFinalizar", "Finalizar"}));
}

TEST_F(ContratoGraficoTest, ChartToolCarriesItsFourRowsInOrder) {
  TGraficoRegistro plugin;
  plugin.Padrao();
  const TSetupItem item = plugin.Setup.GetItemTipo("PlotTeste", 1);
  ASSERT_EQ(item.Regra.Length(), 4);
  EXPECT_EQ(Regra(item, 0), (Linhas{"AdicionarFerramenta", "Gráfico Teste", "Edição do Gráfico", "25", "25"}));
  EXPECT_EQ(Regra(item, 1), (Linhas{"AdicionarIcone", "icon"}));
  EXPECT_EQ(Regra(item, 2), (Linhas{"ConfigurarTipoNos", "ntInativo", "ntInativo", "ntInativo", "ntInativo"}));
  EXPECT_EQ(Regra(item, 3), (Linhas{"ConfigurarTipoLabel", "Gráfico Teste", "5"}));
}
