/*
 * Implements the controls on top of Qt widgets. One event filter looks up the control of the
 * widget that got an event, turns the event into the control's own terms and calls its protected
 * handlers through the dispatcher. Mouse events first serve a running frame drag or object drag,
 * which are kept in state shared by all controls, and only then the control under the mouse.
 * Parent and child lists, parking, alignment and anchors are kept beside Qt's widget tree and must
 * change together with it. Painted controls draw on a kept bitmap that paint events copy to the
 * screen. A control must be attached to its widget before its events and geometry work.
 */
#include "platform/Controls.h"
#include "platform/ControlTable.h"

#include <QApplication>
#include <QCursor>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <unordered_set>
#include <utility>

#include "platform/Alerts.h"
#include "platform/WindowCount.h"
#include "platform/ControlImpl.h"
#include "platform/HandlerErrors.h"
#include "platform/QtBridge.h"

namespace platform {

// These hooks stay null until something sets them. The calls below test the pointer first, so
// controls work without any form code behind them.
bool (*FormKeyPreview)(TWinControl&, std::uint16_t&, TShiftState) = nullptr;
bool (*FormCharPreview)(TWinControl&, char32_t&) = nullptr;
bool (*FormDialogKey)(TWinControl&, std::uint16_t) = nullptr;
void (*ControlDestroyed)(TControl&) = nullptr;
bool HintsEnabled = true;

namespace {

using D = TControlDispatcher;

// Made on first use, so controls built during static initialisation find it ready. The keys serve
// only as addresses and are not dereferenced. Several keys can name one control, since inner
// widgets are entered under the control they belong to.
QHash<const QObject*, TControl*>& Registry() {
  static QHash<const QObject*, TControl*> registry;
  return registry;
}

std::uint64_t registryEntriesRead = 0;  // see ControlTableEntriesRead

// The handles of living windowed controls. IsWindow looks a handle up here instead of following
// it, so a handle kept after its control was freed can still be asked about.
std::unordered_set<HWND>& LiveHandles() {
  static std::unordered_set<HWND> handles;
  return handles;
}

using bridge::Guarded;

// Moving or sizing a control with the mouse (hit-test codes other than HTCLIENT).
struct FrameDrag {
  // Non-null while a frame drag runs; mouse events of whatever control then go to the drag.
  TWinControl* control = nullptr;
  int hit = HTNOWHERE;
  QPoint startGlobal;
  // Each move is worked out from these first bounds and not from the current ones, so a move cut
  // short at the parent's edge leaves no offset behind when the mouse comes back.
  TRect startBounds;
} frameDrag;

// Dragging a control's object onto another control.
struct ControlDrag {
  // Non-null from BeginDrag until the drag finishes, also while the mouse has not yet moved far
  // enough to start it.
  TControl* source = nullptr;
  bool started = false;
  QPoint startGlobal;
  int threshold = 5;
  TControl* target = nullptr;
  // The answer to the latest DragOver; a release drops on the target only when it is true.
  bool accepted = false;
} controlDrag;

// Where the mouse was at the latest mouse event: moving and dragging start from there.
QPoint lastMouseGlobal;
// False until the first mouse event has been routed; up to then the system's cursor position is
// used instead.
bool mouseSeen = false;

QPoint MousePosition() { return mouseSeen ? lastMouseGlobal : QCursor::pos(); }

// Several cursors share a Qt shape, and a value without a case, crDefault among them, gives the
// arrow.
Qt::CursorShape ShapeOf(TCursor cursor) {
  switch (cursor) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass: case crSQLWait: return Qt::WaitCursor;
    case crAppStart: return Qt::BusyCursor;
    case crDrag: case crMultiDrag: return Qt::DragMoveCursor;
    case crNoDrop: case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
  }
}

// Opposite edges and opposite corners share a shape because Qt's sizing cursors point both ways.
Qt::CursorShape ShapeOfHit(int hit) {
  switch (hit) {
    case HTLEFT: case HTRIGHT: return Qt::SizeHorCursor;
    case HTTOP: case HTBOTTOM: return Qt::SizeVerCursor;
    case HTTOPLEFT: case HTBOTTOMRIGHT: return Qt::SizeFDiagCursor;
    case HTTOPRIGHT: case HTBOTTOMLEFT: return Qt::SizeBDiagCursor;
    default: return Qt::ArrowCursor;
  }
}

// Any button other than right and middle is reported as mbLeft, so code that needs the real left
// button compares Qt's own value, as Mouse does for clicks and frame drags.
TMouseButton ButtonOf(Qt::MouseButton b) {
  return b == Qt::RightButton ? mbRight : b == Qt::MiddleButton ? mbMiddle : mbLeft;
}

// Null for graphic controls, which have no focus, keys, timers or hit tests of their own.
TWinControl* AsWin(TControl* c) { return dynamic_cast<TWinControl*>(c); }

// The windowed control that answers hit tests for a point on `control`: itself when windowed,
// else its parent (graphic controls are not windows).
TWinControl* HitTestWindow(TControl* control) {
  if (TWinControl* w = AsWin(control)) return w;
  return control->Parent();
}

// HitTest gets the point in the coordinates of the parent's widget, the same ones the control's
// bounds use, or in screen coordinates when the widget has no parent. HTCLIENT stands as the
// answer when HitTest yields none.
int AskHitTest(TWinControl* window, QPoint global) {
  QWidget* widget = window->GetImpl().widget;
  QWidget* reference = widget->parentWidget();
  QPoint p = reference ? reference->mapFromGlobal(global) : global;
  int hit = HTCLIENT;
  Guarded([&] { hit = D::HitTest(*window, {p.x(), p.y()}); });
  return hit;
}

// A control moved by the mouse stays inside its parent's client area, so that its title and
// buttons can always be reached again; one larger than the area keeps its top-left corner, where
// its title begins, inside. Moves that stay inside are not changed; a sized edge is kept inside
// the same way (below).
int KeptInside(int position, int size, int room) { return std::max(0, std::min(position, room - size)); }

// Works out the new bounds from the start bounds and the whole distance moved. With a parent 300
// wide, a control 100 wide that began at 150 and was moved by 120 would stand at 270; KeptInside
// gives 200, so it is shifted back by 70.
void ApplyFrameDrag(QPoint global) {
  TWinControl* c = frameDrag.control;
  QPoint d = global - frameDrag.startGlobal;
  TRect r = frameDrag.startBounds;
  int hit = frameDrag.hit;
  if (hit == HTCAPTION) {
    OffsetRect(r, d.x(), d.y());
    // A control without a parent, such as a form, moves without limits.
    if (const TWinControl* parent = c->Parent())
      OffsetRect(r, KeptInside(r.Left, r.Width(), parent->ClientWidth()) - r.Left,
                 KeptInside(r.Top, r.Height(), parent->ClientHeight()) - r.Top);
  } else {
    // A corner code passes one horizontal and one vertical test, so a corner moves two edges and a
    // side moves one.
    if (hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT) r.Left += d.x();
    if (hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT) r.Right += d.x();
    if (hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT) r.Top += d.y();
    if (hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT) r.Bottom += d.y();
    // A sized edge stops at the parent's edge too (or where it began, if it began outside), so
    // that sizing cannot push the buttons along an edge out of reach either.
    if (const TWinControl* parent = c->Parent()) {
      // The limit is the looser of the parent's edge and the starting edge. A left edge that began
      // at 20 stops at 0, while one that began at -10 stops at -10 and does not jump inwards at
      // the first move.
      const TRect& s = frameDrag.startBounds;
      r.Left = std::max(r.Left, std::min(s.Left, 0));
      r.Top = std::max(r.Top, std::min(s.Top, 0));
      r.Right = std::min(r.Right, std::max(s.Right, parent->ClientWidth()));
      r.Bottom = std::min(r.Bottom, std::max(s.Bottom, parent->ClientHeight()));
    }
    // Keeps the size at one pixel or more when an edge is pulled past the opposite one: a left
    // edge pulled from 10 to 70 over a right edge at 50 gives 70 and 71.
    r.Right = std::max(r.Right, r.Left + 1);
    r.Bottom = std::max(r.Bottom, r.Top + 1);
  }
  // Goes through SetBounds so that anchor gaps, child alignment and the Resize and Moved handlers
  // follow during the drag.
  Guarded([&] { c->SetBounds(r.Left, r.Top, r.Width(), r.Height()); });
}

// Qt gives the innermost widget at the point, which may have no entry in the table, so the search
// climbs until a widget belongs to a control. Null when the point is over none.
TControl* ControlAt(QPoint global) {
  QWidget* w = QApplication::widgetAt(global);
  while (w) {
    if (TControl* c = bridge::ControlOf(w)) return c;
    w = w->parentWidget();
  }
  return nullptr;
}

// Does nothing until the mouse has gone the threshold distance, counted as horizontal plus
// vertical: with a threshold of 5, a move of 3 across and 2 down starts the drag. After that it
// tells the old target that the drag left and asks the new one whether it accepts.
void MoveControlDrag(QPoint global) {
  ControlDrag& drag = controlDrag;
  if (!drag.started) {
    if ((global - drag.startGlobal).manhattanLength() < drag.threshold) return;
    drag.started = true;
  }
  TControl* target = ControlAt(global);
  auto local = [&](TControl* c) { return c->GetImpl().widget->mapFromGlobal(global); };
  // The old target hears of the leave before the new one hears of the enter. Its answer goes to a
  // throwaway variable, because only the present target decides about acceptance.
  if (target != drag.target && drag.target) {
    bool ignored = false;
    QPoint p = local(drag.target);
    Guarded([&] { D::DragOver(*drag.target, drag.source, p.x(), p.y(), dsDragLeave, ignored); });
  }
  // Cleared before asking, so a place without a control counts as a refusal.
  drag.accepted = false;
  if (target) {
    QPoint p = local(target);
    TDragState state = target == drag.target ? dsDragMove : dsDragEnter;
    Guarded([&] { D::DragOver(*target, drag.source, p.x(), p.y(), state, drag.accepted); });
  }
  // Stored only after the calls above, which compare with the previous target to tell a leave, an
  // enter and a move apart.
  drag.target = target;
  // The cursor is set on the source's widget because Qt keeps sending mouse moves to the widget
  // where the button went down.
  QWidget* sourceWidget = drag.source->GetImpl().widget;
  sourceWidget->setCursor(drag.accepted ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

// Ends the drag and raises DragDrop, then OnEndDrag. The shared state is copied and cleared first,
// so handlers already see Dragging as false and may begin a new drag that is not wiped afterwards.
void FinishControlDrag(QPoint global, bool drop) {
  ControlDrag drag = controlDrag;
  controlDrag = ControlDrag{};
  TControl* source = drag.source;
  source->GetImpl().widget->setCursor(ShapeOf(source->Cursor()));
  // Without an accepted drop the target is null and the point is 0, 0. OnEndDrag still runs with
  // these values, even when the mouse never passed the threshold.
  TControl* target = drop && drag.started && drag.accepted ? drag.target : nullptr;
  QPoint p = target ? target->GetImpl().widget->mapFromGlobal(global) : QPoint();
  if (target) Guarded([&] { D::DragDrop(*target, source, p.x(), p.y()); });
  if (source->OnEndDrag) Guarded([&] { source->OnEndDrag(source, target, p.x(), p.y()); });
}

void NotifyBounds(TControl& control);

// Routes the window system's events of every control's widget to the control.
class EventRouter : public QObject {
 public:
  // Returning true keeps the event from the widget, false lets Qt deliver it as usual. A control
  // being destroyed is skipped, because its derived parts are already gone while its widget can
  // still send events.
  bool eventFilter(QObject* object, QEvent* event) override {
    TControl* control = bridge::ControlOf(object);
    if (!control || control->GetImpl().destroying) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove:
        return Mouse(*control, static_cast<QWidget*>(object), static_cast<QMouseEvent*>(event));
      case QEvent::Wheel: return Wheel(*control, static_cast<QWheelEvent*>(event));
      // Inner widgets get enter and leave events while the mouse stays within the control, so only
      // those of the control's own widget count.
      case QEvent::Enter:
        if (object == control->GetImpl().widget) Guarded([&] { D::MouseEnter(*control); });
        return false;
      case QEvent::Leave:
        if (object == control->GetImpl().widget) Guarded([&] { D::MouseLeave(*control); });
        return false;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        return Key(*control, object, static_cast<QKeyEvent*>(event));
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        // The widget still gets the event, since it needs it for its caret and focus frame.
        Focus(*control, static_cast<QFocusEvent*>(event));
        return false;
      case QEvent::Resize:
      case QEvent::Move:
        // Catches geometry changes that Qt makes without SetBounds. After a SetBounds the same
        // bounds may arrive here too, and NotifyBounds drops the repeat.
        if (object == control->GetImpl().widget) NotifyBounds(*control);
        return false;
      case QEvent::Show:
        if (object == control->GetImpl().widget && control->GetImpl().beforeShown)
          Guarded([&] { control->GetImpl().beforeShown(); });
        return false;
      // Timer ids that the control did not start are left to the widget.
      case QEvent::Timer: return Timer(*control, static_cast<QTimerEvent*>(event));
      // The hint is always set on the widget as its tool tip; whether it may show is decided here,
      // at the moment it is asked for.
      case QEvent::ToolTip: return !(HintsEnabled && control->ShowHint());
      default: return false;
    }
  }

 private:
  // Handles mouse events in order of precedence: a frame drag takes them all, then an object drag,
  // and what is left goes to the control's handlers.
  static bool Mouse(TControl& control, QWidget* receiver, QMouseEvent* e) {
    TControl::Impl& impl = control.GetImpl();
    QPoint global = e->globalPosition().toPoint();
    lastMouseGlobal = global;
    mouseSeen = true;
    // Handlers expect positions relative to the control's own widget, so a position in an inner
    // widget, such as a viewport, is mapped outwards.
    QPoint p = receiver == impl.widget ? e->position().toPoint()
                                       : receiver->mapTo(impl.widget, e->position().toPoint());
    TShiftState shift = bridge::ShiftFromQt(int(e->modifiers()), int(e->buttons()));
    // Copied now because a handler may free the control, after which the state must not be read
    // for the return value.
    bool consumed = impl.consumesMouse;

    if (frameDrag.control) {
      if (e->type() == QEvent::MouseMove) ApplyFrameDrag(global);
      if (e->type() == QEvent::MouseButtonRelease) frameDrag = FrameDrag{};
      return true;
    }
    if (controlDrag.source) {
      if (e->type() == QEvent::MouseMove) MoveControlDrag(global);
      // A release before the threshold ends the drag and then carries on as an ordinary release,
      // so a plain click on a draggable control still raises Click and MouseUp. Other events stop
      // here while a drag is pending and do not reach the handlers.
      if (e->type() == QEvent::MouseButtonRelease) {
        bool started = controlDrag.started;
        FinishControlDrag(global, true);
        if (started) return true;
      } else {
        return controlDrag.started;
      }
    }

    switch (e->type()) {
      case QEvent::MouseButtonPress: {
        if (e->button() == Qt::LeftButton) {
          // The hit test comes before MouseDown. Any code but HTCLIENT and HTNOWHERE starts moving
          // or sizing the window, and then neither MouseDown nor a later Click is raised. A
          // graphic control asks its parent, so pressing on a label can move the window it lies
          // on.
          if (TWinControl* window = HitTestWindow(&control)) {
            int hit = AskHitTest(window, global);
            if (hit != HTCLIENT && hit != HTNOWHERE) {
              frameDrag = {window, hit, global, window->BoundsRect()};
              return true;
            }
          }
          impl.pressedLeft = true;
        }
        Guarded([&] { D::MouseDown(control, ButtonOf(e->button()), shift, p.x(), p.y()); });
        return consumed;
      }
      // Qt sends this in place of the second press. pressedLeft is not set here, so the release
      // that follows raises MouseUp but no second Click.
      case QEvent::MouseButtonDblClick:
        Guarded([&] {
          D::DblClick(control);
          D::MouseDown(control, ButtonOf(e->button()), shift | ssDouble, p.x(), p.y());
        });
        return consumed;
      case QEvent::MouseMove:
        // Only without a button held, so the cursor does not change in the middle of a press.
        if (e->buttons() == Qt::NoButton) {
          // Hovering over an edge that sizes the control shows the sizing cursor.
          if (TWinControl* window = HitTestWindow(&control)) {
            int hit = AskHitTest(window, global);
            bool edge = hit != HTCLIENT && hit != HTNOWHERE && hit != HTCAPTION;
            if (edge) receiver->setCursor(ShapeOfHit(hit));
            else receiver->setCursor(ShapeOf(control.Cursor()));
          }
        }
        Guarded([&] { D::MouseMove(control, shift, p.x(), p.y()); });
        return consumed;
      case QEvent::MouseButtonRelease: {
        // A click needs the left button to have gone down and come up inside the control. Controls
        // with nativeClick are left out, because their widget's own signal reports the click and
        // it would be counted twice.
        bool click = e->button() == Qt::LeftButton && impl.pressedLeft && !impl.nativeClick &&
                     impl.widget->rect().contains(p);
        if (e->button() == Qt::LeftButton) impl.pressedLeft = false;
        // Click runs before MouseUp and may free the control, for instance by closing its form.
        // The guarded pointer turns null when the widget is deleted, and MouseUp is then left out.
        QPointer<QWidget> alive(impl.widget);
        if (click) Guarded([&] { D::Click(control); });
        if (alive) Guarded([&] { D::MouseUp(control, ButtonOf(e->button()), shift, p.x(), p.y()); });
        return consumed;
      }
      default: return false;
    }
  }

  static bool Wheel(TControl& control, QWheelEvent* e) {
    TShiftState shift = bridge::ShiftFromQt(int(e->modifiers()), int(e->buttons()));
    // A wheel that turns only sideways is passed on with its horizontal amount.
    int delta = e->angleDelta().y() != 0 ? e->angleDelta().y() : e->angleDelta().x();
    QPoint global = e->globalPosition().toPoint();
    // The control under the mouse first, then its parents, until one handles the wheel.
    for (TControl* c = &control; c; c = c->Parent()) {
      bool handled = false;
      Guarded([&] { handled = D::MouseWheel(*c, shift, delta, {global.x(), global.y()}); });
      if (handled) return true;
    }
    // When no control handled the wheel, a native widget still gets it and can scroll by itself.
    return control.GetImpl().consumesMouse;
  }

  // Passes a key through its stages: the form's preview, KeyDown, the character preview, KeyPress,
  // the form's Enter and Esc buttons, and at last the widget. Setting the key or character to 0 in
  // a handler ends the journey, and so does freeing the widget.
  static bool Key(TControl& control, QObject* receiver, QKeyEvent* e) {
    // Only the focused widget's event counts: keys that it leaves travel up to the parents,
    // which must not see them again.
    QWidget* focus = QApplication::focusWidget();
    // When nothing has the focus, a window's own widget stands in for the focused one, so a form
    // without a focused control still gets keys.
    bool isReceiver = receiver == focus ||
                      (!focus && receiver == control.GetImpl().widget &&
                       control.GetImpl().widget->isWindow());
    TWinControl* win = AsWin(&control);
    if (!isReceiver || !win || e == resending_) return false;
    std::uint16_t key = bridge::VirtualKeyFromQt(e->key(), int(e->modifiers()));
    TShiftState shift = bridge::ShiftFromQt(int(e->modifiers()), 0);
    QPointer<QObject> alive(receiver);
    if (e->type() == QEvent::KeyRelease) {
      if (key != 0) Guarded([&] { D::KeyUp(*win, key, shift); });
      // A key set to 0 by KeyUp is kept from the widget, as is one that had no key code to begin
      // with.
      return key == 0 && e->key() != 0;
    }
    if (key != 0) {
      bool used = false;
      Guarded([&] {
        if (FormKeyPreview) used = FormKeyPreview(*win, key, shift);
        if (!used && key != 0) D::KeyDown(*win, key, shift);
      });
      // The widget may have been freed by a handler that closed its form, so it is checked before
      // anything more is sent to it.
      if (used || key == 0 || !alive) return true;
    }
    QString text = e->text();
    if (!text.isEmpty()) {
      // KeyPress gets one whole code point, not a UTF-16 half; text beyond the first code point is
      // not offered to the handlers.
      char32_t ch = text.toUcs4().value(0);
      char32_t original = ch;
      Guarded([&] {
        if (FormCharPreview) FormCharPreview(*win, ch);
        if (ch != 0) D::KeyPress(*win, ch);
      });
      if (ch == 0 || !alive) return true;
      // For example, a handler that turns a into A: the original event is swallowed and a copy
      // with the new text goes to the widget.
      if (ch != original) {
        // The widget gets the key with the new character; the handlers have seen it already.
        QKeyEvent replaced(e->type(), e->key(), e->modifiers(),
                           QString::fromUcs4(reinterpret_cast<const char32_t*>(&ch), 1),
                           e->isAutoRepeat(), ushort(e->count()));
        // Marks the copy so that this filter lets it through at the test near the top; without the
        // mark the handlers would see the key again. The event is sent synchronously, so the local
        // object lives long enough.
        resending_ = &replaced;
        QApplication::sendEvent(receiver, &replaced);
        resending_ = nullptr;
        return true;
      }
    }
    // Comes after KeyDown and KeyPress, so a control can use Enter or Esc for itself by clearing
    // the key before the form's buttons get it.
    if (key != 0 && FormDialogKey && (key == VK_RETURN || key == VK_ESCAPE)) {
      bool used = false;
      Guarded([&] { used = FormDialogKey(*win, key); });
      if (used) return true;
    }
    return false;
  }

  // The event now being sent again with a changed character, else null.
  static inline QKeyEvent* resending_ = nullptr;

  // Raises DoEnter and DoExit in pairs, with focusNotified telling which is due. Focus lost to or
  // regained from a popup, such as a menu, is neither an exit nor an enter.
  static void Focus(TControl& control, QFocusEvent* e) {
    TWinControl* win = AsWin(&control);
    if (!win || e->reason() == Qt::PopupFocusReason) return;
    TControl::Impl& impl = control.GetImpl();
    if (e->type() == QEvent::FocusIn) {
      if (impl.focusNotified) return;
      impl.focusNotified = true;
      Guarded([&] { D::DoEnter(*win); });
    } else {
      // Focus moving between the parts of one control (a combo box and its edit) is no exit.
      if (!impl.focusNotified || bridge::ControlOf(QApplication::focusWidget()) == &control) return;
      impl.focusNotified = false;
      Guarded([&] { D::DoExit(*win); });
    }
  }

  static bool Timer(TControl& control, QTimerEvent* e) {
    TWinControl* win = AsWin(&control);
    if (!win) return false;
    for (const auto& [id, systemId] : control.GetImpl().timers) {
      if (systemId == e->timerId()) {
        // The id is copied and the loop left right after the call, because the handler may kill or
        // restart its timer and so remove the entry the loop stands on.
        int userId = id;
        Guarded([&] { D::WMTimer(*win, userId); });
        return true;
      }
    }
    return false;
  }
};

// One filter serves all widgets and is never deleted, so it is still there for widgets freed late
// while the process ends.
EventRouter& Router() {
  static EventRouter* router = new EventRouter;
  return *router;
}

// A widget that shows what its control paints.
class PaintedWidget : public QWidget {
 public:
  explicit PaintedWidget(TControl* control) : control_(control) {}

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  // Not owned; the control deletes this widget in its destructor.
  TControl* control_;
};

// In Custom mode the control draws straight on the widget each time. In Surface mode Paint runs
// only when the kept picture is out of date or has the wrong size, and otherwise the picture is
// just copied, so uncovering a control costs no redrawing.
void PaintedWidget::paintEvent(QPaintEvent*) {
  TControl::Impl& impl = control_->GetImpl();
  if (impl.destroying) return;
  QPainter painter(this);
  if (impl.paintMode == TControl::Impl::PaintMode::Custom) {
    impl.flushPending = false;
    if (impl.customPaint) Guarded([&] { impl.customPaint(painter); });
    return;
  }
  TBitmap& surface = *impl.surface;
  // While this is set, drawing on the surface does not ask for another paint event, which would
  // make every paint cause the next.
  impl.inPaint = true;
  if (surface.Width() != width() || surface.Height() != height()) {
    surface.SetSize(width(), height());
    impl.surfaceValid = false;
  }
  if (!impl.surfaceValid && width() > 0 && height() > 0) {
    // Each Paint starts with the control's own font and a solid brush in its colour, whatever
    // earlier drawing left on the canvas.
    TCanvas& canvas = *surface.Canvas();
    canvas.Font.Assign(control_->Font);
    canvas.Brush.SetColor(control_->Color());
    canvas.Brush.SetStyle(bsSolid);
    Guarded([&] { D::Paint(*control_); });
    // Set after Paint, so an Invalidate made within Paint does not make it run again at the next
    // paint event.
    impl.surfaceValid = true;
  }
  impl.inPaint = false;
  // The copy below shows all drawing made so far, so later drawing has to ask for a new update.
  impl.flushPending = false;
  painter.drawImage(0, 0, bridge::ReadImage(surface));
}

// Whether a palette holds these colours as its own (set, not inherited) in every colour group.
bool HoldsColours(const QPalette& palette, const QColor& background, const QColor& text) {
  // The same five roles that ApplyPalette sets; a role added there must be added here, or a change
  // to it may be skipped as already done.
  const std::pair<QPalette::ColorRole, QColor> roles[] = {
      {QPalette::Window, background}, {QPalette::Base, background}, {QPalette::WindowText, text},
      {QPalette::Text, text}, {QPalette::ButtonText, text}};
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    for (const auto& [role, colour] : roles)
      if (!palette.isBrushSet(group, role) || palette.color(group, role) != colour) return false;
  return true;
}

void ApplyPalette(TControl& control) {
  TControl::Impl& impl = control.GetImpl();
  if (!impl.widget) return;
  QPalette palette = impl.widget->palette();
  QColor background = bridge::ToQColor(control.Color());
  QColor text = bridge::ToQColor(control.Font.Color());
  // Setting a palette costs a resolve against the parent's even when nothing changes, and a
  // control is told its colours again on every font or parent change.
  if (HoldsColours(palette, background, text)) return;
  // Setting a colour without naming a group sets it for active, inactive and disabled alike, which
  // is what HoldsColours checks.
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::Base, background);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::ButtonText, text);
  impl.widget->setPalette(palette);
}

