/*
 * Runs the desktop side of the program on Qt: forms, the application loop, the screen, the cursor
 * and message box requests. EnsureGuiApplication creates the Qt application on first need and
 * installs the hooks that carry keys from the windows to the application's message handler, the
 * form's preview and its default and cancel buttons. Window events come to a form through
 * FormEvents, and closing goes through Close or, for a modal form, through the loop in ShowModal.
 * Main form, termination flag and list of forms are shared state that these parts read and change.
 */
#include "platform/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <vector>

#include "platform/ControlImpl.h"
#include "platform/Language.h"
#include "platform/Paths.h"
#include "platform/QtBridge.h"
#include "platform/StdCtrls.h"
#include "platform/System.h"

namespace platform {

// These are created during static initialisation, before a Qt application exists; their
// constructors therefore make no Qt calls, and the methods that need Qt create it or test for it
// first.
TApplication* Application = new TApplication;
TScreen* Screen = new TScreen;
TMouse* Mouse = new TMouse;

namespace {

// The forms in order of creation, entered by the constructor and removed by the destructor. As a
// local static the list exists from its first use, whatever the initialisation order of other
// files.
std::vector<TForm*>& AllForms() {
  static std::vector<TForm*> forms;
  return forms;
}

// The rectangle set by ClipCursor; clipRect has meaning only while clipped is true.
bool clipped = false;
TRect clipRect;

using bridge::Guarded;

TForm* FormOf(TWinControl& control) { return GetParentForm(&control); }

// Key preview: the form's own key handlers see the key before its focused control.
bool PreviewKey(TWinControl& focused, std::uint16_t& key, TShiftState shift) {
  TForm* form = FormOf(focused);
  if (form && form->KeyPreview && form != &focused) TControlDispatcher::KeyDown(*form, key, shift);
  return key == 0;
}

bool PreviewChar(TWinControl& focused, char32_t& key) {
  TForm* form = FormOf(focused);
  if (form && form->KeyPreview && form != &focused) TControlDispatcher::KeyPress(*form, key);
  return key == 0;
}

// Enter presses the focused button or the form's default button (a memo keeps its Enter);
// Esc presses the cancel button.
bool DialogKey(TWinControl& focused, std::uint16_t key) {
  TForm* form = FormOf(focused);
  if (!form) return false;
  TButton* button = nullptr;
  if (key == VK_RETURN) {
    if (dynamic_cast<TMemo*>(&focused)) return false;
    button = dynamic_cast<TButton*>(&focused);
    if (!button) button = form->DefaultButton();
  } else if (key == VK_ESCAPE) {
    button = form->CancelButton();
  }
  if (!button) return false;
  TControlDispatcher::Click(*button);
  return true;
}

// Installed as ControlDestroyed, so that Application does not keep a pointer to a main form that
// is gone.
void Forget(TControl& control) {
  if (Application->MainForm() == &control) Application->SetMainForm(nullptr);
}

// A system key press, as the window system reports it apart from ordinary ones: F10 (which opens
// the menu bar), the Alt key itself, and any key pressed with Alt held, unless Ctrl is held too
// (Ctrl+Alt is how AltGr arrives, and types ordinary characters).
bool IsSystemKey(std::uint16_t vk, Qt::KeyboardModifiers modifiers) {
  if (vk == VK_F10 || vk == VK_MENU) return true;
  return (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier);
}

// Key presses reach the application's message hook before any control: the filter watches the
// windows, which see each key once, before they hand it to the focused widget.
class ApplicationEvents : public QObject {
 public:
  // Returning true stops the key before the focused widget gets it, which happens only when
  // OnMessage sets handled. Releases are noted and then passed on, as are keys without a virtual
  // key code.
  bool eventFilter(QObject* object, QEvent* event) override {
    bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::KeyRelease) || !object->isWindowType()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    std::uint16_t vk = bridge::VirtualKeyFromQt(key->key(), int(key->modifiers()));
    bridge::NoteKeyEvent(vk, press, int(key->modifiers()));
    if (!press || vk == 0 || !Application->OnMessage) return false;
    // A popup menu's own loop handles the keys pressed while it shows, as on the original
    // platform: a shortcut acting under the menu could free the control whose menu it is while
    // that control's handler still waits for the menu to return.
    if (qobject_cast<QMenu*>(QApplication::activePopupWidget())) return false;
    TMsg msg;
    // Without a focused control the message is addressed to the main form's window, or to none if
    // there is no main form.
    TWinControl* focused = Screen->ActiveControl();
    msg.hwnd = focused ? focused->Handle() : Application->MainFormHandle();
    msg.message = IsSystemKey(vk, key->modifiers()) ? WM_SYSKEYDOWN : WM_KEYDOWN;
    msg.wParam = vk;
    // Laid out as in a Windows key message: the repeat count in the low bits, and bit 30 set when
    // the key was already down. An auto-repeated press with count 1 gives 0x40000001.
    msg.lParam = std::intptr_t(key->count()) | (key->isAutoRepeat() ? std::intptr_t(1) << 30 : 0);
    msg.time = GetTickCount();
    GetCursorPos(msg.pt);
    bool handled = false;
    Guarded([&] { Application->OnMessage(msg, handled); });
    return handled;
  }
};

// A form's window events: closing by the window system, showing and activation.
}  // namespace

