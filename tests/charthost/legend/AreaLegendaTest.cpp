// The chart legend on a form off screen: where items go in rows and columns, their sizes, the
// click mode and what a click does, removals, and reading items from a chart's setup item.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "charthost/legend/clAreaLegenda.h"
#include "framework/clPropriedades.h"
#include "framework/tpEscala.h"
#include "platform/Forms.h"
#include "platform/InputSimulation.h"
#include "tests/support/GuiTestSupport.h"

using namespace platform;

namespace {

// Builds series items, feeds them to a real legend control and checks the positions, sizes and
// states it reports. The fixture makes a fresh form and legend for each test, so the tests share
// no state. Clicks travel through simulated mouse input to the legend, which calls back into a
// list that the tests compare. Expected widths come from the legend's own text measurement, so
// they hold for whatever font is in use.
TSerie Serie(const std::string& id, const std::string& grupo, const std::string& texto, int tamanho = 8) {
  TSerie serie = GerarSerie(id, texto);
  serie.nSerie = grupo;
  serie.Marca = GerarMarca(true, bsSolid, clBlack, clBlue, msCirculo, tamanho);
  return serie;
}

class AreaLegenda : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // The form must exist and be shown before the legend, which receives it as a raw pointer.
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(40, 40, 420, 320);
    form->SetColor(clWhite);
    testsupport::ShowForm(*form);
    // Width and height start at 0 because the legend takes its size from the items added later.
    legenda = std::make_unique<TAreaLegenda>(form.get(), 10, 10, 0, 0);
    // Records the callbacks in the order they arrive, so a test can check the sequence as well as
    // the final state.
    legenda->fOnOcultarItem = [this](const std::string& id, bool valor) { cliques.push_back({id, valor}); };
    legenda->Mostrar();
  }
  void TearDown() override {
    // The legend goes before the form it was created on, and both go before the base fixture is
    // torn down.
    legenda.reset();
    form.reset();
    GuiTest::TearDown();
  }
  // Clicks at a point of the legend's client area.
  void Clicar(int x, int y) {
    SimulateClick(*legenda->Janela(), x, y);
    // Lets pending events run for 20 ms, so the effects of the click are in before the test reads
    // them.
    testsupport::ProcessEventsFor(20);
  }

  struct Clique {
    std::string id;
    bool valor;
    // Needed for EXPECT_EQ to compare whole vectors of clicks.
    bool operator==(const Clique&) const = default;
  };
  std::unique_ptr<TForm> form;
  std::unique_ptr<TAreaLegenda> legenda;
  std::vector<Clique> cliques;
};

TEST_F(AreaLegenda, ColumnsWrapAtTheMaximumHeight) {
  legenda->SetMargem(0);
  legenda->SetOrientacao(loVertical);
  legenda->SetAlturaMaxima(100);
  legenda->SetEspacamentoVertical(8);
  for (int i = 0; i < 9; ++i) legenda->AdicionarItemSerie(Serie("S" + std::to_string(i), "G", "s" + std::to_string(i), 16));
  // The positions below rest on this height: 16 plus the spacing of 8 gives a step of 24.
  ASSERT_EQ(legenda->AlturaItem(0), 16) << "the short texts must not be taller than the 16-pixel marker";
  const int coluna = legenda->MaxDeltaX() + legenda->EspacamentoHorizontal();
  // Four items end at 72 + 16 = 88, within 100. A fifth would end at 96 + 16 = 112, so it opens
  // the next column, and the ninth item stands alone in the third.
  const int esperado[9][2] = {{0, 0},       {0, 24},      {0, 48},      {0, 72},          {coluna, 0},
                              {coluna, 24}, {coluna, 48}, {coluna, 72}, {2 * coluna, 0}};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(legenda->Itens()[i].X, esperado[i][0]) << i;
    EXPECT_EQ(legenda->Itens()[i].Y, esperado[i][1]) << i;
  }
  // The control takes the size of its items.
  EXPECT_EQ(legenda->Largura(), 2 * coluna + legenda->MaxDeltaX());
  // The full columns set the height, with no spacing after the last item.
  EXPECT_EQ(legenda->Altura(), 72 + 16);
  testsupport::SaveScreen(*form, "ChartHost", "legend-columns");
}

