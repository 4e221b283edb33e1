// The workbook plan's special editor on a form off screen, against the real LibreOffice: the
// variables' list beside the sheet, a variable's run shown when it is selected, a drag that
// assigns a new run, red marks on runs that are missing, short or hold text, and the lines the
// plug-in gives back for "Entradas" through its contract.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plans/PlanWorkbook/clPlanWorkbook.h"
#include "platform/InputSimulation.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/plans/support/PlanilhaTeste.h"
#include "tests/plans/support/PlanoTeste.h"
#include "tests/support/TestEnvironment.h"

using planilhateste::GravarPlanilha;
using planoteste::TPlano;
using planoteste::TVariavel;
using Textos = std::vector<std::string>;

namespace {

Textos Std(const TVetorStr& v) { return {v.begin(), v.end()}; }

class PlanWorkbookEditor : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    form->SetBounds(40, 40, 760, 360);
    // Six rows of four columns; C4 holds a text.
    std::vector<std::vector<std::string>> linhas;
    for (int r = 1; r <= 6; ++r) linhas.push_back({std::to_string(r), std::to_string(10 * r), std::to_string(100 * r),
                                                   std::to_string(r) + ".5"});
    linhas[3][2] = "texto";
    arquivo = pasta.Path() + "plano.xlsx";
    GravarPlanilha(arquivo, linhas);
  }
  // Two common variables and a relative one, with these runs, 4 points and the workbook.
  TSetupGlobal Estudo(const TVetorStr& entradas) {
    TSetupGlobal estudo = plano.Estudo(4, {TVariavel{"VariavelComum", 0, 10, 1}, TVariavel{"VariavelComum", 0, 100, 1},
                                           TVariavel{"VariavelRelativa", 0, 10, 0.5}});
    const char* nomes[] = {"Comprimento", "Largura", "Folga"};
    for (int i = 0; i < 3; ++i) estudo.AdicionarPropriedade(i, "Descricao", "Descrição", TVetorStr{nomes[i]}, itTexto);
    TSetupItem item = estudo.GetItem(TPlano::ItemDoPlano(estudo));
    item.SetPropriedadeValor("Entradas", entradas);
    item.SetPropriedadeValor("ArquivoEntrada", TVetorStr{arquivo});
    estudo.SubstituirItem(TPlano::ItemDoPlano(estudo), item);
    return estudo;
  }

  TPlano plano{"PlanWorkbook"};
  testsupport::ScratchFolder pasta;
  std::string arquivo;
};

TEST_F(PlanWorkbookEditor, AssignsRunsByDraggingAndMarksTheWrongOnes) {
  const TSetupGlobal estudo = Estudo(TVetorStr{"#Comuns#VariavelComum2>0#2#Vertical", "#Comuns#VariavelComum1>1#1#Vertical"});
  PlanWorkbook::TPlanWorkbook editor(form.get(), 0, 0, 740, 340);
  std::vector<bool> erros;
  editor.fOnExisteErro = [&](bool v) { erros.push_back(v); };
  editor.AdicionarDisciplina(TPlano::ItemDoPlano(estudo), estudo);
  editor.PrepararViewer();
  editor.Mostrar();
  platform::Application->ProcessMessages();
  // Variable 1 keeps its own run although variable 2's line comes first; the relative variable
  // has none, so the list is wrong.
  EXPECT_EQ(Std(editor.RangesVariaveis), (Textos{"#Comuns#VariavelComum1>1#1#Vertical", "#Comuns#VariavelComum2>0#2#Vertical",
                                                 "#Relativas#VariavelRelativa1>"}));
  ASSERT_FALSE(erros.empty());
  EXPECT_TRUE(erros.back());

  // Selecting variable 1 shows its run.
  TExcelSelectDados& visor = *editor.ExcelSelectDados;
  editor.ItemSelecionado("#Comuns#VariavelComum1");
  EXPECT_EQ((std::vector<int>{visor.RowInitial, visor.ColInitial, visor.RowFinal, visor.ColFinal}),
            (std::vector<int>{1, 1, 4, 1}));
  EXPECT_TRUE(visor.PermitiSelecao);

  // The relative variable: a drag down column C from row 3 runs through the text in C4 and is
  // cut at the sheet's end: red.
  // A click on its entry in the list (the third entry row, under the second box header).
  platform::SimulateClick(*editor.Janela(), 100, 116);
  platform::Application->ProcessMessages();
  EXPECT_EQ(editor.ItemEditado, "#Relativas#VariavelRelativa1");
  EXPECT_EQ(visor.RowInitial, -1);
  auto centro = [&](int row, int col) {
    const platform::TRect r = visor.Grade().GetCellScreenRect(row, col);
    return platform::TPoint{(r.Left + r.Right) / 2 - 2, (r.Top + r.Bottom) / 2 - 2};
  };
  platform::TPoint a = centro(3, 3), b = centro(4, 3);
  platform::SimulateMouseDown(*visor.Janela(), a.X, a.Y);
  platform::SimulateMouseMove(*visor.Janela(), b.X, b.Y, platform::ssLeft);
  platform::SimulateMouseUp(*visor.Janela(), b.X, b.Y);
  platform::Application->ProcessMessages();
  EXPECT_EQ(editor.RangesVariaveis[2], "#Relativas#VariavelRelativa1>3#3#Vertical");
  EXPECT_TRUE(erros.back());
  testsupport::SaveScreen(*form, "PlanWorkbook", "run-short");

  // A drag along row 2 from column 1: a whole numeric horizontal run; nothing is wrong.
  a = centro(1, 1);
  b = centro(1, 2);
  platform::SimulateMouseDown(*visor.Janela(), a.X, a.Y);
  platform::SimulateMouseMove(*visor.Janela(), b.X, b.Y, platform::ssLeft);
  platform::SimulateMouseUp(*visor.Janela(), b.X, b.Y);
  platform::Application->ProcessMessages();
  EXPECT_EQ(editor.RangesVariaveis[2], "#Relativas#VariavelRelativa1>1#1#Horizontal");
  EXPECT_FALSE(erros.back());
  testsupport::SaveScreen(*form, "PlanWorkbook", "editor");

  // Five points: variable 2's run (rows 1 to 6 of B) still fits, variable 1's (from row 2) and
  // the horizontal one (four columns) no longer do; the shown run follows.
  editor.AtualizarNumeroPontos(5);
  EXPECT_TRUE(erros.back());
  EXPECT_EQ(visor.ColFinal, 4);
  editor.AtualizarNumeroPontos(4);
  EXPECT_FALSE(erros.back());

  // The box header: no variable, no selection, no new selection.
  editor.ItemSelecionado("#Comuns");
  EXPECT_EQ(visor.RowInitial, -1);
  EXPECT_FALSE(visor.PermitiSelecao);
  EXPECT_EQ(editor.ItemEditado, "");
}

