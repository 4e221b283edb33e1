// The block text model against a stand-in for the edit control: a list of lines that the model
// reads back and writes, with the caret and scroll it asks for.
#include "diagram/blockeditor/clEdicaoBlocos.h"

#include <gtest/gtest.h>

#include "tests/support/AlertResponder.h"

namespace {

using Linhas = TEdicaoBlocos::TLinhas;

class EdicaoBlocos : public testing::Test {
 protected:
  EdicaoBlocos() {
    modelo.fOnControleToTexto = [this] { return tela; };
    modelo.fOnTextoToControle = [this](const Linhas& t, int l, int c, int d) {
      tela = t;
      caret = {l, c};
      delta = d;
    };
  }
  // intro / [A] / a1 / [B] / b1 under one mark that opens a line with "[" and closes it with "]".
  void AbrirExemplo() {
    modelo.AddMarcaBloco("MarcaPadrao", "[", "]", TEdicaoBlocos::ebExtremos);
    modelo.AbrirTexto({"intro", "[A]", "a1", "[B]", "b1"});
  }
  Linhas Completo() { return modelo.GeraTexto(TEdicaoBlocos::etCompleto); }

  TEdicaoBlocos modelo;
  Linhas tela;
  std::pair<int, int> caret{-1, -1};
  int delta = 0;
};

TEST_F(EdicaoBlocos, ATextSplitsIntoItsBlocksAndFoldingShowsOnlyTheHeader) {
  AbrirExemplo();
  EXPECT_EQ(tela, (Linhas{"intro", "[A]", "a1", "[B]", "b1"}));
  ASSERT_EQ(modelo.GetQuantidadeBlocos(), 2);
  EXPECT_EQ(modelo.GetLinhaInicialBloco(0), 1);
  EXPECT_EQ(modelo.GetLinhaInicialBloco(1), 3);

  modelo.ModificarBloco(0, TEdicaoBlocos::sbMinimizado);
  EXPECT_EQ(tela, (Linhas{"intro", "[A]", "[B]", "b1"}));
  EXPECT_EQ(caret, std::make_pair(1, 0));
  EXPECT_FALSE(modelo.GetStatusBloco(0));
  EXPECT_EQ(modelo.GetLinhaInicialBloco(1), 2);
  EXPECT_EQ(modelo.GetLinhaReal(2), 3);
  EXPECT_EQ(modelo.GetLinhaReal(0), 0);
  EXPECT_EQ(modelo.GetLinhaReal(9), -1);
  EXPECT_EQ(modelo.GetBloco(0), 0);
  EXPECT_EQ(modelo.GetBloco(3), 2);
  EXPECT_EQ(Completo(), (Linhas{"intro", "[A]", "a1", "[B]", "b1"}));

  modelo.ModificarBloco(0, TEdicaoBlocos::sbInverso);
  EXPECT_EQ(tela, (Linhas{"intro", "[A]", "a1", "[B]", "b1"}));
}

TEST_F(EdicaoBlocos, HeaderLinesFollowTheMarksInTheirOrder) {
  struct Caso {
    TEdicaoBlocos::TEstiloBloco tipo;
    const char *marcaI, *marcaF, *linha;
    bool cabecalho;
  };
  const Caso casos[] = {
      {TEdicaoBlocos::ebExtremos, "[", "]", "[A]", true},   {TEdicaoBlocos::ebExtremos, "[", "]", "[", false},
      {TEdicaoBlocos::ebExtremos, "[", "]", "", false},     {TEdicaoBlocos::ebExtremos, "[", "]", "x[A]", false},
      {TEdicaoBlocos::ebInicio, "##", "", "## t", true},     {TEdicaoBlocos::ebInicio, "##", "", "t ##", false},
      {TEdicaoBlocos::ebFim, ":", "", "secao:", true},      {TEdicaoBlocos::ebInternos, "<", ">", "a<b>c", true},
      {TEdicaoBlocos::ebInternos, "<", ">", "a>b<c", false}, {TEdicaoBlocos::ebInicio, "", "", "qualquer", true},
  };
  for (const Caso& c : casos) {
    TEdicaoBlocos m;
    m.fOnTextoToControle = [](const Linhas&, int, int, int) {};
    m.AddMarcaBloco("m", c.marcaI, c.marcaF, c.tipo);
    EXPECT_EQ(m.IsCabecalhoBloco(c.linha), c.cabecalho) << c.linha;
  }
  // With two marks, a line that only the first matches is a header; with none, no line is.
  TEdicaoBlocos m;
  m.fOnTextoToControle = [](const Linhas&, int, int, int) {};
  EXPECT_FALSE(m.IsCabecalhoBloco("[A]"));
  m.AddMarcaBloco("a", "[", "]", TEdicaoBlocos::ebExtremos);
  m.AddMarcaBloco("b", "<", ">", TEdicaoBlocos::ebExtremos);
  EXPECT_TRUE(m.IsCabecalhoBloco("[A]"));
  EXPECT_TRUE(m.IsCabecalhoBloco("<B>"));
}

TEST_F(EdicaoBlocos, FoldingEveryBlockKeepsTheCaretOnItsOwnHeader) {
  AbrirExemplo();
  modelo.ModificarAll(TEdicaoBlocos::sbInverso, 4, 1);  // the caret on b1
  EXPECT_EQ(tela, (Linhas{"intro", "[A]", "[B]"}));
  EXPECT_FALSE(modelo.GetStatusBloco(0));
  EXPECT_FALSE(modelo.GetStatusBloco(1));
  EXPECT_EQ(caret, std::make_pair(2, 1));
  EXPECT_EQ(delta, 2 - 4);

  modelo.ModificarAll(TEdicaoBlocos::sbMaximizado, 2, 0);
  EXPECT_EQ(tela, (Linhas{"intro", "[A]", "a1", "[B]", "b1"}));
  EXPECT_EQ(caret, std::make_pair(3, 0));
}

TEST_F(EdicaoBlocos, AddingALineKeepsHiddenLinesAndExpandsEveryBlock) {
  AbrirExemplo();
  modelo.ModificarBloco(0, TEdicaoBlocos::sbMinimizado);
  modelo.AdicionarLinha("fim");
  EXPECT_EQ(tela, (Linhas{"intro", "[A]", "a1", "[B]", "b1", "fim"}));
  EXPECT_TRUE(modelo.GetStatusBloco(0));
}

// What was typed into the control since the last change of folding reaches the complete text.
TEST_F(EdicaoBlocos, EditsTypedSinceTheLastFoldAreKept) {
  AbrirExemplo();
  modelo.ModificarBloco(1, TEdicaoBlocos::sbMinimizado);
  tela[2] = "a1 editada";
  modelo.AtualizarDoControle();
  EXPECT_EQ(Completo(), (Linhas{"intro", "[A]", "a1 editada", "[B]", "b1"}));
  tela[0] = "intro editada";
  modelo.AdicionarLinha("fim");
  EXPECT_EQ(tela, (Linhas{"intro editada", "[A]", "a1 editada", "[B]", "b1", "fim"}));
}

TEST_F(EdicaoBlocos, BreakingTheHeaderOfAFoldedBlockPutsItsLinesBackAndMovesTheCaret) {
  modelo.AddMarcaBloco("MarcaPadrao", "[", "]", TEdicaoBlocos::ebExtremos);
  modelo.AbrirTexto({"intro", "[A]", "a1", "[B]", "b1", "b2"});
  modelo.ModificarBloco(1, TEdicaoBlocos::sbMinimizado);
  ASSERT_EQ(tela, (Linhas{"intro", "[A]", "a1", "[B]"}));
  tela[3] = "[B";  // "]" deleted at the end of the header
  modelo.ProcessaMudancaTexto(3, 3, 2);
  EXPECT_EQ(tela, (Linhas{"intro", "[A]", "a1", "[B", "b1", "b2"}));
  EXPECT_EQ(modelo.GetQuantidadeBlocos(), 1);
  EXPECT_EQ(caret, std::make_pair(3 + 2, 2));
}

TEST_F(EdicaoBlocos, TypingAHeaderMakesANewExpandedBlockInItsPlace) {
  AbrirExemplo();
  modelo.ModificarBloco(1, TEdicaoBlocos::sbMinimizado);
  tela.insert(tela.begin() + 3, "[N]");  // typed above the folded [B]
  modelo.ProcessaMudancaTexto(3, 3, 3);
  EXPECT_EQ(tela, (Linhas{"intro", "[A]", "a1", "[N]", "[B]"}));
  EXPECT_EQ(modelo.GetQuantidadeBlocos(), 3);
  EXPECT_TRUE(modelo.GetStatusBloco(1));
  EXPECT_FALSE(modelo.GetStatusBloco(2));
  EXPECT_EQ(Completo(), (Linhas{"intro", "[A]", "a1", "[N]", "[B]", "b1"}));
}

// Changes the keys do not report one at a time (a header joined to the line above, several
// headers gone at once) are followed by the headers' texts: no hidden line is lost, doubled or
// moved under another header.
TEST_F(EdicaoBlocos, HeadersChangedOtherwiseKeepEveryHiddenLineInItsPlace) {
  modelo.AddMarcaBloco("MarcaPadrao", "[", "]", TEdicaoBlocos::ebExtremos);
  modelo.AbrirTexto({"intro", "[A]", "a1", "[B]", "b1", "b2", "[C]", "c1"});
  modelo.ModificarBloco(1, TEdicaoBlocos::sbMinimizado);
  ASSERT_EQ(tela, (Linhas{"intro", "[A]", "a1", "[B]", "[C]", "c1"}));
  // Backspace at the start of "[B]" joins it to "a1": the edited line is the one above.
  tela = {"intro", "[A]", "a1[B]", "[C]", "c1"};
  modelo.ProcessaMudancaTexto(2, 2, 2);
  EXPECT_EQ(Completo(), (Linhas{"intro", "[A]", "a1[B]", "b1", "b2", "[C]", "c1"}));
  EXPECT_EQ(modelo.GetQuantidadeBlocos(), 2);
  EXPECT_EQ(caret, std::make_pair(2, 2));

  modelo.AbrirTexto({"[A]", "a1", "[B]", "b1", "[C]", "c1"});
  modelo.ModificarAll(TEdicaoBlocos::sbMinimizado, 0, 0);
  tela = {"x"};  // every header gone at once
  modelo.ProcessaMudancaTexto(0, 0, 0);
  EXPECT_EQ(Completo(), (Linhas{"x", "a1", "b1", "c1"}));
  EXPECT_EQ(modelo.GetQuantidadeBlocos(), 0);
}

TEST_F(EdicaoBlocos, EnterOnAFoldedHeaderOpensItAndTheEndOfTheTextOpensTheLastBlock) {
  AbrirExemplo();
  modelo.ModificarAll(TEdicaoBlocos::sbMinimizado, 0, 0);
  modelo.EnterPressionado("[A]", 1, 3);
  EXPECT_EQ(tela, (Linhas{"intro", "[A]", "a1", "[B]"}));
  EXPECT_EQ(caret, std::make_pair(1, 3));
  modelo.EnterPressionado("a1", 2, 0);  // not a header: nothing
  EXPECT_EQ(tela, (Linhas{"intro", "[A]", "a1", "[B]"}));
  modelo.EditarFimDoTexto();
  EXPECT_EQ(tela, (Linhas{"intro", "[A]", "a1", "[B]", "b1"}));
  EXPECT_TRUE(modelo.GetStatusBloco(1));
}

// A block or line name that begins with "//" is text like any other.
TEST_F(EdicaoBlocos, NamesBeginningWithCommentMarksSplitLikeAnyOther) {
  modelo.AddMarcaBloco("MarcaPadrao", "[", "]", TEdicaoBlocos::ebExtremos);
  modelo.AbrirTexto({"//intro", "[//A]", "//a1", "[B]", "b1"});
  ASSERT_EQ(modelo.GetQuantidadeBlocos(), 2);
  modelo.ModificarBloco(0, TEdicaoBlocos::sbMinimizado);
  EXPECT_EQ(tela, (Linhas{"//intro", "[//A]", "[B]", "b1"}));
  EXPECT_EQ(Completo(), (Linhas{"//intro", "[//A]", "//a1", "[B]", "b1"}));
}

TEST_F(EdicaoBlocos, WithoutTheControlsEventsTheModelSaysSoAndLeavesTheText) {
  testsupport::AlertResponder& alertas = testsupport::Alerts();
  alertas.Clear();
  TEdicaoBlocos sozinho;
  alertas.Expect();
  sozinho.AbrirTexto({"a"});
  alertas.Expect();
  sozinho.ModificarBloco(0, TEdicaoBlocos::sbMinimizado);
  EXPECT_EQ(sozinho.GeraTexto(TEdicaoBlocos::etCompleto), Linhas{"a"});
  ASSERT_EQ(alertas.Shown().size(), 2u);
  for (const auto& alerta : alertas.Shown())
    EXPECT_EQ(alerta.text, "Erro de Programação: Função obrigatória  não definida no objeto");
}

}  // namespace
