#pragma once
// The fixture of the control tests: a main form shown off screen, in a known place, with an
// event log that handlers write to.

#include <memory>
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "tests/support/GuiTestSupport.h"

// Puts the mouse pointer on a point of the control, as the user would: the window system reports
// the pointer entering and leaving windows on the way.
inline void MoverPonteiro(platform::TControl& controle, int x, int y) {
  platform::Mouse->SetCursorPos(controle.ClientToScreen(platform::Point(x, y)));
  platform::Application->ProcessMessages();
}

class FormularioTeste : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    form = std::make_unique<platform::TForm>(nullptr);
    form->SetBounds(40, 40, 400, 300);
    form->SetColor(platform::clAqua);
    platform::Application->SetMainForm(form.get());
    testsupport::ShowForm(*form);
  }
  void TearDown() override {
    platform::Application->SetMainForm(nullptr);
    form.reset();
    GuiTest::TearDown();
  }
  // Takes the log written since the last call.
  std::vector<std::string> Log() { return std::exchange(log, {}); }

  std::unique_ptr<platform::TForm> form;
  std::vector<std::string> log;
};
