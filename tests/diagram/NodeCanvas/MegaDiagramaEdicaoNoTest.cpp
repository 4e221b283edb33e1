// The node editor of the property-carrying diagram: a double click on a node opens it in its
// window titled with the tool's TituloEdicao; OK keeps the edit, Cancel restores the values of the
// opening, also after a pick list changed one.
#include "MegaDiagramaTeste.h"

#include <algorithm>

#include "diagram/NodeCanvas/clEditorFerramenta.h"
#include "platform/InputSimulation.h"
#include "tests/support/ControlDrawing.h"

namespace {

class MegaDiagramaEdicaoNo : public MegaDiagramaTeste {
 protected:
  void SetUp() override {
    MegaDiagramaTeste::SetUp();
    d->fOnIniciarProcessoLongo = [this] { log.push_back("IniciarProcessoLongo"); };
    d->fOnPararProcessoLongo = [this] { log.push_back("PararProcessoLongo"); };
    d->fOnItemEditado = [this] { log.push_back("ItemEditado"); };
    testsupport::ShowForm(*form);
  }
  TintJanelaOK& JanelaEditor() { return *d->GetJanelaProblema().DllJanelaOK; }
  void ClicarDuasVezes(int x, int y) {
    platform::SimulateDoubleClick(*form, x, y);
    platform::Application->ProcessMessages();
  }
  // The number of the solver's property "Descricao".
  int Descricao() {
    for (int k = 0; k < d->GetNumPropriedadesItem(4); ++k)
      if (d->GetIDItemPorNumero(4, k) == "Descricao") return k;
    return -1;
  }
  std::vector<std::string> log;
};

TEST_F(MegaDiagramaEdicaoNo, ADoubleClickOpensTheEditorTitledAfterTheToolAndOkKeepsTheEdit) {
  ClicarDuasVezes(kSolverX, kSolverY);
  ASSERT_TRUE(JanelaEditor().getVisivel());
  EXPECT_TRUE(d->EditandoItem);
  EXPECT_EQ(d->nItemEditado, 4);
  EXPECT_EQ(log, (std::vector<std::string>{"IniciarProcessoLongo", "PararProcessoLongo"}));
  // The window's title is the tool's editing title; the editor shows the node's tabs.
  bool titulo = false;
  for (const platform::TCanvasCall& c : testsupport::RecordRepaint(*JanelaEditor().ControleAtual()))
    titulo = titulo || c.text == "Editar EvalAlgebra";
  EXPECT_TRUE(titulo);
  EXPECT_NE(d->GetEditor().Grade("Entrada"), nullptr);

  d->GetEditor().ModificarPropriedade("Processo", Descricao(), TVetorStr{"renomeado"});
  log.clear();
  JanelaEditor().ConfirmarOpcao();
  EXPECT_EQ(d->GetValorItem(4, "Descricao"), "renomeado");
  EXPECT_EQ(log, std::vector<std::string>{"ItemEditado"});
  EXPECT_FALSE(JanelaEditor().getVisivel());
  EXPECT_FALSE(d->EditandoItem);
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

// An OK that changed nothing is no edit: the flowchart records an undo step for each reported
// edit, and this one would hold nothing but the double click's selection mark.
TEST_F(MegaDiagramaEdicaoNo, OkWithoutAChangeReportsNoEdit) {
  const std::vector<std::string> antes = Linhas(d->GetItem(4).ExportToVetorStr());
  ClicarDuasVezes(kSolverX, kSolverY);
  ASSERT_TRUE(JanelaEditor().getVisivel());
  log.clear();
  JanelaEditor().ConfirmarOpcao();
  EXPECT_FALSE(JanelaEditor().getVisivel());
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Linhas(d->GetItem(4).ExportToVetorStr()), antes);
}

TEST_F(MegaDiagramaEdicaoNo, CancelRestoresTheOpeningValuesAlsoAfterAPickListChangedOne) {
  const std::vector<std::string> antes = Linhas(d->GetItem(4).ExportToVetorStr());
  ClicarDuasVezes(kSolverX, kSolverY);
  ASSERT_TRUE(JanelaEditor().getVisivel());
  // A pick list opened from the editor hides its window and shows it again.
  std::string escolha;
  Modal([&] { escolha = d->GetEditor().fOnEditarEspecial("Parametro", ""); },
        [&] {
          EXPECT_FALSE(JanelaEditor().getVisivel());
          Tabela().setSelecionado(Tabela().ProcurarItemID("densidade", 2));
          Janela().ConfirmarOpcao();
        });
  EXPECT_EQ(escolha, "Parametro 1");
  EXPECT_TRUE(JanelaEditor().getVisivel());
  EXPECT_TRUE(d->EditandoItem);
  d->GetEditor().ModificarPropriedade("Processo", Descricao(), TVetorStr{escolha});
  JanelaEditor().CancelarOpcao();
  EXPECT_EQ(Linhas(d->GetItem(4).ExportToVetorStr()), antes);
  EXPECT_FALSE(d->EditandoItem);
  EXPECT_EQ(std::count(log.begin(), log.end(), "ItemEditado"), 0);
}

// The nodes change under an open editor (an undo or a redo, a node removed):
// its close, OK or Cancel, writes the settings it holds only over the node it was opened on. An
// undo put the editor's settings over the node that the restored store had under the editor's
// number, a node of another tool then carrying settings not its own.
TEST_F(MegaDiagramaEdicaoNo, TheEditorsCloseKeepsItsSettingsOnlyForItsOwnNode) {
  const THistoricoAcao cinco = d->GetHistoricoAcao();
  struct Caso {
    const char* nome;
    bool ok;
    bool desfazer;  // else the first node is removed
  };
  for (const Caso caso : {Caso{"undo, cancel", false, true}, Caso{"undo, OK", true, true},
                          Caso{"a node removed before it, cancel", false, false}}) {
    SCOPED_TRACE(caso.nome);
    d->SetHistoricoAcao(cinco);
    // The first node removed: the solver is node 3, where the curve stands in the five nodes.
    d->GetDiagrama().RemoverControle(0);
    ASSERT_EQ(d->GetID(3), "EvalAlgebra");
    ClicarDuasVezes(kSolverX, kSolverY);
    ASSERT_TRUE(JanelaEditor().getVisivel());
    ASSERT_EQ(d->nItemEditado, 3);
    if (caso.desfazer) {
      d->SetHistoricoAcao(cinco);
    } else {
      d->GetDiagrama().RemoverControle(0);
      ASSERT_EQ(d->GetID(2), "EvalAlgebra");
    }
    const std::vector<std::string> antes = Linhas(d->GetDadosControles().ExportToVetorStr());
    if (caso.ok) JanelaEditor().ConfirmarOpcao();
    else JanelaEditor().CancelarOpcao();
    EXPECT_FALSE(d->EditandoItem);
    EXPECT_EQ(Linhas(d->GetDadosControles().ExportToVetorStr()), antes);
    for (int n = 0; n < d->ContaControles(); ++n)
      EXPECT_EQ(d->GetID(n), d->GetDiagrama().Dados.Tipos[d->GetDiagrama().Dados.Controles[n].Ferramenta].ID) << n;
  }
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());
}

TEST_F(MegaDiagramaEdicaoNo, NoEditorOpensOnEmptySpaceOrWhenTheClientRefuses) {
  ClicarDuasVezes(900, 600);
  EXPECT_FALSE(JanelaEditor().getVisivel());
  EXPECT_EQ(d->nItemEditado, -1);
  d->fOnCanEditar = [] { return false; };
  ClicarDuasVezes(kSolverX, kSolverY);
  EXPECT_FALSE(JanelaEditor().getVisivel());
  EXPECT_TRUE(log.empty());
}

}  // namespace
