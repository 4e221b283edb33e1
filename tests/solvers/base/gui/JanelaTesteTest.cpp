// The solvers' configuration test window on a form: its layout, the check box, and a test that
// fails with an error still bringing the window back to rest.
#include "solvers/base/clJanelaTeste.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "framework/Rounding.h"
#include "maininterface/intEditor.h"
#include "platform/StdCtrls.h"
#include "tests/solvers/support/FormularioSolver.h"
#include "tests/support/GuiTestSupport.h"

using namespace platform;

namespace {

using JanelaTeste = solvertest::FormularioSolver;

std::vector<std::string> Log(TJanelaTeste& janela) {
  TVetorStr linhas = janela.memoLog->DllEditor->ExportarTexto("Log");
  return {linhas.begin(), linhas.end()};
}

}  // namespace

TEST_F(JanelaTeste, LaysOutTheLogAboveTheButtonAndTheCheckBoxBesideIt) {
  // With the margin of 4 on each side, 500 x 300 leaves a usable area of 492 x 292, the numbers
  // the expectations start from.
  TJanelaTeste janela(form.get(), 0, 0, 500, 300);
  janela.Mostrar();
  // Margin 4: the button 180 x 25 at the bottom right, 5 above the usable area's bottom.
  EXPECT_EQ(janela.cmdOK->Left(), 4 + 492 - 180);
  EXPECT_EQ(janela.cmdOK->Top(), 4 + 292 - 25 - 5);
  EXPECT_EQ(janela.cmdOK->Caption(), "Verificar configuração");
  EXPECT_FALSE(janela.optCheck->Visible());
  janela.AdicionarCheckBox("Manter o arquivo");
  EXPECT_TRUE(janela.optCheck->Visible());
  EXPECT_EQ(janela.optCheck->Left(), 4);
  EXPECT_EQ(janela.optCheck->Width(), 250);
  // Centred on the button's height of 25: a box 17 high would sit Round(12.5 - 8.5) = 4 below the
  // button's top.
  EXPECT_EQ(janela.optCheck->Top(), janela.cmdOK->Top() + Round(12.5 - janela.optCheck->Height() / 2.0));
  testsupport::SaveScreen(*form, "solverbase", "test-window");
  TintEditor& log = *janela.memoLog->DllEditor;
  EXPECT_EQ(log.Esquerda(), 4);
  EXPECT_EQ(log.Largura(), 492);
  // The button's top is 4 + 292 - 25 - 5 = 266, so the log is 266 - 4 - 10 = 252 high: the margin
  // and a gap of 10 come off.
  EXPECT_EQ(log.Altura(), janela.cmdOK->Top() - 4 - 10);
  // A new size lays the window out again.
  janela.Posiciona(0, 0, 400, 200);
  EXPECT_EQ(janela.cmdOK->Left(), 4 + 392 - 180);
  EXPECT_EQ(log.Altura(), janela.cmdOK->Top() - 4 - 10);
}

TEST_F(JanelaTeste, AFailingTestIsLoggedAndTheWindowComesBackToRest) {
  TJanelaTeste janela(form.get(), 0, 0, 500, 300);
  janela.Mostrar();
  std::vector<std::string> eventos;
  janela.fOnBloquearInteracaoUser = [&](bool b) { eventos.push_back(b ? "bloquear" : "liberar"); };
  // The button and the cursor are sampled inside the callback because Verificar restores both
  // before it returns.
  janela.fOnVerificar = [&] {
    eventos.push_back(janela.cmdOK->Enabled() ? "botão ativo" : "botão inativo");
    eventos.push_back(Screen->Cursor() == crHourGlass ? "ampulheta" : "cursor");
    janela.EscreverLog("Conexão aberta com sucesso ...");
    throw std::runtime_error("modelo ausente");
  };
  janela.Verificar();
  // Both callbacks write to one list, so this comparison also fixes the order: the user is blocked
  // before the test starts and released after the throw.
  EXPECT_EQ(eventos, (std::vector<std::string>{"bloquear", "botão inativo", "ampulheta", "liberar"}));
  EXPECT_TRUE(janela.cmdOK->Enabled());
  EXPECT_EQ(Screen->Cursor(), crDefault);
  // Verificar catches the exception and logs its text after "Erro: "; lines written before the
  // throw are kept.
  EXPECT_EQ(Log(janela), (std::vector<std::string>{"Conexão aberta com sucesso ...", "Erro: modelo ausente"}));
  testsupport::SaveScreen(*form, "solverbase", "test-window-error");
  janela.LimparLog();
  EXPECT_EQ(Log(janela).size(), 0u);
}
