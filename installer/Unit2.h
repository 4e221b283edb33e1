#pragma once
// TForm2: the installer's window, 800 x 450 without border. A background picture and the logo,
// the version, the folder and four options (desktop shortcut, menu shortcut, run after
// installing, all users) on a dark rounded panel that the details button shows and hides, and
// the buttons "Install" and "Cancelar". Without a folder on the command line it is shown; with
// one the installation runs silently and the window is never shown (Instalador.cpp).

#include <memory>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "splash/controls/clMegaTCheckBox.h"

namespace Instalador {

// The picture button that shows or hides the details: a chevron that points down while they
// are hidden and up while they are shown.
class TBotaoDetalhes : public platform::TButton {
 public:
  explicit TBotaoDetalhes(platform::TComponent* owner);
  bool Aberto = false;

 protected:
  void DrawItem(platform::TCanvas& canvas, const platform::TOwnerDrawState& state) override;
};

class TForm2 : public platform::TForm {
 public:
  // pSilencioso: started with a folder on the command line, so no buttons are shown.
  explicit TForm2(bool pSilencioso = false);
  ~TForm2() override;

  platform::TButton* Button1 = nullptr;  // "Install"
  platform::TButton* Button2 = nullptr;  // "Cancelar"
  TBotaoDetalhes* spButton = nullptr;
  platform::TEdit* edPath = nullptr;
  platform::TButton* btExplorer = nullptr;
  platform::TLabel* lblTextoPlugin = nullptr;
  platform::TLabel* lblOrvalisVersion = nullptr;
  platform::TLabel* lblAddinVersion = nullptr;
  TMegaTCheckBox* ckLinkDesktop = nullptr;
  TMegaTCheckBox* ckLinkStartMenu = nullptr;
  TMegaTCheckBox* ckCloseAndRun = nullptr;
  TMegaTCheckBox* ckAllUsers = nullptr;

  std::string SpecificFolder;
  bool IsPluginParcial = false;
  bool IsPluginFull = false;
  bool PluginAllowed = true;
  bool ExibirSetupDetalhado = false;

  // Shows or hides the details (what the details button does).
  void SetDetalhes(bool pExibir);
  // The installation folder for the all-users choice, written into edPath.
  void AtualizarPasta();
  // The installation through the window: true when it succeeded (the window then closes).
  bool Instalar();

 protected:
  void Paint() override;

 private:
  TMegaTCheckBox* CriarOpcao(const std::string& pCaption);
  void Posicionar();
  void PathChanged();
  void SetOcupado(bool pOcupado);

  std::unique_ptr<platform::TBitmap> bmpFundo;
  std::unique_ptr<platform::TBitmap> bmpLogo;
};

}  // namespace Instalador
