#pragma once
// Controls: TControl (a rectangle on a parent that takes the mouse), TWinControl (a window that
// holds other controls and takes the keyboard focus), and the two painted kinds, TCustomControl
// (a window) and TGraphicControl (no focus), which draw themselves on Canvas in Paint.
//
// Events are method pointers (std::function members named On...). The protected virtual
// handlers (MouseDown, KeyDown, Resize, WMTimer, HitTest, ...) are where a derived control
// reacts to what the original platform delivered as window messages; each default raises the
// matching event.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Classes.h"
#include "platform/Colors.h"
#include "platform/GraphicsObjects.h"
#include "platform/Keys.h"
#include "platform/Messages.h"
#include "platform/Types.h"

namespace platform {

class TWinControl;
class TControlDispatcher;

using TCursor = int;
enum : TCursor {
  crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSizeNESW = -6,
  crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10, crHourGlass = -11,
  crDrag = -12, crNoDrop = -13, crHSplit = -14, crVSplit = -15, crMultiDrag = -16,
  crSQLWait = -17, crNo = -18, crAppStart = -19, crHelp = -20, crHandPoint = -21, crSizeAll = -22
};

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
using TAnchors = unsigned;
enum : TAnchors { akLeft = 1u << 0, akTop = 1u << 1, akRight = 1u << 2, akBottom = 1u << 3 };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };
// The border of a form or of a control (controls use bsNone and bsSingle).
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
using TControlStyle = unsigned;
enum : TControlStyle {
  csAcceptsControls = 1u << 0, csCaptureMouse = 1u << 1, csClickEvents = 1u << 2,
  csFramed = 1u << 3, csSetCaption = 1u << 4, csOpaque = 1u << 5, csDoubleClicks = 1u << 6
};

using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, std::uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char32_t& Key)>;
using TMouseWheelEvent = std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta,
                                            TPoint MousePos, bool& Handled)>;
using TDragOverEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y,
                                          TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, int X, int Y)>;

class TControl : public TComponent {
 public:
  ~TControl() override;

  TWinControl* Parent() const;
  virtual void SetParent(TWinControl* parent);

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int value) { SetBounds(value, Top(), Width(), Height()); }
  void SetTop(int value) { SetBounds(Left(), value, Width(), Height()); }
  void SetWidth(int value) { SetBounds(Left(), Top(), value, Height()); }
  void SetHeight(int value) { SetBounds(Left(), Top(), Width(), value); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return Bounds(Left(), Top(), Width(), Height()); }
  int ClientWidth() const { return Width(); }
  int ClientHeight() const { return Height(); }
  void SetClientWidth(int value) { SetWidth(value); }
  void SetClientHeight(int value) { SetHeight(value); }
  TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }
  TAlign Align() const;
  void SetAlign(TAlign value);
  TAnchors Anchors() const;
  void SetAnchors(TAnchors value);

  bool Visible() const;
  virtual void SetVisible(bool value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // True while the control is on screen: it and every parent up to its window are visible.
  bool Showing() const;
  bool Enabled() const;
  virtual void SetEnabled(bool value);

  TColor Color() const;
  void SetColor(TColor value);
  // With ParentColor (ParentFont) the control takes its parent's colour (font).
  bool ParentColor() const;
  void SetParentColor(bool value);
  TFont Font;
  bool ParentFont() const;
  void SetParentFont(bool value);
  TCursor Cursor() const;
  void SetCursor(TCursor value);
  const std::string& Hint() const;
  void SetHint(const std::string& value);
  bool ShowHint() const;
  void SetShowHint(bool value);
  // The caption (labels, buttons, panels, forms) or the text (edits), as the control shows it.
  std::string Caption() const { return DoGetText(); }
  void SetCaption(const std::string& value) { DoSetText(value); }
  std::string Text() const { return DoGetText(); }
  void SetText(const std::string& value) { DoSetText(value); }
  // Kept for the components: painting is always double-buffered, and painted windows always
  // cover their whole area.
  bool DoubleBuffered = true;
  TControlStyle ControlStyle = csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;

  // Repaints later (Invalidate), now (Repaint), or paints what is pending now (Update).
  void Invalidate();
  void Repaint();
  void Update();
  void Refresh() { Repaint(); }
  void BringToFront();
  void SendToBack();
  TPoint ClientToScreen(TPoint p) const;
  TPoint ScreenToClient(TPoint p) const;
  // Paints the control with everything on it into the canvas with its top-left at (x, y).
  void PaintTo(TCanvas& canvas, int x, int y);

  // Drag and drop between controls: after BeginDrag the control under the mouse is asked
  // through OnDragOver whether it accepts; releasing over one that does raises its OnDragDrop.
  void BeginDrag(bool immediate, int threshold = -1);
  void EndDrag(bool drop);
  bool Dragging() const;
  bool MouseCapture() const;
  void SetMouseCapture(bool value);

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TMouseWheelEvent OnMouseWheel;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TNotifyEvent OnResize;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  TEndDragEvent OnEndDrag;

  struct Impl;
  Impl& GetImpl() const { return *impl_; }

 protected:
  explicit TControl(TComponent* owner);

  virtual std::string DoGetText() const;
  virtual void DoSetText(const std::string& value);
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void Click();
  virtual void DblClick();
  virtual void MouseEnter();
  virtual void MouseLeave();
  // The wheel turned by `wheelDelta` (120 a notch, positive away from the user) with the mouse
  // at `mousePos` (screen); true when handled, otherwise the parent is asked.
  virtual bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos);
  virtual void Resize();  // the size changed
  virtual void Moved() {}  // the position changed
  virtual void DragOver(TObject* source, int x, int y, TDragState state, bool& accept);
  virtual void DragDrop(TObject* source, int x, int y);
  // Painted controls draw themselves here (see TCustomControl).
  virtual void Paint() {}
  // The font or colour that the control shows changed.
  virtual void FontChanged() {}
  virtual void ColorChanged() {}

 private:
  friend class TControlDispatcher;
  std::unique_ptr<Impl> impl_;
};

