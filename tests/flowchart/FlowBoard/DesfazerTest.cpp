// Undo and redo of a tab on the real diagram: the stacks' lengths, the state each step shows,
// the limit, editing spans, and the steps that have nothing to do.
#include "FlowBoardTeste.h"

namespace {

using Desfazer = FlowBoardTeste;

TEST_F(Desfazer, UndoShowsThePreviousStateAndANewChangeEmptiesRedo) {
  EXPECT_EQ(aba->GetNumberAcoesDesfazer(), 0);
  EXPECT_EQ(aba->GetNumberAcoesRefazer(), 0);
  aba->Novo();
  EXPECT_EQ(aba->GetNumberAcoesDesfazer(), 1);
  Adicionar("Entrada", 100, 100);
  Adicionar("Calculo", 300, 100);
  EXPECT_EQ(aba->GetNumberAcoesDesfazer(), 3);

  aba->DesfazerAcao();
  EXPECT_EQ(aba->GetNumberAcoesDesfazer(), 2);
  EXPECT_EQ(aba->GetNumberAcoesRefazer(), 1);
  ASSERT_EQ(W().ContaControles(), 1);
  EXPECT_EQ(W().GetID(0), "Entrada");
  EXPECT_EQ(Mapa().Itens.Length(), 1);  // the mini-map follows the restored diagram

  aba->RefazerAcao();
  EXPECT_EQ(aba->GetNumberAcoesDesfazer(), 3);
  EXPECT_EQ(aba->GetNumberAcoesRefazer(), 0);
  EXPECT_EQ(W().ContaControles(), 2);
  EXPECT_EQ(Mapa().Itens.Length(), 2);

  aba->DesfazerAcao();
  Adicionar("Meta", 300, 300);
  EXPECT_EQ(aba->GetNumberAcoesRefazer(), 0);
  EXPECT_EQ(aba->GetNumberAcoesDesfazer(), 3);
}

TEST_F(Desfazer, ElevenChangesKeepTheNewestTenSnapshots) {
  aba->Novo();
  for (int i = 0; i < 11; ++i) Adicionar("Entrada", 80 + 70 * i, 100);
  EXPECT_EQ(aba->GetNumberAcoesDesfazer(), 10);
  for (int i = 0; i < 12; ++i) aba->DesfazerAcao();
  // The oldest kept is the state with two nodes: the empty one and the first node were dropped.
  EXPECT_EQ(W().ContaControles(), 2);
  EXPECT_EQ(aba->GetNumberAcoesDesfazer(), 1);
  EXPECT_EQ(aba->GetNumberAcoesRefazer(), 9);
}

TEST_F(Desfazer, NothingToUndoOrRedoChangesNothing) {
  aba->DesfazerAcao();
  aba->RefazerAcao();
  EXPECT_EQ(aba->GetNumberAcoesDesfazer(), 0);
  aba->Novo();
  aba->DesfazerAcao();
  aba->RefazerAcao();
  EXPECT_EQ(aba->GetNumberAcoesDesfazer(), 1);
  EXPECT_EQ(aba->GetNumberAcoesRefazer(), 0);
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

// The changes of an editing span (a script's nodes and links) are one step: undoing the change
// after it goes back to the span's end, not past the span, and redo brings both back. Before, the
// step before the span stayed the newest, and one undo lost the whole span without a word.
TEST_F(Desfazer, AnEditingSpanIsOneStepThatTheNextUndoKeeps) {
  aba->Novo();
  Adicionar("Entrada", 100, 100);
  const TVetorStr antes = aba->ExportarFluxograma();
  aba->SetEditando(true);
  Adicionar("Calculo", 300, 100);
  Adicionar("Meta", 500, 100);
  Ligar(0, 1);
  aba->SetEditando(false);
  const TVetorStr span = aba->ExportarFluxograma();
  Adicionar("Entrada", 100, 300);
  const TVetorStr depois = aba->ExportarFluxograma();

  aba->DesfazerAcao();
  EXPECT_EQ(Linhas(aba->ExportarFluxograma()), Linhas(span));
  aba->DesfazerAcao();
  EXPECT_EQ(Linhas(aba->ExportarFluxograma()), Linhas(antes));
  aba->RefazerAcao();
  EXPECT_EQ(Linhas(aba->ExportarFluxograma()), Linhas(span));
  aba->RefazerAcao();
  EXPECT_EQ(Linhas(aba->ExportarFluxograma()), Linhas(depois));
}

TEST_F(Desfazer, NotificationsFollowTheEditingSpanTheSwitchAndTheLimit) {
  std::vector<std::string> avisos;
  aba->fOnProblemaModificado = [&](const std::string& id) { avisos.push_back(id); };
  aba->Novo();
  ASSERT_EQ(avisos, std::vector<std::string>{"Entrada"});

  // An unchanged diagram pushes nothing.
  aba->RegistrarHistoricoAcao();
  EXPECT_EQ(aba->GetNumberAcoesDesfazer(), 1);

  // An editing span notifies nothing; its end pushes the one snapshot of what it changed.
  aba->SetEditando(true);
  Adicionar("Entrada", 100, 100);
  EXPECT_EQ(aba->GetNumberAcoesDesfazer(), 1);
  aba->SetEditando(false);
  EXPECT_EQ(avisos.size(), 1u);
  EXPECT_EQ(aba->GetNumberAcoesDesfazer(), 2);

  aba->SetPermitirDesfazer(false);
  Adicionar("Entrada", 200, 100);
  EXPECT_EQ(avisos.size(), 2u);
  EXPECT_EQ(aba->GetNumberAcoesDesfazer(), 2);

  aba->SetPermitirDesfazer(true);
  aba->SetLimiteDesfazer(-3);  // below 0 acts as 0
  Adicionar("Entrada", 300, 100);
  EXPECT_EQ(aba->GetNumberAcoesDesfazer(), 0);

  // Loading a text empties both stacks and notifies nothing.
  aba->SetLimiteDesfazer(10);
  const TVetorStr texto = aba->ExportarFluxograma();
  Adicionar("Entrada", 400, 100);
  Adicionar("Entrada", 500, 100);
  aba->DesfazerAcao();
  ASSERT_EQ(aba->GetNumberAcoesRefazer(), 1);
  avisos.clear();
  aba->TextoToFluxo(texto);
  EXPECT_EQ(aba->GetNumberAcoesDesfazer(), 0);
  EXPECT_EQ(aba->GetNumberAcoesRefazer(), 0);
  EXPECT_TRUE(avisos.empty());
  EXPECT_EQ(W().ContaControles(), 3);
  EXPECT_EQ(Mapa().Itens.Length(), 3);
}

}  // namespace
