/*
 * Checks the settings store, in which a TSetupGlobal holds a list of items and each item has an
 * ID, properties and rules. Calls find an item by index, or by ID and occurrence, and then a
 * property by name or index. Name lookups that fail raise a warning, which the fixture collects
 * through the alert responder; a test announces the number of warnings before the calls that raise
 * them and compares their keys afterwards. Since handles share blocks, several tests also check
 * that a write to one item or store does not show in another.
 */
#include "framework/tpSetup.h"

#include <gtest/gtest.h>

#include "tests/support/AlertResponder.h"

namespace {

TVetorStr V(std::initializer_list<std::string> lines) { return TVetorStr(lines); }

std::vector<std::string> Lines(const TVetorStr& v) { return std::vector<std::string>(v.begin(), v.end()); }

// Collects the keys of the not-found warnings a block of code raises.
class SettingsTest : public testing::Test {
 protected:
  // The responder's record outlives a single test. Clearing it on both sides keeps alerts and
  // unused expectations from passing from one test to the next.
  void SetUp() override { testsupport::Alerts().Clear(); }
  void TearDown() override { testsupport::Alerts().Clear(); }
  // Must be called before the code that warns, with one expectation for each warning.
  void ExpectWarnings(int n) {
    for (int i = 0; i < n; ++i) testsupport::Alerts().Expect();
  }
  // Returns the keys in the order the warnings were shown. It checks each caption on the way, so
  // an alert of another kind fails the test instead of being taken for a missing setting.
  std::vector<std::string> Warnings() const {
    std::vector<std::string> keys;
    for (const auto& shown : testsupport::Alerts().Shown()) {
      EXPECT_EQ(shown.caption, "Propriedade não encontrada");
      // Both size and substr count bytes, so the accented letters of the prefix do not shift the
      // cut. A text shorter than the prefix would make substr throw.
      keys.push_back(shown.text.substr(std::string("Propriedade não encontrada: ").size()));
    }
    return keys;
  }

  // Two solvers and an optimiser; the solvers are in the group "Solver".
  static TSetupGlobal Store() {
    TSetupGlobal s;
    for (const char* id : {"Solver", "Otimizador", "Solver"}) {
      s.AdicionarItem(id);
      // Index of the item just added. The ID could not be used here, because "Solver" occurs twice
      // and would not tell the second from the first.
      int n = s.GetTotalItens() - 1;
      s.AdicionarPropriedade(n, "Grupo", "Grupo", V({std::string(id) == "Solver" ? "Solver" : "Opt"}), itReadOnly);
      s.AdicionarPropriedade(n, "Iter", "Iterações", V({"10"}), itInteiro);
      s.AdicionarPropriedade(n, "Ativo", "Ativo", V({"Sim"}), itEscolha, V({"Sim", "Não"}));
    }
    // Occurrences count from 1, so this reaches the item at index 2. The two solvers now differ,
    // 10 against 20, which shows which one a lookup found.
    s.SetPropriedadeValorItem("Solver", 2, "Iter", "20", 0);
    s.AdicionarRegra("Solver", V({"AdicionarIcone", "solver.bmp"}));
    return s;
  }
};

}  // namespace

