// The tab bar's layout, selection and mouse, through the contract: where the strip, the tabs and
// the selected page go in each style, which events a selection raises, and what a press selects.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/Rounding.h"
#include "platform/InputSimulation.h"
#include "tests/bars/TabStrip/BarraAbasTeste.h"

using namespace platform;

namespace {

using TabStripLayout = BarraAbasTeste;
using Retang = std::vector<int>;

// The bar is 380 x 280; with a strip of 20 the page gives up 21 pixels on the strip's side.
TEST_F(TabStripLayout, OneTabShowsNoStripAndASecondOneBringsItInEveryStyle) {
  struct Caso {
    TEstiloAbas estilo;
    Retang comDuas;
  };
  const Caso casos[] = {
      {eAbasSuperior, {0, 21, 380, 259}}, {eListaSuperior, {0, 21, 380, 259}},
      {eAbasDireita, {0, 0, 360, 280}},   {eListaDireita, {0, 0, 360, 280}},
      {eAbasInferior, {0, 0, 380, 259}},  {eListaInferior, {0, 0, 380, 259}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(int(caso.estilo));
    wrapper = std::make_unique<TBarraAbasDll>(form.get(), 10, 10, 380, 280);
    Barra().setEstiloAbas(caso.estilo);
    AdicionarPagina("A", "Alfa", 0);
    EXPECT_EQ(Retangulo(0), (Retang{0, 0, 380, 280}));
    EXPECT_TRUE(Desenho().empty());
    AdicionarPagina("B", "Beta", 2);
    EXPECT_EQ(Retangulo(2), caso.comDuas);
    EXPECT_FALSE(Desenho().empty());
    // exbNunca takes the strip away again; exbSempre shows it for a single tab.
    Barra().setExibirBarraAbas(exbNunca);
    EXPECT_EQ(Retangulo(2), (Retang{0, 0, 380, 280}));
    Barra().RemoverAba("A");
    Barra().setExibirBarraAbas(exbSempre);
    EXPECT_EQ(Retangulo(2), caso.comDuas);
  }
}

TEST_F(TabStripLayout, TopTabsFollowOneAnotherFromTheGapAndACaptionChangeShiftsTheNextOnes) {
  AdicionarPagina("A", "Alfa", 0);
  AdicionarPagina("B", "Beta", 1);
  Barra().SelecionarAba("B");
  const int wAlfa = LarguraTexto("Alfa"), wBeta = LarguraTexto("Beta"), h = AlturaTexto("Alfa");
  const int yTexto = int(Round(11 - h / 2.0));  // centred on rows 1 to 21
  const int fimAlfa = 20 + wAlfa + 6;
  std::vector<std::string> d = Desenho();
  EXPECT_TRUE(std::find(d.begin(), d.end(), "Rectangle 12,1," + std::to_string(fimAlfa) + ",20 pen=FFFFFF brush=FFFFFF") != d.end());
  EXPECT_TRUE(std::find(d.begin(), d.end(), "TextOut 20," + std::to_string(yTexto) + " Alfa") != d.end());
  const int inicioBeta = fimAlfa, fimBeta = inicioBeta + 8 + wBeta + 6;
  EXPECT_TRUE(std::find(d.begin(), d.end(), "Rectangle " + std::to_string(inicioBeta) + ",1," + std::to_string(fimBeta) +
                                                ",21 pen=000000 brush=FFFFFF") != d.end());
  EXPECT_TRUE(std::find(d.begin(), d.end(), "TextOut " + std::to_string(inicioBeta + 8) + "," + std::to_string(yTexto) +
                                                " Beta") != d.end());

  Barra().ModificarAba("A", "Alfa longa");
  const int fimNovo = 20 + LarguraTexto("Alfa longa") + 6;
  ASSERT_GT(fimNovo, fimAlfa);
  d = Desenho();
  EXPECT_TRUE(std::find(d.begin(), d.end(), "TextOut " + std::to_string(fimNovo + 8) + "," + std::to_string(yTexto) +
                                                " Beta") != d.end());
}

TEST_F(TabStripLayout, SelectionRaisesItsEventsOnlyForAnActiveTabNotYetSelected) {
  std::vector<std::string> eventos;
  // Assigned before Iniciar's tabs exist and after Iniciar: both are read when they fire.
  Barra().fOnAbaBeforeSelecionar = [&](const std::string& pID) { eventos.push_back("antes " + pID); };
  AdicionarPagina("A", "A", 0);
  AdicionarPagina("B", "B", 1);
  AdicionarPagina("C", "C", 2);
  EXPECT_EQ(eventos, (std::vector<std::string>{"antes A", "antes B", "antes C"}));
  EXPECT_EQ(Barra().GetAbaAtualID(), "C");
  Barra().fOnAbaSelecionada = [&](const std::string& pID) { eventos.push_back("depois " + pID); };
  eventos.clear();
  Barra().SelecionarAba("C");  // already selected
  Barra().AtivarAba("A", false);
  Barra().SelecionarAba("A");  // inactive
  EXPECT_TRUE(eventos.empty());
  Barra().SelecionarAba("B");
  EXPECT_EQ(eventos, (std::vector<std::string>{"antes B", "depois B"}));
  EXPECT_EQ(Barra().GetAbaAtualLargura(), 380);
  EXPECT_EQ(Barra().GetAbaAtualAltura(), 259);

  // Hiding the selected tab selects the first active shown one; with none it stays selected.
  Barra().ExibirAba("B", false);
  EXPECT_EQ(Barra().GetAbaAtualID(), "C");
  Barra().AtivarAba("C", false);
  EXPECT_EQ(Barra().GetAbaAtualID(), "C");
}

TEST_F(TabStripLayout, WithoutSelectingCreatedTabsNoTabIsSelected) {
  Barra().setSelecionarAbaCriada(false);
  AdicionarPagina("A", "A", 0);
  AdicionarPagina("B", "B", 1);
  EXPECT_EQ(Barra().GetAbaAtualID(), "");
  EXPECT_EQ(Barra().GetAbaAtualLargura(), -1);
  EXPECT_EQ(Barra().GetAbaAtualAltura(), -1);
}

TEST_F(TabStripLayout, RemovingATabSelectsTheOneThatTookItsPlaceOrTheNewLast) {
  AdicionarPagina("A", "A", 0);
  AdicionarPagina("B", "B", 1);
  AdicionarPagina("C", "C", 2);
  Barra().RemoverAba("C");
  EXPECT_EQ(Barra().GetAbaAtualID(), "B");
  AdicionarPagina("C", "C", 2);
  Barra().SelecionarAba("C");
  Barra().RemoverAba("A");  // not the selected one: its neighbour is selected all the same
  EXPECT_EQ(Barra().GetAbaAtualID(), "B");
  EXPECT_TRUE(PaginaVisivel(1));
  EXPECT_FALSE(PaginaVisivel(2));
}

TEST_F(TabStripLayout, APressInsideATabSelectsItAndOnAnActiveIconReportsTheIcon) {
  std::vector<std::string> icones;
  Barra().fOnIconeClicado = [&](const std::string& pID, const std::string& pIDIcone) {
    icones.push_back(pID + "/" + pIDIcone);
  };
  TBitmap icone(10, 10);
  AdicionarPagina("A", "Alfa", 0);
  AdicionarPagina("B", "Beta", 1);
  Barra().AdicionarIcone("A", "fechar", &icone, &icone);
  TWinControl& janela = *Controle().Janela();
  const int fimAlfa = 35 + LarguraTexto("Alfa") + 6;  // icon 20..30, caption from 35

  SimulateMouseDown(janela, 12, 10);  // on the left edge: not inside
  EXPECT_EQ(Barra().GetAbaAtualID(), "B");
  SimulateMouseDown(janela, 13, 10);
  EXPECT_EQ(Barra().GetAbaAtualID(), "A");
  SimulateMouseDown(janela, fimAlfa + 3, 10, mbRight);  // any button
  EXPECT_EQ(Barra().GetAbaAtualID(), "B");
  EXPECT_TRUE(icones.empty());

  SimulateMouseDown(janela, 25, 11);
  EXPECT_EQ(icones, (std::vector<std::string>{"A/fechar"}));
  EXPECT_EQ(Barra().GetAbaAtualID(), "A");
  Barra().ConfigurarIcone("A", "fechar", false);
  SimulateMouseDown(janela, 25, 11);
  EXPECT_EQ(icones.size(), 1u);

  // A hidden tab keeps its icons' last rectangles, but nothing of it shows there any more.
  Barra().ConfigurarIcone("A", "fechar", true);
  Barra().setExibirBarraAbas(exbSempre);
  Barra().ExibirAba("A", false);
  SimulateMouseDown(janela, 25, 11);
  EXPECT_EQ(icones.size(), 1u);

  // No press reaches a locked bar.
  Barra().ExibirAba("A", true);
  Barra().SelecionarAba("B");
  Barra().setTravado(true);
  SimulateMouseDown(janela, 13, 10);
  EXPECT_EQ(Barra().GetAbaAtualID(), "B");
}

TEST_F(TabStripLayout, TheControlBarStaysHiddenWhileItsTabSaysSoAndFollowsTheStyle) {
  TControleBase barra(form.get(), 0, 0, 30, 12);
  AdicionarPagina("A", "A", 0);
  AdicionarPagina("B", "B", 1);
  Barra().AdicionarBarraControle("B", &barra, false);
  Barra().Posiciona(10, 10, 300, 200);
  AdicionarPagina("C", "C", 2);
  Barra().SelecionarAba("B");
  EXPECT_FALSE(barra.Visivel());
  Barra().ExibirBarraControle("B", true);
  struct Caso {
    TEstiloAbas estilo;
    int esquerda, topo;
  };
  // Top: right end of the strip; right: bottom end; bottom: left end, centred across the strip.
  const Caso casos[] = {{eAbasSuperior, 300 - 30 - 5, 4}, {eAbasDireita, 275, 200 - 12 - 5}, {eAbasInferior, 5, 184}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(int(caso.estilo));
    Barra().setEstiloAbas(caso.estilo);
    EXPECT_TRUE(barra.Visivel());
    EXPECT_EQ(barra.Esquerda(), caso.esquerda);
    EXPECT_EQ(barra.Superior(), caso.topo);
    EXPECT_EQ(barra.Largura(), 30);
  }
  Barra().SelecionarAba("A");
  EXPECT_FALSE(barra.Visivel());
  wrapper.reset();  // the bar goes before the control bar it holds, as a client's would
}

}  // namespace
