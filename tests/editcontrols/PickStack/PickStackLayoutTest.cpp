// Where the nested entries of the list are laid out, as a user finds them by clicks: entries
// added under a closed entry show when it is opened, and an entry that holds a tool list of its
// own keeps its row above its tools. The shape is the result list's: top entries, a chart under
// one of them, the chart's option group with one tool.
#include <gtest/gtest.h>

#include "platform/InputSimulation.h"
#include "tests/editcontrols/PickStack/PickStackTeste.h"

namespace {

class PickStackLayout : public PickStackTeste {
 protected:
  void SetUp() override {
    PickStackTeste::SetUp();
    Lista().setID("Top");
    Lista().setEstilo(gsSubMenusAlinhadosIconesEspecial);
    Lista().setMultiplicidade(true);
    Lista().setSelecao(true);
    Lista().setSelecaoInterna(true);
    Acao({"G", "Charts"}, acAdicionarList);
    Acao({"P", "Process"}, acAdicionarList);
  }
  void AdicionarGrafico() {
    Acao({"G", "g1", "Convergence"}, acAdicionarList);
    Acao({"G", "g1", "Geral", "Properties"}, acAdicionarBar);
    TBoxItem item;
    item.Texto = "Axis X";
    item.LarguraReal = 16;
    item.AlturaReal = 20;
    Acao({"G", "g1", "Geral", "Eixo1"}, acFerramentaModificar1, &item);
  }
  // A click at (x, y) of the list, with what it reported.
  std::vector<std::string> Clicar(int x, int y) {
    platform::SimulateClick(*form, X0() + x, Y0() + y);
    testsupport::ProcessEventsFor(20);
    return Log();
  }
  // The rows, in the list's coordinates: a square 9 pixels high 8 below the top of its list, a
  // nested list 5 below its entry's square, an open entry's panel 5 below its square.
  static constexpr int kTopo = 12;       // the first top entry's square and title
  static constexpr int kGrafico = 34;    // the chart's row under the open first entry
  static constexpr int kFerramenta = 56; // the chart's tool under its open row
  static constexpr int kGraficoQuadradoX = 30;  // the chart's square
};

using Linhas = std::vector<std::string>;

TEST_F(PickStackLayout, AnEntryAddedUnderAClosedEntryShowsWhenItIsOpened) {
  AdicionarGrafico();  // while "Charts" is closed
  Clicar(10, kTopo);  // opens "Charts" by its square
  EXPECT_EQ(Clicar(60, kGrafico), (Linhas{"Selecionado Top#G#g1 1"}));
  testsupport::SaveScreen(*form, "PickStack", "aberto-depois");
}

TEST_F(PickStackLayout, AnEntryHoldingAToolListShowsItsOwnRowAboveItsTools) {
  Clicar(10, kTopo);
  AdicionarGrafico();  // while "Charts" is open
  EXPECT_EQ(Clicar(60, kGrafico), (Linhas{"Selecionado Top#G#g1 1"}));
  Clicar(kGraficoQuadradoX, kGrafico);  // opens the chart by its square: its tools show under it
  EXPECT_EQ(Clicar(70, kFerramenta), (Linhas{"Ferramenta Top#G#g1#Geral Eixo1"}));
  testsupport::SaveScreen(*form, "PickStack", "grafico-aberto");
}

}  // namespace
