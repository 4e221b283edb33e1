// The diagram's model: tool types, nodes, links, the link rules, and numbers outside the lists.
#include <gtest/gtest.h>

#include "tests/diagram/NodeCanvas/DiagramaTeste.h"

namespace {

using DiagramaModelo = DiagramaTeste;
using Lista = std::vector<std::string>;

TEST_F(DiagramaModelo, RemovingANodeRemovesItsLinksLastFirstThenRenumbersTheOthers) {
  diagrama->ConfiguracaoGeral(true, true, true);  // every port takes several links
  Inserir(0, 100, 100, 45, 45, 1, "A");
  Inserir(1, 200, 100, 60, 45, 1, "B");
  Inserir(1, 300, 100, 60, 45, 1, "C");
  diagrama->AdicionarLigacao(0, 1, 2, 4);
  diagrama->AdicionarLigacao(1, 2, 2, 4);
  diagrama->AdicionarLigacao(0, 2, 2, 4);
  ASSERT_EQ(Ligacoes(), (Lista{"0>1:2/4", "1>2:2/4", "0>2:2/4"}));
  Log();
  diagrama->RemoverControle(1);
  EXPECT_EQ(Log(), (Lista{"LigacaoRemovida(1)", "LigacaoRemovida(0)", "ControleRemovido(1)"}));
  EXPECT_EQ(diagrama->ContaControles(), 2);
  EXPECT_EQ(diagrama->Dados.Controles[1].Nome, "C");
  EXPECT_EQ(Ligacoes(), (Lista{"0>1:2/4"}));
}

TEST_F(DiagramaModelo, RegisteringATypeAgainReinitialisesItInPlace) {
  diagrama->ConfigurarNo("Solver", tpDiagrama::poDireita, neMultiplo);
  diagrama->ConfigurarTipoLabel("Solver", "S", 5);
  diagrama->AdicionarFerramenta("Outro", "Entrada", "Solver", "Novo título", 80, 30);
  ASSERT_EQ(diagrama->Dados.Tipos.Length(), 2);
  const TTipo& t = diagrama->Dados.Tipos[1];
  EXPECT_EQ(t.Agrupamento, "Outro");
  EXPECT_EQ(t.Grupo, "Entrada");
  EXPECT_EQ(t.TituloEdicao, "Novo título");
  EXPECT_EQ(t.LarguraPadrao, 80);
  EXPECT_EQ(t.NomePadrao, "");
  EXPECT_EQ(t.PosNomePadrao, 1);
  EXPECT_EQ(t.NoEsquerda.Tipo, ntInativo);
  EXPECT_EQ(t.NoInferior.Tipo, ntSaida);
  EXPECT_EQ(t.CorBase, 0xD7D7EF);
  EXPECT_TRUE(t.NoDireita.Multiplo);  // set before, kept
  EXPECT_FALSE(t.NoEsquerda.Multiplo);
}

TEST_F(DiagramaModelo, RenamingATypesDefaultNameRenamesOnlyNodesOfThatType) {
  Inserir(0, 100, 100, 45, 45, 1, "");
  Inserir(1, 200, 100, 60, 45, 1, "");
  Inserir(1, 300, 100, 60, 45, 1, "meu");
  diagrama->ModificarTipoLabel("Solver", "Solver");
  EXPECT_EQ(diagrama->Dados.Controles[0].Nome, "");
  EXPECT_EQ(diagrama->Dados.Controles[1].Nome, "Solver");
  EXPECT_EQ(diagrama->Dados.Controles[2].Nome, "meu");
  EXPECT_EQ(diagrama->Dados.Tipos[1].NomePadrao, "Solver");
}

TEST_F(DiagramaModelo, CountsAndOccurrencesFollowNodeOrder) {
  Inserir(0, 100, 100, 45, 45, 1, "");
  Inserir(1, 200, 100, 60, 45, 1, "");
  Inserir(0, 300, 100, 45, 45, 1, "");
  EXPECT_EQ(diagrama->GetNumItemTipo("Parametro", 2), 2);
  EXPECT_EQ(diagrama->GetNumItemTipo("Solver", 2), -1);
  EXPECT_EQ(diagrama->GetIndexControle(2), 2);
  EXPECT_EQ(diagrama->ContaControleGrupo("Entrada"), 2);
  EXPECT_EQ(diagrama->GetNumItemGrupo("Disciplina", 1), 1);
}

TEST_F(DiagramaModelo, UnregisteredToolsAndNumbersOutsideTheListsChangeNothing) {
  Inserir(0, 100, 100, 45, 45, 1, "A");
  Inserir(1, 200, 100, 60, 45, 1, "B");
  diagrama->AdicionarLigacao(0, 1, 2, 4);
  Log();
  testsupport::Alerts().Expect();
  diagrama->AdicionarControle("Nada", 10, 10);
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "Erro de Programação: Nada");
  EXPECT_EQ(diagrama->DadosTemp.TipoControleSelecionado, -1);
  diagrama->AdicionarControleAtivo(20, 20);  // a drop while no type is active
  diagrama->RemoverControle(2);
  diagrama->RemoverControle(-1);
  diagrama->RemoverLigacao(1);
  diagrama->MarcarControleErro(5);
  diagrama->AdicionarLigacao(0, 7, 2, 4);
  diagrama->AdicionarLigacao(-3, 1, 2, 4);
  EXPECT_EQ(diagrama->GetIndexControle(9), 0);
  EXPECT_EQ(diagrama->ContaControles(), 2);
  EXPECT_EQ(Ligacoes(), (Lista{"0>1:2/4"}));
  EXPECT_TRUE(Log().empty());
}