void ApplyFont(TControl& control) {
  TControl::Impl& impl = control.GetImpl();
  if (impl.widget) impl.widget->setFont(bridge::ToQFont(control.Font));
}

// Shows the widget when the control is visible and has somewhere to be shown.
// A control that hides keeps no keyboard focus. The window system leaves the focus on a hidden
// widget when no other control of the window takes it, and the keys would still reach that
// widget: Space or Enter would press a hidden button (the new-project dialog's OK, hidden while
// its wizard shows, opened a second wizard over the first). The form itself takes the focus, as
// when its active control is removed.
void DropFocusOfHidden(QWidget& hidden) {
  QWidget* focus = QApplication::focusWidget();
  // Focus outside the hidden widget and its children is left alone.
  if (!focus || (focus != &hidden && !hidden.isAncestorOf(focus))) return;
  QWidget* window = hidden.window();
  // When the hidden widget is the window itself, or its window is not visible, there is nothing to
  // hand the focus to and it is just cleared.
  if (window && window != &hidden && window->isVisible()) window->setFocus(Qt::OtherFocusReason);
  else focus->clearFocus();
}

// Visible is a wish: a control without a parent stays hidden, since Qt would show its widget as a
// separate window. Forms are left out because they are shown by other means.
void UpdateWidgetVisibility(TControl& control) {
  TControl::Impl& impl = control.GetImpl();
  if (!impl.widget || impl.topLevel) return;
  const bool visible = impl.visible && impl.parent != nullptr;
  impl.widget->setVisible(visible);
  if (!visible) DropFocusOfHidden(*impl.widget);
}

