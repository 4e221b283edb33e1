// The diagram and flowchart types: names read as enumeration values, list edits that rebuild
// the list, deep copies and comparisons.
#include <gtest/gtest.h>

#include <string>

#include "flowchart/types/tpFluxograma.h"

namespace {

TEST(DiagramTypes, NamesReadIgnoringCaseAndUnknownNamesGive255) {
  struct Caso {
    const char* texto;
    int noTipo, direcao, noPos, noEstilo;
  };
  const std::string longo(256, 'a');
  const Caso casos[] = {
      {"LIGAMBAS", 255, ligAmbas, 255, 255},
      {"ntgeral", ntGeral, 255, 255, 255},
      {"poEsquerda", 255, 255, tpDiagrama::poEsquerda, 255},
      {"Direita", 255, 255, 255, 255},  // a side without its prefix
      {"neUnica", 255, 255, 255, neUnica},
      {"", 255, 255, 255, 255},
      {" ntSaida", 255, 255, 255, 255},  // not trimmed
      {longo.c_str(), 255, 255, 255, 255},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(int(TextoToNoTipo(c.texto)), c.noTipo);
    EXPECT_EQ(int(TextoToDirecao(c.texto)), c.direcao);
    EXPECT_EQ(int(TextoToNoPos(c.texto)), c.noPos);
    EXPECT_EQ(int(TextoToNoEstilo(c.texto)), c.noEstilo);
  }
}

THistoricoAcao Snapshot(const std::string& nome) {
  THistoricoAcao h;
  TControle c;
  c.Nome = nome;
  AdicionarElementoVetorControle(h.Controles, c);
  return h;
}

std::string Nomes(const TVetorHistoricoAcao& v) {
  std::string r;
  for (const THistoricoAcao& h : v) r += h.Controles[0].Nome;
  return r;
}

TEST(DiagramTypes, SnapshotsInsertBeforeTheIndexOrAppendPastTheEnd) {
  TVetorHistoricoAcao pilha;
  InserirHistoricoAcao(pilha, Snapshot("a"), 0);
  EXPECT_EQ(Nomes(pilha), "a");
  InserirHistoricoAcao(pilha, Snapshot("b"), 0);
  EXPECT_EQ(Nomes(pilha), "ba");
  InserirHistoricoAcao(pilha, Snapshot("c"), 7);
  EXPECT_EQ(Nomes(pilha), "bac");
  RemoverHistoricoAcao(pilha, 5);
  EXPECT_EQ(Nomes(pilha), "bac");
  RemoverHistoricoAcao(pilha, 1);
  EXPECT_EQ(Nomes(pilha), "bc");
}

// The snapshots already on a stack stay where they are when one is pushed or dropped (a copy of
// every snapshot at each change made a change in a large flowchart cost the stack's size times
// the flowchart's); a stack that another handle shares is copied, and the other sees no change.
TEST(DiagramTypes, PushingOrDroppingASnapshotKeepsTheOthersInPlaceUnlessTheStackIsShared) {
  TVetorHistoricoAcao pilha;
  InserirHistoricoAcao(pilha, Snapshot("a"), 0);
  InserirHistoricoAcao(pilha, Snapshot("b"), 0);
  const TVetorControle a = pilha[1].Controles, b = pilha[0].Controles;
  InserirHistoricoAcao(pilha, Snapshot("c"), 0);
  EXPECT_EQ(Nomes(pilha), "cba");
  EXPECT_TRUE(pilha[2].Controles.SameBlock(a));
  RemoverHistoricoAcao(pilha, 0);
  EXPECT_TRUE(pilha[0].Controles.SameBlock(b));
  EXPECT_TRUE(pilha[1].Controles.SameBlock(a));
  // A snapshot given up by its caller goes in itself, wherever it is inserted.
  THistoricoAcao e = Snapshot("e"), f = Snapshot("f");
  const TVetorControle controlesE = e.Controles, controlesF = f.Controles;
  InserirHistoricoAcao(pilha, std::move(e), 0);
  InserirHistoricoAcao(pilha, std::move(f), 9);
  EXPECT_EQ(Nomes(pilha), "ebaf");
  EXPECT_TRUE(pilha[0].Controles.SameBlock(controlesE));
  EXPECT_TRUE(pilha[3].Controles.SameBlock(controlesF));
  RemoverHistoricoAcao(pilha, 3);
  RemoverHistoricoAcao(pilha, 0);

  const TVetorHistoricoAcao outra = pilha;
  InserirHistoricoAcao(pilha, Snapshot("d"), 1);
  EXPECT_EQ(Nomes(pilha), "bda");
  EXPECT_EQ(Nomes(outra), "ba");
  EXPECT_FALSE(pilha[0].Controles.SameBlock(outra[0].Controles));
  const TVetorHistoricoAcao terceira = pilha;
  RemoverHistoricoAcao(pilha, 0);
  EXPECT_EQ(Nomes(pilha), "da");
  EXPECT_EQ(Nomes(terceira), "bda");
  EXPECT_FALSE(pilha[0].Controles.SameBlock(terceira[1].Controles));
}

TEST(DiagramTypes, CopiesAreDeepAndComparisonsSeeEveryField) {
  THistoricoAcao origem = Snapshot("K");
  TLigacao l;
  l.Po = TVetorPonto{{1, 2}, {3, 4}};
  AdicionarElementoVetorLigacao(origem.Ligacoes, l);
  THistoricoAcao copia;
  CopiarHistoricoAcao(copia, origem);
  EXPECT_TRUE(CompararHistoricoAcao(copia, origem));
  origem.Controles[0].x = 50;
  origem.Ligacoes[0].Po[1].y = 9;
  EXPECT_EQ(copia.Controles[0].x, 0);
  EXPECT_EQ(copia.Ligacoes[0].Po[1].y, 4);
  EXPECT_FALSE(CompararVetorLigacao(copia.Ligacoes, origem.Ligacoes));
  THistoricoAcao outra;
  CopiarHistoricoAcao(outra, copia);
  outra.Controles[0].Erro = true;
  EXPECT_FALSE(CompararHistoricoAcao(outra, copia));

  TVetorControle nos;
  AdicionarElementoVetorControle(nos, TControle());
  RemoverElementoVetorControle(nos, 0);
  EXPECT_EQ(nos.Length(), 0);
}

}  // namespace