class FormEvents : public QObject {
 public:
  explicit FormEvents(TForm* form) : form_(form) {}
  bool eventFilter(QObject*, QEvent* event) override {
    // Qt can still deliver events while the form is being torn down; its handlers must not run
    // then.
    if (form_->GetImpl().destroying) return false;
    switch (event->type()) {
      case QEvent::Close:
        // The event is ignored and consumed so that Qt does not hide the window by itself: Close
        // decides, and a handler may refuse.
        event->ignore();
        Guarded([&] { form_->Close(); });
        return true;
      case QEvent::WindowActivate:
        if (form_->OnActivate) Guarded([&] { form_->OnActivate(form_); });
        return false;
      case QEvent::WindowDeactivate:
        if (form_->OnDeactivate) Guarded([&] { form_->OnDeactivate(form_); });
        return false;
      default: return false;
    }
  }

 private:
  TForm* form_;
};

namespace bridge {

// Safe to call repeatedly: once an application object exists nothing below runs again. The
// environment variables have to be set before QApplication is constructed, because the platform
// plugin is chosen there; the final 0 given to setenv keeps a value the user has already set.
void EnsureGuiApplication() {
  if (QCoreApplication::instance()) return;
  // The program's font aliases, unless the user points fontconfig elsewhere.
  std::string fonts = ProgramFolder() + "fonts/fonts.conf";
  if (FileExists(fonts)) ::setenv("FONTCONFIG_FILE", fonts.c_str(), 0);
  // Without a display (the command line, tests) windows are drawn off screen.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // QApplication keeps references to argc and argv, so they are static and outlive this call.
  static int argc = 1;
  static char name[] = "orvalis";
  static char* argv[] = {name, nullptr};
  auto* app = new QApplication(argc, argv);  // lives as long as the process
  // The window system sets the C locale from the environment; numbers are always read and
  // written with '.' as decimal separator, whatever the user's regional settings.
  ::setlocale(LC_NUMERIC, "C");
  QApplication::setStyle("Fusion");          // the same look on every desktop
  // Hiding the last window must not end the program; the loops here stop on Terminate instead.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setFont(ToQFont(TFont()));
  app->installEventFilter(new ApplicationEvents);
  FormKeyPreview = &PreviewKey;
  FormCharPreview = &PreviewChar;
  FormDialogKey = &DialogKey;
  ControlDestroyed = &Forget;
  InstallTranslations();
}

}  // namespace bridge

// --- TForm --------------------------------------------------------------------------------

TForm::TForm(TComponent* owner) : TCustomControl(owner) {
  Impl& impl = GetImpl();
  impl.topLevel = true;
  impl.visible = false;
  impl.parentFont = false;
  impl.widget->setWindowFlags(Qt::Window);
  impl.widget->hide();
  auto* events = new FormEvents(this);
  events->setParent(impl.widget);  // goes with the window
  impl.widget->installEventFilter(events);
  impl.widget->setFocusPolicy(Qt::NoFocus);
  AllForms().push_back(this);
  SetBounds(0, 0, 320, 240);
}

TForm::~TForm() {
  auto& forms = AllForms();
  forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
}

