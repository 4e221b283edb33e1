// The floating pop-up: window timer 1 hides it once the mouse has left it.
#include "framework/controls/clControleBaseFlutuante.h"

#include <gtest/gtest.h>

#include "tests/framework/controls/FormularioTeste.h"

using namespace platform;

namespace {

constexpr int kDelay = 30;
// Long enough for several ticks of the pop-up's timer.
constexpr int kEspera = 150;

class ControleBaseFlutuante : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    popup = std::make_unique<TControleBaseFlutuante>(form.get(), 20, 20, 100, 80);
    popup->DelayPopup = kDelay;
    popup->fOnTimer = [this] { ++tiques; };
    ForaDoPopup();
  }
  void TearDown() override {
    popup.reset();
    FormularioTeste::TearDown();
  }
  void SobreOPopup() { MoverPonteiro(*popup->Janela(), 50, 40); }
  void ForaDoPopup() { MoverPonteiro(*form, 300, 250); }
  std::unique_ptr<TControleBaseFlutuante> popup;
  int tiques = 0;
};

TEST_F(ControleBaseFlutuante, HidesItselfByItsTimerWhenTheMouseHasLeftIt) {
  EXPECT_FALSE(popup->Flutuante);
  EXPECT_TRUE(popup->AutoOcultar);
  popup->Flutuante = true;
  popup->Mostrar();
  SobreOPopup();  // entering stops the timer that showing started
  testsupport::ProcessEventsFor(kEspera);
  EXPECT_TRUE(popup->Visivel());
  ForaDoPopup();
  EXPECT_TRUE(popup->Visivel());
  testsupport::ProcessEventsFor(kEspera);
  EXPECT_FALSE(popup->Visivel());
  EXPECT_EQ(tiques, 1);  // the timer stopped after hiding
}

TEST_F(ControleBaseFlutuante, AnOrdinaryControlStartsNoTimerButAtivarTimerStillWorks) {
  popup->Mostrar();
  SobreOPopup();
  ForaDoPopup();
  testsupport::ProcessEventsFor(kEspera);
  EXPECT_TRUE(popup->Visivel());
  popup->AtivarTimer();
  testsupport::ProcessEventsFor(kEspera);
  EXPECT_FALSE(popup->Visivel());
}

TEST_F(ControleBaseFlutuante, WithoutAutoOcultarLeavingRaisesOnTimerOnceAndItStays) {
  popup->Flutuante = true;
  popup->AutoOcultar = false;
  popup->Mostrar();
  testsupport::ProcessEventsFor(kEspera);
  EXPECT_EQ(tiques, 0);  // showing starts no timer without AutoOcultar
  SobreOPopup();
  ForaDoPopup();
  testsupport::ProcessEventsFor(kEspera);
  EXPECT_EQ(tiques, 1);
  EXPECT_TRUE(popup->Visivel());
}

TEST_F(ControleBaseFlutuante, OnCanHideKeepsItOpenAndIsAskedAtEveryTick) {
  popup->Flutuante = true;
  int perguntas = 0;
  bool pode = false;
  popup->fOnCanHide = [&] {
    ++perguntas;
    return pode;
  };
  popup->Mostrar();
  // Waits for the ticks rather than for a fixed time: on a loaded machine the timer can fall
  // behind, and a fixed wait then sees a single tick.
  EXPECT_TRUE(testsupport::ProcessEventsUntil([&] { return perguntas >= 2; }));
  EXPECT_TRUE(popup->Visivel());
  pode = true;
  EXPECT_TRUE(testsupport::ProcessEventsUntil([&] { return !popup->Visivel(); }));
}

TEST_F(ControleBaseFlutuante, TheMouseOverThePopupKeepsItOpen) {
  popup->Flutuante = true;
  int entradas = 0, saidas = 0;
  popup->fOnMouseEnter = [&] { ++entradas; };
  popup->fOnMouseLeave = [&] { ++saidas; };
  popup->Mostrar();
  SobreOPopup();
  popup->AtivarTimer();  // ticks while the mouse is over the pop-up
  testsupport::ProcessEventsFor(kEspera);
  EXPECT_TRUE(popup->Visivel());
  EXPECT_EQ(tiques, 0);
  ForaDoPopup();
  testsupport::ProcessEventsFor(kEspera);
  EXPECT_FALSE(popup->Visivel());
  EXPECT_EQ(entradas, 1);
  EXPECT_EQ(saidas, 1);
  EXPECT_FALSE(popup->MouseInControl());  // the base's bookkeeping is not done for a pop-up
}

}  // namespace