TEST_F(DiagramaModelo, LinksFollowThePortKindsOrientationRulesAndSinglePorts) {
  diagrama->ConfiguracaoGeral(false, false, false);
  diagrama->AdicionarFerramenta("Modelo", "G", "A", "A", 40, 40);
  diagrama->ConfigurarTipoNos("A", ntGeral, ntGeral, ntGeral, ntGeral);
  diagrama->AdicionarFerramenta("Modelo", "G", "B", "B", 40, 40);
  diagrama->ConfigurarTipoNos("B", ntGeral, ntGeral, ntGeral, ntGeral);
  diagrama->AdicionarLigacaoPermitida("A", "B", ligVertical);
  diagrama->AdicionarLigacaoPermitida("B", "A", TDirecao(kForaDaEnumeracao));
  int a = diagrama->ProcurarTipo("A", false);
  int b = diagrama->ProcurarTipo("B", false);
  Inserir(a, 100, 100, 40, 40, 1, "a0");
  Inserir(b, 100, 300, 40, 40, 1, "b1");
  Inserir(a, 300, 100, 40, 40, 1, "a2");
  struct Caso {
    int origem, destino, saida, entrada;
    bool aceita;
    const char* porque;
  };
  const Caso casos[] = {
      {0, 1, 3, 4, false, "bottom to left is orthogonal"},
      {0, 1, 2, 4, false, "right to left, but the rule is vertical"},
      {0, 1, 3, 1, true, "bottom to top under a vertical rule"},
      {0, 1, 3, 1, false, "the same link again"},
      {2, 1, 3, 1, false, "the single top port of b1 already has a link in"},
      {0, 1, 1, 3, true, "the same nodes through other ports"},
      {1, 0, 3, 1, false, "the B to A rule has a direction outside the names"},
      {0, 2, 3, 1, false, "no rule from A to A"},
      {0, 0, 3, 1, false, "a node to itself"},
      {0, 1, -1, 1, false, "no out port"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.porque);
    int antes = diagrama->Dados.Ligacoes.Length();
    diagrama->AdicionarLigacao(c.origem, c.destino, c.saida, c.entrada);
    EXPECT_EQ(diagrama->Dados.Ligacoes.Length() - antes, c.aceita ? 1 : 0);
  }
  diagrama->ConfigurarNo("B", tpDiagrama::poSuperior, neMultiplo);
  diagrama->AdicionarLigacao(2, 1, 3, 1);
  EXPECT_EQ(diagrama->Dados.Ligacoes.Length(), 3) << "a port that takes several links";
}