// A form placed inside another control behaves as an ordinary control, without the placing and the
// show and hide events below.
void TForm::SetVisible(bool value) {
  Impl& impl = GetImpl();
  if (impl.parent) {
    TCustomControl::SetVisible(value);
    return;
  }
  // Both the stored flag and the real window are compared, since they can differ: a form marked
  // visible whose window is hidden is still shown. OnShow runs before the window appears, so its
  // handler can prepare the contents unseen; OnHide runs after it has gone.
  if (value == impl.visible && value == impl.widget->isVisible()) return;
  if (value) {
    PlaceOnFirstShow();
    impl.visible = true;
    DoShow();
    impl.widget->show();
    impl.widget->activateWindow();
  } else {
    impl.visible = false;
    impl.widget->hide();
    DoHide();
  }
}

// Acts once in the form's life, so a position the user chose later survives hiding and showing. On
// a work area of 1920 by 1080 at the origin, a 320 by 240 form lands at 800, 420.
void TForm::PlaceOnFirstShow() {
  if (placed_) return;
  placed_ = true;
  TRect area = Screen->WorkAreaRect();
  TForm* center = nullptr;
  if (position_ == poMainFormCenter) center = Application->MainForm();
  if (position_ == poOwnerFormCenter) center = dynamic_cast<TForm*>(Owner());
  // A form cannot be centred on itself; a main form with poMainFormCenter keeps its bounds.
  if (center == this) center = nullptr;
  if (center) area = center->BoundsRect();
  if (position_ == poScreenCenter || position_ == poDesktopCenter || center)
    SetBounds(area.Left + (area.Width() - Width()) / 2, area.Top + (area.Height() - Height()) / 2,
              Width(), Height());
}