// Keeps the distances that AlignControls restores when the parent is resized. In a parent 300
// wide, a control at 200 with width 80 has a right gap of 20. Without a parent the old gaps stay.
void RememberAnchorGaps(TControl& control) {
  TControl::Impl& impl = control.GetImpl();
  if (!impl.parent) return;
  impl.anchorRightGap = impl.parent->ClientWidth() - (control.Left() + control.Width());
  impl.anchorBottomGap = impl.parent->ClientHeight() - (control.Top() + control.Height());
}

// Announces a change of bounds once, whether it came from SetBounds or from a Qt event.
void NotifyBounds(TControl& control) {
  TControl::Impl& impl = control.GetImpl();
  if (impl.destroying || !impl.widget) return;
  TRect now = control.BoundsRect();
  TRect before = impl.lastBounds;
  if (now == before) return;
  // Stored before the handlers run, so a handler that sets the bounds again is compared with these
  // and not with the old ones, and the calls come to an end.
  impl.lastBounds = now;
  bool sized = now.Width() != before.Width() || now.Height() != before.Height();
  bool moved = now.Left != before.Left || now.Top != before.Top;
  if (sized) {
    impl.surfaceValid = false;
    // Children are aligned before Resize is raised, so its handler finds them in their new places.
    if (TWinControl* w = AsWin(&control)) Guarded([&] { D::AlignChildren(*w); });
    Guarded([&] { D::Resize(control); });
  }
  if (moved) Guarded([&] { D::Moved(control); });
}