// A flowchart built one link at a time (a wizard's script of many constraints and objectives)
// asks the rules about each new link; the rules read each link already there a fixed number of
// times over the whole series, not once per question, so the series grows linearly.
TEST_F(DiagramaModelo, LinksAddedOneByOneReadEachLinkAFixedNumberOfTimes) {
  diagrama->ConfiguracaoGeral(true, true, false);  // single ports: each question asks about them
  struct Caso {
    int ligacoes;
    bool removerNoMeio;  // a removal halfway drops what the rules kept of the links
  };
  for (const Caso& c : {Caso{200, false}, Caso{2000, false}, Caso{2000, true}}) {
    SCOPED_TRACE(c.ligacoes);
    diagrama->LimparConteudo();
    for (int i = 0; i < c.ligacoes; ++i) {
      Inserir(0, 100, 100 + i, 45, 45, 1, "");
      Inserir(1, 200, 100 + i, 60, 45, 1, "");
    }
    const std::uint64_t antes = diagrama->LigacoesExaminadas();
    for (int i = 0; i < c.ligacoes; ++i) {
      diagrama->AdicionarLigacao(2 * i, 2 * i + 1, 2, 4);
      diagrama->AdicionarLigacao(2 * i, 2 * i + 1, 2, 4);  // refused: the same link again
      if (c.removerNoMeio && i == c.ligacoes / 2) diagrama->RemoverLigacao(0);
    }
    EXPECT_EQ(diagrama->Dados.Ligacoes.Length(), c.ligacoes - (c.removerNoMeio ? 1 : 0));
    EXPECT_LE(diagrama->LigacoesExaminadas() - antes, std::uint64_t(4 * c.ligacoes));
    // Every link there is still refused a second time, and a new one still taken.
    for (int i = 0; i < c.ligacoes; i += c.ligacoes / 10) {
      const int n = diagrama->Dados.Ligacoes.Length();
      diagrama->AdicionarLigacao(2 * i, 2 * i + 1, 2, 4);
      EXPECT_EQ(diagrama->Dados.Ligacoes.Length(), n + (c.removerNoMeio && i == 0 ? 1 : 0)) << i;
    }
  }
}

// A model check asks for every node of a type or group in turn, and for each one its first link
// from or to another type or group. During a check the diagram reads each node and link a fixed
// number of times over the whole series, not once per question, and answers as outside a check;
// a change in the middle of a check is seen by the next question.
TEST_F(DiagramaModelo, AModelCheckReadsEachNodeAndLinkAFixedNumberOfTimes) {
  diagrama->ConfiguracaoGeral(true, true, true);  // every port takes several links
  // The answers for the k-th solver and the k-th node of the "Entrada" group: the node numbers and
  // their first links from "Entrada" and to "Solver".
  const auto respostas = [this](int pares) {
    std::vector<int> r;
    for (int k = 1; k <= pares + 1; ++k) {
      const int solver = diagrama->GetNumItemTipo("Solver", k);
      const int entrada = diagrama->GetNumItemGrupo("Entrada", k);
      r.insert(r.end(), {solver, diagrama->ProcurarLigacaoOrigemGrupo(solver, "Entrada"), entrada,
                         diagrama->ProcurarLigacaoDestinoTipo(entrada, "Solver"),
                         diagrama->ProcurarLigacaoOrigemTipo(solver, "Parametro"),
                         diagrama->ProcurarLigacaoDestinoGrupo(entrada, "Disciplina")});
    }
    return r;
  };
  for (int pares : {200, 2000}) {
    SCOPED_TRACE(pares);
    diagrama->LimparConteudo();
    // Each parameter feeds the solver after the next parameter, so no answer is its neighbour.
    for (int i = 0; i < pares; ++i) {
      Inserir(0, 100, 100 + i, 45, 45, 1, "");
      Inserir(1, 200, 100 + i, 60, 45, 1, "");
    }
    for (int i = 0; i < pares; ++i) diagrama->AdicionarLigacao(2 * i, (2 * i + 3) % (2 * pares), 2, 4);
    const std::vector<int> fora = respostas(pares);
    diagrama->IniciarVerificacaoErro();
    const std::uint64_t antes = diagrama->ItensExaminadosConsultas();
    EXPECT_EQ(respostas(pares), fora);
    // A few readings of each node and link (the questions past the last node walk the links).
    EXPECT_LE(diagrama->ItensExaminadosConsultas() - antes, std::uint64_t(5 * (2 * pares + pares)));
    // Changes in the middle of the check: the first link goes, a parameter and its link come.
    diagrama->RemoverLigacao(0);
    EXPECT_EQ(diagrama->ProcurarLigacaoOrigemGrupo(3, "Entrada"), -1);
    Inserir(0, 300, 100, 45, 45, 1, "");
    diagrama->AdicionarLigacao(2 * pares, 3, 2, 4);
    EXPECT_EQ(diagrama->GetNumItemGrupo("Entrada", pares + 1), 2 * pares);
    EXPECT_EQ(diagrama->ProcurarLigacaoOrigemGrupo(3, "Entrada"), 2 * pares);
    const std::vector<int> mudada = respostas(pares);
    diagrama->FinalizarVerificacaoErro();
    EXPECT_EQ(respostas(pares), mudada);
  }
}

}  // namespace