TEST_F(SettingsTest, NewPropertiesStartFromTheirDefault) {
  TSetupItem item;
  item.ID = "A";
  TVetorStr padrao = V({"1", "2"});
  item.AdicionarPropriedade("x", "X", padrao, itReal);
  padrao[0] = "changed";  // the item keeps its own copy
  // Registration filled both the value and the default from padrao, so the change made to it
  // afterwards shows in neither.
  EXPECT_EQ(Lines(item.GetPropriedadeValor("x")), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(Lines(item.GetPropriedadeOpcoes("x")), (std::vector<std::string>{""}));
  item.SetPropriedadeValorItem("x", "9", 0);
  EXPECT_EQ(item.GetPropriedadeValorPadraoItem("x", 0), "1");  // value and default are apart
}

// A registration table: each row one property of the item, in order, with its options when it
// has them and the option list of one empty line when it has none.
TEST_F(SettingsTest, ARegistrationTableAddsItsRowsInOrder) {
  TSetupGlobal s;
  s.AdicionarItem("Ferramenta");
  s.AdicionarPropriedades("Ferramenta", {{"Arquivo", "Arquivo", itArquivo, ""},
                                         {"Exibir", "Exibir?", itEscolha, "Não", V({"Sim", "Não"})},
                                         {"Limite", "Limite [s]", itInteiro, "0"}});
  const TSetupItem& item = s.GetItem(0);
  // Stops the test here on a wrong count, since the lines below index into the list.
  ASSERT_EQ(item.Propriedade.Length(), 3);
  EXPECT_EQ(item.Propriedade[1].ID, "Exibir");
  EXPECT_EQ(item.Propriedade[1].Descricao, "Exibir?");
  EXPECT_EQ(item.Propriedade[1].Tipo, itEscolha);
  EXPECT_EQ(Lines(item.GetPropriedadeValor("Exibir")), std::vector<std::string>{"Não"});
  EXPECT_EQ(Lines(item.GetPropriedadeOpcoes("Exibir")), (std::vector<std::string>{"Sim", "Não"}));
  EXPECT_EQ(Lines(item.GetPropriedadeOpcoes("Limite")), std::vector<std::string>{""});
  EXPECT_EQ(item.GetPropriedadeValorPadraoItem("Limite", 0), "0");
  EXPECT_EQ(item.Propriedade[2].ID, "Limite");
}

// What decides is the option list, which must hold exactly "Sim" and "Não" in that order, and not
// the current value. Asking about a missing property gives false without a warning.
TEST_F(SettingsTest, BooleanPropertiesNeedSimThenNao) {
  TSetupItem item;
  item.AdicionarPropriedade("a", "", V({"Sim"}), itEscolha, V({"Sim", "Não"}));
  item.AdicionarPropriedade("b", "", V({"Sim"}), itEscolha, V({"Não", "Sim"}));
  item.AdicionarPropriedade("c", "", V({"Sim"}), itEscolha, V({"Sim", "Não", "Talvez"}));
  EXPECT_TRUE(item.IsPropriedadeBoolean("a"));
  EXPECT_FALSE(item.IsPropriedadeBoolean("b"));
  EXPECT_FALSE(item.IsPropriedadeBoolean("c"));
  EXPECT_FALSE(item.IsPropriedadeBoolean("missing"));
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(SettingsTest, WritingALineBeyondTheValueGrowsIt) {
  TSetupItem item;
  item.AdicionarPropriedade("x", "X", V({"a"}), itTexto);
  item.SetPropriedadeValorItem(0, "d", 3);
  EXPECT_EQ(Lines(item.GetPropriedadeValor(0)), (std::vector<std::string>{"a", "", "", "d"}));
  // The typed setters only write lines that exist.
  item.SetPropriedadeNumeroItemByTipo(itTexto, 2.5, 1);
  item.SetPropriedadeInteiroItemByTipo(itTexto, 7, 9);
  EXPECT_EQ(Lines(item.GetPropriedadeValor(0)), (std::vector<std::string>{"a", "2.5", "", "d"}));
}

TEST_F(SettingsTest, LookUpsByOccurrenceAndGroup) {
  TSetupGlobal s = Store();
  // The optimiser stands between the solvers, so the second "Solver" is at index 2. The last
  // argument turns the warning for a miss on or off.
  EXPECT_EQ(s.ProcurarItemOcorrencia("Solver", 2, false), 2);
  EXPECT_EQ(s.GetTotalItensTipo("Solver"), 2);
  EXPECT_EQ(s.GetTotalItensGrupo("Opt"), 1);
  EXPECT_EQ(s.GetNumItemGrupo("Solver", 2), 2);
  EXPECT_EQ(s.GetNumItemTipoNoGrupo(2), 1);
  EXPECT_EQ(s.GetPropriedadeInteiroItem("Solver", 2, "Iter", 0), 20);
  EXPECT_EQ(s.GetPropriedadeInteiroItem("Solver", "Iter", 0), 10);  // first occurrence
  EXPECT_TRUE(s.IsPropriedadeTrue("Otimizador", "Ativo"));
  EXPECT_EQ(s.GetNumeroOrdens("Solver"), 1);
  // The rule's parameters include its own name: "AdicionarIcone" is parameter 0 and the file name
  // parameter 1.
  EXPECT_EQ(s.GetOrdemNumeroParametros("Solver", 0), 2);
  EXPECT_EQ(s.GetOrdemParametro("Solver", 0, 1), "solver.bmp");
  EXPECT_EQ(s.GetNumeroOrdens("Otimizador"), 0);
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(SettingsTest, MissesGiveDefaultsAndWarn) {
  TSetupGlobal s = Store();
  ExpectWarnings(1);
  // There is only one optimiser, so occurrence 2 fails, and with the flag set it warns with the
  // item's ID.
  EXPECT_EQ(s.ProcurarItemOcorrencia("Otimizador", 2, true), -1);
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"Otimizador"}));

  // Clears the earlier warnings so that the next comparison sees those of its own calls only.
  testsupport::Alerts().Clear();
  ExpectWarnings(2);
  EXPECT_EQ(s.GetPropriedadeIndex("Nada", "Iter"), -1);
  // One failed call warns twice: first for the item, then for the path of item and property.
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"Nada", "Nada/Iter"}));

  testsupport::Alerts().Clear();
  // A missing item warns once with its own ID and its property is not looked up further, hence
  // "Nada" three times. Only the last call finds the item and so names the property. Numbers read
  // from a missing item are -1.
  ExpectWarnings(4);
  EXPECT_EQ(Lines(s.GetPropriedadeValor("Nada", 0)), (std::vector<std::string>{""}));
  EXPECT_EQ(s.GetPropriedadeInteiroItem("Nada", "Iter", 0), -1);
  EXPECT_EQ(s.GetPropriedadeNumeroItem("Nada", 1, "Iter", 0), -1.0);
  EXPECT_EQ(s.GetPropriedadeNumeroItem("Solver", "Nenhuma", 0), 0);  // item exists: 0, property warns
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"Nada", "Nada", "Nada", "Nenhuma"}));

  testsupport::Alerts().Clear();
  EXPECT_TRUE(s.GetPropriedadeValor("Solver", 9).Empty());  // index misses are silent
  EXPECT_EQ(s.GetPropriedadeTipo(99, 0), itError);
  EXPECT_FALSE(s.GetPropriedadeBinarioItem(-1, 0, 0));
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(SettingsTest, GroupWalkWarnsForItemsWithoutGroup) {
  TSetupGlobal s;
  s.AdicionarItem("A");
  s.AdicionarItem("B");
  // Each item's group is read from its property "Grupo". Neither item has one, so the walk warns
  // once per item with the same key.
  ExpectWarnings(2);
  EXPECT_EQ(s.GetTotalItensGrupo(""), 2);
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"Grupo", "Grupo"}));
}

