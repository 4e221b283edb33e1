// TraitBench loaded from the program folder through its client wrapper: events read when they
// fire, records in and record text out, nothing raised across the contract; and PickStack's
// property bar opening the real editor, where an axis edited by keys comes back to the bar.
#include <gtest/gtest.h>

#include <functional>

#include "editcontrols/boxlist/intMixBoxList.h"
#include "framework/clPropriedades.h"
#include "platform/InputSimulation.h"
#include "platform/Keys.h"
#include "platform/StdCtrls.h"
#include "propertyeditor/contract/intEditorPropriedade.h"
#include "tests/propertyeditor/TraitBench/TraitBenchTeste.h"

using namespace platform;

namespace {

class PlugIn : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    form->SetBounds(40, 40, 720, 480);
  }
  void TearDown() override {
    wrapper.reset();
    lista.reset();
    delete janelaOpcao;
    FormularioTeste::TearDown();
  }
  std::unique_ptr<TEditorPropriedadeDll> wrapper;
  std::unique_ptr<TMixBoxListDll> lista;
  TControleBase* janelaOpcao = nullptr;
};

TEST_F(PlugIn, RecordsGoInByAddressAndComeOutAsRecordText) {
  wrapper = std::make_unique<TEditorPropriedadeDll>(form.get(), 10, 10, 700, 460);
  TintEditorPropriedade& editor = *wrapper->DllEditorPropriedade;
  EXPECT_TRUE(Textos(editor.ExportarPropriedades()).empty());
  editor.fOnExisteErro = [this](bool v) { log.push_back(v ? "Erro 1" : "Erro 0"); };
  editor.ConfiguraIndice("Eixos", "Eixos", "Eixo", "Eixo");
  TEixo eixo = GerarEixoPadrao(0);
  editor.AdicionarPropriedade(&eixo, "tpGrafico.TEixo");
  EXPECT_EQ(Log(), (std::vector<std::string>{"Erro 1"}));  // a blank parameter
  eixo.Parametro = "x";
  editor.AdicionarPropriedade(&eixo, "tpGrafico.TEixo");
  editor.AdicionarPropriedade(&eixo, "tpGrafico.TNada");  // an unknown type adds nothing
  EXPECT_EQ(Textos(editor.ExportarPropriedade(1)), Textos(TMegaValue("tpGrafico.TEixo").ExportarRecord(&eixo, "tpGrafico.TEixo")));
  EXPECT_EQ(editor.ExportarPropriedades().Length(), 2 * editor.ExportarPropriedade(1).Length());
  EXPECT_TRUE(Textos(editor.ExportarPropriedade(5)).empty());
  editor.SetPosicaoSplitPropriedades(0.3);
  EXPECT_NEAR(editor.GetPosicaoSplitPropriedades(), 0.3, 0.01);
}

// Every edit box under a window, in creation order.
void Edits(TWinControl& pJanela, std::vector<TEdit*>& pEdits) {
  for (int i = 0; i < pJanela.ControlCount(); ++i) {
    TControl* c = pJanela.Controls(i);
    if (auto* edit = dynamic_cast<TEdit*>(c)) pEdits.push_back(edit);
    if (auto* janela = dynamic_cast<TWinControl*>(c)) Edits(*janela, pEdits);
  }
}

TEST_F(PlugIn, PickStacksPropertyBarOpensTheEditorAndGetsTheEditedAxisBack) {
  janelaOpcao = new TControleBase(form.get(), 330, 10, 370, 460);
  janelaOpcao->Mostrar();
  lista = std::make_unique<TMixBoxListDll>(form.get(), 10, 10, 300, 460);
  TintMixBoxList& l = *lista->DllMixBoxList;
  TEixo recebido;
  l.fOnMudouPropriedade = [&](const std::string&, const std::string& pFerramenta, TGraficoAcao, void* pValor) {
    log.push_back("Mudou " + pFerramenta);
    if (pValor) recebido = *static_cast<TEixo*>(pValor);
  };
  l.Posiciona(10, 10, 300, 460);
  l.Mostrar();
  l.setEstilo(gsPropriedade);
  l.AcaoMixBoxList(TVetorStr{"G", "Grafico"}, acAdicionarBar, nullptr);
  TBoxItem item;
  item.Texto = "Eixo X";
  item.LarguraReal = 16;
  item.AlturaReal = 20;
  l.AcaoMixBoxList(TVetorStr{"G", "E1"}, acFerramentaModificar1, &item);
  TEixo eixo = GerarEixoPadrao(0);
  eixo.Parametro = "Tempo";
  l.AcaoGrafico(TVetorStr{"G", "E1"}, stEixo, &eixo);
  l.AcaoMixBoxList(TVetorStr{"G"}, acAdicionarJanelaOpcao, &janelaOpcao);
  bool verdadeiro = true;
  l.AcaoMixBoxList(TVetorStr{"G"}, acBoxAtivar, &verdadeiro);
  Application->ProcessMessages();

  // The tool chosen by keys opens the axis in the real editor on the option window.
  SimulateClick(*form, 10 + l.getXUtil() + 150, 10 + l.getYUtil() + 400);
  SimulateKeyPress(VK_DOWN);
  SimulateKeyPress(VK_DOWN);
  SimulateKeyPress(VK_SPACE);
  Application->ProcessMessages();
  std::vector<TEdit*> edits;
  Edits(*janelaOpcao->Janela(), edits);
  TEdit* vMax = nullptr;
  for (TEdit* e : edits)
    if (e->Showing() && e->Text() == "1") vMax = e;
  ASSERT_NE(vMax, nullptr);
  testsupport::SaveScreen(*form, "TraitBench", "pickstack");

  vMax->SetFocus();
  SimulateKeyPress(VK_END);
  SimulateKeyPress(VK_BACK);
  SimulateText("5");
  SimulateKeyPress(VK_TAB);
  Application->ProcessMessages();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "Mudou E1");
  EXPECT_EQ(recebido.vMax, 5.0);
  EXPECT_EQ(recebido.Parametro, "Tempo");
  EXPECT_EQ(eixo.vMax, 1.0);  // the bar's caller keeps its own record
}

}  // namespace