// A damaged project can hold a marker size of any value: the legend lays the marker out and draws
// it at its size kept between 0 and 1000 pixels, and its width stays a sum of those.
TEST_F(AreaLegenda, AMarkerSizeOfAnyValueIsLaidOutWithinAThousandPixels) {
  const struct {
    const char* tamanho;
    int lado;
  } casos[] = {{"2147483647;0;10;1", 1000}, {"1e300;0;10;1", 1000}, {"-5;0;10;1", 0}, {"999.5;0;10;1", 1000}, {"7;0;10;1", 7}};
  legenda->SetMargem(0);
  // With standard sizes off, the item reports its own width: marker, text and a gap of 4.
  legenda->SetTamanhoItensPadronizado(false);
  for (const auto& caso : casos) {
    TSerie serie = Serie("S", "G", "text");
    serie.Marca.Tamanho = caso.tamanho;
    // Removes the previous case's item, so index 0 is the one under test.
    legenda->RemoverItens(itSerie);
    legenda->AdicionarItemSerie(serie);
    EXPECT_EQ(legenda->LarguraItem(0), caso.lado + legenda->LarguraTexto("text") + 4) << caso.tamanho;
    EXPECT_EQ(legenda->Largura(), legenda->LarguraItem(0)) << caso.tamanho;
    // Runs the drawing code with the extreme size too; the checks above cover only the layout.
    legenda->Janela()->Repaint();
  }
}

TEST_F(AreaLegenda, RowsWrapOnlyAtANonNegativeMaximumWidth) {
  legenda->SetMargem(0);
  legenda->AdicionarItemSerie(Serie("A", "G", "a short one"));
  legenda->AdicionarItemSerie(Serie("B", "G", "and a much longer text"));
  EXPECT_EQ(legenda->Itens()[1].Y, 0) << "LarguraMaxima -1 never wraps";
  EXPECT_EQ(legenda->Itens()[1].X, legenda->MaxDeltaX() + 8);
  // Two items side by side need 2 * MaxDeltaX + 8, which exceeds MaxDeltaX + 20 once an item is
  // wider than 12 pixels, as the longer text makes it.
  legenda->SetLarguraMaxima(legenda->MaxDeltaX() + 20);
  EXPECT_EQ(legenda->Itens()[1].X, 0);
  EXPECT_EQ(legenda->Itens()[1].Y, legenda->MaxDeltaY() + 8);
  EXPECT_EQ(legenda->AlturaItens(), 2 * legenda->MaxDeltaY() + 8);
}

TEST_F(AreaLegenda, StandardSizeIsTheLargestItemAndNeverUnderEight) {
  legenda->AdicionarItemSerie(Serie("A", "G", "", 2));
  EXPECT_EQ(legenda->LarguraItem(0), 8) << "a 2-pixel marker without text still takes 8 x 8";
  legenda->AdicionarItemSerie(Serie("B", "G", "wide text", 12));
  // The wider item sets the size of both: a 12-pixel marker, the text and the gap of 4.
  const int natural = 12 + legenda->LarguraTexto("wide text") + 4;
  EXPECT_EQ(legenda->MaxDeltaX(), natural);
  EXPECT_EQ(legenda->LarguraItem(0), natural);
  legenda->SetTamanhoItensPadronizado(false);
  // The minimum of 8 belongs to the standard size, so it no longer applies here.
  EXPECT_EQ(legenda->LarguraItem(0), 2 + legenda->LarguraTexto("") + 4);
  // An index past the last item gives 0.
  EXPECT_EQ(legenda->LarguraItem(5), 0);
}

TEST_F(AreaLegenda, ClicksCountWithMoreThanOneItemAndOnlyStrictlyInside) {
  legenda->AdicionarItemSerie(Serie("A", "G1", "first"));
  EXPECT_FALSE(legenda->AllowClick());
  EXPECT_EQ(legenda->Janela()->Cursor(), crDefault);
  Clicar(3, 3);
  EXPECT_TRUE(cliques.empty()) << "lcAutomatico with one item";

  legenda->AdicionarItemSerie(Serie("B", "G2", "second"));
  EXPECT_TRUE(legenda->AllowClick());
  EXPECT_EQ(legenda->Janela()->Cursor(), crHandPoint);
  // A copy of the item, taken for its position; the left border is at b.X, so b.X + 2 is inside.
  const TLegendaItens b = legenda->Itens()[1];
  Clicar(b.X, b.Y + 2);  // on the left border
  EXPECT_TRUE(cliques.empty());
  Clicar(b.X + 2, b.Y + 2);
  Clicar(3, 3);
  Clicar(3, 3);
  // The flag is the new hidden state: the first click on an item hides it, and the second on A
  // shows it again.
  EXPECT_EQ(cliques, (std::vector<Clique>{{"B", true}, {"A", true}, {"A", false}}));
  EXPECT_TRUE(legenda->Itens()[1].Ocultado);

  legenda->SetTipoClick(lcNunca);
  Clicar(3, 3);
  // Still the three clicks from before, as lcNunca ignores this one despite there being two items.
  EXPECT_EQ(cliques.size(), 3u);
}