// Removing an item from a list of this handle's alone copies none of the others (their settings
// keep their blocks), so that removing the items one by one costs the items, not their square; a
// list shared with another handle is left whole to it, and the list rebuilt without the item
// shares no settings with it.
TEST_F(SettingsTest, RemovingAnItemCopiesNoOtherItemAndLeavesOtherHandlesAlone) {
  TSetupGlobal s;
  for (const char* id : {"A", "B", "C", "D"}) {
    TSetupItem item;
    item.ID = id;
    item.AdicionarPropriedade("P", "", V({id}), itTexto);
    s.Item.Append(std::move(item));
  }
  // A second handle to the settings of C, kept to recognise their block once C has moved from
  // index 2 to 1.
  const TVetorPropriedade propriedadesC = s.Item[2].Propriedade;
  s.RemoverItem(1);
  ASSERT_EQ(s.GetTotalItens(), 3);
  EXPECT_EQ(s.Item[0].ID, "A");
  EXPECT_EQ(s.Item[1].ID, "C");
  EXPECT_EQ(s.Item[2].ID, "D");
  EXPECT_TRUE(s.Item[1].Propriedade.SameBlock(propriedadesC));

  // Shares the item list with s, so the next removal has to rebuild the list for s instead of
  // shifting the items in place.
  const TSetupGlobal outra = s;
  s.RemoverItem(0);
  ASSERT_EQ(s.GetTotalItens(), 2);
  EXPECT_EQ(s.Item[0].ID, "C");
  ASSERT_EQ(outra.GetTotalItens(), 3);
  EXPECT_EQ(outra.Item[0].ID, "A");
  // Item 0 of s and item 1 of outra are both C. The write must stay in s, so the rebuilt list has
  // to hold copies of the settings and not merely handles to them.
  s.SetPropriedadeValorItem(0, "P", "mudado", 0);
  EXPECT_EQ(outra.GetPropriedadeValorItem(1, "P", 0), "C");
}