class TWinControl : public TControl {
 public:
  ~TWinControl() override;

  int ControlCount() const;
  TControl* Controls(int index) const;
  // The window's handle: stays the same while the control exists.
  HWND Handle() const;
  bool HandleAllocated() const { return true; }
  bool TabStop() const;
  void SetTabStop(bool value);
  bool CanFocus() const;
  bool Focused() const;
  virtual void SetFocus();
  // Window timer `id`: WMTimer(id) every `milliseconds` until KillTimer(id); setting an id that
  // runs restarts it with the new interval.
  void SetTimer(int id, unsigned milliseconds);
  void KillTimer(int id);
  // Starts moving the control with the mouse as a drag of its caption does, until the button is
  // released (the caption-drag system command of the original platform).
  void BeginMoveByMouse();

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

 protected:
  explicit TWinControl(TComponent* owner);
  virtual void DoEnter();  // the control received the input focus
  virtual void DoExit();   // the control lost it
  // A key went down: a handler that sets Key to 0 keeps it from the control.
  virtual void KeyDown(std::uint16_t& key, TShiftState shift);
  virtual void KeyUp(std::uint16_t& key, TShiftState shift);
  // A key produced a character: setting it to 0 swallows it.
  virtual void KeyPress(char32_t& key);
  virtual void WMTimer(int id) { (void)id; }
  // What the point (in the parent's client coordinates) is for the mouse: HTCLIENT for normal
  // mouse handling; HTCAPTION moves the control with the mouse, the edge codes (HTLEFT ...
  // HTBOTTOMRIGHT) size it. Graphic controls on this control ask this control.
  virtual int HitTest(TPoint parentPoint);
  // Lays out the children that are aligned or anchored to the right or bottom.
  void AlignControls();

 private:
  friend class TControlDispatcher;
};

// A window that paints itself: Paint draws on Canvas, whose pen, brush and font are set from
// the control's font and colour first. What is drawn on Canvas outside Paint shows at once and
// stays until the control is next invalidated.
class TCustomControl : public TWinControl {
 public:
  explicit TCustomControl(TComponent* owner);
  TCanvas* Canvas() const;

 protected:
  void Paint() override;
};

// A painted control that is not a window: no focus, and the mouse's hit tests go to its parent.
class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* owner);
  TCanvas* Canvas() const;

 protected:
  void Paint() override {}
};

// A plain drawing area: OnPaint draws on Canvas.
class TPaintBox : public TGraphicControl {
 public:
  explicit TPaintBox(TComponent* owner) : TGraphicControl(owner) {}
  TNotifyEvent OnPaint;

 protected:
  void Paint() override;
};

// Draws a 3-D frame: top and left in topColor, bottom and right in bottomColor, `width` lines
// deep, and returns the rectangle inside it in `r`.
void Frame3D(TCanvas& canvas, TRect& r, TColor topColor, TColor bottomColor, int width);

}  // namespace platform
