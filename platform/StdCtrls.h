#pragma once
// The standard controls: label, edit, memo, combo box, check box, radio button, button and
// scroll bar, drawn and operated by the window system, with the members the components use.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Controls.h"

namespace platform {

// A caption. "&" marks the next character as the access key; "&&" shows one "&".
class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* owner);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout value);
  // A transparent label shows what lies below it instead of its colour.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);

 protected:
  void FontChanged() override;
  void ColorChanged() override;

 private:
  void ApplyCaption(const std::string& caption);
  void AdjustBounds();
  void ApplyLook();
  std::string caption_;
  bool autoSize_ = true;
  bool wordWrap_ = false;
  TAlignment alignment_ = taLeftJustify;
  TTextLayout layout_ = tlTop;
  bool transparent_ = false;
};

// A one-line text box.
class TEdit : public TWinControl {
 public:
  explicit TEdit(TComponent* owner);
  bool ReadOnly() const;
  void SetReadOnly(bool value);
  int MaxLength() const;
  void SetMaxLength(int value);  // 0: no limit
  // A non-zero character hides what is typed.
  char32_t PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(char32_t value);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle value);
  // Selection in characters from 0.
  int SelStart() const;
  void SetSelStart(int value);
  int SelLength() const;
  void SetSelLength(int value);
  std::string SelText() const;
  void SelectAll();
  // Raised whenever the text changes, by the user or by the program.
  TNotifyEvent OnChange;

 private:
  char32_t passwordChar_ = 0;
  TAlignment alignment_ = taLeftJustify;
  TBorderStyle borderStyle_ = bsSingle;
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// A multi-line text box. Text joins its lines with CR LF.
class TMemo : public TWinControl {
 public:
  explicit TMemo(TComponent* owner);
  ~TMemo() override;
  TStrings* Lines() const;
  bool ReadOnly() const;
  void SetReadOnly(bool value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle value);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle value);
  // Tab types a tab (true) or moves the focus on (false).
  bool WantTabs() const { return wantTabs_; }
  void SetWantTabs(bool value);
  int SelStart() const;
  void SetSelStart(int value);
  int SelLength() const;
  void SetSelLength(int value);
  // The caret as column (X) and line (Y), from 0.
  TPoint CaretPos() const;
  void SetCaretPos(TPoint value);
  TNotifyEvent OnChange;

 private:
  class LineList;
  std::unique_ptr<TStrings> lines_;
  bool wordWrap_ = true;
  TScrollStyle scrollBars_ = ssNone;
  TBorderStyle borderStyle_ = bsSingle;
  bool wantTabs_ = false;
};

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

// A list to choose from, with an edit box unless the style is csDropDownList.
class TComboBox : public TWinControl {
 public:
  explicit TComboBox(TComponent* owner);
  ~TComboBox() override;
  TStrings* Items() const;
  int ItemIndex() const;
  void SetItemIndex(int value);
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle value);
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int value) { itemHeight_ = value; }
  int DropDownCount() const;
  void SetDropDownCount(int value);
  bool DroppedDown() const;
  void SetDroppedDown(bool value);
  // A user's choice raises OnClick, then OnSelect (or OnChange when OnSelect is not assigned);
  // typing raises OnChange. Changes made by the program raise nothing.
  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;
  TNotifyEvent OnDropDown;
  TNotifyEvent OnCloseUp;

 protected:
  // For a control of a fixed style: the box is made in that style at once.
  TComboBox(TComponent* owner, TComboBoxStyle style);

 private:
  class ItemList;
  friend class ComboWidget;
  void UserChose();
  std::unique_ptr<TStrings> items_;
  TComboBoxStyle style_ = csDropDown;
  int itemHeight_ = 16;
};

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// A check box; OnClick is raised whenever Checked changes, by the user or by the program.
class TCheckBox : public TWinControl {
 public:
  explicit TCheckBox(TComponent* owner);
  bool Checked() const;
  void SetChecked(bool value);
  TCheckBoxState State() const;
  void SetState(TCheckBoxState value);
  bool AllowGrayed() const;
  void SetAllowGrayed(bool value);
};

// A radio button; the buttons on one parent exclude each other. OnClick is raised when the
// button becomes checked.
class TRadioButton : public TWinControl {
 public:
  explicit TRadioButton(TComponent* owner);
  bool Checked() const;
  void SetChecked(bool value);
};

// What an owner-drawn button is at one draw request.
struct TOwnerDrawState {
  bool Selected = false;  // pressed: the mouse button is down on it
  bool Focus = false;     // it has the input focus
  bool Disabled = false;
};

// A push button. Clicking it sets its form's ModalResult to the button's ModalResult (when not
// 0), then raises OnClick. The form's Default button is pressed by Enter, its Cancel button by
// Esc.
class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* owner);
  ~TButton() override;
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int value) { modalResult_ = value; }
  bool Default() const { return default_; }
  void SetDefault(bool value);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool value) { cancel_ = value; }
  // An owner-drawn button shows only what DrawItem draws, whatever Default says; it still
  // clicks, takes the focus and keys as any button.
  bool OwnerDraw() const { return ownerDraw_; }
  void SetOwnerDraw(bool value);

 protected:
  void Click() override;
  // Draws an owner-drawn button, at every paint, on a canvas of the button's size whose font
  // is the button's; nothing is on it before.
  virtual void DrawItem(TCanvas& canvas, const TOwnerDrawState& state);

 private:
  friend class ButtonWidget;
  int modalResult_ = 0;
  bool default_ = false;
  bool cancel_ = false;
  bool ownerDraw_ = false;
  std::unique_ptr<TBitmap> surface_;  // what DrawItem draws on, kept between paints
};

enum TScrollBarKind { sbHorizontal, sbVertical };
enum TScrollCode {
  scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll
};
using TScrollEvent =
    std::function<void(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos)>;

// A scroll bar. Position runs from Min to Max - PageSize + 1 (to Max when PageSize is 0).
class TScrollBar : public TWinControl {
 public:
  explicit TScrollBar(TComponent* owner);
  TScrollBarKind Kind() const { return kind_; }
  void SetKind(TScrollBarKind value);
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const;
  int PageSize() const { return pageSize_; }
  void SetMin(int value) { SetParams(Position(), value, max_); }
  void SetMax(int value) { SetParams(Position(), min_, value); }
  void SetPosition(int value) { SetParams(value, min_, max_); }
  void SetPageSize(int value);
  void SetParams(int position, int min, int max);
  int SmallChange() const;
  void SetSmallChange(int value);
  int LargeChange() const;
  void SetLargeChange(int value);
  // OnChange follows every change of Position; OnScroll reports the user's scrolling.
  TNotifyEvent OnChange;
  TScrollEvent OnScroll;

 protected:
  // The bar's own handling of a key: Left/Up and Right/Down move it by SmallChange, Page Up and
  // Page Down by LargeChange, Home and End to Min and to the last position. True for those keys.
  bool ScrollByKey(std::uint16_t key);
  // OnKeyDown sees the key first; a key it leaves goes to ScrollByKey. The window system's own
  // key handling of the bar never runs, so a derived bar decides alone what a key does.
  void KeyDown(std::uint16_t& key, TShiftState shift) override;

 private:
  void ApplyRange();
  TScrollBarKind kind_ = sbHorizontal;
  int min_ = 0;
  int max_ = 100;
  int pageSize_ = 0;
};

// The kind of text entry a control is, for code that must not take the focus away from typing.
enum class TTextEntryKind { None, Edit, Memo, ComboBox };
TTextEntryKind TextEntryKindOf(const TControl* control);

}  // namespace platform
