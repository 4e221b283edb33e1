#pragma once
// The fixture of the FieldKit tests: a form shown off screen and edit boxes loaded from the
// program folder through TGlobalEditDll, placed and shown as a client does.

#include <memory>
#include <string>
#include <vector>

#include "editcontrols/contract/intGlobalEdit.h"
#include "platform/Bitmap.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "tests/support/DialogResponder.h"
#include "tests/support/GuiTestSupport.h"

class FieldKitTeste : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    testsupport::Dialogs().Clear();
    form = std::make_unique<platform::TForm>(nullptr);
    form->SetBounds(40, 40, 420, 300);
    form->SetColor(platform::clBtnFace);
    platform::Application->SetMainForm(form.get());
    testsupport::ShowForm(*form);
  }
  void TearDown() override {
    caixas.clear();
    testsupport::Dialogs().Clear();
    platform::Application->SetMainForm(nullptr);
    form.reset();
    GuiTest::TearDown();
  }

  // A new box placed at (left, top) with that size and shown.
  TintGlobalEdit& NovaCaixa(int left = 10, int top = 10, int largura = 200, int altura = 22) {
    caixas.push_back(std::make_unique<TGlobalEditDll>(form.get(), left, top, largura, altura));
    TintGlobalEdit& caixa = *caixas.back()->DllGlobalEdit;
    caixa.Posiciona(left, top, largura, altura);
    caixa.Mostrar();
    platform::Application->ProcessMessages();
    return caixa;
  }

  std::vector<std::unique_ptr<TGlobalEditDll>> caixas;
  std::unique_ptr<platform::TForm> form;
};

inline TVetorStr Vetor(std::initializer_list<const char*> textos) {
  TVetorStr v;
  for (const char* t : textos) v.Append(t);
  return v;
}

inline std::vector<std::string> Lista(const TVetorStr& v) { return {v.begin(), v.end()}; }

// How many pixels of the box's window, its inner control included, have that colour.
inline int ContarPixels(TintGlobalEdit& caixa, platform::TColor cor) {
  platform::TBitmap foto = testsupport::Snapshot(*caixa.getJanela());
  int n = 0;
  for (int y = 0; y < foto.Height(); ++y)
    for (int x = 0; x < foto.Width(); ++x) n += testsupport::PixelAt(foto, x, y) == cor;
  return n;
}
