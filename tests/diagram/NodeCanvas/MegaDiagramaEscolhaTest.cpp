// The pick list of the property-carrying diagram: model parameters ("Parametro") and chart
// outputs ("nSerie") in a GridSheet table inside a ConfirmBox window, shown modally; the chosen
// row's cell becomes the value, Cancel keeps it. Gallery: NodeCanvas-pick-list.
#include "MegaDiagramaTeste.h"

namespace {

using MegaDiagramaEscolha = MegaDiagramaTeste;

TEST_F(MegaDiagramaEscolha, AParameterIsChosenFromTheModelsColumnsStartingAtTheCurrentOne) {
  testsupport::ShowForm(*form);
  int selecionadaAoAbrir = -2;
  const std::string r = Editar("Parametro", "largura", [&] {
    selecionadaAoAbrir = Tabela().getSelecionado();
    testsupport::SaveScreen(*Janela().getJanela(), "NodeCanvas", "pick-list");
    Tabela().setSelecionado(Tabela().ProcurarItemID("densidade", 2));
    Janela().ConfirmarOpcao();
  });
  EXPECT_TRUE(mostrou);
  // Rows: "ID", the two variables, the parameter, the infeasibility level.
  EXPECT_EQ(Tabela().GetItens().Length(), 5);
  EXPECT_EQ(selecionadaAoAbrir, 2);
  EXPECT_EQ(r, "Parametro 1");
  EXPECT_FALSE(Janela().getVisivel());
  EXPECT_FALSE(d->EditandoItem);
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

TEST_F(MegaDiagramaEscolha, ChartOutputsAreListedByNodeAndCancelKeepsTheValue) {
  testsupport::ShowForm(*form);
  EXPECT_EQ(Editar("nSerie", "", [&] {
              Tabela().setSelecionado(0);
              Janela().ConfirmarOpcao();
            }),
            "Tensão");
  EXPECT_EQ(Tabela().GetCell(0, "Tipo"), "Curva");
  EXPECT_EQ(Editar("nSerie", "Antes", [&] {
              Tabela().setSelecionado(0);
              Janela().CancelarOpcao();
            }),
            "Antes");
  // Any other ID gives the value back and leaves the table empty, without showing it.
  EXPECT_EQ(d->EditarEspecial("Outro", "v"), "v");
  EXPECT_EQ(Tabela().GetItens().Length(), 0);
  EXPECT_FALSE(Janela().getVisivel());
}

TEST_F(MegaDiagramaEscolha, AMissingIconLibraryOpensTheListWithItsTitleAlone) {
  EXPECT_NO_THROW(d->AddIcone("DLLs\\NaoExiste.DLL", "Selecionar Parâmetro", "icoVariavel"));
  EXPECT_NO_THROW(d->AddIcone("DLLs\\KnobLexicon.DLL", "Selecionar Série", "naoExiste"));
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

}  // namespace
