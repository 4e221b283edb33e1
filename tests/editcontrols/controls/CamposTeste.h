#pragma once
// The fixture of the edit controls' tests: a form shown off screen, an event log, and the
// decorator's face painted onto a recording canvas.

#include <memory>
#include <string>
#include <vector>

#include "editcontrols/controls/clMegaTComboBox.h"
#include "editcontrols/controls/clSetupControl.h"
#include "platform/Bitmap.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "tests/support/GuiTestSupport.h"

class CamposTeste : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    form = std::make_unique<platform::TForm>(nullptr);
    form->SetBounds(40, 40, 360, 240);
    form->SetColor(platform::clBtnFace);
    platform::Application->SetMainForm(form.get());
    testsupport::ShowForm(*form);
  }
  void TearDown() override {
    paineis.clear();
    platform::Application->SetMainForm(nullptr);
    form.reset();
    GuiTest::TearDown();
  }

  // Places the control on the form (its size after the font has been taken).
  void Colocar(platform::TControl& c, int left, int top, int width, int height) {
    c.SetParent(form.get());
    c.SetBounds(left, top, width, height);
    c.Show();
    platform::Application->ProcessMessages();
  }

  // A drop list fills its parent window: it gets a panel of the wanted size as its parent.
  void ColocarEmPainel(platform::TControl& c, int left, int top, int width, int height) {
    auto painel = std::make_unique<platform::TPanel>(nullptr);
    Colocar(*painel, left, top, width, height);
    c.SetParent(painel.get());
    c.SetBounds(0, 0, width, height);
    c.Show();
    platform::Application->ProcessMessages();
    paineis.push_back(std::move(painel));
  }

  // The face as one repaint draws it, with every drawing call recorded.
  std::unique_ptr<platform::TBitmap> PintarGravando(TSetupControl& s) {
    auto bitmap = std::make_unique<platform::TBitmap>(s.Largura(), s.Altura());
    bitmap->Canvas()->StartRecording();
    s.PintarFace(*bitmap->Canvas());
    return bitmap;
  }

  std::vector<std::string> Log() { return std::exchange(log, {}); }

  std::unique_ptr<platform::TForm> form;
  std::vector<std::unique_ptr<platform::TPanel>> paineis;  // outlive the test's controls
  std::vector<std::string> log;
};

// The recorded calls of one kind.
inline std::vector<platform::TCanvasCall> Chamadas(const platform::TCanvas& canvas, const std::string& nome) {
  std::vector<platform::TCanvasCall> achadas;
  for (const auto& c : canvas.Recording())
    if (c.name == nome) achadas.push_back(c);
  return achadas;
}

// The closed face and the open rows as the decorator draws them, one under the other.
inline void PintarListaAberta(TMegaTComboBox& lista, platform::TCanvas& destino) {
  TSetupControl& s = *lista.SetupControl;
  platform::TBitmap face(s.Largura(), s.Altura());
  s.PintarFace(*face.Canvas());
  destino.Draw(0, 0, face);
  int y = s.Altura();
  for (int i = 0; i < lista.Items()->Count(); ++i, y += lista.ItemHeight()) {
    platform::TBitmap linha(s.Largura(), lista.ItemHeight());
    platform::THookMessage m;
    m.Kind = platform::hkDrawItem;
    m.Item = i;
    m.ItemState = i == lista.ItemIndex() ? platform::odSelected : 0u;
    m.Canvas = linha.Canvas();
    m.ItemRect = platform::Rect(0, 0, linha.Width(), linha.Height());
    s.evWindowProc(m);
    destino.Draw(0, y, linha);
  }
  destino.Brush.SetColor(s.CorBordaAtivo());
  destino.FrameRect(platform::Rect(0, s.Altura() - 1, s.Largura(), y));
}
