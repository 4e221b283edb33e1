#pragma once
// TMegaTEditWithComboBox: a small composite that shows a text edit while it has no options and a
// choice list as soon as options are given; only Opcoes switches between the two, and both inner
// controls keep their values. In edit mode the composite draws the frame; in choice mode the
// list draws its own 1-pixel border.

#include <string>

#include "editcontrols/controls/clMegaTComboBox.h"
#include "editcontrols/controls/clMegaTEdit.h"
#include "framework/controls/clControleBase.h"

class TMegaTEditWithComboBox : public TControleBase {
 public:
  TMegaTEditWithComboBox(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TMegaTEditWithComboBox() override;

  TEvento<void()> fOnModificado;
  TEvento<void(int pTecla)> fOnKeyDown;
  TVerticalAlignment fVerticalAlignment = taAlignTop;
  TMegaTEdit* EditBox = nullptr;          // owned
  TEscolhaDropList* ComboBox = nullptr;   // owned
  bool IsEditBox = true;

  void NonClientMouseDown(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y);
  void GoToTextEnd();
  bool CanFocus() const;
  bool GetIsFocused() const;
  void setFocus();
  void setCorBordaAtivo(platform::TColor pValor);
  void setCorBordaInativo(platform::TColor pValor);
  void setCorBordaFocused(platform::TColor pValor);
  void setCorBordaIluminado(platform::TColor pValor);
  void setCorBordaIluminadoFocused(platform::TColor pValor);
  void setCorFundoError(platform::TColor pValor);
  void setCorFundoAtivo(platform::TColor pValor);
  void setCorFundoInativo(platform::TColor pValor);
  void setCorFundoFocused(platform::TColor pValor);
  void setCorFundoIluminado(platform::TColor pValor);
  void setCorFundoIluminadoFocused(platform::TColor pValor);
  void setAlignment(platform::TAlignment pValor);
  void setVerticalAlignment(TVerticalAlignment pValor);

  // Read: the edit's vector in edit mode, the list's value in choice mode. Write: both inner
  // controls take it; an empty vector changes nothing.
  TVetorStr Valor() const;
  void SetValor(TVetorStr pValor);
  TVetorStr Opcoes() const { return ComboBox->Opcoes(); }
  void SetOpcoes(TVetorStr pValor);
  int ItemHeight() const { return ComboBox->ItemHeight(); }
  void SetItemHeight(int pValor) { ComboBox->SetItemHeight(pValor); }
  bool Error() const { return Visivel_()->Error(); }
  void SetError(bool pValor);
  const platform::TFont& Font() const;
  void SetFont(const platform::TFont& pValor);
  platform::TColor CorBordaAtual() const { return Visivel_()->CorBordaAtual(); }
  platform::TColor CorFundoAtual() const { return Visivel_()->CorFundoAtual(); }
  platform::TColor CorTextoAtual() const { return Visivel_()->CorTextoAtual(); }

 private:
  TSetupControl* Visivel_() const;
  platform::TWinControl* ControleVisivel() const;
  void LigarEventos(TSetupControl& pSetup);
  void AoMudar(void (TSetupControl::*pSetter)(platform::TColor), platform::TColor pValor);
  void Posicionar();
  void SeguirControleInterno();
};
