#pragma once
// The fixture of the GridSheet plug-in's tests: the table loaded from the program folder through
// its loader on a form off screen, known only by its contract (and the scroll panel's).

#include <memory>
#include <stdexcept>
#include <string>

#include "framework/clRegional.h"
#include "framework/controls/clControleBase.h"
#include "platform/StdCtrls.h"
#include "table/types/intGridSheet.h"
#include "tests/framework/controls/FormularioTeste.h"
#include "tests/support/AlertResponder.h"

class GridSheetPluginTeste : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    form->SetBounds(40, 40, 500, 340);
    Carregar();
    testsupport::Alerts().Clear();
  }
  void TearDown() override {
    wrapper.reset();
    FormularioTeste::TearDown();
  }

 public:
  // (Public, so that a table of cases can use them.)
  void Carregar() {
    wrapper.reset();
    wrapper = std::make_unique<TGridSheetDll>(form.get(), 10, 10, 460, 300);
    objeto = wrapper->DllGridSheet;
    objeto->Mostrar();
  }
  TintGridSheet& G() { return *objeto; }
  // The scroll panel's object, which the plug-in's base operations reach.
  TControleGeral& Painel() { return *objeto->ControleGeralAtual(); }
  // The table's window: the largest window in the panel's that is not one of its bars (the table's
  // item bar lies there too, and the panel's own picture is no window).
  platform::TControl& JanelaTabela() {
    platform::TWinControl& painel = *Painel().getJanela();
    platform::TControl* maior = nullptr;
    for (int i = 0; i < painel.ControlCount(); ++i) {
      platform::TControl* c = painel.Controls(i);
      if (!dynamic_cast<platform::TWinControl*>(c) || dynamic_cast<platform::TScrollBar*>(c)) continue;
      if (!maior || c->Width() * c->Height() > maior->Width() * maior->Height()) maior = c;
    }
    if (!maior) throw std::logic_error("no table");
    return *maior;
  }
  // The colour the table painted at a point of its window.
  platform::TColor Pixel(int x, int y) { return testsupport::PixelAt(testsupport::Snapshot(JanelaTabela()), x, y); }
  // The ID column, four value columns A (number), B (boolean), C (text), D (choice of x, y) and
  // three items.
  void Preencher() {
    using namespace tpGridSheet;
    G().AdicionarColuna("A", "Número", alDireita, true, true, tpTab_Numero, 2);
    G().AdicionarColuna("B", "Marca", alCentro, true, true, tpTab_Boolean, 0);
    G().AdicionarColuna("C", "Nome", alEsquerda, true, true, tpTab_Texto, 0);
    G().AdicionarColuna("D", "Escolha", alCentro, true, true, tpTab_Escolha, 0);
    G().AdicionarColunaOpcoes("D", TVetorStr{"x", "y"});
    G().AdicionarItens(TMatrizStr{TVetorStr{"1.5", "True", "um", "x"}, TVetorStr{"2.5", "False", "dois", "y"},
                                  TVetorStr{"3.5", "True", "três", "x"}});
  }

  std::unique_ptr<TGridSheetDll> wrapper;
  TintGridSheet* objeto = nullptr;
};
