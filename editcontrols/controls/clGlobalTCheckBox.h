#pragma once
// TGlobalTCheckBox, the yes/no control of the edit boxes: a painted control, driven by its
// decorator (style scCheckBox), shown as a square box with a tick or as a sliding switch. Its
// value is the text "True" or "False" (empty until the first change). A click toggles it on the
// button's release, Space on the key's release; a locked box ignores both.

#include <memory>
#include <string>

#include "editcontrols/controls/clSetupControl.h"

class TGlobalTCheckBox : public platform::TCustomControl {
 public:
  explicit TGlobalTCheckBox(platform::TComponent* owner);
  ~TGlobalTCheckBox() override;

  TEvento<void()> fOnModificado;  // every change of Checked, by the user or the program
  std::unique_ptr<TSetupControl> SetupControl;

  const std::string& Valor() const { return fValor; }
  void SetValor(const std::string& pValor);
  bool Checked() const { return fChecked; }
  void SetChecked(bool pValor);
  TCheckBoxStyle Style() const { return fStyle; }
  void SetStyle(TCheckBoxStyle pValor);

 protected:
  void MouseDown(platform::TMouseButton button, platform::TShiftState shift, int x, int y) override;
  void MouseUp(platform::TMouseButton button, platform::TShiftState shift, int x, int y) override;
  void KeyUp(std::uint16_t& key, platform::TShiftState shift) override;

 private:
  bool Travado() const { return SetupControl->Travado() || !SetupControl->Ativo(); }
  void DesenharCaixa(platform::TCanvas& pDC);

  std::string fValor;
  bool fChecked = false;
  TCheckBoxStyle fStyle = cbsClassico;
};