// Removal keeps the others in order, leaves other handles of the list as they were and copies
// none of the elements left: a link keeps its own points, so removing the nodes of a large
// flowchart one by one costs the elements that move, not a copy of the whole list each time.
TEST(DiagramTypes, RemovalDropsOneElementAndCopiesNoneOfTheOthers) {
  TVetorLigacao ligacoes;
  for (int i = 0; i < 4; ++i) {
    TLigacao l;
    l.Origem = i;
    l.Po = TVetorPonto{{i, i}};
    AdicionarElementoVetorLigacao(ligacoes, l);
  }
  const TVetorPonto pontos2 = ligacoes[2].Po, pontos3 = ligacoes[3].Po;
  const TVetorLigacao outra = ligacoes;
  RemoverElementoVetorLigacao(ligacoes, 1);
  RemoverElementoVetorLigacao(ligacoes, 7);
  RemoverElementoVetorLigacao(ligacoes, -1);
  ASSERT_EQ(ligacoes.Length(), 3);
  EXPECT_EQ(ligacoes[0].Origem, 0);
  EXPECT_EQ(ligacoes[1].Origem, 2);
  EXPECT_EQ(ligacoes[2].Origem, 3);
  EXPECT_EQ(outra.Length(), 4);
  EXPECT_EQ(outra[1].Origem, 1);
  EXPECT_TRUE(ligacoes[1].Po.SameBlock(pontos2));
  EXPECT_TRUE(ligacoes[2].Po.SameBlock(pontos3));

  TVetorControle nos;
  for (int i = 0; i < 3; ++i) {
    TControle c;
    c.x = i;
    AdicionarElementoVetorControle(nos, c);
  }
  const TVetorControle nosAntes = nos;
  RemoverElementoVetorControle(nos, 0);
  ASSERT_EQ(nos.Length(), 2);
  EXPECT_EQ(nos[0].x, 1);
  EXPECT_EQ(nos[1].x, 2);
  EXPECT_EQ(nosAntes.Length(), 3);
  EXPECT_EQ(nosAntes[0].x, 0);
}