// A modal form only gets a result here; the loop in ShowModal notices it and asks the handlers
// through CloseModal, so they are not asked twice. Otherwise OnCloseQuery can refuse, then OnClose
// picks the action, starting from caHide. For the main form any action but caNone ends the
// application, caMinimize included.
void TForm::Close() {
  if (modal_) {
    modalResult_ = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  DoClose(action);
  if (action == caNone) return;
  if (Application->MainForm() == this) {
    Application->Terminate();
  } else if (action == caHide) {
    SetVisible(false);
  } else if (action == caMinimize) {
    SetWindowState(wsMinimized);
  } else {
    Release();
  }
}

// Called by ShowModal once a result is set. A refusal from either handler sets the result back to
// 0, which keeps the loop running and the form open. With caFree the deletion is only queued, so
// ShowModal can still finish with the form.
void TForm::CloseModal() {
  TCloseAction action = caNone;
  if (CloseQuery()) {
    action = caHide;
    DoClose(action);
  }
  if (action == caNone) modalResult_ = 0;
  if (action == caFree) Release();
}

int TForm::ShowModal() {
  // A form already running modally is not started again; the second call returns mrNone at once.
  if (modal_) return mrNone;
  Impl& impl = GetImpl();
  // Handlers run inside HandleMessage and may destroy the window; the QPointer turns null when
  // that happens.
  QPointer<QWidget> window(impl.widget);
  modal_ = true;
  modalResult_ = 0;
  Application->ModalStarted();
  // Qt applies a change of modality only to a hidden window, so it is set before showing and reset
  // after hiding.
  impl.widget->setWindowModality(Qt::ApplicationModal);
  SetVisible(true);
  while (modalResult_ == 0) {
    Application->HandleMessage();
    // When the program is ending or the window has gone, the loop stops without asking the close
    // handlers, and a missing result becomes mrCancel.
    if (Application->Terminated() || !window || !impl.widget->isVisible()) {
      if (modalResult_ == 0) modalResult_ = mrCancel;
    } else if (modalResult_ != 0) {
      Guarded([&] { CloseModal(); });
    }
  }
  int result = modalResult_;
  SetVisible(false);
  impl.widget->setWindowModality(Qt::NonModal);
  modal_ = false;
  Application->ModalFinished();
  return result;
}

// Deletes the form from the event loop instead of at once, so a handler of the form may call this
// and still return into it. If the window has been destroyed by then, as after a second Release,
// the queued call does nothing.
void TForm::Release() {
  QPointer<QWidget> alive(GetImpl().widget);
  TForm* form = this;
  QMetaObject::invokeMethod(qApp, [form, alive] {
    if (alive) delete form;
  }, Qt::QueuedConnection);
}

void TForm::SetBorderStyle(TFormBorderStyle value) {
  borderStyle_ = value;
  QWidget* w = GetImpl().widget;
  bool shown = w->isVisible();
  Qt::WindowFlags flags = Qt::Window;
  switch (value) {
    case bsNone: flags |= Qt::FramelessWindowHint; break;
    case bsDialog: flags = Qt::Dialog; break;
    case bsToolWindow: case bsSizeToolWin: flags = Qt::Tool; break;
    default: break;
  }
  // Added after the switch, because the dialog and tool cases replace the flags outright.
  if (formStyle_ == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
  w->setWindowFlags(flags);
  // setWindowFlags hides a visible window, so it has to be shown again.
  if (shown) w->show();
}

void TForm::SetFormStyle(TFormStyle value) {
  formStyle_ = value;
  // The window flags combine both styles, so they are rebuilt in one place.
  SetBorderStyle(borderStyle_);
}

TWindowState TForm::WindowState() const {
  Qt::WindowStates state = GetImpl().widget->windowState();
  // Qt can report a window as minimized and maximized together; minimized is given precedence.
  return state & Qt::WindowMinimized ? wsMinimized
         : state & Qt::WindowMaximized ? wsMaximized
                                       : wsNormal;
}

void TForm::SetWindowState(TWindowState value) {
  GetImpl().widget->setWindowState(value == wsMinimized   ? Qt::WindowMinimized
                                   : value == wsMaximized ? Qt::WindowMaximized
                                                          : Qt::WindowNoState);
}

// The control that has the focus within this window, or would get it when the window becomes
// active, unlike TScreen::ActiveControl, which follows the application's current focus.
TWinControl* TForm::ActiveControl() const {
  QWidget* focus = GetImpl().widget->focusWidget();
  return dynamic_cast<TWinControl*>(bridge::ControlOf(focus));
}

void TForm::SetActiveControl(TWinControl* control) {
  if (control) control->SetFocus();
  else if (QWidget* focus = GetImpl().widget->focusWidget()) focus->clearFocus();
}

bool TForm::Active() const { return GetImpl().widget->isActiveWindow(); }

namespace {
// Searches depth first in child order and returns the first match that is showing and enabled, so
// a hidden or disabled default button gives way to a later one.
TButton* FindButton(const TWinControl& parent, bool wantDefault) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl* c = parent.Controls(i);
    if (auto* b = dynamic_cast<TButton*>(c)) {
      if ((wantDefault ? b->Default() : b->Cancel()) && b->Showing() && b->Enabled()) return b;
    } else if (auto* w = dynamic_cast<TWinControl*>(c)) {
      if (TButton* found = FindButton(*w, wantDefault)) return found;
    }
  }
  return nullptr;
}
}  // namespace

TButton* TForm::DefaultButton() const { return FindButton(*this, true); }
TButton* TForm::CancelButton() const { return FindButton(*this, false); }

void TForm::Paint() {
  TCustomControl::Paint();
  if (OnPaint) OnPaint(this);
}

void TForm::DoSetText(const std::string& value) {
  GetImpl().caption = value;
  GetImpl().widget->setWindowTitle(QString::fromStdString(value));
}

void TForm::DoShow() {
  if (OnShow) OnShow(this);
}
void TForm::DoHide() {
  if (OnHide) OnHide(this);
}
bool TForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}
void TForm::DoClose(TCloseAction& action) {
  if (OnClose) OnClose(this, action);
}

// Climbs to the outermost parent, so a control on a form embedded in another form yields the outer
// form. The result is null for a null control or when the outermost parent is not a form.
TForm* GetParentForm(TControl* control) {
  while (control && control->Parent()) control = control->Parent();
  return dynamic_cast<TForm*>(control);
}

// --- TApplication -------------------------------------------------------------------------

TApplication::TApplication() : TComponent(nullptr) { SetName("Application"); }
TApplication::~TApplication() = default;

void TApplication::Initialize() { bridge::EnsureGuiApplication(); }

