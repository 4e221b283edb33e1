#pragma once
// The fixture of the grid tests: a form shown off screen, and the grid or a bare edit-box array
// on it, with the real FieldKit, TileBoard and GlideView from the program folder.

#include <memory>
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "propertyeditor/grid/clArrayGlobalEdit.h"
#include "propertyeditor/grid/clGridCaixas.h"
#include "tests/support/DialogResponder.h"
#include "tests/support/GuiTestSupport.h"

// The grid with its columns in reach of the tests.
class TGridTeste : public TGridCaixas {
 public:
  using TGridCaixas::TGridCaixas;
  TControleBase& Esquerdo() { return *CampoEsquerdo; }
  TControleBase& Direito() { return *CampoDireito; }
};

class GridTeste : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    testsupport::Dialogs().Clear();
    form = std::make_unique<platform::TForm>(nullptr);
    form->SetBounds(40, 40, 500, 400);
    form->SetColor(platform::clBtnFace);
    platform::Application->SetMainForm(form.get());
    testsupport::ShowForm(*form);
  }
  void TearDown() override {
    grid.reset();
    testsupport::Dialogs().Clear();
    platform::Application->SetMainForm(nullptr);
    form.reset();
    GuiTest::TearDown();
  }
  // A grid shown on the form at (10, 10) with that size.
  TGridTeste& NovoGrid(int largura = 400, int altura = 300) {
    grid = std::make_unique<TGridTeste>(form.get(), 10, 10, largura, altura);
    grid->Mostrar();
    platform::Application->ProcessMessages();
    return *grid;
  }

  std::unique_ptr<TGridTeste> grid;
  std::unique_ptr<platform::TForm> form;
};

inline std::vector<std::string> Lista(const TVetorStr& v) { return {v.begin(), v.end()}; }