// Ends the parking of a control that gets a parent again or goes away.
void Unpark(TControl& control) {
  TControl::Impl& impl = control.GetImpl();
  if (!impl.parkedIn) return;
  auto& parked = impl.parkedIn->GetImpl().parked;
  parked.erase(std::remove(parked.begin(), parked.end(), &control), parked.end());
  impl.parkedIn = nullptr;
}

// Takes over the parent's colour and font as far as the control follows them. The colour field is
// written directly, because SetColor would end the following.
void InheritFromParent(TControl& control) {
  TControl::Impl& impl = control.GetImpl();
  if (!impl.parent) return;
  if (impl.parentColor) {
    impl.color = impl.parent->Color();
    ApplyPalette(control);
    D::ColorChanged(control);
  }
  if (impl.parentFont) {
    // Tells the font's change handler that this change comes from the parent; otherwise it would
    // clear parentFont and the control would stop following after the first change.
    impl.applyingParentFont = true;
    control.Font.Assign(impl.parent->Font);
    impl.applyingParentFont = false;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------

void AttachWidget(TControl& control, QWidget* widget, const WidgetOptions& options) {
  // Ties control and widget together. The control's destructor deletes the widget, so nothing else
  // may own it but a parent widget.
  bridge::EnsureGuiApplication();
  TControl::Impl& impl = control.GetImpl();
  impl.widget = widget;
  impl.paintMode = options.paintMode;
  impl.windowed = options.windowed;
  impl.topLevel = options.topLevel;
  impl.nativeClick = options.nativeClick;
  impl.consumesMouse = options.consumesMouse;
  impl.color = options.color;
  impl.parentColor = options.parentColor;
  // The table and tableKeys are always extended together, since the destructor removes only
  // entries listed in tableKeys.
  Registry().insert(widget, &control);
  impl.tableKeys.push_back(widget);
  widget->installEventFilter(&Router());
  // Without tracking Qt reports moves only while a button is down, and hover cursors and MouseMove
  // need the others too.
  widget->setMouseTracking(true);
  // Stops Qt from offering an unused mouse event to the parent widget, where the filter would
  // raise it again for the parent control.
  widget->setAttribute(Qt::WA_NoMousePropagation);
  if (impl.paintMode == TControl::Impl::PaintMode::Surface) {
    // The picture covers the whole widget, so Qt need not erase the background first, which would
    // flicker.
    widget->setAttribute(Qt::WA_OpaquePaintEvent);
    impl.surface = std::make_unique<TBitmap>();
    // A plain pointer is enough, as the bitmap belongs to this same state and goes with it.
    TControl::Impl* state = &impl;
    impl.surface->OnChange = [state] {
      // Drawing outside Paint shows at the next paint, without repainting the control.
      if (state->inPaint || state->flushPending || !state->widget) return;
      state->flushPending = true;
      state->widget->update();
    };
  }
  if (!impl.windowed) widget->setFocusPolicy(Qt::NoFocus);
  // A form is shown by its own code; other widgets stay hidden until SetParent gives them a place.
  if (!impl.topLevel) widget->hide();
  // Runs on each change of the control's font and passes it down: children that follow get the
  // font assigned, which runs their own handler and so reaches their children.
  control.Font.OnChange = [&control] {
    TControl::Impl& i = control.GetImpl();
    // A font set on the control itself ends its following of the parent.
    if (!i.applyingParentFont) i.parentFont = false;
    ApplyFont(control);
    ApplyPalette(control);
    control.Invalidate();
    D::FontChanged(control);
    if (TWinControl* w = AsWin(&control))
      for (int k = 0; k < w->ControlCount(); ++k)
        if (w->Controls(k)->ParentFont()) InheritFromParent(*w->Controls(k));
  };
  ApplyFont(control);
  ApplyPalette(control);
  // Taken as already announced, so the widget's first bounds raise no Resize or Moved.
  impl.lastBounds = control.BoundsRect();
}

// Enters the inner widget under the control without making it the control's widget, so geometry,
// enter and leave still come from the outer one. It has to lie within that widget, because Mouse
// maps positions from one to the other.
void AttachInnerWidget(TControl& control, QWidget* inner) {
  Registry().insert(inner, &control);
  control.GetImpl().tableKeys.push_back(inner);
  inner->installEventFilter(&Router());
  inner->setMouseTracking(true);
}

namespace bridge {

int QtCursorShape(int cursor) { return ShapeOf(cursor); }

namespace {
THandlerExceptionEvent& HandlerExceptionEvent() {
  static THandlerExceptionEvent handler;
  return handler;
}
}  // namespace

void ReportHandlerError(const std::exception& error) {
  // A handler that was set takes the error over completely; the alert is only for when there is
  // none.
  if (const THandlerExceptionEvent& handler = HandlerExceptionEvent()) {
    handler(error);
    return;
  }
  AlertRequest request;
  request.text = error.what();
  request.kind = AlertKind::Error;
  ShowAlert(request);
}

QWidget* WidgetOf(const TControl* control) { return control ? control->GetImpl().widget : nullptr; }

// Accepts null, as callers pass the focus widget, which may not exist. Inner widgets give the
// control they belong to.
TControl* ControlOf(const QObject* object) {
  if (!object) return nullptr;
  return Registry().value(object, nullptr);
}

}  // namespace bridge

// Returns the previous handler, so a caller can put it back later.
THandlerExceptionEvent SetHandlerExceptionEvent(THandlerExceptionEvent handler) {
  return std::exchange(bridge::HandlerExceptionEvent(), std::move(handler));
}

bool IsWindow(HWND window) { return window && LiveHandles().count(window) > 0; }

// --- TControl ------------------------------------------------------------------------------

TControl::TControl(TComponent* owner) : TComponent(owner), impl_(std::make_unique<Impl>()) {
  impl_->owner = this;
}

// Takes the control out of everything that points to it before the widget is deleted.
// ControlDestroyed comes first, while the parent and the table entries are still in place.
TControl::~TControl() {
  Impl& impl = *impl_;
  // Set before anything else, so that events sent while the widget is torn down are ignored.
  impl.destroying = true;
  if (ControlDestroyed) ControlDestroyed(*this);
  if (frameDrag.control == this) frameDrag = FrameDrag{};
  if (controlDrag.source == this) controlDrag = ControlDrag{};
  // Losing the target does not end the drag; it goes on without one until the mouse reaches
  // another control.
  if (controlDrag.target == this) controlDrag.target = nullptr;
  // Graphic controls were never entered here, and erasing a missing handle does nothing.
  LiveHandles().erase(reinterpret_cast<HWND>(impl_.get()));
  // Only the entries made for this control name it (an entry made later for the same widget
  // names the later control, and stays).
  for (const QObject* key : impl.tableKeys) {
    ++registryEntriesRead;
    const auto it = Registry().constFind(key);
    if (it != Registry().constEnd() && it.value() == this) Registry().erase(it);
  }
  if (impl.parent) {
    auto& siblings = impl.parent->GetImpl().children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    impl.parent = nullptr;
  }
  Unpark(*this);
  // The change handler uses the control and its widget, so it is cut off before they go.
  Font.OnChange = nullptr;
  // Qt deletes child widgets along with their parent. A windowed control's destructor has moved
  // its children's widgets out by now.
  delete impl.widget;
  impl.widget = nullptr;
}

TWinControl* TControl::Parent() const { return impl_->parent; }

// Moves the control between the child lists and its widget between the Qt parents, in one of three
// ways: into a new parent, parked in the old one, or out on its own. Giving the present parent or
// the control itself changes nothing.
void TControl::SetParent(TWinControl* parent) {
  Impl& impl = *impl_;
  if (parent == impl.parent || parent == this) return;
  if (impl.parent) {
    auto& siblings = impl.parent->GetImpl().children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  TWinControl* old = impl.parent;
  impl.parent = parent;
  if (parent) {
    parent->GetImpl().children.push_back(this);
    Unpark(*this);
    // Qt moves a widget to 0, 0 and hides it when its parent changes, so the geometry is put back
    // here and the visibility below.
    QRect geometry = impl.widget->geometry();
    impl.widget->setParent(parent->GetImpl().widget);
    impl.widget->setGeometry(geometry);
    InheritFromParent(*this);
    RememberAnchorGaps(*this);
  } else if (old && !old->GetImpl().destroying && !impl.topLevel) {
    // Parked: hidden under the old parent's widget (see Impl::parkedIn).
    impl.widget->hide();
    impl.parkedIn = old;
    old->GetImpl().parked.push_back(this);
  } else {
    // Used when the old parent is being destroyed: a widget left under it would be deleted with
    // it, while this control still holds it.
    impl.widget->setParent(nullptr);
    impl.widget->hide();
  }
  UpdateWidgetVisibility(*this);
  // The control was added last in the child list, which means on top, so the widget is raised to
  // match.
  if (impl.visible && impl.widget->isVisible() && !impl.widget->isWindow()) impl.widget->raise();
  // The old parent's aligned children take over the space this one leaves.
  if (old && !old->GetImpl().destroying) D::AlignChildren(*old);
  if (parent && impl.align != alNone) D::AlignChildren(*parent);
}

int TControl::Left() const { return impl_->widget ? impl_->widget->x() : 0; }
int TControl::Top() const { return impl_->widget ? impl_->widget->y() : 0; }
int TControl::Width() const { return impl_->widget ? impl_->widget->width() : 0; }
int TControl::Height() const { return impl_->widget ? impl_->widget->height() : 0; }

// Negative sizes become 0. The anchor gaps are renewed before the handlers run, so the new place
// is the one kept when the parent is next resized.
void TControl::SetBounds(int left, int top, int width, int height) {
  if (!impl_->widget) return;
  impl_->widget->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
  RememberAnchorGaps(*this);
  NotifyBounds(*this);
}

TAlign TControl::Align() const { return impl_->align; }
void TControl::SetAlign(TAlign value) {
  if (impl_->align == value) return;
  impl_->align = value;
  // Also needed when the value becomes alNone, since the siblings then get the freed edge.
  if (impl_->parent) D::AlignChildren(*impl_->parent);
}
TAnchors TControl::Anchors() const { return impl_->anchors; }
void TControl::SetAnchors(TAnchors value) {
  impl_->anchors = value;
  // The gaps are measured again, so the new anchors hold the control where it stands now.
  RememberAnchorGaps(*this);
}

bool TControl::Visible() const { return impl_->visible; }
void TControl::SetVisible(bool value) {
  if (impl_->visible == value) return;
  impl_->visible = value;
  UpdateWidgetVisibility(*this);
  // AlignControls passes over hidden children, so hiding an aligned control gives its space to the
  // others and showing it takes the space back.
  if (impl_->parent && impl_->align != alNone) D::AlignChildren(*impl_->parent);
}
// Visible tells what was asked for; this tells whether the widget and all its parents are really
// shown.
bool TControl::Showing() const { return impl_->widget && impl_->widget->isVisible(); }
bool TControl::Enabled() const { return impl_->enabled; }
void TControl::SetEnabled(bool value) {
  impl_->enabled = value;
  if (impl_->widget) impl_->widget->setEnabled(value);
}

TColor TControl::Color() const { return impl_->color; }
void TControl::SetColor(TColor value) {
  Impl& impl = *impl_;
  // Cleared before the comparison, so setting the colour the control already has still ends its
  // following of the parent.
  impl.parentColor = false;
  if (impl.color == value) return;
  impl.color = value;
  ApplyPalette(*this);
  Invalidate();
  D::ColorChanged(*this);
  for (TControl* child : impl.children)
    if (child->ParentColor()) InheritFromParent(*child);
}
bool TControl::ParentColor() const { return impl_->parentColor; }
void TControl::SetParentColor(bool value) {
  impl_->parentColor = value;
  // Switching this off keeps the present colour; switching it on takes the parent's at once.
  if (value) InheritFromParent(*this);
}
bool TControl::ParentFont() const { return impl_->parentFont; }
void TControl::SetParentFont(bool value) {
  impl_->parentFont = value;
  if (value) InheritFromParent(*this);
}

TCursor TControl::Cursor() const { return impl_->cursor; }
void TControl::SetCursor(TCursor value) {
  impl_->cursor = value;
  if (impl_->widget) impl_->widget->setCursor(ShapeOf(value));
}

const std::string& TControl::Hint() const { return impl_->hint; }
void TControl::SetHint(const std::string& value) {
  impl_->hint = value;
  if (impl_->widget) impl_->widget->setToolTip(QString::fromStdString(value));
}
bool TControl::ShowHint() const { return impl_->showHint; }
void TControl::SetShowHint(bool value) { impl_->showHint = value; }

std::string TControl::DoGetText() const {
  return impl_->readText ? impl_->readText() : impl_->caption;
}
void TControl::DoSetText(const std::string& value) {
  // A native widget holds its own text and is always written to. Only a caption kept here is
  // compared first, to save a repaint.
  if (impl_->writeText) {
    impl_->writeText(value);
    return;
  }
  if (impl_->caption == value) return;
  impl_->caption = value;
  Invalidate();
}

// Marks the picture out of date and lets Qt paint later, so several calls in a row cost one Paint.
void TControl::Invalidate() {
  impl_->surfaceValid = false;
  if (impl_->widget) impl_->widget->update();
}

// Like Invalidate, but the painting is done before this returns.
void TControl::Repaint() {
  impl_->surfaceValid = false;
  if (impl_->widget) impl_->widget->repaint();
}

// Shows waiting drawing at once without marking the picture out of date, so Paint runs only if it
// was already due.
void TControl::Update() {
  if (impl_->widget && impl_->widget->isVisible()) impl_->widget->repaint();
}

// The child list and the widgets' stacking change together. The list order also decides which of
// two controls with the same Align takes the edge first. A window is activated instead of raised.
void TControl::BringToFront() {
  Impl& impl = *impl_;
  if (impl.parent) {
    auto& siblings = impl.parent->GetImpl().children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    siblings.push_back(this);
  }
  if (impl.widget && !impl.widget->isWindow()) impl.widget->raise();
  else if (impl.widget) impl.widget->activateWindow();
}

void TControl::SendToBack() {
  Impl& impl = *impl_;
  if (impl.parent) {
    auto& siblings = impl.parent->GetImpl().children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    siblings.insert(siblings.begin(), this);
  }
  if (impl.widget) impl.widget->lower();
}

// Needs an attached widget, unlike the geometry calls, which answer 0 without one.
TPoint TControl::ClientToScreen(TPoint p) const {
  QPoint g = impl_->widget->mapToGlobal(QPoint(p.X, p.Y));
  return {g.x(), g.y()};
}

TPoint TControl::ScreenToClient(TPoint p) const {
  QPoint l = impl_->widget->mapFromGlobal(QPoint(p.X, p.Y));
  return {l.x(), l.y()};
}

// Every control the rendering will show brings its picture up to date first, outside the
// rendering's paint events; what that does may owe more pictures, hence the passes.
static void BringPicturesUpToDate(QWidget* root) {
  // Ends at the first pass in which nothing painted, and after four at the latest, so controls
  // that keep causing each other's work cannot hold it forever.
  for (int pass = 0; pass < 4; ++pass) {
    // Guarded pointers, because a callback may delete widgets that are still on the list.
    std::vector<QPointer<QWidget>> shown{root};
    // Visibility is judged relative to the root, so a window that is not on screen can be rendered
    // with its children.
    for (QWidget* w : root->findChildren<QWidget*>())
      if (w->isVisibleTo(root)) shown.emplace_back(w);
    bool ran = false;
    for (const QPointer<QWidget>& w : shown) {
      TControl* control = w ? bridge::ControlOf(w) : nullptr;
      if (!control || control->GetImpl().destroying || !control->GetImpl().beforeShown) continue;
      // The callback stands before the test of ran; the other way round it would be skipped once
      // one control had painted.
      Guarded([&] { ran = control->GetImpl().beforeShown() || ran; });
    }
    if (!ran) return;
  }
}

void TControl::PaintTo(TCanvas& canvas, int x, int y) {
  if (!impl_->widget) return;
  BringPicturesUpToDate(impl_->widget);
  QImage* target = bridge::CanvasSurface(canvas);
  // Checked again, since the callbacks just run may have changed the control.
  if (!target || !impl_->widget) return;
  impl_->widget->ensurePolished();
  {
    // The painter lives in its own block so that it has finished with the image before the canvas
    // is told of the change.
    QPainter painter(target);
    impl_->widget->render(&painter, QPoint(x, y), QRegion(),
                          QWidget::DrawWindowBackground | QWidget::DrawChildren);
  }
  bridge::CanvasChanged(canvas);
}

// Only records the start; the mouse events routed afterwards carry the drag on. A negative
// threshold means 5, and an immediate drag skips the threshold.
void TControl::BeginDrag(bool immediate, int threshold) {
  controlDrag = ControlDrag{};
  controlDrag.source = this;
  controlDrag.started = immediate;
  controlDrag.startGlobal = MousePosition();
  controlDrag.threshold = threshold < 0 ? 5 : threshold;
  if (immediate) impl_->widget->setCursor(Qt::DragMoveCursor);
}

// Without drop no DragDrop is raised, but the source still hears of the end. A control that is not
// the source of the drag changes nothing.
void TControl::EndDrag(bool drop) {
  if (controlDrag.source == this) FinishControlDrag(MousePosition(), drop);
}

bool TControl::Dragging() const { return controlDrag.source == this; }

bool TControl::MouseCapture() const { return QWidget::mouseGrabber() == impl_->widget; }
void TControl::SetMouseCapture(bool value) {
  if (!impl_->widget) return;
  if (value) impl_->widget->grabMouse();
  else if (MouseCapture()) impl_->widget->releaseMouse();
}

// The default handlers from here on just raise the matching event, and do nothing when none is
// set.
void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}
void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}
void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}
void TControl::Click() {
  if (OnClick) OnClick(this);
}
void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}
void TControl::MouseEnter() {
  if (OnMouseEnter) OnMouseEnter(this);
}
void TControl::MouseLeave() {
  if (OnMouseLeave) OnMouseLeave(this);
}
bool TControl::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) {
  // Stays false unless the event sets it, and the wheel then goes on to the parent.
  bool handled = false;
  if (OnMouseWheel) OnMouseWheel(this, shift, wheelDelta, mousePos, handled);
  return handled;
}
void TControl::Resize() {
  if (OnResize) OnResize(this);
}
void TControl::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  // Without an event the control refuses. With one, acceptance is assumed and the event has to
  // clear it to refuse.
  accept = false;
  if (OnDragOver) {
    accept = true;
    OnDragOver(this, source, x, y, state, accept);
  }
}
void TControl::DragDrop(TObject* source, int x, int y) {
  if (OnDragDrop) OnDragDrop(this, source, x, y);
}

