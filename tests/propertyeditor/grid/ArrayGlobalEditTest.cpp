// The edit-box array with real FieldKit boxes: look-ups by ID and by index, values in bulk, the
// defaults of a missing item, errors, the enabled state against the rules, and the relays.
#include <gtest/gtest.h>

#include "platform/InputSimulation.h"
#include "tests/propertyeditor/grid/GridTeste.h"

namespace {

// Drives a bare TArrayGlobalEdit on the fixture's form, without a grid, so a box has a place on
// screen only where a test gives it one. Items are added by ID through Adicionar and then read and
// set by ID or by index, two routes to the same boxes. Rules go in as string cubes and run at
// once. Their effect is read back through the same getters.
class ArrayGlobalEditTest : public GridTeste {
 protected:
  void SetUp() override {
    GridTeste::SetUp();
    array = std::make_unique<TArrayGlobalEdit>(form.get());
  }
  void TearDown() override {
    // The array was built on the form, so it goes before the base fixture releases that form.
    array.reset();
    GridTeste::TearDown();
  }
  // A failed ASSERT leaves only this helper, not the test that called it.
  void Adicionar(std::initializer_list<const char*> ids) {
    for (const char* id : ids) ASSERT_TRUE(array->AdicionarItem(id, std::string("Caption ") + id));
  }
  std::unique_ptr<TArrayGlobalEdit> array;
};

// An ID already in the list is accepted again. The second "A" can then be reached by index only,
// until the first one is renamed.
TEST_F(ArrayGlobalEditTest, TheFirstOfTwoEqualIDsIsFoundAndOnlyItIsSet) {
  Adicionar({"A", "A"});
  EXPECT_EQ(array->getNumItem("A"), 0);
  array->setValorTexto("A", "um");
  array->setDescricao("A", "primeiro");
  EXPECT_EQ(array->getValorTexto(0), "um");
  EXPECT_EQ(array->getValorTexto(1), "");
  EXPECT_EQ(Lista(array->getVetorDescricoes()), (std::vector<std::string>{"primeiro", "Caption A"}));
  // The ID is the box's own: asked anew at every look-up.
  array->Caixa(0)->setID("B");
  EXPECT_EQ(array->getNumItem("A"), 1);
  EXPECT_EQ(array->getNumItem("B"), 0);
}

TEST_F(ArrayGlobalEditTest, ValuesInBulkStopAtTheShorterList) {
  Adicionar({"a", "b", "c", "d", "e"});
  for (int n = 0; n < 5; ++n) array->setValorTexto(n, "x");
  // Three values for five items: items 0 to 2 change and items 3 and 4 keep "x". With seven
  // values, "10" and "11" have no item and are dropped.
  array->setVetorValores(TVetorStr{"1", "2", "3"});
  EXPECT_EQ(Lista(array->getVetorValoresTexto()), (std::vector<std::string>{"1", "2", "3", "x", "x"}));
  array->setVetorValores(TVetorStr{"5", "6", "7", "8", "9", "10", "11"});
  EXPECT_EQ(Lista(array->getVetorValoresTexto()), (std::vector<std::string>{"5", "6", "7", "8", "9"}));
  // This getter answers one list per item, so a box with a single value gives a list of one.
  TMatrizStr valores = array->getVetorValores();
  ASSERT_EQ(valores.Length(), 5);
  EXPECT_EQ(Lista(valores[4]), std::vector<std::string>{"9"});
}

// A missing ID and an index outside the list answer the same defaults; setters do nothing.
TEST_F(ArrayGlobalEditTest, AMissingItemAnswersTheDefaults) {
  Adicionar({"A"});
  array->setValorTexto("A", "7");
  // The real item differs from the defaults in type (integer, not string) and value (7, not -1),
  // so an answer taken from it by mistake would show.
  array->Caixa(0)->setTipo(tpeInteger);
  // With one item in the list, -1 lies just before the valid range and 1 just past it.
  for (int n : {-1, 1}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(array->getTipo(n), tpeString);
    EXPECT_EQ(array->getValorNumero(n), -1);
    EXPECT_EQ(array->getValorInteiro(n), -1);
    EXPECT_EQ(array->getSuperior(n), -1);
    EXPECT_EQ(array->getAltura(n), -1);
    EXPECT_EQ(array->getValor(n).Length(), 0);
    EXPECT_FALSE(array->getVisivel(n));
    EXPECT_EQ(array->getFont(n), nullptr);
    EXPECT_EQ(array->getID(n), "");
    array->setValorTexto(n, "9");
    array->setOculto(n, true);
    array->setTipo(n, tpeDouble);
  }
  EXPECT_EQ(array->getTipo("Z"), tpeString);
  EXPECT_EQ(array->getValorNumero("Z"), -1);
  EXPECT_EQ(array->getSuperior("Z"), -1);
  EXPECT_EQ(array->getAltura("Z"), -1);
  EXPECT_EQ(array->getNumItem("Z"), -1);
  array->setValorTexto("Z", "9");
  EXPECT_EQ(array->getValorInteiro("A"), 7);
  EXPECT_EQ(array->getTipo("A"), tpeInteger);
  EXPECT_FALSE(array->getOculto("A"));
}

TEST_F(ArrayGlobalEditTest, AnEmptyArrayHasNothingToSay) {
  EXPECT_FALSE(array->ExisteErro());
  EXPECT_EQ(array->getNumTotalItensOcultos(), 0);
  EXPECT_EQ(array->getVetorValores().Length(), 0);
  // Values in bulk fill existing items and never create one.
  array->setVetorValores(TVetorStr{"1"});
  EXPECT_EQ(array->TotalItens(), 0);
}

// A box in error counts unless its item is hidden by rule; hidden by the client, it counts.
TEST_F(ArrayGlobalEditTest, ErrorsOfRowsHiddenByRuleDoNotCount) {
  Adicionar({"N", "M"});
  array->setValorTexto("M", "");
  array->setTipo("N", tpeInteger);
  array->setValorTexto("N", "abc");
  ASSERT_TRUE(array->getError("N"));
  EXPECT_TRUE(array->ExisteErro());
  array->setOculto("N", true);
  // setOculto is the client's own hiding: the row is counted as hidden, yet its error still
  // counts.
  EXPECT_TRUE(array->ExisteErro());
  EXPECT_EQ(array->getNumTotalItensOcultos(), 1);
  // Now a rule hides "N" and its error drops out. The empty text row "M" is no error by itself.
  array->SubstituirRegrasEdicao(TCuboStr{TMatrizStr{{"Ocultar"}, {"N"}}});
  EXPECT_FALSE(array->ExisteErro());
}

TEST_F(ArrayGlobalEditTest, ARuleDisabledBoxStaysDisabledUnlessTheClientEnablesIt) {
  Adicionar({"A", "B"});
  array->SubstituirRegrasEdicao(TCuboStr{TMatrizStr{{"Desativar"}, {"A"}}});
  EXPECT_FALSE(array->getAtivado("A"));
  // Switching the whole array off and on restores "B" but not "A", whose rule still holds.
  array->Ativado(false);
  array->Ativado(true);
  EXPECT_FALSE(array->getAtivado("A"));
  EXPECT_TRUE(array->getAtivado("B"));
  array->setAtivado("A", true);
  EXPECT_TRUE(array->getAtivado("A"));
  // The next run disables it again.
  array->AdicionarRegrasEdicao(TCuboStr());
  // The empty set adds no rule but still runs the ones already held, which overrides the client's
  // setAtivado.
  EXPECT_FALSE(array->getAtivado("A"));
}

TEST_F(ArrayGlobalEditTest, TheWheelHandlerReachesOnlyBoxesAddedAfterIt) {
  Adicionar({"antes"});
  int notches = 0;
  // A box gets the wheel handler when it is added, so "antes" stays without one.
  array->fOnMouseWheelDown = [&notches] { ++notches; };
  Adicionar({"depois"});
  for (int n = 0; n < 2; ++n) {
    array->PosicionaItem(n, 10, 10 + 30 * n, 150, 23);
    array->setVisivel(n, true);
  }
  platform::Application->ProcessMessages();
  platform::SimulateMouseWheel(*array->Caixa(0)->getJanela(), 20, 10, -120);
  EXPECT_EQ(notches, 0);
  platform::SimulateMouseWheel(*array->Caixa(1)->getJanela(), 20, 10, -120);
  EXPECT_EQ(notches, 1);
}

// Unassigned, a special edit keeps the box's value; assigned, the client's answer comes back.
TEST_F(ArrayGlobalEditTest, TheSpecialEditRelayAnswersTheCurrentValueWhenUnassigned) {
  Adicionar({"E"});
  TintGlobalEdit& caixa = *array->Caixa(0);
  // The box's own event is called directly here, as the box would do it. The relay looks up the
  // array's handler at each call, so one assigned after the box was added still answers, unlike
  // the wheel handler.
  EXPECT_EQ(caixa.fOnEditarEspecial("E", "atual"), "atual");
  array->fOnEditarEspecial = [](const std::string& pID, const std::string& pValor) { return pID + ":" + pValor + "!"; };
  EXPECT_EQ(caixa.fOnEditarEspecial("E", "atual"), "E:atual!");
  EXPECT_FALSE(caixa.fOnErrorEspecial("E", "x"));
}

}  // namespace
