// The status bar compiled into this program on a form off screen: field layout, the path shortened
// for painting only, tabs under a block, missing IDs, and the memory text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bars/StatusDock/clBarraStatus.h"
#include "bars/StatusDock/clMemory.h"
#include "platform/InputSimulation.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/support/AlertResponder.h"

using namespace platform;
using namespace tpStatusBar;
using StatusDock::TBarraStatus;

namespace {

class BarraStatus : public FormularioTeste {
 protected:
  void Criar(int largura) {
    barra = std::make_unique<TBarraStatus>(form.get(), 0, 0, largura, 23);
    barra->fOnAtivarCampo = [this](const std::string& pID, bool pAtivo) {
      log.push_back("campo " + pID + (pAtivo ? " 1" : " 0"));
    };
    barra->fOnAbaAtivada = [this](const std::string& pID, const std::string& pIDAba) {
      log.push_back("aba " + pID + " " + pIDAba);
    };
  }
  void TearDown() override {
    barra.reset();
    FormularioTeste::TearDown();
  }
  const TStatusCampo& Campo(int n) { return barra->Campos[n]; }
  int Largura(int n) { return Campo(n).Xf - Campo(n).Xi; }
  std::unique_ptr<TBarraStatus> barra;
};

TEST_F(BarraStatus, SpareWidthGoesToTheAdaptableFieldsTheFirstTakingTheRest) {
  // Two empty adaptable text fields are 20 + 4 + 20 wide from x = 2; a bar of 55 leaves 7 spare
  // pixels before its right margin of 2.
  Criar(55);
  barra->AddCampo("A", "", 0);
  barra->AddCampo("B", "", 0);
  EXPECT_EQ(Largura(0), 24);
  EXPECT_EQ(Largura(1), 23);
  EXPECT_EQ(Campo(1).Xf, 53);

  // A fixed text field is as wide as its text plus 20, whatever width it asked for.
  barra->AddCampo("Fixo", "", 50);
  EXPECT_EQ(Largura(2), 20);
  // Fields wider than the bar: the adaptable ones shrink by the missing width.
  EXPECT_LT(Largura(0), 20);
}

TEST_F(BarraStatus, ALongPathIsShortenedOnlyWherePainted) {
  Criar(400);
  barra->AddCampo("Texto", "", 60);
  barra->MudarCampoLargura("Texto", tlAdaptavel, 0);
  barra->AddCampo("Resto", "", 0);
  barra->MudarCampoLargura("Resto", tlFixa, 0);
  const std::string caminho = "C:\\Projetos\\Estudos\\Asa\\Versao2\\modelo.orv";
  barra->MudarCampoTexto("Texto", caminho);
  EXPECT_EQ(barra->TextoVisivel(0), caminho);

  barra->Posiciona(0, 0, 200, 23);
  const std::string curto = barra->TextoVisivel(0);
  EXPECT_EQ(curto.rfind("C:\\...\\", 0), 0u) << curto;
  EXPECT_LT(curto.size(), caminho.size());
  EXPECT_EQ(Campo(0).Texto, caminho);  // the field keeps the whole text

  barra->Posiciona(0, 0, 900, 23);
  EXPECT_EQ(barra->TextoVisivel(0), caminho);
}

TEST_F(BarraStatus, UnderABlockAPressOnATabSelectsItWithoutActivatingTheField) {
  Criar(400);
  barra->AddCampo("Abas", "", 250);
  barra->AddAba("Abas", "A", "Primeira", 0);
  barra->AddAba("Abas", "B", "Segunda", 0);
  barra->Mostrar();
  barra->BloquearCampos = true;
  const TStatusBarAba& b = Campo(0).Abas[1];
  const int x = Campo(0).Xi + (b.Xi + b.Xf) / 2;
  SimulateMouseDown(*barra->Janela(), x, 5);
  SimulateMouseUp(*barra->Janela(), x, 5);
  Application->ProcessMessages();
  EXPECT_EQ(Log(), (std::vector<std::string>{"aba Abas B"}));
  EXPECT_TRUE(Campo(0).Abas[1].Selecionado);

  // Unblocked, the field is activated first; an inactive tab is never selected by the mouse.
  barra->BloquearCampos = false;
  barra->MudarAbaStatus("Abas", "A", false);
  const TStatusBarAba& a = Campo(0).Abas[0];
  const int xa = Campo(0).Xi + (a.Xi + a.Xf) / 2;
  SimulateMouseDown(*barra->Janela(), xa, 5);
  SimulateMouseUp(*barra->Janela(), xa, 5);
  Application->ProcessMessages();
  EXPECT_EQ(Log(), (std::vector<std::string>{"campo Abas 1"}));
  EXPECT_FALSE(Campo(0).Abas[0].Selecionado);
}

TEST_F(BarraStatus, AMissingFieldOrTabIsReportedOnceAndChangesNothing) {
  Criar(400);
  barra->AddCampo("Texto", "", 0);
  barra->AddCampo("Abas", "", 250);
  barra->AddAba("Abas", "A", "Primeira", 0);
  struct Caso {
    std::function<void()> operacao;
    const char* id;
  };
  const Caso casos[] = {
      {[&] { barra->MudarCampoTexto("Nada", "x"); }, "Nada"},
      {[&] { barra->AtivarAba("Abas", "Z"); }, "Z"},
      {[&] { barra->PlotarBarraProgresso("Texto", 0.5, clRed, 1); }, "Texto"},
      {[&] { barra->AtivarCampo("Outro"); }, "Outro"},
  };
  for (const Caso& c : casos) {
    testsupport::Alerts().Clear();
    testsupport::Alerts().Expect();
    c.operacao();
    ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u) << c.id;
    EXPECT_EQ(testsupport::Alerts().Shown()[0].text, std::string("Erro de Programação: ") + c.id);
  }
  EXPECT_TRUE(Log().empty());
  EXPECT_EQ(Campo(0).Texto, "");
  EXPECT_FALSE(Campo(1).Abas[0].Selecionado);
  EXPECT_FALSE(barra->ForceStopProcess("Nada"));
  EXPECT_EQ(barra->GetPosHorizontalCampo("Nada"), -1);
}

TEST(MemoriaTexto, StepsOfAThousandRoundedHalfToEven) {
  struct Caso {
    double bytes;
    const char* texto;
  };
  for (const Caso& c :
       {Caso{999, "999.00 bytes"}, Caso{1000, "1000.00 bytes"}, Caso{1025, "1.02 kbytes"}, Caso{1500, "1.50 kbytes"},
        Caso{123456789, "123.46 mbytes"}, Caso{5e12, "5000.00 gbytes"}, Caso{-1, "?"}})
    EXPECT_EQ(StatusDock::TextoMemoria(c.bytes), c.texto) << c.bytes;
}

TEST(MemoriaContadores, ReadFromProc) {
  EXPECT_GE(StatusDock::GetNumeroThreads(), 1);
  EXPECT_GE(StatusDock::GetNumeroHandles(), 3);
  EXPECT_GT(StatusDock::GetMemoriaUsada(), 1e6);
}

}  // namespace
