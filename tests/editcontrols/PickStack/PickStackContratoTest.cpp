// The box list through its contract: paths of IDs, the reported paths, the data text, the
// operations that act through actions, bad input, and a library that cannot be loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/InputSimulation.h"
#include "tests/editcontrols/PickStack/PickStackTeste.h"
#include "tests/support/AlertResponder.h"

namespace {

using PickStack = PickStackTeste;

TEST_F(PickStack, PathsOfIdsAddAtTheLevelWhereTheyHaveTheActionsLength) {
  Acao({"A", "Alpha"}, acAdicionarList);
  Acao({"A", "B", "Beta"}, acAdicionarList);
  Acao({"A", "B", "C", "Gamma"}, acAdicionarList);
  EXPECT_EQ(Lista().getTotalItens(), 1);
  EXPECT_EQ(Lista().GetItemTexto("A"), "Alpha");
  EXPECT_EQ(Lista().GetItemTexto("B"), "");  // only the top-level boxes are seen by ID
  EXPECT_EQ(Lista().ProcurarItemByID(TVetorStr{"A", "B"}), 0);
  EXPECT_EQ(Lista().ProcurarItemByID(TVetorStr{"A", "B", "C"}), 0);
  EXPECT_EQ(Lista().ProcurarItemByID(TVetorStr{"A", "X"}), -1);
  EXPECT_EQ(Lista().ProcurarItemByID(TVetorStr{"X", "B"}), -1);
  // A list added twice with one ID shows two boxes; paths through the ID reach the first.
  Acao({"A", "Second"}, acAdicionarList);
  EXPECT_EQ(Lista().getTotalItens(), 2);
  EXPECT_EQ(Lista().getLastItemTexto(), "Second");
  EXPECT_EQ(Lista().ProcurarItemByID(TVetorStr{"A", "B"}), 0);
}

TEST_F(PickStack, ASelectionDeepInTheTreeIsReportedAsThePathFromTheTopList) {
  Lista().setSelecao(true);
  Lista().setSelecaoInterna(true);
  Acao({"A", "Alpha"}, acAdicionarList);
  Acao({"A", "B", "Beta"}, acAdicionarList);
  Acao({"A", "B", "C", "Gamma"}, acAdicionarList);
  Lista().SelecionarItemByID(TVetorStr{"A", "B", "C"});
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "Selecionado #A#B#C 1");  // no ID set: a leading "#"
  Log();
  Lista().setID("Top");
  Lista().DeSelecionar();
  Lista().SelecionarItemByID(TVetorStr{"A", "B", "C"});
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "Selecionado Top#A#B#C 1");
  EXPECT_EQ(Lista().getItemSelecionado(), 0);  // the top-level box under which the selection lies
}

TEST_F(PickStack, ClicksOnSquaresAndTitlesAreReportedAsTheUserMadeThem) {
  Lista().setID("Top");
  Acao({"A", "Alpha"}, acAdicionarList);
  Acao({"B", "Beta"}, acAdicionarList);
  // Box 0's square is at (6, 8)-(15, 17) of the list, its title right of it.
  platform::SimulateClick(*form, X0() + 10, Y0() + 12);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Modificado -1 1"}));
  platform::SimulateClick(*form, X0() + 60, Y0() + 12);  // selection is off: only reported
  EXPECT_EQ(Log(), (std::vector<std::string>{"Selecionado Top#A 1"}));
  EXPECT_EQ(Lista().getItemSelecionado(), -1);
  Lista().setSelecao(true);
  platform::SimulateClick(*form, X0() + 60, Y0() + 12);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Selecionado Top#A 1"}));
  EXPECT_EQ(Lista().getItemSelecionadoID(), "A");
  EXPECT_EQ(Lista().getItemSelecionadoTexto(), "Alpha");
}

TEST_F(PickStack, DataTextHoldsIdTitleAndErrorMarkOfEachTopLevelBox) {
  Acao({"A", "Alpha"}, acAdicionarList);
  Acao({"B", "Beta"}, acAdicionarList);
  Acao({"A", "Inner", "Inner"}, acAdicionarList);
  Lista().MarcarErroBox("A", true);
  EXPECT_EQ(Textos(Lista().ExportarDados()), (std::vector<std::string>{"A", "Alpha", "True", "B", "Beta", "False"}));
  EXPECT_TRUE(Lista().ExisteBoxErro());

  // Importing into a filled list replaces its boxes; an incomplete last group is ignored.
  Lista().ImportarDados(TVetorStr{"X", "Ex", "Sim", "Y"});
  EXPECT_EQ(Textos(Lista().ExportarDados()), (std::vector<std::string>{"X", "Ex", "True"}));
  Acao({"X", "Z", "Zed"}, acAdicionarList);  // the imported box holds a working nested list
  EXPECT_EQ(Lista().ProcurarItemByID(TVetorStr{"X", "Z"}), 0);
  Lista().LimparItens();
  EXPECT_EQ(Lista().ExportarDados().Length(), 0);
}

