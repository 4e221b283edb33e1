// The split bar on its own: where it is placed from its fraction and stretch, what a drag
// reports (and that it stays 50 pixels inside the reference's usable area), and when it does
// not drag at all.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "panels/TileBoard/clSplitBar.h"
#include "platform/InputSimulation.h"
#include "tests/framework/controls/FormularioTeste.h"

using namespace platform;
using TileBoard::TSplitBar;
using TileBoard::TSplitBarHorizontal;
using TileBoard::TSplitBarVertical;

namespace {

class SplitBar : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    form->SetBounds(40, 40, 500, 400);
    // Usable area 400 x 300 from (1, 1), inside the default one-pixel borders.
    referencia = std::make_unique<TControleBase>(form.get(), 10, 10, 402, 302);
    referencia->Mostrar();
  }
  void TearDown() override {
    referencia.reset();
    FormularioTeste::TearDown();
  }
  // A bar of the reference at fraction 0.5 across its whole usable length, its reports logged.
  template <class Barra>
  std::unique_ptr<Barra> Criar(int pPosFinal) {
    auto barra = std::make_unique<Barra>(referencia->Janela(), 0, 0, 0, 0);
    barra->SetID("S1");
    barra->ConfiguraControleBase(referencia.get());
    barra->SetPosicaoPercentual(0.5);
    barra->SetPosInicial(1);
    barra->SetPosFinal(pPosFinal);
    barra->fOnIniciarMovimentoSplit = [this](int p) { log.push_back("inicio " + std::to_string(p)); };
    barra->fOnFinalizarMovimentoSplit = [this] { log.push_back("fim"); };
    barra->fOnSplitModificado = [this](const std::string& id, int v) {
      log.push_back("modificado " + id + " " + std::to_string(v));
    };
    return barra;
  }
  // Presses on the bar's centre column at row y, moves dx to the right and releases there.
  void Arrastar(TSplitBar& barra, int dx, int y = 150) {
    SimulateMouseDown(*barra.Janela(), 1, y);
    SimulateMouseMove(*barra.Janela(), 1 + dx / 2, y);
    SimulateMouseMove(*barra.Janela(), 1 + dx, y);
    SimulateMouseUp(*barra.Janela(), 1 + dx, y);
  }

  std::unique_ptr<TControleBase> referencia;
};

TEST_F(SplitBar, IsPlacedOnceBothEndsAreKnown) {
  auto barra = std::make_unique<TSplitBarVertical>(referencia->Janela(), 0, 0, 0, 0);
  barra->ConfiguraControleBase(referencia.get());
  barra->SetPosInicial(-1);
  barra->SetPosicaoPercentual(0.5);
  barra->SetPosFinal(301);
  EXPECT_FALSE(barra->Ajustado);
  EXPECT_EQ(barra->Largura(), 0);

  barra->SetPosInicial(1);
  EXPECT_TRUE(barra->Ajustado);
  EXPECT_EQ(barra->Esquerda(), 198);
  EXPECT_EQ(barra->Superior(), 1);
  EXPECT_EQ(barra->Largura(), 3);
  EXPECT_EQ(barra->Altura(), 300);
  EXPECT_EQ(barra->Setup.PCentro, 1);
}

TEST_F(SplitBar, DragReportsItsLinesAndTheDistanceHeldInsideTheUsableArea) {
  // The bar's centre is column 199 of the reference; a drag stays within columns 51 to 351.
  // Each line is reported once to draw it and once more to erase it, in the parent's
  // coordinates; the drag passes half way first.
  struct Caso {
    int dx;
    std::string modificado;  // empty: no OnSplitModificado
    std::vector<int> linhas;
  };
  const Caso casos[] = {
      {40, "modificado S1 40", {219, 219, 239, 239}},
      {0, "", {}},
      {300, "modificado S1 152", {349, 349, 351, 351}},
      {-300, "modificado S1 -148", {51, 51, 51, 51}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dx);
    auto barra = Criar<TSplitBarVertical>(301);
    std::vector<int> linhas;
    barra->fOnMovimentarSplitVertical = [&](int x) { linhas.push_back(x); };
    Arrastar(*barra, c.dx);

    std::vector<std::string> esperado = {"inicio 1", "fim"};
    if (!c.modificado.empty()) esperado.push_back(c.modificado);
    EXPECT_EQ(Log(), esperado);
    EXPECT_EQ(linhas, c.linhas);
  }
}

TEST_F(SplitBar, ABarThatMayNotMoveStartsNoDrag) {
  struct Caso {
    const char* nome;
    void (*preparar)(TSplitBar&);
  };
  const Caso casos[] = {
      {"fixed", [](TSplitBar& b) { b.SetMovel(false); }},
      {"locked", [](TSplitBar& b) { b.SetTravado(true); }},
      {"inactive", [](TSplitBar& b) { b.SetAtivado(false); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto barra = Criar<TSplitBarVertical>(301);
    c.preparar(*barra);
    Arrastar(*barra, 40);
    EXPECT_TRUE(Log().empty());
  }
}

TEST_F(SplitBar, TheSecondPressOfADoubleClickDragsOnlyAHorizontalBar) {
  auto vertical = Criar<TSplitBarVertical>(301);
  SimulateDoubleClick(*vertical->Janela(), 1, 100);
  EXPECT_EQ(Log(), (std::vector<std::string>{"inicio 1", "fim"}));
  vertical.reset();

  auto horizontal = Criar<TSplitBarHorizontal>(401);
  ASSERT_EQ(horizontal->Superior(), 148);
  SimulateDoubleClick(*horizontal->Janela(), 100, 1);
  EXPECT_EQ(Log(), (std::vector<std::string>{"inicio 1", "fim", "inicio 1", "fim"}));
}

}  // namespace
