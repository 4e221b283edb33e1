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

// A solver fed by many variables gets its input lines rebuilt at every change of the flowchart,
// each line keeping the user's text of the old line with its key (or, failing that, with its key
// but for blanks at the ends of the name). The old lines are read once per update, not once per
// link, so the update grows with the lines.
TEST_F(MegaDiagramaNos, ASolverOfManyInputsReadsEachOldLineOncePerUpdate) {
  const int solver = 4;
  NodeCanvas::TDiagrama& g = d->GetDiagrama();
  int variaveis = 2;  // the fixture's two; the first feeds the solver, after it the parameter
  for (int total : {200, 2000}) {
    SCOPED_TRACE(total);
    g.IniciarEdicaoLonga();
    for (; variaveis < total; ++variaveis) {
      g.AdicionarControle("VariavelComum", 100, 500);
      const int n = d->ContaControles() - 1;
      d->SetValorItem(n, "Descricao", "v" + std::to_string(variaveis + 1));
      g.AdicionarLigacao(n, solver, 2, 4);
    }
    g.FinalizarEdicaoLonga();
    // The lines in link order: X1, K1, then X3 onwards. Every third old line has a blank at the
    // end of the name, and the lines come in reverse order, so no line is where its link is.
    std::vector<std::string> chaves{"X1 (comprimento)", "K1 (densidade)"};
    for (int k = 3; k <= total; ++k) chaves.push_back("X" + std::to_string(k) + " (v" + std::to_string(k) + ")");
    TVetorStr antigas;
    std::vector<std::string> esperadas;
    for (std::size_t i = chaves.size(); i-- > 0;) {
      std::string chave = chaves[i];
      if (i % 3 == 2) chave.insert(chave.size() - 1, " ");
      antigas.Append(chave + ">t" + std::to_string(i));
    }
    for (std::size_t i = 0; i < chaves.size(); ++i) esperadas.push_back(chaves[i] + ">t" + std::to_string(i));
    d->ProcessaComando(TMatrizStr{{"EditarPropriedade"}, {std::to_string(solver)}, {"Entrada"}, antigas});
    const std::uint64_t antes = d->LinhasLidas();
    d->AtualizarEntradas();
    EXPECT_EQ(Linhas(d->GetItem(solver).GetPropriedadeValor("Entrada")), esperadas);
    EXPECT_LE(d->LinhasLidas() - antes, std::uint64_t(2 * total));
  }
}

}  // namespace
