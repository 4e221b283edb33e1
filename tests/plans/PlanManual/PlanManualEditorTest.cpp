// The manual plan's special editor opened through the contract on a form off screen: the table of
// points with its marks above the error list, and the lines it gives back for "Pontos".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/framework/controls/FormularioTeste.h"
#include "tests/plans/support/PlanoTeste.h"

using planoteste::TPlano;
using planoteste::TVariavel;

namespace {

class PlanManualEditor : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    form->SetBounds(40, 40, 520, 360);
  }
  std::vector<std::string> Std(const TVetorStr& v) { return {v.begin(), v.end()}; }
};

TEST_F(PlanManualEditor, ShowsThePointsWithTheirErrorsAndGivesBackTheLines) {
  TPlano plano("PlanManual");
  TSetupGlobal estudo = plano.Estudo(4, {TVariavel{"VariavelComum", 0, 10, 2}, TVariavel{"VariavelComum", 0, 1, 0.5}});
  estudo.AdicionarPropriedade(0, "Descricao", "Descrição", TVetorStr{"Comprimento"}, itTexto);
  estudo.AdicionarPropriedade(1, "Descricao", "Descrição", TVetorStr{"Fração"}, itTexto);
  // Rows: right, off the grid, below the minimum, right, a repeat of row 4, a text.
  const TVetorStr pontos{"{", "0", "0", "}", "{", "5", "1", "}", "{", "-2", "0.5", "}", "{", "4", "1", "}",
                         "{", "4", "1", "}", "{", "abc", "0", "}"};
  estudo.SetPropriedadeValor("PlanManual", "Pontos", pontos);
  const int item = TPlano::ItemDoPlano(estudo);
  const TSetupItem plan = estudo.GetItem(item);
  int nPontos = -1;
  for (int i = 0; i < plan.GetNumeroPropriedades(); ++i)
    if (plan.GetPropriedadeID(i) == "Pontos") nPontos = i;
  ASSERT_GE(nPontos, 0);

  EXPECT_TRUE(plano.Doe().GetResultadoAbaEspecial("Pontos").Length() == 0);  // no editor yet
  plano.Doe().EditarPropriedadeEspecial(item, nPontos, estudo, form.get());
  plano.Doe().Posiciona(0, 0, 520, 360);
  plano.Doe().Mostrar();
  platform::Application->ProcessMessages();

  EXPECT_EQ(Std(plano.Doe().GetResultadoAbaEspecial("Pontos")), Std(pontos));
  EXPECT_EQ(plano.Doe().GetResultadoAbaEspecial("Outra").Length(), 0);
  // A check while the editor is open leaves it as it is.
  EXPECT_FALSE(plano.Doe().VerificarViabilidade(item, estudo).Length() == 0);
  EXPECT_EQ(Std(plano.Doe().GetResultadoAbaEspecial("Pontos")), Std(pontos));
  testsupport::SaveScreen(*form, "PlanManual", "editor");
  plano.Doe().Finalizar();
  EXPECT_EQ(plano.Doe().GetResultadoAbaEspecial("Pontos").Length(), 0);
}

}  // namespace
