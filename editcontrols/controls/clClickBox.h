#pragma once
// The click boxes: read-only boxes that show a value and change it through a dialog or the
// owner's editor. TClickBox is the base (a panel with a text, painted by its decorator with a
// dots button); TColorEdit (colour dialog, shows a swatch), TEspecialEdit (asks its owner),
// TFonteEdit (font dialog, shows the font's name in that font), TArquivoEdit (open dialog for any
// file) and TAplicativoEdit (open dialog for programs) derive from it.
//
// A click anywhere on the box, or Space, F4 or Alt+Down while it has the focus, runs the picker;
// nothing happens while the box is locked. A picker that produced a new value sets it and raises
// OnModificado; a cancelled dialog changes nothing.

#include <memory>
#include <optional>
#include <string>

#include "editcontrols/controls/clSetupControl.h"

class TClickBox : public TPanelWithText {
 public:
  using EOnModificado = TEvento<void()>;

  explicit TClickBox(platform::TComponent* owner);
  ~TClickBox() override;

  EOnModificado fOnModificado;
  std::unique_ptr<TSetupControl> SetupControl;

  const std::string& Valor() const { return fValor; }
  // Stores the text and, while TextIgualValor, shows it.
  virtual void SetValor(const std::string& pValor);
  bool TextIgualValor() const { return fTextIgualValor; }
  void SetTextIgualValor(bool pValor) { fTextIgualValor = pValor; }

  // Runs the picker as a click does.
  void Abrir();

 protected:
  // The picker's step: the new value, or nothing when it produced none.
  virtual std::optional<std::string> Escolher() { return std::nullopt; }
  void Click() override;
  void KeyDown(std::uint16_t& key, platform::TShiftState shift) override;

  std::string fValor;

 private:
  bool fTextIgualValor = true;
};

class TColorEdit : public TClickBox {
 public:
  explicit TColorEdit(platform::TComponent* owner);
  // The colour of the value: its decimal integer; a system colour (negative) or a text that is
  // no integer (empty too) gives black.
  platform::TColor Cor() const;

 protected:
  std::optional<std::string> Escolher() override;

 private:
  void DesenharAmostra(platform::TCanvas& pDC, platform::TRect R);
};

class TEspecialEdit : public TClickBox {
 public:
  using EOnEditarEspecial = TEvento<std::string()>;
  explicit TEspecialEdit(platform::TComponent* owner) : TClickBox(owner) {}
  // The owner's editor; unassigned, a click changes nothing.
  EOnEditarEspecial fOnEditarEspecial;

 protected:
  std::optional<std::string> Escolher() override;
};

class TFonteEdit : public TClickBox {
 public:
  explicit TFonteEdit(platform::TComponent* owner);
  // A text of spaces changes nothing; otherwise the font text is stored and applied to the box's
  // font (EConvertError for a size or colour that is no integer, after the text was stored), and
  // the box shows the font's name.
  void SetValor(const std::string& pValor) override;

 protected:
  std::optional<std::string> Escolher() override;

 private:
  void DesenharNome(platform::TCanvas& pDC, platform::TRect R);
};

class TArquivoEdit : public TClickBox {
 public:
  explicit TArquivoEdit(platform::TComponent* owner);

 protected:
  std::optional<std::string> Escolher() override;
  // The open dialog's filter: a description, "|", a file mask.
  std::string FiltroArquivos;
};

class TAplicativoEdit : public TArquivoEdit {
 public:
  explicit TAplicativoEdit(platform::TComponent* owner);
};
