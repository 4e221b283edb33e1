#pragma once
// The workbench as the desktop program starts it: the keyboard monitor before any plug-in, the
// start-up card while it loads, then the main window with its content (MainDesk) and the
// project given.
//
// The program (ExecutarWorkbench) installs the real dialogs and runs the message loop; tests
// build a TWorkbench themselves, with their own dialog answers, and drive it.

#include <memory>
#include <string>

class THookTeclado;

namespace hostdesk {

class TJanelaPrincipal;
class TAreaTrabalho;

struct TOpcoesWorkbench {
  std::string versao = ORV_VERSAO_PROGRAMA;  // shown on the start-up card: the program's own
  std::string projeto;  // opened once the window is up; empty: none
};

class TWorkbench {
 public:
  explicit TWorkbench(const TOpcoesWorkbench& pOpcoes);
  ~TWorkbench();
  TWorkbench(const TWorkbench&) = delete;
  TWorkbench& operator=(const TWorkbench&) = delete;

  // False when the start ended early: the user chose to install a newer version.
  bool Iniciado() const { return janela_ != nullptr; }
  TJanelaPrincipal& Janela() const { return *janela_; }
  TAreaTrabalho& Area() const { return *area_; }
  // True when the project given could not be opened (it was refused with its reason).
  bool ProjetoRecusado() const { return projetoRecusado_; }

 private:
  // The card, the window and the content; a failure (a library that cannot be loaded) is passed on.
  void Iniciar(const TOpcoesWorkbench& pOpcoes);

  THookTeclado* monitor_ = nullptr;  // created here, so freed here, after every plug-in
  std::unique_ptr<TJanelaPrincipal> janela_;
  std::unique_ptr<TAreaTrabalho> area_;
  bool projetoRecusado_ = false;
};

// What the workbench says of a library it cannot load: the resolved path followed by
// " não foi lida corretamente", as every loader of the system says it, then ": " and the reason.
std::string TextoFalhaCarga(const std::string& pBiblioteca, const std::string& pMotivo);

// The desktop program: the real dialogs, the workbench, the message loop until the main window
// closes. With pSairQuandoPronto it ends as soon as the window is usable (start-up timing), and
// never waits for a dialog. Returns the exit status: 1 when the content or a library it cannot do
// without cannot be loaded (said on standard error), or, with
// pSairQuandoPronto, when the project given could not be opened.
int ExecutarWorkbench(const TOpcoesWorkbench& pOpcoes, bool pSairQuandoPronto);

}  // namespace hostdesk