// Handles what is waiting and returns without blocking. Handlers run inside this call, and so do
// queued deletions from Release, so a caller cannot assume that a released form still exists
// afterwards.
void TApplication::ProcessMessages() {
  bridge::EnsureGuiApplication();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Sleeps until there is something to handle, which is why Terminate has to post an event as well
// as set its flag.
void TApplication::HandleMessage() {
  bridge::EnsureGuiApplication();
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void TApplication::Run() {
  bridge::EnsureGuiApplication();
  if (mainForm_) mainForm_->Show();
  while (!terminated_) HandleMessage();
}

// Ends Run and also the modal loops, which test the same flag after each message. Before a Qt
// application exists there is no loop to wake, so only the flag is set.
void TApplication::Terminate() {
  terminated_ = true;
  // Wakes a loop that waits for events.
  if (QCoreApplication::instance())
    QMetaObject::invokeMethod(qApp, [] {}, Qt::QueuedConnection);
}

HWND TApplication::MainFormHandle() const { return mainForm_ ? mainForm_->Handle() : nullptr; }

std::string TApplication::ExeName() const {
  char path[4096];
  ssize_t n = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
  // readlink writes no terminating zero, so the string is built from the returned length; a
  // failure gives an empty name.
  return n > 0 ? std::string(path, std::size_t(n)) : std::string();
}

void TApplication::ModalStarted() {
  ++modalLevel_;
  if (OnModalBegin) OnModalBegin(this);
}

void TApplication::ModalFinished() {
  if (modalLevel_ > 0) --modalLevel_;
  if (OnModalEnd) OnModalEnd(this);
}

bool TApplication::ShowHint() const { return HintsEnabled; }
void TApplication::SetShowHint(bool value) { HintsEnabled = value; }

int TApplication::MessageBox(const std::string& text, const std::string& caption,
                             unsigned flags) {
  return ShowAlert(MessageBoxRequest(text, caption, flags));
}

// Splits the flags into icon (0xF0), button set (0x0F) and default button. MB_YESNO with
// MB_ICONQUESTION and MB_DEFBUTTON2 becomes a Question with Yes and No, No being the default at
// index 1. Unlisted icons fall back to Information, unlisted button sets to a single OK.
AlertRequest MessageBoxRequest(const std::string& text, const std::string& caption,
                               unsigned flags) {
  AlertRequest request;
  request.text = text;
  request.caption = caption;
  switch (flags & 0xF0u) {
    case MB_ICONHAND: request.kind = AlertKind::Error; break;
    case MB_ICONQUESTION: request.kind = AlertKind::Question; break;
    case MB_ICONWARNING: request.kind = AlertKind::Warning; break;
    default: request.kind = AlertKind::Information; break;
  }
  // The platform's own captions, in the interface language.
  const auto botao = [](int result) { return AlertButton{StandardButtonCaption(result), result}; };
  const AlertButton ok = botao(IDOK), cancel = botao(IDCANCEL), yes = botao(IDYES), no = botao(IDNO),
                    abort = botao(IDABORT), retry = botao(IDRETRY), ignore = botao(IDIGNORE);
  // Sets without a Cancel button name the result that stands for cancelling: Abort, No or OK.
  switch (flags & 0xFu) {
    case MB_OKCANCEL: request.buttons = {ok, cancel}; break;
    case MB_ABORTRETRYIGNORE: request.buttons = {abort, retry, ignore}; request.cancelResult = IDABORT; break;
    case MB_YESNOCANCEL: request.buttons = {yes, no, cancel}; break;
    case MB_YESNO: request.buttons = {yes, no}; request.cancelResult = IDNO; break;
    case MB_RETRYCANCEL: request.buttons = {retry, cancel}; break;
    default: request.buttons = {ok}; request.cancelResult = IDOK; break;
  }
  int defaultIndex = (flags & MB_DEFBUTTON3) ? 2 : (flags & MB_DEFBUTTON2) ? 1 : 0;
  // Keeps the default within the buttons present: MB_DEFBUTTON3 with only Yes and No falls back
  // from index 2 to 1.
  request.defaultButton = std::min(defaultIndex, int(request.buttons.size()) - 1);
  return request;
}

// --- TScreen and the mouse ----------------------------------------------------------------

TScreen::TScreen() : TComponent(nullptr) { SetName("Screen"); }

void TScreen::SetCursor(TCursor value) {
  bridge::EnsureGuiApplication();
  cursor_ = value;
  // Qt stacks override cursors. The default shape empties the stack, and other shapes replace its
  // top entry if there is one, so repeated calls do not pile up entries that would need as many
  // restores.
  if (value == crDefault) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    return;
  }
  QCursor shape(Qt::CursorShape(bridge::QtCursorShape(value)));
  if (QGuiApplication::overrideCursor()) QGuiApplication::changeOverrideCursor(shape);
  else QGuiApplication::setOverrideCursor(shape);
}

namespace {
TRect RectOf(const QRect& r) { return Bounds(r.x(), r.y(), r.width(), r.height()); }
QScreen* PrimaryScreen() {
  bridge::EnsureGuiApplication();
  return QGuiApplication::primaryScreen();
}
}  // namespace

int TScreen::Width() const { return DesktopRect().Width(); }
int TScreen::Height() const { return DesktopRect().Height(); }
// Spans the whole virtual desktop, which may cover several monitors, whereas WorkAreaRect is the
// primary screen less the space reserved by panels. Both are empty when there is no screen.
TRect TScreen::DesktopRect() const {
  QScreen* screen = PrimaryScreen();
  return screen ? RectOf(screen->virtualGeometry()) : TRect{};
}
TRect TScreen::WorkAreaRect() const {
  QScreen* screen = PrimaryScreen();
  return screen ? RectOf(screen->availableGeometry()) : TRect{};
}

TWinControl* TScreen::ActiveControl() const {
  // Without a Qt application nothing can have the focus, and asking should not create one.
  if (!QCoreApplication::instance()) return nullptr;
  return dynamic_cast<TWinControl*>(bridge::ControlOf(QApplication::focusWidget()));
}

TForm* TScreen::ActiveForm() const {
  if (!QCoreApplication::instance()) return nullptr;
  return dynamic_cast<TForm*>(bridge::ControlOf(QApplication::activeWindow()));
}

int TScreen::FormCount() const { return int(AllForms().size()); }
TForm* TScreen::Forms(int index) const {
  return index >= 0 && index < FormCount() ? AllForms()[index] : nullptr;
}

TPoint TMouse::CursorPos() const {
  TPoint p;
  GetCursorPos(p);
  return p;
}
// The qualification is needed because the member's name hides the free function.
void TMouse::SetCursorPos(TPoint p) { platform::SetCursorPos(p.X, p.Y); }

// Copies the control's pixels as the window system holds them. The target is replaced only on
// success; a hidden control, a missing screen or a failed grab returns false and leaves it as it
// was.
bool CopyWindowImage(TControl& control, TBitmap& target) {
  QWidget* widget = bridge::WidgetOf(&control);
  if (!widget || !widget->isVisible()) return false;
  QWidget* window = widget->window();
  QScreen* screen = window->screen();
  if (!screen) return false;
  // The grab takes the whole window's id, so the control's corner is converted to that window's
  // coordinates.
  QPoint origin = widget->mapTo(window, QPoint(0, 0));
  QImage grabbed = screen->grabWindow(window->winId(), origin.x(), origin.y(), widget->width(),
                                      widget->height())
                       .toImage();
  if (grabbed.isNull()) return false;
  bridge::ReplaceImage(target, grabbed.convertToFormat(QImage::Format_RGB32));
  return true;
}

bool GetCursorPos(TPoint& p) {
  bridge::EnsureGuiApplication();
  QPoint q = QCursor::pos();
  p = {q.x(), q.y()};
  return true;
}

bool SetCursorPos(int x, int y) {
  bridge::EnsureGuiApplication();
  if (clipped) {
    // Right and Bottom lie outside the rectangle: with Left 100 and Right 200, x = 250 becomes
    // 199. The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // does not allow, so an empty rectangle yields its top left corner.
    x = std::clamp(x, clipRect.Left, std::max(clipRect.Left, clipRect.Right - 1));
    y = std::clamp(y, clipRect.Top, std::max(clipRect.Top, clipRect.Bottom - 1));
  }
  QCursor::setPos(x, y);
  return true;
}

// The rectangle is copied, so the caller's need not outlive the call; null lifts the limit.
// SetCursorPos applies it.
bool ClipCursor(const TRect* r) {
  clipped = r != nullptr;
  if (r) clipRect = *r;
  return true;
}

bool GetClipCursor(TRect& r) {
  // With no limit set, the whole desktop is reported as the allowed area.
  r = clipped ? clipRect : Screen->DesktopRect();
  return true;
}

}  // namespace platform
