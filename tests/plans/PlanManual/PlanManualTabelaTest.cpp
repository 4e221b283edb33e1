// The manual plan's editor itself on a form off screen: the marks and the error list after the
// rows are read and after a user edit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plans/PlanManual/clPlanManual.h"
#include "platform/InputSimulation.h"
#include "platform/Keys.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/plans/support/PlanoTeste.h"

using planoteste::TPlano;
using planoteste::TVariavel;

namespace {

class PlanManualTabela : public FormularioTeste {
 protected:
  // One variable from 0 to 10 on a grid of 2 and these rows of one value.
  void Abrir(const std::vector<std::string>& valores) {
    TPlano plano("PlanManual");
    estudo = plano.Estudo(static_cast<int>(valores.size()), {TVariavel{"VariavelComum", 0, 10, 2}});
    estudo.AdicionarPropriedade(0, "Descricao", "Descrição", TVetorStr{"x"}, itTexto);
    TVetorStr linhas;
    for (const auto& v : valores) {
      linhas.Append("{");
      linhas.Append(v);
      linhas.Append("}");
    }
    estudo.SetPropriedadeValor("PlanManual", "Pontos", linhas);
    editor = std::make_unique<PlanManual::TPlanManual>(form.get(), 0, 0, 400, 300);
    editor->AdicionarDisciplina(TPlano::ItemDoPlano(estudo), estudo);
  }
  // The first text of every row of the error list.
  std::vector<std::string> Erros() {
    std::vector<std::string> r;
    TMatrizStr itens = editor->TabelaErros->Tabela->DllGridSheet->GetItens();
    for (const TVetorStr& i : itens) r.push_back(i.Length() ? i[0] : "");
    return r;
  }
  void TearDown() override {
    editor.reset();
    FormularioTeste::TearDown();
  }

  TSetupGlobal estudo;
  std::unique_ptr<PlanManual::TPlanManual> editor;
};

TEST_F(PlanManualTabela, ListsOneItemPerWrongCellThenTheRepeatedRows) {
  Abrir({"0", "4", "-2", "8", "4"});
  // Row 3 is below the minimum and off the grid: one item, showing its first message.
  EXPECT_EQ(Erros(), (std::vector<std::string>{"O ponto 3 tem valor abaixo do limite inferior na variável 1",
                                               "O ponto 5 é um ponto duplicado"}));
  EXPECT_EQ(editor->StatusErros[2][0].Length(), 2);
  ASSERT_EQ(editor->Duplicados.Length(), 5);
  EXPECT_FALSE(editor->Duplicados[1]);  // the first occurrence is not marked
  EXPECT_TRUE(editor->Duplicados[4]);
}

TEST_F(PlanManualTabela, AnEditChecksTheCellAgain) {
  Abrir({"0", "4"});
  EXPECT_TRUE(Erros().empty());
  TintGridSheet& t = *editor->TabelaDoe->DllGridSheet;
  t.SetCell(1, 1, std::string("abc"));
  t.fOnCellEditado(1, 1);
  EXPECT_EQ(Erros(), std::vector<std::string>{"O ponto 2 tem valor não numérico na variável 1"});
  t.SetCell(1, 1, std::string("6"));
  t.fOnCellEditado(1, 1);
  EXPECT_TRUE(Erros().empty());
}

// A value typed into a cell and left by moving the focus elsewhere (the node editor's OK button
// or another tab takes it) is in the points given back and in the checks, not only the value the
// cell had before the typing.
TEST_F(PlanManualTabela, AValueStillBeingTypedIsInThePointsGivenBack) {
  struct Caso {
    const char* digitado;
    const char* guardado;
    std::vector<std::string> erros;
  };
  const Caso casos[] = {
      {"8", "8", {}},
      {"4", "4", {"O ponto 2 é um ponto duplicado"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.digitado);
    Abrir({"0", "4"});
    editor->Mostrar();
    platform::Application->ProcessMessages();
    TintGridSheet& t = *editor->TabelaDoe->DllGridSheet;
    const platform::TRect r = t.GetCellScreenRect(0, 1);
    platform::SimulateClick(*t.getJanela(), (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    ASSERT_TRUE(t.getEditandoCampo());
    platform::SimulateKeyPress(platform::VK_BACK);
    platform::SimulateText(caso.digitado);
    form->SetFocus();
    platform::Application->ProcessMessages();
    const TMatrizStr pontos = editor->ExportarPontos();
    ASSERT_EQ(pontos.Length(), 2);
    EXPECT_EQ(pontos[0][0], caso.guardado);
    EXPECT_EQ(pontos[1][0], "4");
    EXPECT_EQ(Erros(), caso.erros);
  }
}

}  // namespace
