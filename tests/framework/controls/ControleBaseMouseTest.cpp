// The base control moved and sized with the mouse, and the keys that reach it through the
// process's keyboard monitor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/clHookTeclado.h"
#include "framework/clPropriedades.h"
#include "framework/controls/clMegaTPanel.h"
#include "framework/controls/clControleBase.h"
#include "platform/InputSimulation.h"
#include "tests/framework/controls/FormularioTeste.h"

using namespace platform;
using namespace tpHookTeclado;

namespace {

using ControleBaseMouse = FormularioTeste;

// A press on the control with the pointer there: moving by mouse starts from the pointer.
void Pressionar(TControl& controle, int x, int y) {
  MoverPonteiro(controle, x, y);
  SimulateMouseDown(controle, x, y);
}

struct CasoHitTest {
  int x, y;  // from the control's top-left corner
  int esperado;
};

// The control lies at (20, 20) with 100 x 80 pixels; the hit test takes parent coordinates.
TEST_F(ControleBaseMouse, ASizeableControlIsSizedByItsEdgesAndMovedByTheRingInside) {
  TControleBase c(form.get(), 20, 20, 100, 80);
  const CasoHitTest casos[] = {
      {3, 3, HTTOPLEFT},     {3, 77, HTBOTTOMLEFT}, {3, 40, HTLEFT},      {97, 3, HTTOPRIGHT},
      {97, 77, HTBOTTOMRIGHT}, {97, 40, HTRIGHT},   {50, 5, HTTOP},       {50, 75, HTBOTTOM},
      {6, 40, HTCAPTION},    {50, 74, HTCAPTION},   {0, 40, HTLEFT},      {7, 7, HTCLIENT},
      {50, 40, HTCLIENT},
  };
  EXPECT_EQ(c.Janela()->HitTest(Point(23, 23)), HTCLIENT);  // not sizeable
  c.SetSizeable(true);
  for (const CasoHitTest& caso : casos)
    EXPECT_EQ(c.Janela()->HitTest(Point(20 + caso.x, 20 + caso.y)), caso.esperado) << caso.x << "," << caso.y;
}

TEST_F(ControleBaseMouse, AMoveableControlFollowsTheMouse) {
  TControleBase c(form.get(), 20, 20, 100, 80);
  c.Mostrar();
  c.SetMoveable(true);
  int pressionado = 0;
  c.fOnMouseDown = [&](platform::TObject*, TMouseButton, TShiftState, int, int) { ++pressionado; };
  c.fOnPosicaoModificado = [this] { log.push_back("PosicaoModificado"); };
  Pressionar(*c.Janela(), 50, 40);
  SimulateMouseMove(*form, 100, 75);  // the press was at (70, 60) of the form
  SimulateMouseUp(*form, 100, 75);
  EXPECT_EQ(c.Janela()->BoundsRect(), Bounds(50, 35, 100, 80));
  EXPECT_EQ(c.Esquerda(), 50);
  EXPECT_EQ(c.Superior(), 35);
  EXPECT_EQ(c.Direita(), 150);
  EXPECT_EQ(pressionado, 1);
  EXPECT_EQ(Log(), std::vector<std::string>{});  // only Posiciona reports a new position

  c.SetMoveable(false);
  Pressionar(*c.Janela(), 50, 40);
  SimulateMouseMove(*form, 120, 95);
  SimulateMouseUp(*form, 120, 95);
  EXPECT_EQ(c.Esquerda(), 50);
}

TEST_F(ControleBaseMouse, ASizeableControlTakesItsNewSizeFromTheMouse) {
  TControleBase c(form.get(), 20, 20, 100, 80);
  c.Mostrar();
  c.SetSizeable(true);
  c.fOnTamanhoModificado = [this] { log.push_back("TamanhoModificado"); };
  c.fOnAjustarCapacidade = [this] { log.push_back("AjustarCapacidade"); };
  Pressionar(*c.Janela(), 97, 40);  // 3 pixels from the right edge
  SimulateMouseMove(*form, 137, 60);
  SimulateMouseUp(*form, 137, 60);
  EXPECT_EQ(c.Largura(), 120);
  EXPECT_EQ(c.LarguraUtil(), 118);
  EXPECT_EQ(c.Direita(), 140);
  std::vector<std::string> eventos = Log();
  ASSERT_FALSE(eventos.empty());
  EXPECT_EQ(eventos.back(), "AjustarCapacidade");
  EXPECT_EQ(testsupport::PixelAt(testsupport::Snapshot(*c.Janela()), 119, 40), clBlack);  // the right line moved

  Pressionar(*c.Janela(), 50, 6);  // the ring just inside the edges moves the control
  SimulateMouseMove(*form, 80, 36);
  SimulateMouseUp(*form, 80, 36);
  EXPECT_EQ(c.Esquerda(), 30);
  EXPECT_EQ(c.Largura(), 120);

  c.Posiciona(0, 0, 90, 70);  // placing by program is no resize by mouse
  EXPECT_EQ(Log(), (std::vector<std::string>{"TamanhoModificado", "AjustarCapacidade"}));
}

// The window's events and its two flags are published: copied by name onto another window.
TEST_F(ControleBaseMouse, TheWindowsEventsAndFlagsAreCopiedByName) {
  TMegaTPanel origem(form.get()), destino(form.get());
  int ticks = 0, entradas = 0;
  origem.fOnTimer = [&] { ++ticks; };
  origem.fOnMouseEnter = [&] { ++entradas; };
  origem.fSizeable = true;
  origem.fMoveable = true;
  CopiarEventos(origem, destino);
  CopiarPropriedadesPublicadas(origem, destino);
  EXPECT_TRUE(destino.fSizeable);
  EXPECT_TRUE(destino.fMoveable);
  ASSERT_TRUE(destino.fOnTimer.Assigned());
  ASSERT_TRUE(destino.fOnMouseEnter.Assigned());
  destino.fOnTimer();
  destino.fOnMouseEnter();
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(entradas, 1);
  EXPECT_EQ(destino.ClassType()->TodasPropriedades().size(), 13u);
}

TEST_F(ControleBaseMouse, TheMouseEnteringAndLeavingIsKept) {
  TControleBase c(form.get(), 20, 20, 100, 80);
  MoverPonteiro(*form, 300, 250);
  c.Mostrar();
  c.fOnMouseEnter = [this] { log.push_back("enter"); };
  c.fOnMouseLeave = [this] { log.push_back("leave"); };
  MoverPonteiro(*c.Janela(), 50, 40);
  EXPECT_TRUE(c.MouseInControl());
  MoverPonteiro(*form, 300, 250);
  EXPECT_FALSE(c.MouseInControl());
  EXPECT_EQ(Log(), (std::vector<std::string>{"enter", "leave"}));
}

// The host's part: the monitor hands a key to the control that registered it.
class ControleBaseTeclado : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    hook = new THookTeclado;
    hook->HookTecladoProcess = hkpAlways;
    hook->OnTeclaMonitoradaPressionada = [](void* controle, int key, bool ctrl) {
      static_cast<TControleBase*>(controle)->TeclaMonitoradaPressionada(key, ctrl);
    };
  }
  void TearDown() override {
    delete hook;
    FormularioTeste::TearDown();
  }
  void Ouvir(TControleBase& c) {
    c.fOnTeclaMonitoradaPressionada = [this](int key, bool ctrl) {
      log.push_back(std::to_string(key) + (ctrl ? " ctrl" : ""));
    };
  }
  THookTeclado* hook = nullptr;
};

