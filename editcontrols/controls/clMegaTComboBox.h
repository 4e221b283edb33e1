#pragma once
// The decorated drop lists: TMegaTComboBox (face and rows painted by its decorator, style
// scDropList), TEscolhaDropList (a string value chosen among string options) and TEspecialCombo
// (a choice list whose face text and rows its owner draws).

#include <memory>
#include <string>

#include "editcontrols/controls/clSetupControl.h"
#include "framework/tpMatrix.h"
#include "platform/StdCtrls.h"

class TMegaTComboBox : public platform::TComboBox {
 public:
  explicit TMegaTComboBox(platform::TComponent* owner);
  ~TMegaTComboBox() override;

  TEvento<void()> fOnModificado;
  std::unique_ptr<TSetupControl> SetupControl;
};

class TEscolhaDropList : public TMegaTComboBox {
 public:
  explicit TEscolhaDropList(platform::TComponent* owner);

  // Read: the stored text (not the selected row's). Write: stores it and selects the first row
  // equal to it ignoring letter case, or no row.
  const std::string& Valor() const { return fValor; }
  void SetValor(const std::string& pValor);
  // Read: a copy. Write: the rows become the options; the row matching Valor is selected.
  TVetorStr Opcoes() const;
  void SetOpcoes(TVetorStr pValor);

 private:
  void SelecionarValor();

  std::string fValor;
  TVetorStr fOpcoes;
};

class TEspecialCombo : public TEscolhaDropList {
 public:
  using EOnDrawIteriorCustomizado =
      TEvento<void(platform::TCanvas& pDC, platform::TRect pR, const std::string& pTexto)>;
  using EOnDrawDropItemCustomizado =
      TEvento<void(platform::TCanvas& pDC, platform::TRect pR, const std::string& pTexto, unsigned pState)>;

  explicit TEspecialCombo(platform::TComponent* owner);

  // Unassigned: the face and the rows show no text (the rows' backgrounds are still filled).
  EOnDrawIteriorCustomizado fOnDrawIteriorCustomizado;
  EOnDrawDropItemCustomizado fOnDrawDropItemCustomizado;
};
