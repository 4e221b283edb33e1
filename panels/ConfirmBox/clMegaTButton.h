#pragma once
// The message window's push button: a platform button that draws itself. Its fill, frame and
// text colours follow its state (active, focused, under the pointer, both, disabled, pressed),
// the focused button shows a dotted focus rectangle, and a locked button (Travado) lies under a
// dark veil. Every setter stores a changed value and repaints the button.

#include <cstdint>

#include "platform/StdCtrls.h"

namespace ConfirmBox {

enum TVerticalAlignment : std::uint8_t { taAlignTop, taAlignBottom, taVerticalCenter };

class TMegaTButton : public platform::TButton {
 public:
  using TColor = platform::TColor;

  explicit TMegaTButton(platform::TComponent* pOwner);

  bool Travado() const { return fTravado; }
  void SetTravado(bool pValor);
  platform::TAlignment Alignment() const { return fAlignment; }
  void SetAlignment(platform::TAlignment pValor);
  TVerticalAlignment VerticalAlignment() const { return fVerticalAlignment; }
  void SetVerticalAlignment(TVerticalAlignment pValor);

  TColor CorFundoPush() const { return fCorFundoPush; }
  void SetCorFundoPush(TColor pValor) { AtribuirCor(fCorFundoPush, pValor); }
  TColor CorSquarePush() const { return fCorSquarePush; }
  void SetCorSquarePush(TColor pValor) { AtribuirCor(fCorSquarePush, pValor); }
  TColor CorFundoAtivo() const { return fCorFundoAtivo; }
  void SetCorFundoAtivo(TColor pValor) { AtribuirCor(fCorFundoAtivo, pValor); }
  TColor CorFundoInativo() const { return fCorFundoInativo; }
  void SetCorFundoInativo(TColor pValor) { AtribuirCor(fCorFundoInativo, pValor); }
  TColor CorFundoFocused() const { return fCorFundoFocused; }
  void SetCorFundoFocused(TColor pValor) { AtribuirCor(fCorFundoFocused, pValor); }
  TColor CorFundoIluminado() const { return fCorFundoIluminado; }
  void SetCorFundoIluminado(TColor pValor) { AtribuirCor(fCorFundoIluminado, pValor); }
  TColor CorFundoIluminadoFocused() const { return fCorFundoIluminadoFocused; }
  void SetCorFundoIluminadoFocused(TColor pValor) { AtribuirCor(fCorFundoIluminadoFocused, pValor); }
  TColor CorSquareAtivo() const { return fCorSquareAtivo; }
  void SetCorSquareAtivo(TColor pValor) { AtribuirCor(fCorSquareAtivo, pValor); }
  TColor CorSquareInativo() const { return fCorSquareInativo; }
  void SetCorSquareInativo(TColor pValor) { AtribuirCor(fCorSquareInativo, pValor); }
  TColor CorSquareFocused() const { return fCorSquareFocused; }
  void SetCorSquareFocused(TColor pValor) { AtribuirCor(fCorSquareFocused, pValor); }
  TColor CorSquareIluminado() const { return fCorSquareIluminado; }
  void SetCorSquareIluminado(TColor pValor) { AtribuirCor(fCorSquareIluminado, pValor); }
  TColor CorSquareIluminadoFocused() const { return fCorSquareIluminadoFocused; }
  void SetCorSquareIluminadoFocused(TColor pValor) { AtribuirCor(fCorSquareIluminadoFocused, pValor); }
  TColor CorTextoAtivo() const { return fCorTextoAtivo; }
  void SetCorTextoAtivo(TColor pValor) { AtribuirCor(fCorTextoAtivo, pValor); }
  TColor CorTextoInativo() const { return fCorTextoInativo; }
  void SetCorTextoInativo(TColor pValor) { AtribuirCor(fCorTextoInativo, pValor); }
  TColor CorTextoFocused() const { return fCorTextoFocused; }
  void SetCorTextoFocused(TColor pValor) { AtribuirCor(fCorTextoFocused, pValor); }
  TColor CorTextoIluminado() const { return fCorTextoIluminado; }
  void SetCorTextoIluminado(TColor pValor) { AtribuirCor(fCorTextoIluminado, pValor); }
  TColor CorTextoIluminadoFocused() const { return fCorTextoIluminadoFocused; }
  void SetCorTextoIluminadoFocused(TColor pValor) { AtribuirCor(fCorTextoIluminadoFocused, pValor); }

  // The colours the button shows now: disabled gives the Inativo colour whatever else holds;
  // otherwise focused and under the pointer IluminadoFocused, focused Focused, under the pointer
  // Iluminado, else Ativo.
  TColor CorFundoAtual() const;
  TColor CorSquareAtual() const;
  TColor CorTextoAtual() const;

  void SetEnabled(bool pValor) override;

 protected:
  void DrawItem(platform::TCanvas& pCanvas, const platform::TOwnerDrawState& pEstado) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void FontChanged() override;

 private:
  void AtribuirCor(TColor& pCampo, TColor pValor);
  TColor CorAtual(TColor pAtivo, TColor pInativo, TColor pFocused, TColor pIluminado, TColor pIluminadoFocused) const;

  bool fTravado = false;
  platform::TAlignment fAlignment = platform::taCenter;
  TVerticalAlignment fVerticalAlignment = taVerticalCenter;
  TColor fCorFundoPush = 0x00F7E4CC;
  TColor fCorSquarePush = 0x00A1651A;
  TColor fCorFundoAtivo = 0x00E1E1E1;
  TColor fCorFundoInativo = 0x00CCCCCC;
  TColor fCorFundoFocused = 0x00E1E1E1;
  TColor fCorFundoIluminado = 0x00FBF1E5;
  TColor fCorFundoIluminadoFocused = 0x00FBF1E5;
  TColor fCorSquareAtivo = 0x00B3B3B3;
  TColor fCorSquareInativo = 0x00C3C3C3;
  TColor fCorSquareFocused = 0x00D8841A;
  TColor fCorSquareIluminado = 0x00DA9844;
  TColor fCorSquareIluminadoFocused = 0x00D8841A;
  TColor fCorTextoAtivo = 0;
  TColor fCorTextoInativo = 0x007F7F7F;
  TColor fCorTextoFocused = 0;
  TColor fCorTextoIluminado = 0;
  TColor fCorTextoIluminadoFocused = 0;
  bool fMouseDentro = false;  // the pointer is over the button
};

}  // namespace ConfirmBox
