#pragma once
// Forms (top-level windows, modeless or modal), the application object, the screen and the
// mouse. `Application`, `Screen` and `Mouse` are the process's single objects.
//
// A form's Width and Height are those of its client area; the window system draws any frame
// outside it.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Alerts.h"
#include "platform/Controls.h"
#include "platform/Messages.h"

namespace platform {

class TButton;

enum TPosition {
  poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
  poMainFormCenter, poOwnerFormCenter
};
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

class TForm : public TCustomControl {
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  void SetVisible(bool value) override;
  // Asks OnCloseQuery, then OnClose decides what closing does (hide by default). Closing a
  // modal form sets its ModalResult to mrCancel.
  void Close();
  // Shows the form and handles events until ModalResult is set (by a button, a handler or
  // Close); returns it. The form is hidden again afterwards.
  int ShowModal();
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int value) { modalResult_ = value; }
  bool Modal() const { return modal_; }

  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle value);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition value) { position_ = value; }
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle value);
  TWindowState WindowState() const;
  void SetWindowState(TWindowState value);
  // With KeyPreview the form's OnKeyDown and OnKeyPress see every key before its controls.
  bool KeyPreview = false;
  TWinControl* ActiveControl() const;
  void SetActiveControl(TWinControl* control);
  bool Active() const;
  // The visible, enabled buttons that Enter and Esc press (TButton's Default and Cancel).
  TButton* DefaultButton() const;
  TButton* CancelButton() const;
  // Frees the form once the events being handled are done (a form may close itself).
  void Release();

  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnPaint;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

 protected:
  void Paint() override;
  void DoSetText(const std::string& value) override;
  virtual void DoShow();
  virtual void DoHide();
  virtual bool CloseQuery();
  virtual void DoClose(TCloseAction& action);

 private:
  friend class FormEvents;
  void PlaceOnFirstShow();
  void CloseModal();
  int modalResult_ = 0;
  bool modal_ = false;
  bool placed_ = false;
  TFormBorderStyle borderStyle_ = bsSizeable;
  TPosition position_ = poDefaultPosOnly;
  TFormStyle formStyle_ = fsNormal;
};

// The form a control is on (its nearest parent form), or nullptr.
TForm* GetParentForm(TControl* control);

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  // Creates the window system's application (offscreen when there is no display), after
  // pointing fontconfig at the program's font aliases. Called on first need by any control.
  void Initialize();
  // Handles every pending event, then returns.
  void ProcessMessages();
  // Handles the next events, waiting for one when none is pending.
  void HandleMessage();
  // Handles events until Terminate or until the main form closes.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }

  TForm* MainForm() const { return mainForm_; }
  void SetMainForm(TForm* form) { mainForm_ = form; }
  // The main form's window handle, nullptr without a main form.
  HWND MainFormHandle() const;
  std::string Title;
  std::string ExeName() const;

  // The message hook: sees every key press before the focused control does, as WM_KEYDOWN, or
  // as WM_SYSKEYDOWN for F10, the Alt key and keys pressed with Alt (without Ctrl); setting
  // Handled keeps the key from it.
  std::function<void(TMsg& Msg, bool& Handled)> OnMessage;

  // A modal window is starting or has ended (the file dialogs and message boxes tell).
  void ModalStarted();
  void ModalFinished();
  int ModalLevel() const { return modalLevel_; }
  TNotifyEvent OnModalBegin;
  TNotifyEvent OnModalEnd;

  bool ShowHint() const;
  void SetShowHint(bool value);

  // A message box owned by the main window; flags as the original platform's (MB_...).
  int MessageBox(const std::string& text, const std::string& caption, unsigned flags);

 private:
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  int modalLevel_ = 0;
};

class TScreen : public TComponent {
 public:
  TScreen();
  // The cursor shown over every window of the application; crDefault lets each control show
  // its own.
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor value);
  int Width() const;
  int Height() const;
  TRect DesktopRect() const;
  TRect WorkAreaRect() const;
  int PixelsPerInch() const { return kPixelsPerInch; }
  // The focused control, nullptr when none.
  TWinControl* ActiveControl() const;
  TForm* ActiveForm() const;
  int FormCount() const;
  TForm* Forms(int index) const;

 private:
  TCursor cursor_ = crDefault;
};

class TMouse {
 public:
  TPoint CursorPos() const;
  void SetCursorPos(TPoint p);
};

extern TApplication* Application;
extern TScreen* Screen;
extern TMouse* Mouse;

// Message box flags and results of the original platform.
enum : unsigned {
  MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3,
  MB_YESNO = 0x4, MB_RETRYCANCEL = 0x5, MB_ICONHAND = 0x10, MB_ICONERROR = 0x10,
  MB_ICONQUESTION = 0x20, MB_ICONEXCLAMATION = 0x30, MB_ICONWARNING = 0x30,
  MB_ICONASTERISK = 0x40, MB_ICONINFORMATION = 0x40, MB_DEFBUTTON2 = 0x100,
  MB_DEFBUTTON3 = 0x200
};
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };
// The message box request for text, caption and MB_ flags, without showing it.
AlertRequest MessageBoxRequest(const std::string& text, const std::string& caption, unsigned flags);

// The control's pixels as the window system shows them now (what copying from its window's
// device context gives), children and overlapping windows included; false when it is not shown.
bool CopyWindowImage(TControl& control, TBitmap& target);

// The mouse pointer in screen coordinates. ClipCursor confines it to a rectangle (nullptr
// releases it); positions set while confined are pulled into the rectangle.
bool GetCursorPos(TPoint& p);
bool SetCursorPos(int x, int y);
bool ClipCursor(const TRect* r);
bool GetClipCursor(TRect& r);

}  // namespace platform
