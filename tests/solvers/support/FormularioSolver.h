#pragma once
// The fixture of the solvers' window tests: a form shown off screen that stands for the window
// in which the host or the property grid places a solver's test window.

#include <memory>

#include "platform/Forms.h"
#include "tests/support/GuiTestSupport.h"

namespace solvertest {

class FormularioSolver : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    form = std::make_unique<platform::TForm>(nullptr);
    form->SetBounds(40, 40, 600, 320);
    testsupport::ShowForm(*form);
  }
  void TearDown() override {
    form.reset();
    GuiTest::TearDown();
  }
  std::unique_ptr<platform::TForm> form;
};

}  // namespace solvertest