TEST_F(PickStack, ContractOrdinalsAndRemoverBoxActOnTheTopLevelOnly) {
  EXPECT_EQ(int(acItemTexto), 7);
  EXPECT_EQ(int(acBoxAtivar), 10);
  EXPECT_EQ(int(acFerramentaAdicionarIcone), 14);
  Acao({"A", "Alpha"}, acAdicionarList);
  Acao({"A", "B", "Beta"}, acAdicionarList);
  bool verdadeiro = true;
  Acao({"A", "B"}, acBoxMarcarErro, &verdadeiro);
  EXPECT_FALSE(Lista().ExisteBoxErro());  // only a nested box is marked
  Lista().RemoverBox("B");
  EXPECT_EQ(Lista().ProcurarItemByID(TVetorStr{"A", "B"}), 0);
  Acao({"A", "B", "Bravo"}, acItemTexto);
  Lista().RemoverBox("A");
  EXPECT_EQ(Lista().getTotalItens(), 0);
}

// Where every window below pControle lies on the screen (top edge).
void Topos(const platform::TControl& pControle, std::map<const platform::TControl*, int>& pTopos) {
  pTopos[&pControle] = pControle.ClientToScreen(platform::TPoint{0, 0}).Y;
  if (auto* janela = dynamic_cast<const platform::TWinControl*>(&pControle))
    for (int n = 0; n < janela->ControlCount(); ++n) Topos(*janela->Controls(n), pTopos);
}

// One notch moves the content one step (108 pixels), whether it turns over the top list or over
// a list nested in it: the scroll panel that hosts the top list scrolls it, and the list does not
// scroll itself again.
TEST_F(PickStack, AWheelNotchScrollsTheTreeOnceWherever) {
  Lista().setMultiplicidade(true);
  for (int n = 0; n < 10; ++n) {
    const std::string id = "L" + std::to_string(n);
    Acao({id, "List " + std::to_string(n)}, acAdicionarList);
    for (int k = 0; k < 3; ++k) Acao({id, id + "." + std::to_string(k), "Inner"}, acAdicionarList);
  }
  Lista().AtivarBoxs(true);
  testsupport::ProcessEventsFor(30);
  struct Lugar {
    const char* nome;
    int x, y;
  };
  // In the list: above the first box, and on the second title of the list nested in it.
  for (const Lugar& lugar : {Lugar{"top list", 12, 2}, Lugar{"nested list", 45, 60}}) {
    SCOPED_TRACE(lugar.nome);
    std::map<const platform::TControl*, int> antes, depois;
    Topos(*form, antes);
    platform::SimulateMouseWheel(*form, X0() + lugar.x, Y0() + lugar.y, -120);
    Topos(*form, depois);
    int maior = 0;
    for (const auto& [controle, topo] : antes) maior = std::max(maior, topo - depois[controle]);
    EXPECT_EQ(maior, 108);
  }
}

TEST_F(PickStack, BadInputChangesNothingAndRaisesNothing) {
  Lista().setSelecao(true);
  Acao({"A", "Alpha"}, acAdicionarList);
  Acao({"G", "Graph"}, acAdicionarBar);
  const std::vector<std::string> antes = Textos(Lista().ExportarDados());
  bool verdadeiro = true;
  std::string fonteIlegivel = "Arial;grande;0;";  // a size that is not a number
  struct Caso {
    std::vector<std::string> caminho;
    int acao;
    void* valor;
  };
  const Caso casos[] = {
      {{"X"}, acItemRemover, nullptr},          {{"X"}, acItemSelecionar, nullptr},
      {{"X", "T"}, acBoxTexto, nullptr},        {{"X"}, acBoxMarcarErro, &verdadeiro},
      {{"G", "E", "F", "T"}, acAdicionarList, nullptr},  // through a bar: nothing
      {{"A", "B", "C", "D", "E"}, acItemTexto, nullptr},  {{"A"}, acAdicionarList, nullptr},
      {{}, acAdicionarList, nullptr},           {{"A"}, 15, nullptr},
      {{"A"}, 200, &verdadeiro},                {{"A"}, acRemoverJanelaOpcao, nullptr},
      {{"A"}, acBoxAtivar, nullptr},            {{"G", "T"}, acFerramentaModificar1, nullptr},
      {{"G"}, acItemFonte, &fonteIlegivel},     {{"G"}, acItemFonte, nullptr},
  };
  for (const Caso& caso : casos) {
    Acao(caso.caminho, TMixBoxListAcao(caso.acao), caso.valor);
    EXPECT_EQ(Textos(Lista().ExportarDados()), antes) << caso.acao;
  }
  Lista().AcaoGrafico(TVetorStr{"X", "E"}, stEixo, nullptr);
  Lista().AcaoGrafico(TVetorStr{"G", "E"}, stEixo, nullptr);
  EXPECT_EQ(Lista().ProcurarItemByID(TVetorStr{"A", "X"}), -1);
  EXPECT_TRUE(Log().empty());
}

TEST_F(PickStack, AMissingScrollPanelIsReportedAndTheLoaderRaises) {
  wrapper.reset();  // the fixture's list releases its scroll panel's library
  std::filesystem::remove(pasta->Path() + "Objetos/GlideView.dll");
  testsupport::Alerts().Expect();
  EXPECT_THROW(TMixBoxListDll(form.get(), 0, 0, 100, 100), EDllLoadError);
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_NE(testsupport::Alerts().Shown()[0].text.find("GlideView.dll não foi lida corretamente"), std::string::npos);
}

}  // namespace
