#pragma once
// What the layer's own .cpp files share about their Qt side: conversions and access to the Qt
// objects behind the plain classes. Qt types appear here only as forward declarations, so this
// header stays as light as the public ones; only the layer's .cpp files include it.

#include <cstdint>
#include <exception>
#include <functional>

#include "platform/Colors.h"
#include "platform/Keys.h"

class QColor;
class QComboBox;
class QFont;
class QImage;
class QObject;
class QWidget;

namespace platform {

class TBitmap;
class TCanvas;
class TComboBox;
class TControl;
class TFont;

namespace bridge {

// Creates the process's application object on first use (offscreen when no display is set),
// after pointing fontconfig at the program's font aliases.
void EnsureGuiApplication();
// Installs the interface language's translation of Qt's texts in the application (Language.cpp).
void InstallTranslations();

QColor ToQColor(TColor color);
TColor FromQRgb(unsigned rgb);
QFont ToQFont(const TFont& font);

// The pixels of a bitmap (any painting on its canvas finished first).
const QImage& ReadImage(const TBitmap& bitmap);
QImage& WriteImage(TBitmap& bitmap);
// Gives a bitmap new pixels, size and all; a painting owed to it is dropped, not run.
void ReplaceImage(TBitmap& bitmap, QImage pixels);
// The surface of a canvas (painting in progress finished), or nullptr; and telling the canvas's
// owner that its pixels changed.
QImage* CanvasSurface(TCanvas& canvas);
void CanvasChanged(TCanvas& canvas);
// Points a canvas at a surface (nullptr for none) and finishes any painting in progress. The
// canvas calls prepare(context), when given, before it touches the surface, so an owner that
// resizes lazily can bring the pixels to their size first.
void BindCanvas(TCanvas& canvas, QImage* surface, void (*prepare)(void*) = nullptr,
                void* context = nullptr);
// Finishes any painting in progress, so the surface may be read, resized or replaced.
void FlushCanvas(TCanvas& canvas);
// Runs the action and then gives the canvas back the pen, brush, font, copy mode, pen position
// and clip rectangle it had before: for drawing that comes in the middle of someone else's.
void KeepingDrawingState(TCanvas& canvas, const std::function<void()>& action);

// Qt key codes and modifiers to virtual-key codes and shift states, and back.
std::uint16_t VirtualKeyFromQt(int qtKey, int modifiers);
int QtKeyFromVirtualKey(std::uint16_t virtualKey);
TShiftState ShiftFromQt(int modifiers, int buttons);
int QtModifiersFromShift(TShiftState shift);
// Keeps the keyboard state that GetKeyState reports.
void NoteKeyEvent(std::uint16_t virtualKey, bool down, int modifiers);

// Shows an error that escaped an event handler (it must not cross the window system's event
// loop), as the original platform's application object shows it, or hands it to the
// handler installed with SetHandlerExceptionEvent (HandlerErrors.h) when there is one.
void ReportHandlerError(const std::exception& error);
// Runs an event handler, reporting what it throws.
template <class F>
void Guarded(F&& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ReportHandlerError(e);
  }
}

// The window system's cursor shape for a cursor of the original platform (crDefault ...).
int QtCursorShape(int cursor);

QWidget* WidgetOf(const TControl* control);
// A combo box's open list is made when first needed: the step runs on the box then, or now
// when the list is made already.
void WhenComboListMade(TComboBox& combo, std::function<void(QComboBox&)> step);
// The control a widget (or one of its inner parts) belongs to; nullptr for other widgets.
TControl* ControlOf(const QObject* object);

}  // namespace bridge
}  // namespace platform
