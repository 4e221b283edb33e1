/*
 * Feeds made-up mouse and key input into Qt and processes the pending events before returning, so
 * handlers have normally run when a call ends. Mouse presses, releases and moves go through
 * SendMouse, which records the held buttons, the last position and a simulated clock;
 * ReleaseMouseButtons later relies on that record. Keys go through Key to whichever window
 * KeyWindow picks, and wheel events are sent straight to a widget. The state is shared by all
 * controls, so a press without a release carries over into later calls.
 */
#include "platform/InputSimulation.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/QtBridge.h"

// The window system's entry points for input that testing tools use; part of Qt Gui.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text, bool autorep, ushort count);

namespace platform {

namespace {

// Changed only by SendMouse and ReleaseMouseButtons; moves and wheel turns report these buttons as
// down.
Qt::MouseButtons heldButtons;
// A clock in milliseconds that advances only with simulated mouse events, so double clicks depend
// on the steps given and not on how fast the program runs.
int timestamp = 0;
// Where the last mouse event went, for releasing the buttons held there.
QPointer<QWindow> lastWindow;
QPointF lastLocal, lastGlobal;
// Longer than any double-click interval: events this far apart are never one double click.
constexpr int kApart = 5000;

Qt::MouseButton QtButton(TMouseButton button) {
  return button == mbRight ? Qt::RightButton : button == mbMiddle ? Qt::MiddleButton : Qt::LeftButton;
}

Qt::KeyboardModifiers Modifiers(TShiftState shift) {
  return Qt::KeyboardModifiers(bridge::QtModifiersFromShift(shift));
}

struct Target {
  QWindow* window = nullptr;
  QPointF local;
  QPointF global;
};

// Translates a point of the control into the coordinates of its top-level window and of the
// screen. Calling winId first matters: it makes Qt create the native window, without which
// windowHandle may be null.
Target Locate(TControl& control, int x, int y) {
  QWidget* widget = bridge::WidgetOf(&control);
  QWidget* top = widget->window();
  top->winId();  // the window exists from here on
  Target t;
  t.window = top->windowHandle();
  t.local = widget->mapTo(top, QPoint(x, y));
  t.global = widget->mapToGlobal(QPoint(x, y));
  return t;
}

void SendMouse(TControl& control, int x, int y, Qt::MouseButton button, QEvent::Type type,
           TShiftState shift, int step) {
  Target t = Locate(control, x, y);
  // A release of a button that is not down is input no mouse makes: the button was let go
  // already (ReleaseMouseButtons).
  if (type == QEvent::MouseButtonRelease && !(heldButtons & button)) return;
  // The buttons are updated before the event is sent because Qt expects the state after it: a
  // press includes its own button, a release no longer does.
  if (type == QEvent::MouseButtonPress) heldButtons |= button;
  if (type == QEvent::MouseButtonRelease) heldButtons &= ~Qt::MouseButtons(button);
  // Recorded before the event is delivered, so that a handler which runs during it already finds
  // the new position.
  lastWindow = t.window;
  lastLocal = t.local;
  lastGlobal = t.global;
  timestamp += step;
  qt_handleMouseEvent(t.window, t.local, t.global, heldButtons, button, type, Modifiers(shift),
                      timestamp);
  QCoreApplication::processEvents();
}

// Tries the focused window, then the active one, then the main form's. Null means there is nowhere
// to send keys, and Key then drops the event.
QWindow* KeyWindow() {
  if (QWindow* focus = QGuiApplication::focusWindow()) return focus;
  if (QWidget* active = QApplication::activeWindow()) return active->windowHandle();
  if (TForm* main = Application->MainForm()) return bridge::WidgetOf(main)->windowHandle();
  return nullptr;
}

// The text a key types: letters (upper case with Shift), digits, space and the control keys
// that type a character; with Ctrl a letter types its control character.
QString KeyText(std::uint16_t vk, TShiftState shift) {
  if (vk >= 'A' && vk <= 'Z') {
    // Ctrl+A gives character 1 and Ctrl+C gives 3. Ctrl is tested before Shift, so Ctrl+Shift+C
    // gives 3 as well.
    if (shift & ssCtrl) return QString(QChar(vk - 'A' + 1));
    return QString(QChar((shift & ssShift) ? vk : vk - 'A' + 'a'));
  }
  // Letters have returned by now, so Alt suppresses the text of the other keys but not that of a
  // letter.
  if (shift & (ssCtrl | ssAlt)) return {};
  // Shift is not applied to digits: Shift with '1' still types "1".
  if (vk >= '0' && vk <= '9') return QString(QChar(vk));
  switch (vk) {
    case VK_SPACE: return " ";
    case VK_RETURN: return "\r";
    case VK_TAB: return "\t";
    case VK_BACK: return "\b";
    case VK_ESCAPE: return QString(QChar(27));
    default: return {};
  }
}

void Key(QEvent::Type type, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
  QWindow* window = KeyWindow();
  if (!window) return;
  qt_handleKeyEvent(window, type, qtKey, modifiers, text, false, 1);
  QCoreApplication::processEvents();
}

}  // namespace

void SimulateMouseDown(TControl& control, int x, int y, TMouseButton button, TShiftState shift) {
  // The long step comes before the press, so a press never pairs with an earlier click.
  SendMouse(control, x, y, QtButton(button), QEvent::MouseButtonPress, shift, kApart);
}

void SimulateMouseUp(TControl& control, int x, int y, TMouseButton button, TShiftState shift) {
  SendMouse(control, x, y, QtButton(button), QEvent::MouseButtonRelease, shift, 1);
}

void SimulateMouseMove(TControl& control, int x, int y, TShiftState shift) {
  SendMouse(control, x, y, Qt::NoButton, QEvent::MouseMove, shift, 1);
}

void SimulateClick(TControl& control, int x, int y, TMouseButton button, TShiftState shift) {
  SimulateMouseDown(control, x, y, button, shift);
  SimulateMouseUp(control, x, y, button, shift);
}

// Starting from a clock of 0, the events are stamped 5000 and 5001 for the first click, then 5011
// and 5012 for the second press and its release.
void SimulateDoubleClick(TControl& control, int x, int y) {
  SimulateClick(control, x, y);
  // A second press soon after the first, at the same place, is the double click.
  SendMouse(control, x, y, Qt::LeftButton, QEvent::MouseButtonPress, 0, 10);
  SimulateMouseUp(control, x, y);
}

void SimulateMouseWheel(TControl& control, int x, int y, int delta, TShiftState shift) {
  Target t = Locate(control, x, y);
  QWidget* widget = bridge::WidgetOf(&control);
  // The wheel event bypasses the window, so the child under the point is looked up here; where
  // there is none, the control itself receives it. The position must then be in the receiver's
  // coordinates.
  QWidget* receiver = widget->childAt(x, y);
  if (!receiver) receiver = widget;
  QPointF local = receiver->mapFromGlobal(t.global.toPoint());
  QWheelEvent event(local, t.global, QPoint(), QPoint(0, delta), heldButtons, Modifiers(shift),
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(receiver, &event);
  QCoreApplication::processEvents();
}

void SimulateKeyDown(std::uint16_t virtualKey, TShiftState shift) {
  Key(QEvent::KeyPress, bridge::QtKeyFromVirtualKey(virtualKey), Modifiers(shift),
      KeyText(virtualKey, shift));
}

void SimulateKeyUp(std::uint16_t virtualKey, TShiftState shift) {
  Key(QEvent::KeyRelease, bridge::QtKeyFromVirtualKey(virtualKey), Modifiers(shift),
      KeyText(virtualKey, shift));
}

void SimulateKeyPress(std::uint16_t virtualKey, TShiftState shift) {
  SimulateKeyDown(virtualKey, shift);
  SimulateKeyUp(virtualKey, shift);
}

void SimulateText(const std::string& text) {
  // Goes by whole code points, so a character outside the basic plane is sent as one key and not
  // as two surrogate halves.
  for (char32_t c : QString::fromStdString(text).toUcs4()) {
    QString one = QString::fromUcs4(&c, 1);
    // Characters without a key listed below keep Key_unknown and arrive through their text alone.
    int qtKey = Qt::Key_unknown;
    if (c >= 'a' && c <= 'z') qtKey = Qt::Key_A + int(c - 'a');
    else if (c >= 'A' && c <= 'Z') qtKey = Qt::Key_A + int(c - 'A');
    else if (c >= '0' && c <= '9') qtKey = Qt::Key_0 + int(c - '0');
    else if (c == ' ') qtKey = Qt::Key_Space;
    // Capitals carry the Shift modifier, but no separate press of the Shift key is sent.
    Qt::KeyboardModifiers modifiers = (c >= 'A' && c <= 'Z') ? Qt::ShiftModifier : Qt::NoModifier;
    Key(QEvent::KeyPress, qtKey, modifiers, one);
    Key(QEvent::KeyRelease, qtKey, modifiers, one);
  }
}

bool MouseButtonsHeld() { return heldButtons != Qt::NoButton; }

void ReleaseMouseButtons() {
  for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    if (!(heldButtons & button)) continue;
    // Cleared before the window is looked up, so the button counts as released even if no window
    // is left to tell.
    heldButtons &= ~Qt::MouseButtons(button);
    // lastWindow turns null by itself when its window is destroyed; the key window then gets the
    // release, still at the old coordinates.
    QWindow* window = lastWindow ? lastWindow.data() : KeyWindow();
    if (!window) continue;
    timestamp += 1;
    qt_handleMouseEvent(window, lastLocal, lastGlobal, heldButtons, button, QEvent::MouseButtonRelease,
                        Qt::NoModifier, timestamp);
    QCoreApplication::processEvents();
  }
}

bool PopupMenuShowing() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }

void ClosePopupMenu() {
  // The cast leaves popups that are not menus, such as a combo box's list, open.
  if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) menu->close();
  QCoreApplication::processEvents();
}

}  // namespace platform