// --- TWinControl ---------------------------------------------------------------------------

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {
  // The address of the state serves as the handle, so it stays the same for the control's whole
  // life, even if the widget changes.
  LiveHandles().insert(reinterpret_cast<HWND>(&GetImpl()));
}

TWinControl::~TWinControl() {
  // Children live on (their owner frees them); they only leave this window.
  GetImpl().destroying = true;
  // A copy, because each SetParent call removes the child from the original list. As destroying is
  // set, the children are released and not parked here.
  std::vector<TControl*> children = GetImpl().children;
  for (TControl* child : children) child->SetParent(nullptr);
  // Parked controls live on too: their widgets leave this one's before it is deleted with it.
  std::vector<TControl*> parked = std::move(GetImpl().parked);
  for (TControl* child : parked) {
    // Cleared so that the child, when it is freed later, does not reach for this control's list.
    child->GetImpl().parkedIn = nullptr;
    child->GetImpl().widget->setParent(nullptr);
  }
}

int TWinControl::ControlCount() const { return int(GetImpl().children.size()); }
// An index out of range gives null.
TControl* TWinControl::Controls(int index) const {
  const auto& children = GetImpl().children;
  return index >= 0 && index < int(children.size()) ? children[index] : nullptr;
}
HWND TWinControl::Handle() const { return reinterpret_cast<HWND>(&GetImpl()); }

