#pragma once
// The start-up card loaded from the program folder through the host's loader, with the parts of
// its window found as a user would see them: the window itself, its check boxes by caption, its
// labels by place, its buttons by caption.

#include <memory>
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "splash/contracts/intSplashScreen.h"
#include "splash/controls/clMegaTCheckBox.h"
#include "tests/framework/controls/FormularioTeste.h"

class CartaoTeste : public FormularioTeste {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads the card and hands it the events, as the host does.
  void Criar();
  TintSplashScreen& Cartao() { return *wrapper->DllSplashScreen; }
  // The card's window: the borderless 800 x 450 form the card created.
  platform::TForm& Janela();
  std::vector<TMegaTCheckBox*> Passos();
  TMegaTCheckBox* Passo(const std::string& pCaption);
  platform::TLabel* LabelEm(int pLeft, int pTop);
  platform::TButton* Botao(const std::string& pCaption);
  // The colour of the card as it shows now at (x, y).
  platform::TColor Pixel(int x, int y);

  std::unique_ptr<TSplashScreenDll> wrapper;
  platform::TForm* janela = nullptr;
};
