/*
 * Builds the workbench's form with one panel over its client area and turns the form's events into
 * calls of the callbacks its owner sets. A nested lock count decides both the busy cursor and
 * whether a close request is put to the owner at all.
 */
#include "host/desk/JanelaPrincipal.h"

#include <algorithm>

#include "platform/ExtCtrls.h"
#include "platform/Forms.h"

namespace hostdesk {

namespace {

constexpr int kLarguraInicial = 1280;
constexpr int kAlturaInicial = 800;

}  // namespace

TJanelaPrincipal::TJanelaPrincipal() : form_(std::make_unique<platform::TForm>(nullptr)) {
  form_->SetCaption("Orvalis");
  form_->SetPosition(platform::poScreenCenter);
  // A smaller screen limits the size: 1024 by 768 gives a window of 1024 by 768.
  const int largura = std::min(kLarguraInicial, platform::Screen->Width());
  const int altura = std::min(kAlturaInicial, platform::Screen->Height());
  form_->SetBounds(0, 0, largura, altura);
  painel_ = new platform::TPanel(form_.get());
  painel_->SetParent(form_.get());
  painel_->SetBevelOuter(platform::bvNone);
  painel_->SetCaption("");
  painel_->SetAlign(platform::alClient);
  painel_->OnResize = [this](platform::TObject*) {
    // The callback is looked up at each resize, so the owner may set it after construction;
    // earlier resizes are dropped.
    if (OnRedimensionar) OnRedimensionar(painel_->ClientWidth(), painel_->ClientHeight());
  };
  form_->OnCloseQuery = [this](platform::TObject*, bool& pode) {
    if (Travada()) {
      pode = false;
      if (OnFecharTravada) OnFecharTravada();
      return;
    }
    // Without a callback the window closes freely.
    pode = !OnPodeFechar || OnPodeFechar();
  };
  platform::Application->SetMainForm(form_.get());
}

TJanelaPrincipal::~TJanelaPrincipal() {
  // The application was given a bare pointer, which must not outlast the form; another main form
  // is left alone.
  if (platform::Application->MainForm() == form_.get()) platform::Application->SetMainForm(nullptr);
  // The cursor belongs to the whole screen, so a lock still held would leave it busy.
  if (Travada()) platform::Screen->SetCursor(platform::crDefault);
}

void TJanelaPrincipal::Mostrar() {
  form_->Show();
  form_->BringToFront();
}

void TJanelaPrincipal::SetTitulo(const std::string& pTitulo) {
  if (form_->Caption() != pTitulo) form_->SetCaption(pTitulo);
}

void TJanelaPrincipal::Travar() {
  if (travas_++ == 0) platform::Screen->SetCursor(platform::crHourGlass);
}

void TJanelaPrincipal::Destravar() {
  // A release without a lock is ignored: at -1, the next Travar would not show the busy cursor.
  if (travas_ == 0) return;
  if (--travas_ == 0) platform::Screen->SetCursor(platform::crDefault);
}

}  // namespace hostdesk