bool TWinControl::TabStop() const { return GetImpl().tabStop; }
void TWinControl::SetTabStop(bool value) {
  Impl& impl = GetImpl();
  impl.tabStop = value;
  if (!impl.widget) return;
  bool painted = impl.paintMode != Impl::PaintMode::Native;
  // Without a tab stop a painted control takes no focus from the mouse either, while a native
  // widget can still be clicked into.
  impl.widget->setFocusPolicy(value ? Qt::StrongFocus : painted ? Qt::NoFocus : Qt::ClickFocus);
}

bool TWinControl::CanFocus() const {
  QWidget* w = GetImpl().widget;
  return w && w->isVisible() && w->isEnabled();
}

// Also true when the focus is on an inner widget, such as a combo box's edit.
bool TWinControl::Focused() const {
  QWidget* focus = QApplication::focusWidget();
  return focus && bridge::ControlOf(focus) == this;
}

void TWinControl::SetFocus() {
  QWidget* w = GetImpl().widget;
  if (!w) return;
  // A widget in an inactive window gets no keys, so its window is activated first.
  if (QWidget* window = w->window(); window && window->isVisible() && !window->isActiveWindow())
    window->activateWindow();
  w->setFocus(Qt::OtherFocusReason);
}

void TWinControl::SetTimer(int id, unsigned milliseconds) {
  Impl& impl = GetImpl();
  // Setting an id again restarts it; without this the old system timer would run on with no entry
  // to find it by.
  KillTimer(id);
  if (impl.widget) impl.timers[id] = impl.widget->startTimer(int(milliseconds));
}