TEST_F(SettingsTest, StoreSettersAndRemovals) {
  TSetupGlobal s = Store();
  s.SetPropriedadeValorItem("Solver", "Iter", "15", 0);
  s.SetPropriedadeValorItem("Solver", "Iter", "99", 5);  // the store never grows a value
  EXPECT_EQ(Lines(s.GetPropriedadeValor("Solver", "Iter")), (std::vector<std::string>{"15"}));
  s.RemoverItem("Solver", 1);
  EXPECT_EQ(s.GetTotalItens(), 2);
  // The first solver is gone, so the ID now finds the one that had been the second, with 20.
  EXPECT_EQ(s.GetPropriedadeValorItem("Solver", "Iter", 0), "20");
  // An index outside the list is ignored.
  s.RemoverItem(7);
  EXPECT_EQ(s.GetTotalItens(), 2);
  TSetupItem copy = s.GetItem(0);
  copy.SetPropriedadeValorItem("Iter", "1", 0);
  EXPECT_EQ(s.GetPropriedadeValorItem(0, "Iter", 0), "10");  // GetItem hands out a copy

  TSetupItem fewer;
  fewer.AdicionarPropriedade("g", "", V({"G"}), itTexto);
  // Replaces the whole property list: the item had three properties and now has one, so index 1
  // finds nothing and gives an empty value without a warning.
  s.SetPropriedadeValores(0, fewer);
  EXPECT_EQ(s.GetPropriedadeValorItem(0, 0, 0), "G");
  EXPECT_TRUE(s.GetPropriedadeValor(0, 1).Empty());

  TSetupGlobal other;
  other.AdicionarItem("Z");
  // Afterwards the store holds the other store's item alone; the 2 items that were there are gone.
  s.AdicionarDados(other);
  EXPECT_EQ(s.GetTotalItens(), 1);
  EXPECT_EQ(s.GetID(0), "Z");
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(SettingsTest, DeepCopiesAndComparisons) {
  TSetupGlobal a = Store();
  TSetupGlobal b;
  CopiarSetupGlobal(b, a);
  EXPECT_TRUE(CompararSetupGlobal(a, b));
  // Writes straight into the nested list. A copy of the handles alone would carry the change into
  // a and leave the two stores equal.
  b.Item[0].Propriedade[1].Valor[0] = "changed";
  EXPECT_EQ(a.GetPropriedadeValorItem(0, 1, 0), "10");
  EXPECT_FALSE(CompararSetupGlobal(a, b));

  TSetupItem x = a.GetItem(0), y = a.GetItem(0);
  y.ID = "Other";
  EXPECT_FALSE(CompararSetupItem(x, y));
  // Taken anew, so that the next comparison differs in the rule alone and not in the ID as well.
  y = a.GetItem(0);
  // x and y come from separate GetItem calls. If those shared the rule's parameters, this write
  // would reach x too and the comparison would find the items equal.
  y.Regra[0].Parametros[1] = "other.bmp";
  EXPECT_FALSE(CompararSetupItem(x, y));
  EXPECT_TRUE(CompararSetupItem(x, a.GetItem(0)));
}

TEST(SettingsKinds, NamesRoundTripAndUnknownNamesReadAsError) {
  // Covers the kinds numbered from 0 to kNumeroInfoTipos - 1, so a kind added within that range
  // without a name of its own fails here.
  for (int i = 0; i < kNumeroInfoTipos; ++i) {
    auto tipo = static_cast<TInfoTipo>(i);
    EXPECT_EQ(TextoToInfoTipo(InfoTipoToTexto(tipo)), tipo);
  }
  EXPECT_EQ(InfoTipoToTexto(itReadOnly), "itReadOnly");
  // Names are read without regard to case, unlike the words for booleans and the search for
  // strings in vectors.
  EXPECT_EQ(TextoToInfoTipo("ITREAL"), itReal);
  EXPECT_EQ(TextoToInfoTipo("itDesconhecido"), itError);
  // The error kind has a name too, and that name reads back as the error kind.
  EXPECT_EQ(TextoToInfoTipo(InfoTipoToTexto(TextoToInfoTipo("x"))), itError);
}
