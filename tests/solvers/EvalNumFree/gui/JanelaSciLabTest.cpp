// The OrcaFlex stub's test window opened as the property grid's special tab opens a tool's
// editor (a stand-in for the grid: the tab's window is a form): shown through the solver,
// given the edited item, then its check run by the button, with the log in TextPad.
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
#include "tests/support/GuiTestSupport.h"

using namespace platform;

namespace {

using JanelaSciLab = solvertest::FormularioSolver;

// The pixels of the picture in which one channel clearly dominates the other two: the coloured
// words' strokes, whatever the smoothing of their edges.
int PixelsDominados(const TBitmap& imagem, int canal) {
  int n = 0;
  for (int y = 0; y < imagem.Height(); ++y)
    for (int x = 0; x < imagem.Width(); ++x) {
      const TColor c = testsupport::PixelAt(imagem, x, y);
      const int rgb[] = {int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)};
      const int outro1 = rgb[(canal + 1) % 3], outro2 = rgb[(canal + 2) % 3];
      n += rgb[canal] > outro1 + 60 && rgb[canal] > outro2 + 60;
    }
  return n;
}

}  // namespace

TEST_F(JanelaSciLab, OpensAsTheSpecialEditorAndRunsItsCheckIntoTheLog) {
  auto plugin = hostcore::CriarPlugin("Solver\\EvalNumFree.dll", {});
  TDllSolver& solver = dynamic_cast<TDllSolver&>(plugin->Objeto());
  std::vector<bool> bloqueios;
  solver.fOnBloquearInteracaoUser = [&](bool b) { bloqueios.push_back(b); };
  TSetupGlobal dados = plugin->Setup();
  dados.SetPropriedadeValor(0, "DllInterna", TVetorStr{"Não"});
  dados.SetPropriedadeValor(0, "DllExterna", TVetorStr{"/opt/antigo/OrcFxAPI.dll"});

  solver.EditarPropriedadeEspecial(0, dados.GetPropriedadeIndex("EvalNumFree", "DllExterna"), dados, form.get());
  solver.Posiciona(0, 0, 600, 300);
  solver.Mostrar();
  auto* janela = dynamic_cast<TJanelaTeste*>(solver.ControleAtual());
  ASSERT_NE(janela, nullptr);
  EXPECT_TRUE(janela->Showing());
  EXPECT_EQ(janela->XUtil(), 15);
  EXPECT_EQ(janela->YUtil(), 22);
  EXPECT_EQ(janela->LarguraUtil(), 600 - 30);
  EXPECT_EQ(janela->AlturaUtil(), 300 - 34);
  EXPECT_FALSE(janela->optCheck->Visible());

  // The grid hands the window the item as edited since.
  dados.SetPropriedadeValor(0, "DllExterna", TVetorStr{"/opt/Orcina/OrcFxAPI.dll"});
  solver.UpdatePropriedadeEspecial(0, 0, dados);
  testsupport::Alerts().Expect();  // the model object's end shows the recorded times
  SimulateClick(*janela->cmdOK, 90, 12);
  testsupport::ProcessEventsFor(50);

  TVetorStr linhas = janela->memoLog->DllEditor->ExportarTexto("Log");
  EXPECT_EQ(std::vector<std::string>(linhas.begin(), linhas.end()),
            (std::vector<std::string>{"Iniciando teste com Dll externa (/opt/Orcina/OrcFxAPI.dll) ...",
                                      "Iniciando OrcaFlex ...", "OrcaFlex iniciado com sucesso ...",
                                      "Erro no valor obtido da análise", "Finalizando OrcaFlex ...",
                                      "OrcaFlex finalizado com sucesso ..."}));
  EXPECT_EQ(bloqueios, (std::vector<bool>{true, false}));
  EXPECT_TRUE(janela->cmdOK->Enabled());
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text.rfind("Tempos registrados:\r\n", 0), 0u);

  // The log marks "sucesso" in green and "Erro" in red.
  testsupport::SaveScreen(*form, "EvalNumFree", "test-window-log");
  TBitmap imagem = testsupport::Snapshot(*form);
  EXPECT_GT(PixelsDominados(imagem, 1), 20);  // green
  EXPECT_GT(PixelsDominados(imagem, 0), 20);  // red

  EXPECT_EQ(solver.GetResultadoAbaEspecial("Verificar")[0], "Verificar");
  solver.Finalizar();
  EXPECT_EQ(solver.ControleAtual(), nullptr);
}