void TWinControl::KillTimer(int id) {
  Impl& impl = GetImpl();
  auto it = impl.timers.find(id);
  if (it == impl.timers.end()) return;
  if (impl.widget) impl.widget->killTimer(it->second);
  impl.timers.erase(it);
}

// Starts a move as if the title had been pressed. A mouse grab is released first, and the next
// button release ends the move.
void TWinControl::BeginMoveByMouse() {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  frameDrag = {this, HTCAPTION, MousePosition(), BoundsRect()};
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}
void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}
void TWinControl::KeyDown(std::uint16_t& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
}
void TWinControl::KeyUp(std::uint16_t& key, TShiftState shift) {
  if (OnKeyUp) OnKeyUp(this, key, shift);
}
void TWinControl::KeyPress(char32_t& key) {
  if (OnKeyPress) OnKeyPress(this, key);
}
// The whole control is client area by default. An override that answers with a caption or edge
// code makes that part move or size the control.
int TWinControl::HitTest(TPoint) { return HTCLIENT; }

// Gives aligned children their edges, then puts anchored ones back at their distances. In a client
// area of 200 by 100, a top child 20 high gets 0, 0, 200, 20, a left child 50 wide gets 0, 20, 50,
// 100, and a client child the rest: 50, 20, 200, 100. Each SetBounds may align that child's own
// children in turn.
void TWinControl::AlignControls() {
  Impl& impl = GetImpl();
  TRect space = ClientRect();
  auto place = [](TControl* c, TRect r) {
    c->SetBounds(r.Left, r.Top, std::max(r.Width(), 0), std::max(r.Height(), 0));
  };
  // Aligned children take their edge in the order top, bottom, left, right, then the rest.
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
    // Among children with the same alignment the first in the list lies outermost.
    for (TControl* c : impl.children) {
      if (c->Align() != align || !c->Visible()) continue;
      switch (align) {
        case alTop: place(c, Rect(space.Left, space.Top, space.Right, space.Top + c->Height()));
          space.Top += c->Height(); break;
        case alBottom: place(c, Rect(space.Left, space.Bottom - c->Height(), space.Right, space.Bottom));
          space.Bottom -= c->Height(); break;
        case alLeft: place(c, Rect(space.Left, space.Top, space.Left + c->Width(), space.Bottom));
          space.Left += c->Width(); break;
        case alRight: place(c, Rect(space.Right - c->Width(), space.Top, space.Right, space.Bottom));
          space.Right -= c->Width(); break;
        // The space is not reduced here, so several client children lie on top of each other.
        default: place(c, space); break;
      }
    }
  }
  // Children anchored to the right or bottom keep their distance from those edges.
  for (TControl* c : impl.children) {
    TControl::Impl& ci = c->GetImpl();
    // Hidden children are moved too, so they stand in the right place when shown again.
    if (c->Align() != alNone || (ci.anchors & (akRight | akBottom)) == 0) continue;
    TRect r = c->BoundsRect();
    if (ci.anchors & akRight) {
      // With a gap of 20 and a parent grown from 300 to 400, the right edge goes to 380. A control
      // from 200 to 280 stretches to 200 to 380 when also anchored left, and otherwise moves to
      // 300 to 380.
      int right = ClientWidth() - ci.anchorRightGap;
      if (ci.anchors & akLeft) r.Right = right;
      else OffsetRect(r, right - r.Right, 0);
    }
    if (ci.anchors & akBottom) {
      int bottom = ClientHeight() - ci.anchorBottomGap;
      if (ci.anchors & akTop) r.Bottom = bottom;
      else OffsetRect(r, 0, bottom - r.Bottom);
    }
    // SetBounds measures the gaps anew, which would lose them when a size is cut to 0. If the
    // parent shrinks to 150, a control at 200 with gap 20 gets width 0 and would measure -50; with
    // 20 put back, it regains its width when the parent grows again.
    int rightGap = ci.anchorRightGap, bottomGap = ci.anchorBottomGap;
    c->SetBounds(r.Left, r.Top, std::max(r.Width(), 0), std::max(r.Height(), 0));
    ci.anchorRightGap = rightGap;
    ci.anchorBottomGap = bottomGap;
  }
}

