// The OrcaFlex stub's test window opened in the property grid's special tab, given the edited
// item, then its check run by the button, with the log in TextPad.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/hostcore/PluginHost.h"
#include "maininterface/intEditor.h"
#include "platform/InputSimulation.h"
#include "platform/StdCtrls.h"
#include "solvers/base/clJanelaTeste.h"
#include "solvers/base/intSolver.h"
#include "tests/support/AlertResponder.h"
#include "tests/solvers/support/FormularioSolver.h"
#include "tests/solvers/support/GradePropriedades.h"
#include "tests/support/GuiTestSupport.h"

using namespace platform;

namespace {

using JanelaSciLab = solvertest::FormularioSolver;

}  // namespace

TEST_F(JanelaSciLab, OpensAsTheSpecialEditorAndRunsItsCheckIntoTheLog) {
  auto plugin = hostcore::CriarPlugin("Solver\\EvalNumFree.dll", {});
  std::vector<bool> bloqueios;
  TSetupGlobal dados = plugin->Setup();
  dados.SetPropriedadeValor(0, "DllInterna", TVetorStr{"Não"});
  dados.SetPropriedadeValor(0, "DllExterna", TVetorStr{"/opt/antigo/OrcFxAPI.dll"});

  const int nPropriedade = dados.GetPropriedadeIndex("EvalNumFree", "DllExterna");
  solvertest::TAbaEspecial aba(form.get(), dados, nPropriedade, [&](TintTraitPanel& p) {
    p.fOnBloquearInteracaoUser = [&](bool b) { bloqueios.push_back(b); };
  });
  auto* janela = dynamic_cast<TJanelaTeste*>(aba.Editor());
  ASSERT_NE(janela, nullptr);
  EXPECT_TRUE(janela->Showing());
  EXPECT_EQ(janela->XUtil(), 15);
  EXPECT_EQ(janela->YUtil(), 22);
  // The window fills the tab inside the panel's frame of 600 x 300.
  EXPECT_GE(janela->Largura(), 596);
  EXPECT_GE(janela->Altura(), 296);
  EXPECT_EQ(janela->LarguraUtil(), janela->Largura() - 30);
  EXPECT_EQ(janela->AlturaUtil(), janela->Altura() - 34);
  EXPECT_FALSE(janela->optCheck->Visible());

  // The grid hands the window the item as edited since.
  dados.SetPropriedadeValor(0, "DllExterna", TVetorStr{"/opt/Orcina/OrcFxAPI.dll"});
  aba.Painel().UpdateAbaEspecial(0, 0, dados);
  testsupport::Alerts().Expect();  // the model object's end shows the recorded times
  SimulateClick(*janela->cmdOK, 90, 12);
  testsupport::ProcessEventsFor(50);

  TVetorStr linhas = janela->memoLog->DllEditor->ExportarTexto("Log");
  EXPECT_EQ(std::vector<std::string>(linhas.begin(), linhas.end()),
            (std::vector<std::string>{"Iniciando teste com Dll externa (/opt/Orcina/OrcFxAPI.dll) ...",
                                      "Iniciando OrcaFlex ...", "OrcaFlex iniciado com sucesso ...",
                                      "Erro no valor obtido da análise", "Finalizando OrcaFlex ...",
                                      "OrcaFlex finalizado com sucesso ...", "Erro na verificação da configuração ..."}));
  EXPECT_EQ(bloqueios, (std::vector<bool>{true, false}));
  EXPECT_TRUE(janela->cmdOK->Enabled());
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text.rfind("Tempos registrados:\r\n", 0), 0u);

  // The log marks "sucesso" in green and "Erro" in red.
  testsupport::SaveScreen(*form, "EvalNumFree", "test-window-log");
  TBitmap imagem = testsupport::Snapshot(*form);
  EXPECT_GT(solvertest::PixelsDominados(imagem, 1), 20);  // green
  EXPECT_GT(solvertest::PixelsDominados(imagem, 0), 20);  // red

  EXPECT_EQ(aba.Painel().GetResultadoAbaEspecial("Verificar")[0], "Verificar");
}
