#pragma once
// The workbench's main window: a form whose client area is one panel, the parent of the
// workbench's content (MainDesk). It tells its owner when the panel changes size and asks it
// before closing; while locked (a long process is running inside an event of the content) it
// shows the busy cursor and refuses to close, since closing would free the content in the
// middle of its own call: a close asked for then only stops a run under way.

#include <functional>
#include <memory>
#include <string>

namespace platform {
class TForm;
class TPanel;
}  // namespace platform

namespace hostdesk {

class TJanelaPrincipal {
 public:
  TJanelaPrincipal();
  ~TJanelaPrincipal();
  TJanelaPrincipal(const TJanelaPrincipal&) = delete;
  TJanelaPrincipal& operator=(const TJanelaPrincipal&) = delete;

  platform::TForm& Form() const { return *form_; }
  // The content's parent; it fills the window's client area.
  platform::TPanel& Painel() const { return *painel_; }

  void Mostrar();
  void SetTitulo(const std::string& pTitulo);
  // Locks nest: the window is unlocked when every lock was released.
  void Travar();
  void Destravar();
  bool Travada() const { return travas_ > 0; }

  // The panel's new client size.
  std::function<void(int pLargura, int pAltura)> OnRedimensionar;
  // Whether the window may close now (the content may ask the user to save).
  std::function<bool()> OnPodeFechar;
  // A close was asked for while the window is locked.
  std::function<void()> OnFecharTravada;

 private:
  std::unique_ptr<platform::TForm> form_;
  platform::TPanel* painel_ = nullptr;  // owned by the form
  int travas_ = 0;
};

}  // namespace hostdesk