// --- Painted controls ----------------------------------------------------------------------

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner) {
  WidgetOptions options;
  options.paintMode = Impl::PaintMode::Surface;
  options.consumesMouse = true;
  AttachWidget(*this, new PaintedWidget(this), options);
}

// Drawing here outside Paint is kept in the picture until the next Paint, and is shown through the
// surface's change handler.
TCanvas* TCustomControl::Canvas() const { return GetImpl().surface->Canvas(); }

// The background in the control's colour, as the window's background is erased before painting.
void TCustomControl::Paint() {
  TCanvas& canvas = *Canvas();
  canvas.Brush.SetColor(Color());
  canvas.FillRect(ClientRect());
}

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {
  WidgetOptions options;
  options.paintMode = Impl::PaintMode::Surface;
  // It has a widget like the others but no handle, focus or keys, and hit tests go to its parent.
  options.windowed = false;
  options.consumesMouse = true;
  options.parentColor = true;
  AttachWidget(*this, new PaintedWidget(this), options);
  // AttachWidget sets this for every surface control. Here it is cleared again, so Qt paints what
  // lies behind before the picture is drawn over it.
  GetImpl().widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
}

TCanvas* TGraphicControl::Canvas() const { return GetImpl().surface->Canvas(); }

void TPaintBox::Paint() {
  TCanvas& canvas = *Canvas();
  canvas.Brush.SetColor(Color());
  canvas.FillRect(ClientRect());
  // Comes after the fill, so the event draws on a clean background.
  if (OnPaint) OnPaint(this);
}

// Draws the frame as nested one-pixel rings, the top colour on the left and top sides and the
// bottom colour on the others, and leaves in r the area inside. For 0, 0, 10, 10 and width 1 the
// lines run along 0 and 9, and r ends as 1, 1, 9, 9.
void Frame3D(TCanvas& canvas, TRect& r, TColor topColor, TColor bottomColor, int width) {
  canvas.Pen.SetWidth(1);
  // Right and bottom lie just outside the rectangle, so they are pulled in by one to draw on its
  // last pixels and put back at the end.
  --r.Bottom;
  --r.Right;
  while (width-- > 0) {
    canvas.Pen.SetColor(topColor);
    canvas.MoveTo(r.Left, r.Bottom);
    canvas.LineTo(r.Left, r.Top);
    canvas.LineTo(r.Right, r.Top);
    canvas.Pen.SetColor(bottomColor);
    canvas.LineTo(r.Right, r.Bottom);
    canvas.LineTo(r.Left - 1, r.Bottom);
    InflateRect(r, -1, -1);
  }
  ++r.Bottom;
  ++r.Right;
}

}  // namespace platform

namespace platform {

// Counts all of Qt's widgets in the process, hidden, parked and inner ones included, not just
// those with a control.
int LiveWindowCount() { return int(QApplication::allWidgets().size()); }

std::uint64_t ControlTableEntriesRead() { return registryEntriesRead; }

}  // namespace platform