TEST_F(AreaLegenda, RemovalsKeepTheOthersInOrder) {
  TSetupData dados;
  dados.Series = {Serie("S1", "G", "series 1"), Serie("S2", "G", "series 2")};
  dados.Partes = {GerarParte("P1", "sector", clRed)};
  dados.Barras = {GerarBarra("B1", "bar", clGreen)};
  TLimite limite;
  limite.ID = "L1";
  limite.Descricao = "limit";
  limite.Linha.Traco.Cor = clFuchsia;
  dados.Limites = {limite};
  legenda->ModificarSetup(dados);
  // Items follow the order series, parts, bars, limits: indices 0 and 1 are the series, 2 the
  // part, 3 the bar and 4 the limit.
  ASSERT_EQ(legenda->Itens().Length(), 5);
  EXPECT_EQ(legenda->Itens()[4].LegendaItemType, itBarra) << "a limit is shown as a bar";
  EXPECT_EQ(legenda->Itens()[4].Marca.CorFundo, clFuchsia);
  EXPECT_EQ(GetEscalaValorInteiro(legenda->Itens()[2].Marca.Tamanho), 10);
  testsupport::SaveScreen(*form, "ChartHost", "legend-rows");

  const int larguraAntes = legenda->Largura();
  // Copied before the removal, because the part then moves from index 2 to 0 while its X must stay
  // the same.
  const TLegendaItens parte = legenda->Itens()[2];
  legenda->RemoverItens(itSerie);
  ASSERT_EQ(legenda->Itens().Length(), 3);
  EXPECT_EQ(legenda->Itens()[0].X, parte.X) << "the others stay where they were";
  EXPECT_EQ(legenda->Largura(), larguraAntes);

  // An unknown ID removes nothing.
  legenda->RemoveItem("nobody");
  EXPECT_EQ(legenda->Itens().Length(), 3);
  legenda->RemoverItens(itBarra);
  EXPECT_EQ(legenda->Itens().Length(), 1) << "bars and limits went";
  // One item is left, too few for clicks in the automatic mode.
  EXPECT_FALSE(legenda->AllowClick());

  legenda->AdicionarItemSerie(Serie("S3", "grupo", "x"));
  legenda->AdicionarItemSerie(Serie("S4", "grupo", "y"));
  legenda->RemoveItemGrupo("grupo");
  ASSERT_EQ(legenda->Itens().Length(), 1);
  EXPECT_EQ(legenda->Itens()[0].ID2, "P1");

  legenda->Resetar();
  EXPECT_EQ(legenda->LarguraItens(), 0);
  EXPECT_EQ(legenda->AlturaItens(), 0);
  // The control's own size is checked only after this call, which fits it to the now empty list.
  legenda->Reposicionar();
  EXPECT_EQ(legenda->Largura(), 0);
  EXPECT_EQ(legenda->Altura(), 0);
}

TEST_F(AreaLegenda, ModifyingAnItemShowsItAgainAndKeepsItsGroup) {
  legenda->AdicionarItemSerie(Serie("A", "G1", "first"));
  // Hides the item first, so the last check proves that modifying it clears the hidden state.
  legenda->ModificarItem("A", true);
  TSerie nova = Serie("A", "other group", "renamed");
  // The item is found by its ID; its text is replaced, but the new group is ignored.
  legenda->ModificarItemSerie(nova);
  EXPECT_EQ(legenda->Itens()[0].Texto, "renamed");
  EXPECT_EQ(legenda->Itens()[0].Grupo, "G1");
  EXPECT_FALSE(legenda->Itens()[0].Ocultado);
}

TEST_F(AreaLegenda, ReadsTheItemsOfASetupItem) {
  TSetupItem setup;
  setup.ID = "Grafico";
  TVetorSerie series = {Serie("S1", "G", "one"), Serie("S2", "G", "two")};
  TVetorParte partes = {GerarParte("P1", "part", clRed)};
  setup.AdicionarPropriedade("Series", "Series", TMegaValue("tpGrafico.TSerie").ExportarArray(series), itEspecial);
  setup.AdicionarPropriedade("Partes", "Partes", TMegaValue("tpGrafico.TParte").ExportarArray(partes), itEspecial);
  // This bar must be gone afterwards: the count of 3 is two series and one part, so reading a
  // setup replaces the list.
  legenda->AdicionarItemBarra(GerarBarra("old", "old", clRed));
  legenda->AdicionarSetup(setup);
  ASSERT_EQ(legenda->Itens().Length(), 3);
  EXPECT_EQ(legenda->Itens()[0].ID2, "S1");
  EXPECT_EQ(legenda->Itens()[2].ID2, "P1");
}

}  // namespace
