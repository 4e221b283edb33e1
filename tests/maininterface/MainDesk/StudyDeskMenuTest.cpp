// The upper bar's menu answered by the study desk: the items switched on before a menu opens
// (undo from the second step on, redo from the first, save while the project is modified), undo
// and redo from the menu asked of the host first, and "Sair".
#include <gtest/gtest.h>

#include "tests/maininterface/MainDesk/StudyDeskTeste.h"

namespace studydesk {
namespace {

class StudyDeskMenu : public StudyDeskTeste {
 protected:
  // The item as the user finds it once its menu opens.
  bool Item(const std::string& pMenu, const std::string& pItem) {
    Superior().fOnBeforeExibirItemMenu(pMenu);
    return estadotopdock::ItemAtivo(Superior(), pMenu, pItem);
  }
  std::string Passos() {
    return std::to_string(desk->InterfaceCentral->GetNumberAcoesDesfazer("Entrada")) + "/" +
           std::to_string(desk->InterfaceCentral->GetNumberAcoesRefazer("Entrada"));
  }
  void Desenhar() {
    desk->ProcessaComando(TMatrizStr{{"AdicionarControle"}, {"Disciplina"}, {"300"}, {"200"}});
    host.Eventos();
  }
};

TEST_F(StudyDeskMenu, UndoAndRedoAreOfferedByTheirSteps) {
  Criar();
  NovoProjeto();
  // The drawing as it was made is the first undo step, which is never offered.
  EXPECT_EQ(Passos(), "1/0");
  EXPECT_FALSE(Item("Edit", "Desfazer"));
  EXPECT_FALSE(Item("Edit", "Refazer"));
  Desenhar();
  EXPECT_EQ(Passos(), "2/0");
  EXPECT_TRUE(Item("Edit", "Desfazer"));
  EXPECT_FALSE(Item("Edit", "Refazer"));

  // The host may refuse an edit: nothing is undone.
  desk->fOnCanEditar = [] { return false; };
  Superior().fOnAtivarOpcaoMenu("Edit", "Desfazer");
  EXPECT_EQ(Passos(), "2/0");
  EXPECT_TRUE(host.Eventos().empty());

  desk->fOnCanEditar = nullptr;  // unassigned: edits are allowed
  Superior().fOnAtivarOpcaoMenu("Edit", "Desfazer");
  EXPECT_EQ(Passos(), "1/1");
  EXPECT_FALSE(Item("Edit", "Desfazer"));
  EXPECT_TRUE(Item("Edit", "Refazer"));
  EXPECT_EQ(host.Eventos().back(), "modificado");
  Superior().fOnAtivarOpcaoMenu("Edit", "Refazer");
  EXPECT_EQ(Passos(), "2/0");
  EXPECT_EQ(host.Eventos().back(), "modificado");
}

TEST_F(StudyDeskMenu, SaveIsOfferedWhileTheProjectIsModifiedAndSairReachesTheHost) {
  Criar();
  NovoProjeto();
  for (const bool modificado : {true, false}) {
    host.problema.Modificado = modificado;
    EXPECT_EQ(Item("Problema", "Salvar"), modificado);
  }
  int finalizar = 0;
  desk->fOnFinalizar = [&] { ++finalizar; };
  Superior().fOnAtivarOpcaoMenu("Problema", "Sair");
  Superior().fOnAtivarOpcaoMenu("Menu que ninguem conhece", "Sair");
  EXPECT_EQ(finalizar, 1);
}

}  // namespace
}  // namespace studydesk
