// A chart's axes edited in the property grid, as a user meets them: PlotPlane's "Eixos" opened
// in a special tab of TraitPanel, where the chart library opens the property editor TraitBench
// with its index (PickStack) and record rows (FieldKit), all loaded from the program folder. An
// axis edited by keys alone comes back as the tab's result.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "editcontrols/controls/clClickBox.h"
#include "framework/clPropriedades.h"
#include "framework/tpGrafico.h"
#include "host/hostcore/PluginHost.h"
#include "platform/InputSimulation.h"
#include "platform/Keys.h"
#include "platform/Paths.h"
#include "platform/StdCtrls.h"
#include "tests/propertyeditor/TraitPanel/TraitPanelTeste.h"

using namespace platform;

namespace {

// Whether the process has mapped this file (a library loaded from exactly that path).
bool Carregada(const std::string& pCaminho) {
  std::ifstream mapas("/proc/self/maps");
  for (std::string linha; std::getline(mapas, linha);)
    if (linha.size() >= pCaminho.size() && linha.compare(linha.size() - pCaminho.size(), std::string::npos, pCaminho) == 0)
      return true;
  return false;
}

class TraitPanelGrafico : public TraitPanelTeste {
 protected:
  void Tecla(std::uint16_t pTecla, int vezes = 1, TShiftState pShift = 0) {
    for (int i = 0; i < vezes; ++i) SimulateKeyPress(pTecla, pShift);
    Application->ProcessMessages();
  }
  // The study holding the chart's item, its two axes on the parameters x and y.
  TSetupGlobal Estudo() {
    TSetupItem item = grafico->Setup().GetItemTipo("PlotPlane", 1);
    TVetorEixo eixos;
    TMegaValue("tpGrafico.TEixo").ImportarArray(eixos, item.GetPropriedadeValor("Eixos"));
    eixos[0].Parametro = "x";
    eixos[1].Parametro = "y";
    item.SetPropriedadeValor("Eixos", TMegaValue("tpGrafico.TEixo").ExportarArray(eixos));
    TSetupGlobal estudo;
    estudo.AdicionarItem(item);
    return estudo;
  }
  TVetorEixo Resultado() {
    TVetorEixo eixos;
    TMegaValue("tpGrafico.TEixo").ImportarArray(eixos, painel->DllTraitPanel->GetResultadoAbaEspecial("Eixos"));
    return eixos;
  }
  std::unique_ptr<hostcore::TPlugin> grafico = hostcore::CriarPlugin("Grafico\\PlotPlane.dll", {});
};

}  // namespace

TEST_F(TraitPanelGrafico, AnAxisEditedByKeysComesBackAsTheTabsResult) {
  // The chart's editor at the size the chart tests show it.
  form->SetBounds(40, 40, 720, 520);
  TEdit antes(form.get());
  antes.SetParent(form.get());
  antes.SetBounds(10, 485, 100, 20);
  const TSetupGlobal estudo = Estudo();
  TintTraitPanel& p = Carregar(700, 460);
  p.Preparar();
  p.setEditando(false);
  p.AdicionarAbaEspecial("Eixos", 0, estudo.GetPropriedadeIndex("PlotPlane", "Eixos"), estudo);
  Application->ProcessMessages();
  EXPECT_TRUE(testsupport::Alerts().Shown().empty());

  // Into the editor's index, down to the second axis, which opens at once; to its parameter.
  antes.SetFocus();
  Tecla(VK_TAB);
  Tecla(VK_DOWN, 2);
  Tecla(VK_TAB);
  auto* parametro = dynamic_cast<TClickBox*>(Screen->ActiveControl());
  ASSERT_NE(parametro, nullptr);
  EXPECT_EQ(parametro->Valor(), "y");
  // Past the automatic minimum to the automatic maximum: Space unchecks it, and the maximum's
  // row, shown now, is next.
  Tecla(VK_TAB, 2);
  Tecla(VK_SPACE);
  Tecla(VK_TAB);
  auto* vMax = dynamic_cast<TEdit*>(Screen->ActiveControl());
  ASSERT_NE(vMax, nullptr);
  EXPECT_EQ(vMax->Text(), "1");
  Tecla(VK_END);
  Tecla(VK_BACK);
  SimulateText("7.5");
  Tecla(VK_TAB);

  const TVetorEixo eixos = Resultado();
  ASSERT_EQ(eixos.Length(), 2);
  EXPECT_FALSE(eixos[1].AutoMax);
  EXPECT_EQ(eixos[1].vMax, 7.5);
  EXPECT_EQ(eixos[1].Parametro, "y");
  EXPECT_TRUE(eixos[0].AutoMax);
  EXPECT_EQ(eixos[0].vMax, 1.0);
  ASSERT_FALSE(eventos.empty());
  EXPECT_EQ(eventos.back(), "erro Eixos não");
  // The chart library, the editor, its index and its boxes, each from the program folder.
  for (const char* biblioteca : {"Grafico/PlotPlane.dll", "Objetos/TraitBench.dll", "Objetos/PickStack.dll",
                                 "Objetos/FieldKit.dll"})
    EXPECT_TRUE(Carregada(ProgramFolder() + biblioteca)) << biblioteca;
  testsupport::SaveScreen(*form, "TraitPanel", "chart");
}
