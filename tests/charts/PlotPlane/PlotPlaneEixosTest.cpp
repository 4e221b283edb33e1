// PlotPlane loaded from the program folder as a client loads a tool, its "Eixos" opened through
// the chart contract in the real property editor TraitBench: an axis edited there comes back as
// the result of the "Eixos" tab, while the study's own item keeps its axes. The parameter's box
// asks the plug-in's client for a new parameter; without an answer the parameter stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/plugin/clGraficoGenerico.h"
#include "editcontrols/controls/clClickBox.h"
#include "framework/clPropriedades.h"
#include "maininterface/basedll/inBaseDLL.h"
#include "platform/InputSimulation.h"
#include "platform/Keys.h"
#include "platform/StdCtrls.h"
#include "tests/framework/controls/FormularioTeste.h"

using namespace platform;

namespace {

// Every edit box under a window, in creation order.
void Edits(TWinControl& pJanela, std::vector<TEdit*>& pEdits) {
  for (int i = 0; i < pJanela.ControlCount(); ++i) {
    TControl* c = pJanela.Controls(i);
    if (auto* edit = dynamic_cast<TEdit*>(c)) pEdits.push_back(edit);
    if (auto* janela = dynamic_cast<TWinControl*>(c)) Edits(*janela, pEdits);
  }
}

// Every click box shown under a window.
void Caixas(TWinControl& pJanela, std::vector<TClickBox*>& pCaixas) {
  for (int i = 0; i < pJanela.ControlCount(); ++i) {
    TControl* c = pJanela.Controls(i);
    if (auto* caixa = dynamic_cast<TClickBox*>(c); caixa && caixa->Showing()) pCaixas.push_back(caixa);
    if (auto* janela = dynamic_cast<TWinControl*>(c)) Caixas(*janela, pCaixas);
  }
}

class PlotPlaneEixos : public FormularioTeste {};

}  // namespace

TEST_F(PlotPlaneEixos, AnAxisEditedInThePropertyEditorComesBackAsTheTabsResult) {
  form->SetBounds(40, 40, 720, 480);
  form->SetColor(clBtnFace);
  TBaseDLL carregador("Grafico\\PlotPlane.dll");
  auto* plugin = dynamic_cast<TDllGrafico*>(carregador.DllBase);
  ASSERT_NE(plugin, nullptr);
  TSetupItem item = plugin->Setup.GetItemTipo("PlotPlane", 1);
  TVetorEixo eixos;
  TMegaValue("tpGrafico.TEixo").ImportarArray(eixos, item.GetPropriedadeValor("Eixos"));
  eixos[0].Parametro = "x";
  eixos[1].Parametro = "y";
  eixos[1].AutoMax = false;
  item.SetPropriedadeValor("Eixos", TMegaValue("tpGrafico.TEixo").ExportarArray(eixos));
  TSetupGlobal estudo;
  estudo.AdicionarItem(item);

  plugin->EditarPropriedadeEspecial(0, estudo.GetPropriedadeIndex("PlotPlane", "Eixos"), estudo, form.get());
  plugin->Posiciona(10, 10, 700, 460);
  plugin->Mostrar();
  Application->ProcessMessages();
  // The client picks the second axis; the user edits its maximum.
  auto* generico = dynamic_cast<TCustomDLLGraficoGenerico*>(plugin);
  ASSERT_NE(generico, nullptr);
  ASSERT_NE(generico->EditorPropriedade, nullptr);
  generico->EditorPropriedade->DllEditorPropriedade->SelecionarItemByID("Eixos#Eixo1");
  Application->ProcessMessages();
  std::vector<TEdit*> edits;
  Edits(*form, edits);
  // The second axis open, automatic maximum off: its maximum is the one edit box shown.
  TEdit* vMax = nullptr;
  for (TEdit* e : edits)
    if (e->Showing()) {
      ASSERT_EQ(vMax, nullptr);
      vMax = e;
    }
  ASSERT_NE(vMax, nullptr);
  EXPECT_EQ(vMax->Text(), "1");
  vMax->SetFocus();
  SimulateKeyPress(VK_END);
  SimulateKeyPress(VK_BACK);
  SimulateText("7.5");
  SimulateKeyPress(VK_TAB);
  Application->ProcessMessages();
  testsupport::SaveScreen(*form, "PlotPlane", "eixos");

  TVetorEixo editados;
  TMegaValue("tpGrafico.TEixo").ImportarArray(editados, plugin->GetResultadoAbaEspecial("Eixos"));
  ASSERT_EQ(editados.Length(), 2);
  EXPECT_EQ(editados[1].vMax, 7.5);
  EXPECT_EQ(editados[1].Parametro, "y");
  EXPECT_EQ(editados[0].vMax, 1.0);
  EXPECT_EQ(editados[0].Parametro, "x");
  // The study's item keeps its axes until its client takes the result.
  TVetorEixo doEstudo;
  TMegaValue("tpGrafico.TEixo").ImportarArray(doEstudo, estudo.GetItem(0).GetPropriedadeValor("Eixos"));
  EXPECT_EQ(doEstudo[1].vMax, 1.0);

  // A click on the parameter's box asks the plug-in's client for the new parameter; a client
  // without an answer leaves the parameter as it was.
  std::vector<TClickBox*> caixas;
  Caixas(*form, caixas);
  ASSERT_EQ(caixas.size(), 1u);
  const std::pair<bool, const char*> casos[] = {{false, "y"}, {true, "z"}};
  for (const auto& [responde, parametro] : casos) {
    SCOPED_TRACE(parametro);
    plugin->fOnEditarEspecial = nullptr;
    if (responde) plugin->fOnEditarEspecial = [](const std::string&, const std::string&) { return std::string("z"); };
    SimulateClick(*caixas[0], 5, 5);
    Application->ProcessMessages();
    TMegaValue("tpGrafico.TEixo").ImportarArray(editados, plugin->GetResultadoAbaEspecial("Eixos"));
    EXPECT_EQ(editados[1].Parametro, parametro);
    EXPECT_EQ(caixas[0]->Valor(), parametro);
  }
  plugin->Finalizar();
}