TEST_F(PlanWorkbookEditor, ThePlugInOpensItAndGivesTheLinesBack) {
  const TVetorStr entradas{"#Comuns#VariavelComum1>0#1#Vertical", "#Comuns#VariavelComum2>0#2#Vertical",
                           "#Relativas#VariavelRelativa1>0#4#Vertical"};
  const TSetupGlobal estudo = Estudo(entradas);
  const int item = TPlano::ItemDoPlano(estudo);
  const TSetupItem plan = estudo.GetItem(item);
  int nEntradas = -1, nArquivo = -1;
  for (int i = 0; i < plan.GetNumeroPropriedades(); ++i) {
    if (plan.GetPropriedadeID(i) == "Entradas") nEntradas = i;
    if (plan.GetPropriedadeID(i) == "ArquivoEntrada") nArquivo = i;
  }
  ASSERT_GE(nEntradas, 0);
  std::vector<bool> erros;
  plano.Doe().fOnExisteErro = [&](bool v) { erros.push_back(v); };

  EXPECT_EQ(plano.Doe().GetResultadoAbaEspecial("Entradas").Length(), 0);  // no editor yet
  plano.Doe().EditarPropriedadeEspecial(item, nArquivo, estudo, form.get());  // not the runs: nothing opens
  EXPECT_EQ(plano.Doe().GetResultadoAbaEspecial("Entradas").Length(), 0);
  plano.Doe().EditarPropriedadeEspecial(item, nEntradas, estudo, form.get());
  plano.Doe().Posiciona(0, 0, 740, 340);
  plano.Doe().Mostrar();
  platform::Application->ProcessMessages();
  EXPECT_EQ(Std(plano.Doe().GetResultadoAbaEspecial("Entradas")), Std(entradas));
  EXPECT_EQ(plano.Doe().GetResultadoAbaEspecial("Outra").Length(), 0);
  ASSERT_FALSE(erros.empty());
  EXPECT_FALSE(erros.back());

  // A check and a generation while the editor is open use their own objects; it stays.
  EXPECT_EQ(plano.Doe().VerificarViabilidade(item, estudo).Length(), 0);
  EXPECT_EQ(plano.Gerar(estudo).Length(), 4);
  EXPECT_EQ(Std(plano.Doe().GetResultadoAbaEspecial("Entradas")), Std(entradas));

  // Seven points while it is open: the editor follows, and the sheet's six rows are too few;
  // then a workbook of eight rows is enough.
  TSetupGlobal mudado = Estudo(entradas);
  TSetupItem novo = mudado.GetItem(item);
  novo.SetPropriedadeValor("NumeroPontos", TVetorStr{"7"});
  mudado.SubstituirItem(item, novo);
  plano.Doe().UpdatePropriedadeEspecial(item, nEntradas, mudado);
  EXPECT_TRUE(erros.back());
  const std::string maior = pasta.Path() + "maior.xlsx";
  GravarPlanilha(maior, std::vector<std::vector<std::string>>(8, {"1", "2", "3", "4"}));
  novo.SetPropriedadeValor("ArquivoEntrada", TVetorStr{maior});
  mudado.SubstituirItem(item, novo);
  plano.Doe().UpdatePropriedadeEspecial(item, nEntradas, mudado);
  EXPECT_FALSE(erros.back());
  plano.Doe().Finalizar();
  EXPECT_EQ(plano.Doe().GetResultadoAbaEspecial("Entradas").Length(), 0);
}

}  // namespace
