// The property editor by keys alone: Tab runs index, the open record's rows and the edit bar;
// the arrows select records in the index, which open at once; Insert and Delete add and remove
// records from the index, Space acts on the bar's framed tool.
#include <gtest/gtest.h>

#include "platform/InputSimulation.h"
#include "platform/Keys.h"
#include "propertyeditor/TraitBench/clBarraEdicao.h"
#include "tests/propertyeditor/TraitBench/TraitBenchTeste.h"

using namespace platform;

namespace {

class Teclado : public TraitBenchTeste {
 protected:
  void Tecla(std::uint16_t pTecla, int vezes = 1, TShiftState pShift = 0) {
    for (int i = 0; i < vezes; ++i) SimulateKeyPress(pTecla, pShift);
    Application->ProcessMessages();
  }
  // The row whose box holds the keyboard focus, empty for none.
  std::string LinhaFocada() {
    TArrayGlobalEdit& a = *Opcao().Controles;
    for (int n = 0; n < a.TotalItens(); ++n)
      if (ContemFoco(*a.Caixa(n)->getJanela())) return a.getID(n);
    return "";
  }
  static bool ContemFoco(TWinControl& pJanela) {
    if (pJanela.Focused()) return true;
    for (int i = 0; i < pJanela.ControlCount(); ++i)
      if (auto* filha = dynamic_cast<TWinControl*>(pJanela.Controls(i)); filha && ContemFoco(*filha)) return true;
    return false;
  }
};

TEST_F(Teclado, AnAxisIsEditedAndRecordsAreAddedAndRemovedByKeysAlone) {
  TraitBench::TEditorPropriedade& e = NovoEditor();
  e.ConfiguraIndice("Eixos", "Eixos", "Eixo", "Eixo");
  TEixo eixos[2] = {GerarEixoPadrao(0), GerarEixoPadrao(1)};
  eixos[0].Parametro = "x";
  eixos[1].Parametro = "y";
  e.AdicionarPropriedadePadrao(&eixos[0], "tpGrafico.TEixo");
  for (const TEixo& eixo : eixos) e.AdicionarPropriedade(&eixo, "tpGrafico.TEixo");
  e.ExibirBarraEdicao(true);
  e.SetIncluirBarraEdicao(true);
  Application->ProcessMessages();
  TArrayGlobalEdit& a = *Opcao().Controles;

  Tecla(VK_TAB);
  EXPECT_TRUE(ContemFoco(*e.Indice().Janela()));
  Tecla(VK_DOWN, 2);  // the first axis, then the second: each selected and opened at once
  EXPECT_EQ(e.Indice().getItemSelecionado(), 1);
  EXPECT_EQ(a.getValorTexto("Parametro"), "y");

  Tecla(VK_TAB);
  EXPECT_EQ(LinhaFocada(), "Parametro");
  Tecla(VK_TAB, 4);
  ASSERT_EQ(LinhaFocada(), "vMax");
  Tecla(VK_END);
  Tecla(VK_BACK);
  SimulateText("7.5");
  Tecla(VK_TAB);
  EXPECT_EQ(LinhaFocada(), "MarcasMaior");
  EXPECT_EQ(Eixo(1).vMax, 7.5);
  EXPECT_EQ(Eixo(0).vMax, 1.0);

  Tecla(VK_TAB, 3);  // past the last row to the edit bar, its first tool framed
  ASSERT_TRUE(e.BarraEdicao().Janela()->Focused());
  testsupport::SaveScreen(*form, "TraitBench", "keys");
  Tecla(VK_SPACE);
  ASSERT_EQ(e.TotalValores(), 3);
  EXPECT_EQ(Eixo(2).ID, "Eixo3");
  Tecla(VK_TAB, 1, ssShift);  // back to the last row
  EXPECT_EQ(LinhaFocada(), "Adimensional");

  Tecla(VK_TAB, 2);  // the bar, then round to the index
  EXPECT_TRUE(ContemFoco(*e.Indice().Janela()));
  Tecla(VK_INSERT);
  EXPECT_EQ(e.TotalValores(), 4);
  Tecla(VK_DELETE);  // the second axis, still selected
  ASSERT_EQ(e.TotalValores(), 3);
  EXPECT_EQ(Eixo(1).ID, "Eixo3");
  EXPECT_EQ(Eixo(1).vMax, 1.0);
}

// Without the edit bar on screen the keys add and remove nothing.
TEST_F(Teclado, InsertAndDeleteDoNothingWhileTheBarIsNotShown) {
  TraitBench::TEditorPropriedade& e = NovoEditor();
  e.ConfiguraIndice("Eixos", "Eixos", "Eixo", "Eixo");
  const TEixo eixo = GerarEixoPadrao(0);
  e.EditarPropriedade(&eixo, "tpGrafico.TEixo", TVetorStr{"Eixos#Eixo0"});
  Application->ProcessMessages();
  e.Indice().Focar();
  Tecla(VK_INSERT);
  Tecla(VK_DELETE);
  EXPECT_EQ(e.TotalValores(), 1);
}

}  // namespace
