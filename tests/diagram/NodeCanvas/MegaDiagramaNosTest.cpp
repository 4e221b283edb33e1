// The property store follows the diagram's nodes: an added node gets a copy of its type's
// template, a removed node takes its item with it and the later items move down.
#include "MegaDiagramaTeste.h"

namespace {

using MegaDiagramaNos = MegaDiagramaTeste;

TEST_F(MegaDiagramaNos, RemovingANodeRemovesItsItemAndTheLaterOnesMoveDown) {
  std::vector<int> removidos;
  d->fOnItemRemovido = [&](int n) { removidos.push_back(n); };
  const std::vector<std::string> densidade = Linhas(d->GetItem(2).ExportToVetorStr());
  d->GetDiagrama().RemoverControle(1);
  EXPECT_EQ(removidos, std::vector<int>{1});
  ASSERT_EQ(d->GetDadosControles().GetTotalItens(), d->ContaControles());
  EXPECT_EQ(Linhas(d->GetItem(1).ExportToVetorStr()), densidade);
  EXPECT_EQ(d->GetID(3), "EvalAlgebra");

  // A new node's item is its template, whatever the other nodes hold.
  d->GetDiagrama().AdicionarControle("VariavelComum", 600, 500);
  const TSetupGlobal tipos = d->GetTiposControle();
  EXPECT_EQ(Linhas(d->GetItem(d->ContaControles() - 1).ExportToVetorStr()),
            Linhas(tipos.Item[tipos.ProcurarItem("VariavelComum", false)].ExportToVetorStr()));
}

}  // namespace
