#pragma once
// TMegaTCheckBox: a check box that paints itself completely (background, box, tick and caption),
// each part in a colour that depends on the state: enabled, focused, mouse over it. It behaves as
// a check box: a click or Space toggles Checked and raises OnClick, it takes the keyboard focus,
// and Caption is its text. The start-up card lists its steps with disabled ones; the installer
// shows its options with it.
//
// The platform's check box is a native window that cannot be painted over, so this control is a
// painted window that carries the check-box behaviour itself.

#include <cstdint>
#include <string>

#include "platform/Controls.h"

class TMegaTCheckBox : public platform::TCustomControl {
 public:
  enum TVerticalAlignment { taAlignTop, taAlignBottom, taVerticalCenter };

  // The five states a colour group has a colour for.
  struct TCoresEstado {
    platform::TColor Ativo, Inativo, Focused, Iluminado, IluminadoFocused;
    bool operator==(const TCoresEstado&) const = default;
  };

  explicit TMegaTCheckBox(platform::TComponent* AOwner);

  bool Checked() const { return fChecked; }
  void SetChecked(bool pValor);
  // Left-justified: box on the left, caption to its right; right-justified: the mirror image.
  platform::TAlignment Alignment() const { return fAlignment; }
  void SetAlignment(platform::TAlignment pValor);

  TVerticalAlignment VerticalAlignment() const { return fVerticalAlignment; }
  void SetVerticalAlignment(TVerticalAlignment pValor);
  bool BoxFrameWidthAuto() const { return fBoxFrameWidthAuto; }
  void SetBoxFrameWidthAuto(bool pValor);
  bool BoxSizeWidthDefault() const { return fBoxSizeWidthDefault; }
  void SetBoxSizeWidthDefault(bool pValor);
  bool BoxSizeHeightDefault() const { return fBoxSizeHeightDefault; }
  void SetBoxSizeHeightDefault(bool pValor);
  int BoxSizeWidth() const { return fBoxSizeWidth; }
  void SetBoxSizeWidth(int pValor);
  int BoxSizeHeight() const { return fBoxSizeHeight; }
  void SetBoxSizeHeight(int pValor);
  int BoxFrameWidth() const { return fBoxFrameWidth; }
  void SetBoxFrameWidth(int pValor);
  // The caption's character height in pixels.
  int FontSize() const { return fFontSize; }
  void SetFontSize(int pValor);
  int FontWeight() const { return fFontWeight; }
  void SetFontWeight(int pValor);
  // Bold is weight 700; writing always repaints.
  bool FontBold() const { return fFontWeight == 700; }
  void SetFontBold(bool pValor);
  int GapBeforeTexto() const { return fGapBeforeTexto; }
  void SetGapBeforeTexto(int pValor);
  const std::string& FontName() const { return fFontName; }
  void SetFontName(const std::string& pValor);

  // The colour groups: caption, whole background, inside of the box, tick, frame of the box.
  const TCoresEstado& CorTexto() const { return fCorTexto; }
  void SetCorTexto(const TCoresEstado& pValor);
  const TCoresEstado& CorFundo() const { return fCorFundo; }
  void SetCorFundo(const TCoresEstado& pValor);
  const TCoresEstado& CorSquare() const { return fCorSquare; }
  void SetCorSquare(const TCoresEstado& pValor);
  const TCoresEstado& CorCheck() const { return fCorCheck; }
  void SetCorCheck(const TCoresEstado& pValor);
  const TCoresEstado& CorBox() const { return fCorBox; }
  void SetCorBox(const TCoresEstado& pValor);

  // Each group's colour for the state at this moment.
  platform::TColor CorTextoAtual() const { return CorAtual(fCorTexto); }
  platform::TColor CorFundoAtual() const { return CorAtual(fCorFundo); }
  platform::TColor CorSquareAtual() const { return CorAtual(fCorSquare); }
  platform::TColor CorCheckAtual() const { return CorAtual(fCorCheck); }
  platform::TColor CorBoxAtual() const { return CorAtual(fCorBox); }

  // Paints the whole control on the canvas (the control's own painting uses it too).
  void Pintar(platform::TCanvas& cv);

 protected:
  void Paint() override;
  void Click() override;
  void KeyUp(std::uint16_t& key, platform::TShiftState shift) override;
  void MouseDown(platform::TMouseButton button, platform::TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void DoSetText(const std::string& value) override;
  void DoEnter() override;
  void DoExit() override;

 private:
  platform::TColor CorAtual(const TCoresEstado& grupo) const;
  int LarguraCaixa() const;
  int AlturaCaixa() const;

  bool fChecked = false;
  bool fMouseSobre = false;
  platform::TAlignment fAlignment = platform::taLeftJustify;
  TVerticalAlignment fVerticalAlignment = taVerticalCenter;
  bool fBoxFrameWidthAuto = true;
  bool fBoxSizeWidthDefault = true;
  bool fBoxSizeHeightDefault = true;
  int fBoxSizeWidth = 0;
  int fBoxSizeHeight = 0;
  int fBoxFrameWidth = 0;
  int fFontSize = 12;
  int fFontWeight = 0;
  int fGapBeforeTexto = 10;
  std::string fFontName = "Verdana";
  TCoresEstado fCorTexto{0x00000000, 0x007F7F7F, 0x00000000, 0x00000000, 0x00000000};
  TCoresEstado fCorFundo{0x00FFFFFF, 0x00FFFFFF, 0x00CDBA96, 0x00FFFFFF, 0x00CDBA96};
  TCoresEstado fCorSquare{0x00FFFFFF, 0x00FFFFFF, 0x00CDBA96, 0x00FFFFFF, 0x00CDBA96};
  TCoresEstado fCorCheck{0x00000000, 0x007F7F7F, 0x00000000, 0x00CDCDC2, 0x00CDCDC2};
  TCoresEstado fCorBox{0x00000000, 0x007F7F7F, 0x00000000, 0x00CDCDC2, 0x00CDCDC2};
};
