// Cutting the project text into blocks: which lines end a block, what each receiver gets, the
// lines that travel with the next block or are dropped, and a body line that looks like a block
// end; and the hint names of the text blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maininterface/MainDesk/clBlocosProjeto.h"
#include "maininterface/MainDesk/clInterfaceCentral.h"

namespace {

using namespace MainDesk;
using Linhas = std::vector<std::string>;

TVetorStr Texto(const Linhas& l) {
  TVetorStr t;
  for (const std::string& s : l) t.Append(s);
  return t;
}

// The blocks of one kind, each as its lines.
std::vector<Linhas> Blocos(const Linhas& texto, TTipoBloco tipo) {
  std::vector<Linhas> blocos;
  DividirBlocos(Texto(texto), tipo, [&](const TVetorStr& b) { blocos.emplace_back(b.begin(), b.end()); });
  return blocos;
}

TEST(BlocosProjeto, AClosingLineIsKnownByItsFirstCharactersAlone) {
  const struct {
    const char* linha;
    TTipoBloco tipo;
  } casos[] = {
      {"</Fluxograma = Entrada>", tbFluxograma},
      {"</Fluxograma =", tbFluxograma},
      {"</Historico = Disciplina0>", tbHistorico},
      {"</Grafico = G0>", tbGrafico},
      {"</Grafico =qualquer coisa", tbGrafico},
      {"</TaskJournal = Disciplina0>", tbTaskJournal},
      {"</Graficos = G0>", tbNenhum},  // "</Grafico" followed by anything but a blank
      {"</grafico = G0>", tbNenhum},   // letter case counts
      {" </Grafico = G0>", tbNenhum},
      {"<Grafico = G0>", tbNenhum},
      {"", tbNenhum},
  };
  for (const auto& c : casos) EXPECT_EQ(TipoFimBloco(c.linha), c.tipo) << c.linha;
}

// A text as the export writes it: flowchart, history, two charts, run log.
const Linhas kExportado = {
    "<Fluxograma = Entrada>", "f1", "f2", "</Fluxograma = Entrada>",
    "<Historico = Disciplina0>", "h1", "</Historico = Disciplina0>",
    "<Grafico = G0>", "g0", "</Grafico = G0>",
    "<Grafico = G1>", "g1", "</Grafico = G1>",
    "<TaskJournal = Disciplina0>", "t1", "</TaskJournal = Disciplina0>",
};

TEST(BlocosProjeto, EachPassHandsEveryBlockOfItsKindWholeAndInOrder) {
  const struct {
    TTipoBloco tipo;
    std::vector<Linhas> blocos;
  } casos[] = {
      {tbFluxograma, {{"<Fluxograma = Entrada>", "f1", "f2", "</Fluxograma = Entrada>"}}},
      {tbHistorico, {{"<Historico = Disciplina0>", "h1", "</Historico = Disciplina0>"}}},
      {tbGrafico, {{"<Grafico = G0>", "g0", "</Grafico = G0>"}, {"<Grafico = G1>", "g1", "</Grafico = G1>"}}},
      {tbTaskJournal, {{"<TaskJournal = Disciplina0>", "t1", "</TaskJournal = Disciplina0>"}}},
  };
  for (const auto& c : casos) EXPECT_EQ(Blocos(kExportado, c.tipo), c.blocos) << int(c.tipo);
}

TEST(BlocosProjeto, StrayAndUnclosedLinesAndBodiesThatLookLikeBlockEnds) {
  const struct {
    const char* caso;
    Linhas texto;
    TTipoBloco tipo;
    std::vector<Linhas> blocos;
  } casos[] = {
      {"empty text", {}, tbFluxograma, {}},
      // Every reader takes a block's first line for its opening line: a blank line before the
      // flowchart, or between two blocks (a project may have them), made the block go to no tab.
      {"lines before a block's opening line are no part of it",
       {"solta", "<Grafico = G0>", "g", "</Grafico = G0>"}, tbGrafico,
       {{"<Grafico = G0>", "g", "</Grafico = G0>"}}},
      {"a blank line before the flowchart", {"", "<Fluxograma = Entrada>", "f", "</Fluxograma = Entrada>"},
       tbFluxograma, {{"<Fluxograma = Entrada>", "f", "</Fluxograma = Entrada>"}}},
      {"blank lines between blocks",
       {"<Fluxograma = Entrada>", "f", "</Fluxograma = Entrada>", "", " \t", "<Historico = D0>", "h",
        "</Historico = D0>"},
       tbHistorico, {{"<Historico = D0>", "h", "</Historico = D0>"}}},
      {"lines after the last block end are dropped",
       {"<Grafico = G0>", "g", "</Grafico = G0>", "resto", "<Grafico = G1>", "sem fim"}, tbGrafico,
       {{"<Grafico = G0>", "g", "</Grafico = G0>"}}},
      {"a block of another kind empties the buffer",
       {"<Historico = D>", "h", "</Historico = D>", "<Grafico = G0>", "g", "</Grafico = G0>"}, tbGrafico,
       {{"<Grafico = G0>", "g", "</Grafico = G0>"}}},
      {"inside a block a body line that begins like a block end stays body",
       {"<Fluxograma = Entrada>", "</Grafico = x", "</Historico = y>", "</Fluxograma = Outra>",
        "</Fluxograma = Entrada>"},
       tbFluxograma,
       {{"<Fluxograma = Entrada>", "</Grafico = x", "</Historico = y>", "</Fluxograma = Outra>",
         "</Fluxograma = Entrada>"}}},
      {"...and hands no chart block over", {"<Fluxograma = Entrada>", "</Grafico = x", "</Fluxograma = Entrada>"},
       tbGrafico, {}},
      {"outside blocks the prefix rule ends a block",
       {"sem abertura", "</Grafico = x"}, tbGrafico, {{"sem abertura", "</Grafico = x"}}},
      {"an opening line inside a block is body",
       {"<Grafico = G0>", "<Grafico = G1>", "</Grafico = G1>", "</Grafico = G0>"}, tbGrafico,
       {{"<Grafico = G0>", "<Grafico = G1>", "</Grafico = G1>", "</Grafico = G0>"}}},
  };
  for (const auto& c : casos) EXPECT_EQ(Blocos(c.texto, c.tipo), c.blocos) << c.caso;
}

std::vector<Linhas> ComoLinhas(const std::vector<TVetorStr>& blocos) {
  std::vector<Linhas> r;
  for (const TVetorStr& b : blocos) r.emplace_back(b.begin(), b.end());
  return r;
}

// The result blocks cut in one go are the blocks each pass hands over, whether the text is handed
// over or shared; a text handed over gives its own list to its largest history block, and a
// shared one keeps its lines.
TEST(BlocosProjeto, TheResultBlocksCutInOneGoAreThoseOfEachPass) {
  const Linhas duasDisciplinas = {
      "<Fluxograma = Entrada>", "f", "</Fluxograma = Entrada>",
      "solta", "<Historico = D0>", "h", "</Historico = D0>",
      "<Historico = D1>", "h1", "h2", "h3", "</Historico = D1>",
      "<TaskJournal = D0>", "t", "</TaskJournal = D0>",
      "<Historico = D2>", "</Historico = D2>", "resto",
  };
  const Linhas semResultados = {"<Fluxograma = Entrada>", "f", "</Fluxograma = Entrada>"};
  const Linhas soHistorico = {"<Historico = D0>", "h", "</Historico = D0>"};
  for (const Linhas* texto : {&kExportado, &duasDisciplinas, &semResultados, &soHistorico}) {
    for (const bool entregue : {true, false}) {
      TVetorStr t = Texto(*texto);
      const TVetorStr outro = entregue ? TVetorStr() : t;
      const std::string* lista = t.data();
      const TBlocosResultados b = CortarBlocosResultados(std::move(t));
      EXPECT_EQ(ComoLinhas(b.historicos), Blocos(*texto, tbHistorico));
      EXPECT_EQ(ComoLinhas(b.graficos), Blocos(*texto, tbGrafico));
      EXPECT_EQ(ComoLinhas(b.logs), Blocos(*texto, tbTaskJournal));
      if (!entregue) EXPECT_EQ(Linhas(outro.begin(), outro.end()), *texto);
      if (texto == &duasDisciplinas) EXPECT_EQ(b.historicos[1].data() == lista, entregue);
      if (texto == &soHistorico) EXPECT_EQ(b.historicos[0].data() == lista, entregue);
    }
  }
}

TEST(GeraHint, BlocksOneToEightGetTheirNumberThenTwoToEightRepeat) {
  const std::vector<std::string> esperado = {"1", "2", "3", "4", "5", "6", "7", "8",
                                             "2", "3", "4", "5", "6", "7", "8", "2"};
  std::vector<std::string> obtido;
  for (int bloco = 1; bloco <= 16; ++bloco) obtido.push_back(NomeHintBloco(bloco));
  EXPECT_EQ(obtido, esperado);
  // Block 0 and negative blocks keep the remainder's sign: (0 - 1) mod 7 = -1 gives "0".
  EXPECT_EQ(NomeHintBloco(0), "0");
  EXPECT_EQ(NomeHintBloco(-6), "8");
}

}  // namespace
