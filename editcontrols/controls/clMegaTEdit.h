#pragma once
// TMegaTEdit, the single-line text edit of the edit boxes: a platform edit whose face its
// decorator paints (style scTextBox), which keeps its value as a string vector and puts the caret
// back where it was when the focus returns. TMegaTEditPassword masks the text with 'o' and paints
// an eye button right of the edit, on the parent's canvas, that shows or hides the text.

#include <memory>
#include <string>

#include "editcontrols/controls/clSetupControl.h"
#include "framework/tpMatrix.h"
#include "platform/StdCtrls.h"

class TMegaTEdit : public platform::TEdit {
 public:
  using EOnModificado = TEvento<void()>;
  using EOnTextoToShow = TEvento<std::string(const std::string& pTextoOriginal)>;

  explicit TMegaTEdit(platform::TComponent* owner);
  ~TMegaTEdit() override;

  EOnModificado fOnModificado;
  // The text painted for a given edit text; the identity unless the owner says otherwise.
  EOnTextoToShow fOnTextoToShow;
  std::unique_ptr<TSetupControl> SetupControl;
  // Caret position kept while the edit is without the focus.
  int PosSelCursor = 0;

  // Read: a copy. Write: a non-empty vector's first element becomes the text; the stored vector
  // becomes a copy of the whole vector (an empty one empties it and leaves the text).
  TVetorStr Valor() const;
  void SetValor(TVetorStr pValor);
  bool AllowMouseOnlyToFocus() const { return fAllowMouseOnlyToFocus; }
  void SetAllowMouseOnlyToFocus(bool pValor) { fAllowMouseOnlyToFocus = pValor; }

 private:
  bool Mensagem(platform::THookMessage& pMensagem);
  void Modificado();
  void DesenharTexto(platform::TCanvas& pDC, platform::TRect pR, const std::string& pTexto);

  TVetorStr fValor;
  bool fAllowMouseOnlyToFocus = false;
};

class TMegaTEditPassword : public TMegaTEdit {
 public:
  using EOnGetParentCanvas = TEvento<platform::TCanvas*()>;

  explicit TMegaTEditPassword(platform::TComponent* owner);

  TEvento<void()> fOnOwnerDrawConteudoExterno;  // declared for the owner; never raised
  // The canvas of the window that holds the edit, where the eye is painted; unassigned: no eye.
  EOnGetParentCanvas fOnGetParentCanvas;

  // The edit's width becomes its parent's width less the eye button's room.
  void AjustarTamanho();
  // True while the text is hidden behind 'o' characters.
  bool Mascarado() const { return PasswordChar() == kMascara; }
  // Paints the eye button on the parent's canvas (also after each paint of the edit).
  void DesenharOlho();

  static constexpr char32_t kMascara = U'o';

 private:
  std::string TextoMascarado(const std::string& pTexto);
  void CliqueOlho(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y);
};
