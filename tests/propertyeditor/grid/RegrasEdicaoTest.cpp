// The editing-rule engine over real boxes, and the chart records' built-in rules, in a bare
// array and in the grid.
#include <gtest/gtest.h>

#include "propertyeditor/grid/unitRegrasEdicao.h"
#include "tests/propertyeditor/grid/GridTeste.h"

namespace {

// Builds editing rules as string matrices, runs them over real boxes and checks the flags,
// captions and change notices they leave. In a rule, row 0 is the verb, row 1 the target ID, and
// later rows hold a caption, or a controlling ID and its accepted values. A set is a list of such
// rules, run in order, so a later rule can undo an earlier one. The engine is tried first in a
// bare array, then the sets of GerarRegrasEdicao are checked as data and through the grid.
TMatrizStr Regra(std::initializer_list<std::string> linhas, TVetorStr valores = TVetorStr(), bool comValores = false) {
  TMatrizStr regra;
  for (const std::string& linha : linhas) regra.Append(TVetorStr{linha});
  if (comValores) regra.Append(valores);
  return regra;
}
// Condicional("ExibirCondicionada", "X", "C", {"True"}) gives the rows {ExibirCondicionada}, {X},
// {C}, {True}: X shows while C holds "True". The fourth row is added even when the list is empty,
// which keeps "accepts nothing" apart from a rule that lacks the row.
TMatrizStr Condicional(const char* verbo, const char* alvo, const char* controle, TVetorStr valores) {
  return Regra({verbo, alvo, controle}, valores, true);
}

class RegrasEdicaoTest : public GridTeste {
 protected:
  void SetUp() override {
    GridTeste::SetUp();
    array = std::make_unique<TArrayGlobalEdit>(form.get());
    for (const char* id : {"X", "C", "D"}) ASSERT_TRUE(array->AdicionarItem(id, id));
    // Counts the notices of a run, not the single flags it changed.
    array->fOnAlteradoByRegra = [this] { ++alteracoes; };
  }
  void TearDown() override {
    array.reset();
    GridTeste::TearDown();
  }
  std::unique_ptr<TArrayGlobalEdit> array;
  int alteracoes = 0;
};

// One run of a set over X, C and D, with C holding "True" and D "Rotulo": what X ends with, and
// whether the run reported a change.
TEST_F(RegrasEdicaoTest, ASetRunsInOrderAndTheLastConditionalRuleDecides) {
  struct Caso {
    const char* nome;
    TCuboStr regras;
    bool oculto;
    bool desativado;
    std::string descricao;
    bool pos1, pos2;
    int alteracoes;
    int alteracoesDepois;  // of a second run
  };
  const TVetorStr verdadeiro{"True"};
  // In "hide then show", Ocultar sets X's flag and the next rule clears it because C holds "True".
  // X ends shown, but the flag moved, so each run reports one change. In "case counts", "true"
  // does not match "True": the first run hides X and the second finds it hidden already, so it
  // reports nothing. In "visible chain, hidden control", C holds the accepted value but is itself
  // hidden, and that hides X. A controlling ID that is not in the array leaves X as it was.
  const Caso casos[] = {
      {"hide then show",
       {Regra({"Ocultar", "X"}), Condicional("ExibirCondicionada", "X", "C", verdadeiro)},
       false,
       false,
       "X",
       false,
       false,
       1,
       1},
      {"show then hide",
       {Condicional("ExibirCondicionada", "X", "C", verdadeiro), Regra({"Ocultar", "X"})},
       true,
       false,
       "X",
       false,
       false,
       1,
       1},
      {"case counts",
       {Condicional("ExibirCondicionada", "X", "C", TVetorStr{"true"})},
       true,
       false,
       "X",
       false,
       false,
       1,
       0},
      {"caption", {Regra({"Descricao", "X", "Legenda"})}, false, false, "Legenda", false, false, 1, 0},
      {"disable", {Regra({"Desativar", "X"})}, false, true, "X", false, false, 1, 0},
      {"pair", {Regra({"CombinadoPos1", "X"}), Regra({"CombinadoPos2", "X"})}, false, false, "X", true, true, 1, 0},
      {"visible chain, hidden control",
       {Regra({"Ocultar", "C"}), Condicional("ExibirCondicionadaVisivel", "X", "C", verdadeiro)},
       true,
       false,
       "X",
       false,
       false,
       1,
       0},
      {"visible chain, shown control",
       {Condicional("ExibirCondicionadaVisivel", "X", "D", TVetorStr{"Rotulo"})},
       false,
       false,
       "X",
       false,
       false,
       0,
       0},
      {"missing target",
       {Regra({"Ocultar", "Y"}), Condicional("ExibirCondicionada", "X", "Y", verdadeiro)},
       false,
       false,
       "X",
       false,
       false,
       0,
       0},
      {"unknown verb", {Regra({"Esconder", "X"}), Regra({"ocultar", "X"})}, false, false, "X", false, false, 0, 0},
      // Rules missing a row their verb reads, or with an empty row, are skipped.
      {"short rules",
       {Regra({"Ocultar"}), Regra({"Descricao", "X"}), Regra({"ExibirCondicionada", "X", "C"}), TMatrizStr(),
        TMatrizStr{TVetorStr{"Ocultar"}, TVetorStr()}},
       false,
       false,
       "X",
       false,
       false,
       0,
       0},
      {"empty accepted values",
       {Condicional("ExibirCondicionada", "X", "C", TVetorStr())},
       true,
       false,
       "X",
       false,
       false,
       1,
       0},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    array->LimparRegrasEdicao();
    // Emptying the rules does not reset the flags they left on the boxes, so each case also starts
    // with new boxes.
    array->LimparItens();
    for (const char* id : {"X", "C", "D"}) ASSERT_TRUE(array->AdicionarItem(id, id));
    array->setValorTexto("C", "True");
    array->setValorTexto("D", "Rotulo");
    // Counting starts here, so only the run made by SubstituirRegrasEdicao is measured.
    alteracoes = 0;
    array->SubstituirRegrasEdicao(caso.regras);
    EXPECT_EQ(array->getOcultoByRegra("X"), caso.oculto);
    EXPECT_EQ(!array->getAtivado("X"), caso.desativado);
    EXPECT_EQ(array->getDescricao("X"), caso.descricao);
    EXPECT_EQ(array->getCombinadoPos1("X"), caso.pos1);
    EXPECT_EQ(array->getCombinadoPos2("X"), caso.pos2);
    EXPECT_EQ(alteracoes, caso.alteracoes);
    // A second run changes something only where two rules of the set undo each other.
    alteracoes = 0;
    array->AdicionarRegrasEdicao(TCuboStr());
    EXPECT_EQ(alteracoes, caso.alteracoesDepois);
  }
}

// The rules run again before every change reaches the client; an empty controlling value leaves
// the flag; replacing or emptying the set resets nothing.
TEST_F(RegrasEdicaoTest, ABoxChangeRunsTheRulesBeforeItIsReported) {
  array->setValorTexto("C", "True");
  // This first run comes before the recording handlers are assigned, so it adds nothing to the
  // events. C holds "True" and X is shown.
  array->SubstituirRegrasEdicao(TCuboStr{Condicional("ExibirCondicionada", "X", "C", TVetorStr{"True"})});
  std::vector<std::string> eventos;
  // Takes the place of the counter from SetUp. It reads the flag inside the notice, which proves
  // that X was already updated when the client heard of it.
  array->fOnAlteradoByRegra = [&] {
    eventos.push_back(std::string("regra X oculto=") + (array->getOcultoByRegra("X") ? "1" : "0"));
  };
  array->fOnModificado = [&](const std::string& pID) { eventos.push_back("modificado " + pID); };
  array->setValorTexto("C", "False");
  platform::Application->ProcessMessages();
  EXPECT_EQ(eventos, (std::vector<std::string>{"regra X oculto=1", "modificado C"}));

  // C now has no value at all. That differs from an empty list of accepted values in the rule,
  // which hides the target.
  array->setValor("C", TVetorStr());
  platform::Application->ProcessMessages();
  EXPECT_TRUE(array->getOcultoByRegra("X"));
  array->SubstituirRegrasEdicao(TCuboStr());
  array->LimparRegrasEdicao();
  EXPECT_TRUE(array->getOcultoByRegra("X"));
}

TEST(GerarRegrasEdicao, GivesEachRecordClassItsSet) {
  TCuboStr eixo = GerarRegrasEdicao("tpGrafico.TEixo");
  // Indexes read as rule, row, value: eixo[3][1] is the target row of the fourth rule, and
  // eixo[11][3] the accepted values of the last one.
  ASSERT_EQ(eixo.Length(), 12);
  EXPECT_EQ(Lista(eixo[3][0]), std::vector<std::string>{"Descricao"});
  EXPECT_EQ(Lista(eixo[3][1]), std::vector<std::string>{"Parametro"});
  EXPECT_EQ(Lista(eixo[3][2]), std::vector<std::string>{"Parâmetro representado"});
  EXPECT_EQ(eixo[3].Length(), 3);
  EXPECT_EQ(Lista(eixo[11][3]), std::vector<std::string>{"False"});
  TCuboStr legenda = GerarRegrasEdicao("tpGrafico.TLegenda");
  ASSERT_EQ(legenda.Length(), 14);
  EXPECT_EQ(Lista(legenda[10][3]), (std::vector<std::string>{"poInferior", "poEsquerda", "poDireita"}));
  struct Caso {
    const char* classe;
    int regras;
  };
  // The class name must match whole and in case: "tpgrafico.TEixo" and the bare "TEixo" get an
  // empty set, as does a class that has no rules.
  for (Caso c : {Caso{"tpGrafico.TFormatacao", 2}, Caso{"tpGrafico.TTituloEixo", 2}, Caso{"tpGrafico.TSerie", 5},
                 Caso{"tpGrafico.TRegressao", 12}, Caso{"tpGrafico.TMarca", 2}, Caso{"tpgrafico.TEixo", 0},
                 Caso{"TEixo", 0}, Caso{"tpGrafico.TParte", 0}}) {
    SCOPED_TRACE(c.classe);
    EXPECT_EQ(GerarRegrasEdicao(c.classe).Length(), c.regras);
  }
  // A new set at every call: changing one leaves the next call's alone.
  eixo[0][0][0] = "mudado";
  EXPECT_EQ(GerarRegrasEdicao("tpGrafico.TEixo")[0][0][0], "Ocultar");
}

// Rules reach the boxes here through the grid, chosen by class name with AplicarRegrasEdicao.
class RegrasGraficoTest : public GridTeste {};

// The legend's chain: "Centralizar" follows "Posicao" only while "Posicao" is shown.
TEST_F(RegrasGraficoTest, TheLegendShowsCentringOnlyForCentredPositions) {
  TGridTeste& g = NovoGrid();
  for (const char* id : {"Plotar", "Posicao", "Centralizar", "FundoTransparente", "CorFundo", "CorBorda", "TipoClick"})
    ASSERT_TRUE(g.AdicionarControle(id, id, "", tpeString));
  // The controlling values are set before the rules are applied, so the first run already decides
  // on them.
  g.Controles->setValorTexto("Plotar", "True");
  g.Controles->setValorTexto("Posicao", "poTopLeft");
  g.Controles->setValorTexto("FundoTransparente", "False");
  int avisos = 0;
  g.fOnAlteradoByRegra = [&avisos] { ++avisos; };
  g.AplicarRegrasEdicao("tpGrafico.TLegenda");
  // One run gives one notice, though it hid two rows and changed a caption.
  EXPECT_EQ(avisos, 1);
  // Lists the IDs hidden by rule, in row order. Rows hidden by the client or scrolled out of view
  // are not meant.
  auto ocultos = [&g] {
    std::vector<std::string> r;
    for (int n = 0; n < g.Controles->TotalItens(); ++n)
      if (g.Controles->getOcultoByRegra(n)) r.push_back(g.Controles->getID(n));
    return r;
  };
  EXPECT_EQ(ocultos(), (std::vector<std::string>{"Centralizar", "TipoClick"}));
  EXPECT_EQ(g.Controles->getDescricao("Posicao"), "Posição");

  // "poDireita" is an accepted position, so "Centralizar" appears. "TipoClick" stays hidden
  // whatever the position.
  g.Controles->setValorTexto("Posicao", "poDireita");
  platform::Application->ProcessMessages();
  EXPECT_EQ(ocultos(), std::vector<std::string>{"TipoClick"});

  // "Posicao" still holds "poDireita", yet "Centralizar" goes too, because its rule also asks that
  // "Posicao" be shown.
  g.Controles->setValorTexto("Plotar", "False");
  platform::Application->ProcessMessages();
  EXPECT_EQ(ocultos(), (std::vector<std::string>{"Posicao", "Centralizar", "FundoTransparente", "CorFundo", "CorBorda",
                                                 "TipoClick"}));
}

// The regression's fields follow "Adicionada", whose own rule comes later than "Permitida"'s.
TEST_F(RegrasGraficoTest, TheClientsRulesFollowTheBuiltInOnes) {
  TGridTeste& g = NovoGrid();
  for (const char* id : {"Permitida", "Adicionada", "Tipo", "PlotarEquacao", "PlotarR2", "Fonte", "Extra"})
    ASSERT_TRUE(g.AdicionarControle(id, id, "", tpeString));
  // "Permitida" holding "False" hides "Adicionada", while "Adicionada" keeps the value "True" that
  // its dependants look at.
  g.Controles->setValorTexto("Permitida", "False");
  g.Controles->setValorTexto("Adicionada", "True");
  std::vector<std::string> pedidos;
  // The grid asks the client once, passing the class name as it was given, and puts the answer
  // after the built-in set.
  g.fOnGetRegrasEdicao = [&pedidos](const std::string& pClasse) {
    pedidos.push_back(pClasse);
    return TCuboStr{TMatrizStr{{"Ocultar"}, {"Extra"}}};
  };
  g.AplicarRegrasEdicao("tpGrafico.TRegressao");
  EXPECT_EQ(pedidos, std::vector<std::string>{"tpGrafico.TRegressao"});
  // Twelve built-in rules for this class plus the client's one.
  EXPECT_EQ(g.Controles->RegrasEdicao().Length(), 13);
  for (const char* id : {"Permitida", "Adicionada", "Extra"}) EXPECT_TRUE(g.Controles->getOcultoByRegra(id)) << id;
  // These rows stay shown although "Adicionada" is hidden: they follow its value, not its
  // visibility, unlike "Centralizar" in the legend.
  for (const char* id : {"Tipo", "PlotarEquacao", "PlotarR2", "Fonte"})
    EXPECT_FALSE(g.Controles->getOcultoByRegra(id)) << id;
}

}  // namespace
