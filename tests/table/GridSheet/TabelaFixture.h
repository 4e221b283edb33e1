#pragma once
// The fixture of the table tests: a form off screen holding a new table (the table with its
// exports, which the plug-in creates).

#include <memory>

#include "platform/Forms.h"
#include "table/GridSheet/control/clGridSheetWithExport.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/GuiTestSupport.h"

class TabelaTeste : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    form = std::make_unique<platform::TForm>(nullptr);
    form->SetBounds(40, 40, 500, 320);
    testsupport::ShowForm(*form);
    tabela = std::make_unique<TGridSheetWithExport>(form.get(), 0, 0, 480, 300);
    tabela->Mostrar();
    testsupport::Alerts().Clear();
  }
  void TearDown() override {
    tabela.reset();
    form.reset();
    GuiTest::TearDown();
  }
  // A table with three value columns "A" (number), "B" (boolean), "C" (text) and the rows given.
  void ColunasABC() {
    using namespace tpGridSheet;
    tabela->AdicionarColuna("A", "Número", alDireita, true, true, tpTab_Numero, 2);
    tabela->AdicionarColuna("B", "Marca", alCentro, true, true, tpTab_Boolean, 0);
    tabela->AdicionarColuna("C", "Nome", alEsquerda, true, true, tpTab_Texto, 0);
  }

  std::unique_ptr<platform::TForm> form;
  std::unique_ptr<TGridSheetWithExport> tabela;
};
