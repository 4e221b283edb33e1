/*
 * Measures texts and finds controls for the menu tests. Both measuring functions go through one
 * shared canvas off screen, which is set up again on each call, so they need no form. The search
 * goes depth first and does not stop at the first match, because it also counts the others.
 */
#include "tests/bars/support/MenuTeste.h"

#include "platform/Bitmap.h"
#include "platform/Controls.h"

using namespace platform;

namespace menuteste {

namespace {
TCanvas& Medida() {
  static TBitmap bitmap;
  bitmap.SetSize(10, 10);
  bitmap.Canvas()->Font.SetName("Tahoma");
  bitmap.Canvas()->Font.SetSize(8);
  return *bitmap.Canvas();
}
}  // namespace

int LarguraTexto(const std::string& pTexto) { return Medida().TextWidth(pTexto); }
int AlturaTexto(const std::string& pTexto) { return Medida().TextHeight(pTexto); }

TControl* Procurar(TWinControl& pJanela, const std::string& pNome, int* pContagem) {
  TControl* achado = nullptr;
  for (int i = 0; i < pJanela.ControlCount(); ++i) {
    TControl* c = pJanela.Controls(i);
    if (c->Name() == pNome) {
      if (!achado) achado = c;
      // The count is added to and never reset, since the recursive calls share it; the caller must
      // start it at zero.
      if (pContagem) ++*pContagem;
    }
    if (auto* w = dynamic_cast<TWinControl*>(c)) {
      TControl* dentro = Procurar(*w, pNome, pContagem);
      if (!achado) achado = dentro;
    }
  }
  return achado;
}

}  // namespace menuteste
