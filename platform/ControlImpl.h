#pragma once
// The state behind a control, shared by the layer's .cpp files. Qt types appear only as forward
// declarations; only the layer's .cpp files include this header.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Controls.h"

class QPainter;
class QWidget;

namespace platform {

struct TControl::Impl {
  enum class PaintMode {
    Native,   // the widget paints itself (edits, buttons, ...)
    Surface,  // Paint() draws on a canvas kept as the control's image
    Custom    // customPaint draws straight on the widget
  };

  TControl* owner = nullptr;
  QWidget* widget = nullptr;  // deleted with the control
  // The widgets this control was entered under in the table that finds a control from its widget
  // (its own and inner ones), so that freeing it removes those entries without a walk of the table.
  std::vector<const QObject*> tableKeys;
  TWinControl* parent = nullptr;
  std::vector<TControl*> children;  // windowed controls only, in z-order (last on top)
  // A control taken out of its parent keeps its hidden widget under the parent's widget until
  // it gets a parent again or the parent goes: making the widget a window of its own makes the
  // window system walk every widget of the old window, so emptying a window cost N^2.
  TWinControl* parkedIn = nullptr;
  std::vector<TControl*> parked;  // the controls parked in this one's widget
  bool windowed = false;
  bool topLevel = false;  // a form: shown without a parent
  bool destroying = false;

  bool visible = true;
  bool enabled = true;
  TColor color = clBtnFace;
  bool parentColor = false;
  bool parentFont = true;
  bool applyingParentFont = false;
  std::string caption;
  std::string hint;
  bool showHint = false;
  TCursor cursor = crDefault;
  TAlign align = alNone;
  TAnchors anchors = akLeft | akTop;
  // Distances from the parent's right and bottom edges, kept for right and bottom anchors.
  int anchorRightGap = 0;
  int anchorBottomGap = 0;
  TRect lastBounds{0, 0, -1, -1};  // the bounds last announced through Resize and Moved

  PaintMode paintMode = PaintMode::Native;
  std::unique_ptr<TBitmap> surface;
  bool surfaceValid = false;
  bool inPaint = false;
  std::function<void(QPainter&)> customPaint;
  // Brings the picture up to date before the widget is first seen: run when the widget comes on
  // screen (before its first paint) and before it is rendered into a canvas. True when it
  // painted something.
  std::function<bool()> beforeShown;

  bool nativeClick = false;    // clicks come from the widget's own signal
  bool consumesMouse = true;   // mouse events end at this control
  bool pressedLeft = false;    // the left button went down inside and has not come up
  bool flushPending = false;   // drawing outside Paint waits to be shown
  bool focusNotified = false;  // DoEnter raised, DoExit not yet
  bool tabStop = false;
  std::map<int, int> timers;   // window timer id -> window system timer id
  std::function<std::string()> readText;  // text of a native widget
  std::function<void(const std::string&)> writeText;
};

// Sets up a control around its widget: event routing, colours, font, geometry. The control
// takes ownership of the widget.
struct WidgetOptions {
  TControl::Impl::PaintMode paintMode = TControl::Impl::PaintMode::Native;
  bool windowed = true;
  bool topLevel = false;
  bool nativeClick = false;
  bool consumesMouse = false;
  TColor color = clBtnFace;
  bool parentColor = false;
};
void AttachWidget(TControl& control, QWidget* widget, const WidgetOptions& options);
// Inner widgets (a memo's viewport, a combo box's edit) whose input belongs to the control.
void AttachInnerWidget(TControl& control, QWidget* inner);

// Gives protected handlers to the layer's event routing.
class TControlDispatcher {
 public:
  static void MouseDown(TControl& c, TMouseButton b, TShiftState s, int x, int y) { c.MouseDown(b, s, x, y); }
  static void MouseMove(TControl& c, TShiftState s, int x, int y) { c.MouseMove(s, x, y); }
  static void MouseUp(TControl& c, TMouseButton b, TShiftState s, int x, int y) { c.MouseUp(b, s, x, y); }
  static void Click(TControl& c) { c.Click(); }
  static void DblClick(TControl& c) { c.DblClick(); }
  static void MouseEnter(TControl& c) { c.MouseEnter(); }
  static void MouseLeave(TControl& c) { c.MouseLeave(); }
  static bool MouseWheel(TControl& c, TShiftState s, int d, TPoint p) { return c.DoMouseWheel(s, d, p); }
  static void Resize(TControl& c) { c.Resize(); }
  static void Moved(TControl& c) { c.Moved(); }
  static void Paint(TControl& c) { c.Paint(); }
  static void DragOver(TControl& c, TObject* src, int x, int y, TDragState st, bool& accept) { c.DragOver(src, x, y, st, accept); }
  static void DragDrop(TControl& c, TObject* src, int x, int y) { c.DragDrop(src, x, y); }
  static void FontChanged(TControl& c) { c.FontChanged(); }
  static void ColorChanged(TControl& c) { c.ColorChanged(); }
  static void DoEnter(TWinControl& c) { c.DoEnter(); }
  static void DoExit(TWinControl& c) { c.DoExit(); }
  static void KeyDown(TWinControl& c, std::uint16_t& k, TShiftState s) { c.KeyDown(k, s); }
  static void KeyUp(TWinControl& c, std::uint16_t& k, TShiftState s) { c.KeyUp(k, s); }
  static void KeyPress(TWinControl& c, char32_t& k) { c.KeyPress(k); }
  static void WMTimer(TWinControl& c, int id) { c.WMTimer(id); }
  static int HitTest(TWinControl& c, TPoint p) { return c.HitTest(p); }
  static void AlignChildren(TWinControl& c) { c.AlignControls(); }
};

// The form-level part of keyboard handling (key preview, Enter and Esc buttons), which Forms.cpp
// supplies: called before a key reaches the focused control; true when the key was used.
extern bool (*FormKeyPreview)(TWinControl& focused, std::uint16_t& key, TShiftState shift);
extern bool (*FormCharPreview)(TWinControl& focused, char32_t& key);
// Called after the focused control had a key and left it: Enter and Esc press the form's default
// and cancel buttons. True when the key was used.
extern bool (*FormDialogKey)(TWinControl& focused, std::uint16_t key);
// False while the application shows no hints.
extern bool HintsEnabled;
// Called when a control goes away, so the application forgets it (active control, drag source).
extern void (*ControlDestroyed)(TControl& control);

}  // namespace platform