TEST_F(ControleBaseTeclado, KeysReachTheControlWhileItsConditionHolds) {
  TControleBase c(form.get(), 20, 20, 100, 80);
  Ouvir(c);
  c.SetHookTecladoCondition(hkAlwaysActive);
  c.SetHookTecladoAtivado(true);
  EXPECT_EQ(c.HookTecladoCondition(), hkOnlyWhenVisible);  // set when the monitor is found
  c.AdicionarTeclaMonitorada(VK_F5, false);
  c.AdicionarTeclaMonitorada('C', true);

  SimulateKeyPress(VK_F5);
  EXPECT_EQ(Log(), std::vector<std::string>{});  // hidden
  c.Mostrar();
  SimulateKeyPress(VK_F5);
  SimulateKeyPress('C', ssCtrl);
  EXPECT_EQ(Log(), (std::vector<std::string>{std::to_string(VK_F5), "67 ctrl"}));

  c.SetTravado(true);
  SimulateKeyPress(VK_F5);
  EXPECT_EQ(Log(), std::vector<std::string>{});
  c.SetHookTecladoCondition(hkAlways);  // even hidden, locked and inactive
  c.Ocultar();
  c.SetAtivado(false);
  SimulateKeyPress(VK_F5);
  EXPECT_EQ(Log(), std::vector<std::string>{std::to_string(VK_F5)});

  c.SetHookTecladoAtivado(false);
  SimulateKeyPress(VK_F5);
  EXPECT_EQ(Log(), std::vector<std::string>{});
  EXPECT_EQ(hook->Monitores.Length(), 1);  // switched off, not removed
}

TEST_F(ControleBaseTeclado, ADestroyedControlLeavesTheMonitor) {
  auto c = std::make_unique<TControleBase>(form.get(), 20, 20, 100, 80);
  c->SetHookTecladoAtivado(true);
  c->AdicionarTeclaMonitorada(VK_ESCAPE, false);
  ASSERT_EQ(hook->Monitores.Length(), 1);
  c.reset();
  EXPECT_EQ(hook->Monitores.Length(), 0);
}

TEST_F(ControleBaseTeclado, AMonitorFreedBeforeTheControlIsNotCalled) {
  TControleBase c(form.get(), 20, 20, 100, 80);
  c.SetHookTecladoAtivado(true);
  delete hook;
  hook = nullptr;
  c.AdicionarTeclaMonitorada(VK_ESCAPE, false);
  c.SetHookTecladoAtivado(false);
}  // and the control leaves no monitor when it goes

TEST_F(FormularioTeste, WithoutAMonitorNoKeyArrives) {
  TControleBase c(form.get(), 20, 20, 100, 80);
  c.fOnTeclaMonitoradaPressionada = [this](int, bool) { log.push_back("key"); };
  c.SetHookTecladoAtivado(true);
  c.AdicionarTeclaMonitorada(VK_F5, false);
  EXPECT_TRUE(c.HookTecladoAtivado());
  EXPECT_EQ(c.HookTecladoCondition(), hkAlways);
  c.TeclaMonitoradaPressionada(VK_F5, false);
  EXPECT_EQ(Log(), std::vector<std::string>{});
}

}  // namespace
