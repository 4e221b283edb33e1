#include "tests/support/RandomUser.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <typeinfo>
#include <utility>

#include "platform/InputSimulation.h"
#include "platform/System.h"
#include "tests/support/GuiTestSupport.h"

namespace testsupport {

using namespace platform;

namespace {

// Modal loops inside modal loops deeper than this are left to the user's outer levels.
constexpr std::size_t kDepths = 6;
// An action that has handled events this long without a modal window (a study run, a context
// menu's own loop) lets the next level act inside it, as a user goes on clicking during a run.
constexpr std::uint64_t kLongAction = 300;
// Winding down gives the loops still open this long to end.
constexpr int kWindDownMilliseconds = 120000;

long long EnvironmentNumber(const char* name, long long fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const long long value = std::strtoll(text, &end, 0);
  return end && *end == '\0' ? value : fallback;
}

std::string ClassName(const TObject& object) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
  std::string result = status == 0 && name ? name : typeid(object).name();
  std::free(name);
  return result;
}

// The controls on screen that take input, the form itself first.
void ShowingControls(TControl& control, std::vector<TControl*>& into) {
  if (!control.Showing() || !control.Enabled() || control.Width() <= 0 || control.Height() <= 0)
    return;
  into.push_back(&control);
  if (auto* parent = dynamic_cast<TWinControl*>(&control))
    for (int k = 0; k < parent->ControlCount(); ++k)
      if (TControl* child = parent->Controls(k)) ShowingControls(*child, into);
}

// The keys a user presses beside the menu's shortcuts: moving, editing, confirming, cancelling.
constexpr std::uint16_t kKeys[] = {
    VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END, VK_PRIOR, VK_NEXT, VK_RETURN,
    VK_ESCAPE, VK_TAB, VK_SPACE, VK_BACK, VK_DELETE, VK_INSERT, VK_F2, VK_F4, VK_APPS,
    VK_ADD, VK_SUBTRACT, 'A', 'C', 'V', 'X', 'Z', 'Y', 'S', '1', '0', VK_OEM_MINUS,
    VK_OEM_PERIOD, VK_OEM_COMMA};
// A workbook export starts LibreOffice, seconds on a loaded machine, and has tests of its own:
// the user cancels those save dialogs.
bool OfficeWorkbook(const std::string& extension) {
  return extension == ".xls" || extension == ".xlsx" || extension == ".ods";
}

// What typed text is made of: numbers in every form, signs, letters.
constexpr char kTyped[] = "0123456789-.,eE+ abxyzXY";

}  // namespace

struct RandomUser::Level {
  std::unique_ptr<TTimer> timer;
  bool busy = false;
  std::uint64_t since = 0;
  int modalLevel = 0;
};

RandomUserSettings RandomUserSettings::FromEnvironment(int events, int seconds) {
  RandomUserSettings settings;
  const long long seed = EnvironmentNumber("ORV_MONKEY_SEED", -1);
  settings.seed = seed >= 0 ? std::uint64_t(seed) : std::uint64_t(std::random_device{}() % 1000000000u);
  settings.events = int(EnvironmentNumber("ORV_MONKEY_EVENTS", events));
  settings.seconds = int(EnvironmentNumber("ORV_MONKEY_SECONDS", seconds));
  return settings;
}

RandomUser::RandomUser(std::string name, const RandomUserSettings& settings)
    : name_(std::move(name)), settings_(settings), random_(settings.seed),
      trace_(EnvironmentNumber("ORV_MONKEY_TRACE", 0) != 0) {
  std::printf("random user %s: seed %llu, %d events or %d s (replay with ORV_MONKEY_SEED=%llu)\n",
              name_.c_str(), static_cast<unsigned long long>(settings_.seed), settings_.events,
              settings_.seconds, static_cast<unsigned long long>(settings_.seed));
  std::fflush(stdout);
  testing::Test::RecordProperty("seed", std::to_string(settings_.seed));
  previousAlerts_ = &platform::Alerts();
  previousDialogs_ = &platform::Dialogs();
  SetAlertService(this);
  SetDialogService(this);
  // An exception that escapes an event handler fails the run; the user goes on, as the program does.
  previousHandlerException_ = SetHandlerExceptionEvent([this](const std::exception& e) {
    ADD_FAILURE() << "an exception escaped an event handler after " << events_ << " events (seed "
                  << settings_.seed << "): " << e.what();
  });
  levels_.resize(kDepths);
  for (std::size_t depth = 0; depth < kDepths; ++depth) {
    levels_[depth].timer = std::make_unique<TTimer>(nullptr);
    levels_[depth].timer->SetEnabled(false);
    levels_[depth].timer->SetInterval(depth == 0 ? 1 : 20);
    levels_[depth].timer->OnTimer = [this, depth](TObject*) { Tick(depth); };
  }
}

RandomUser::~RandomUser() {
  for (Level& level : levels_) level.timer->SetEnabled(false);
  SetHandlerExceptionEvent(previousHandlerException_);
  SetAlertService(previousAlerts_);
  SetDialogService(previousDialogs_);
}

void RandomUser::AddCommand(std::string name, std::function<void()> command) {
  commands_.push_back({std::move(name), std::move(command)});
}

void RandomUser::AddShortcut(std::uint16_t key, TShiftState shift) { shortcuts_.push_back({key, shift}); }

void RandomUser::AddFile(std::string path) { files_.push_back(std::move(path)); }

void RandomUser::AddSideWindow(std::function<TForm*()> window, int percent) {
  sideWindows_.push_back({std::move(window), percent});
}

void RandomUser::OnWindDown(std::function<void()> action) { windDown_.push_back(std::move(action)); }

void RandomUser::Run(TForm& form) {
  root_ = &form;
  start_ = GetTickCount64();
  stopped_ = false;
  levels_[0].timer->SetEnabled(true);
  const bool ended = ProcessEventsUntil(
      [&] { return stopped_; }, settings_.seconds * 1000 + kWindDownMilliseconds);
  for (Level& level : levels_) level.timer->SetEnabled(false);
  EXPECT_TRUE(ended) << "the random user could not close what it opened (seed " << settings_.seed << ")";
  std::printf("random user %s: %d events, %d boxes and %d file dialogs answered in %.1f s (seed %llu)\n",
              name_.c_str(), events_, alerts_, fileDialogs_, double(GetTickCount64() - start_) / 1000,
              static_cast<unsigned long long>(settings_.seed));
  std::fflush(stdout);
}

bool RandomUser::Finished() const {
  return events_ >= settings_.events ||
         GetTickCount64() - start_ >= std::uint64_t(settings_.seconds) * 1000;
}

// A level acts when its timer ticks and it is not acting already. The levels above the first act
// only inside a loop that the level below opened: a modal window or popup menu, or an action
// that has handled events for a while (and holds no mouse button down). Each level starts the
// next one's timer before it acts (or winds down), so a modal loop that its action opens is
// driven too, and stops it afterwards.
void RandomUser::Tick(std::size_t depth) {
  Level& level = levels_[depth];
  if (level.busy || stopped_) return;
  bool letGo = false;
  if (depth > 0) {
    const Level& below = levels_[depth - 1];
    if (!below.busy) return;
    const bool newWindow = Application->ModalLevel() > below.modalLevel || PopupMenuShowing();
    // A user who holds a mouse button down does nothing else until letting go, and lets go
    // before acting in a window that opened meanwhile. (Acting with the button held would send
    // every click to the control under the first press, which holds the mouse until released.)
    if (MouseButtonsHeld()) {
      if (!newWindow) return;
      letGo = true;
    } else if (!newWindow && GetTickCount64() - below.since < kLongAction) {
      return;
    }
  }
  level.busy = true;
  level.since = GetTickCount64();
  level.modalLevel = Application->ModalLevel();
  if (depth + 1 < kDepths) levels_[depth + 1].timer->SetEnabled(true);
  // Letting go is this level's doing: a loop that the release opens (a button's click) is driven
  // by the next level.
  if (letGo) {
    Trace("let go of the mouse button");
    ReleaseMouseButtons();
  }
  const bool finished = Finished();
  if (finished) WindDown();
  else Act(depth);
  if (depth + 1 < kDepths) levels_[depth + 1].timer->SetEnabled(false);
  level.busy = false;
  if (finished && depth == 0 && Application->ModalLevel() == 0) {
    level.timer->SetEnabled(false);
    stopped_ = true;
  }
}

// Ends what is open: a popup menu closed, the hooks of the test (a run stopped), then every modal
// form cancelled.
void RandomUser::WindDown() {
  if (PopupMenuShowing()) {
    Trace("wind down: close the popup menu");
    ClosePopupMenu();
  }
  for (const auto& action : windDown_) action();
  for (int k = 0; k < Screen->FormCount(); ++k)
    if (TForm* form = Screen->Forms(k); form && form->Modal() && form->ModalResult() == mrNone) {
      Trace("wind down: cancel " + ClassName(*form) + " \"" + form->Caption() + "\"");
      form->SetModalResult(mrCancel);
    }
}

bool RandomUser::Alive(TForm* form) const {
  for (int k = 0; k < Screen->FormCount(); ++k)
    if (Screen->Forms(k) == form) return form->Showing();
  return false;
}

// The form that takes input now: a modal form (the active one when several are open), else
// the active form, else the root; now and then another form that is shown.
TForm* RandomUser::InputForm() {
  std::vector<TForm*> modal, shown;
  for (int k = 0; k < Screen->FormCount(); ++k)
    if (TForm* form = Screen->Forms(k); form && form->Showing()) {
      shown.push_back(form);
      if (form->Modal()) modal.push_back(form);
    }
  TForm* active = Screen->ActiveForm();
  if (!modal.empty()) {
    if (active && active->Modal()) return active;
    return modal.back();
  }
  if (!shown.empty() && Chance(10)) return shown[std::size_t(Below(int(shown.size())))];
  if (active && active->Showing()) return active;
  return Alive(root_) ? root_ : nullptr;
}

// A side window is out of reach under a modal window or a popup menu.
TForm* RandomUser::TurnToSideWindow() {
  if (Application->ModalLevel() > 0 || PopupMenuShowing()) return nullptr;
  for (const SideWindow& side : sideWindows_)
    if (TForm* form = side.window(); form && form->Showing() && Chance(side.percent)) return form;
  return nullptr;
}

// What a window's frame, its title bar and its button on the task bar do. Nothing else of a
// minimised window can be reached: it is restored first.
void RandomUser::HandleWindow(TForm& form) {
  const std::string which = ClassName(form) + " \"" + form.Caption() + "\"";
  if (form.WindowState() == wsMinimized) {
    Trace("restore " + which);
    form.SetWindowState(wsNormal);
    return;
  }
  switch (Below(6)) {
    case 0: {
      const int width = 40 + Below(900), height = 40 + Below(700);
      Trace("resize " + which + " to " + std::to_string(width) + " x " + std::to_string(height));
      form.SetBounds(form.Left(), form.Top(), width, height);
      break;
    }
    case 1: {
      const int left = Below(600), top = Below(400);
      Trace("move " + which + " to " + std::to_string(left) + "," + std::to_string(top));
      form.SetBounds(left, top, form.Width(), form.Height());
      break;
    }
    case 2:
      Trace("minimise " + which);
      form.SetWindowState(wsMinimized);
      break;
    case 3:
      Trace((form.WindowState() == wsMaximized ? "restore " : "maximise ") + which);
      form.SetWindowState(form.WindowState() == wsMaximized ? wsNormal : wsMaximized);
      break;
    case 4:
      Trace("bring to the front " + which);
      form.BringToFront();
      break;
    default:
      Trace("close " + which);
      form.Close();
      break;
  }
}

int RandomUser::Below(int n) {
  return n <= 1 ? 0 : int(std::uniform_int_distribution<int>(0, n - 1)(random_));
}

void RandomUser::Trace(const std::string& text) {
  if (!trace_) return;
  std::fprintf(stderr, "[%s %d, modal level %d] %s\n", name_.c_str(), events_, Application->ModalLevel(),
               text.c_str());
  std::fflush(stderr);
}

// One event of the user. Every step of a compound action (a drag's moves) is sent to the form
// only while it is still shown: the action before may have closed it.
void RandomUser::Act(std::size_t depth) {
  ++events_;
  if (depth == 0 && idle_ && Application->ModalLevel() == 0 && idle_()) {
    Trace("no modal window: the test's action");
    return;
  }
  TForm* form = TurnToSideWindow();
  if (form && (form->WindowState() == wsMinimized || Chance(15))) {
    HandleWindow(*form);
    return;
  }
  if (!form) form = InputForm();
  if (!form) return;
  // Inside a modal panel of the form the user acts on the panel, now and then around it.
  TWinControl* area = form;
  if (modalPanel_ && Application->ModalLevel() > 0)
    if (TWinControl* panel = modalPanel_(); panel && panel->Showing() && GetParentForm(panel) == form && Chance(90))
      area = panel;
  std::vector<TControl*> controls;
  ShowingControls(*area, controls);
  if (controls.empty()) return;
  // A point: on a control chosen at random (small ones are hit as often as large ones), or
  // anywhere on the area.
  auto point = [&](std::string* on) {
    TControl* control = controls[std::size_t(Below(int(controls.size())))];
    TPoint inForm;
    if (Chance(15)) {
      inForm = form->ScreenToClient(area->ClientToScreen({Below(area->Width()), Below(area->Height())}));
      control = area;
    } else {
      const TPoint screen = control->ClientToScreen({Below(control->Width()), Below(control->Height())});
      inForm = form->ScreenToClient(screen);
    }
    if (on) *on = ClassName(*control) + " \"" + control->Caption().substr(0, 30) + "\"";
    return inForm;
  };
  const std::string where = " in " + ClassName(*form) + " \"" + form->Caption() + "\"";
  auto shift = [&] {
    TShiftState s = 0;
    if (Chance(10)) s |= ssShift;
    if (Chance(10)) s |= ssCtrl;
    if (Chance(3)) s |= ssAlt;
    return s;
  };
  std::string on;
  const int kind = Below(100);
  if (kind < 30) {
    const TPoint p = point(&on);
    const TShiftState s = Chance(85) ? 0 : shift();
    Trace("click " + std::to_string(p.X) + "," + std::to_string(p.Y) + " on " + on + where);
    SimulateClick(*form, p.X, p.Y, mbLeft, s);
  } else if (kind < 36) {
    const TPoint p = point(&on);
    Trace("right click " + std::to_string(p.X) + "," + std::to_string(p.Y) + " on " + on + where);
    SimulateClick(*form, p.X, p.Y, mbRight);
  } else if (kind < 46) {
    const TPoint p = point(&on);
    Trace("double click " + std::to_string(p.X) + "," + std::to_string(p.Y) + " on " + on + where);
    SimulateDoubleClick(*form, p.X, p.Y);
  } else if (kind < 56) {
    const TPoint from = point(&on);
    const TPoint to = Chance(50) ? point(nullptr)
                                 : TPoint{from.X + Below(81) - 40, from.Y + Below(81) - 40};
    const TMouseButton button = Chance(85) ? mbLeft : mbRight;
    Trace("drag " + std::to_string(from.X) + "," + std::to_string(from.Y) + " to " +
          std::to_string(to.X) + "," + std::to_string(to.Y) + " from " + on + where);
    SimulateMouseDown(*form, from.X, from.Y, button);
    const int steps = 1 + Below(5);
    for (int k = 1; k <= steps && Alive(form); ++k)
      SimulateMouseMove(*form, from.X + (to.X - from.X) * k / steps, from.Y + (to.Y - from.Y) * k / steps);
    // The release goes to the form that is shown now, so no button stays held.
    if (TForm* now = Alive(form) ? form : InputForm()) SimulateMouseUp(*now, to.X, to.Y, button);
  } else if (kind < 61) {
    const TPoint p = point(&on);
    const int delta = (Below(7) - 3) * 120;
    Trace("wheel " + std::to_string(delta) + " on " + on + where);
    SimulateMouseWheel(*form, p.X, p.Y, delta, Chance(20) ? TShiftState(ssCtrl) : TShiftState(0));
  } else if (kind < 81) {
    const std::uint16_t key = kKeys[Below(int(std::size(kKeys)))];
    const TShiftState s = shift();
    Trace("key " + std::to_string(key) + " shift " + std::to_string(s) + where);
    SimulateKeyPress(key, s);
  } else if (kind < 89) {
    std::string text;
    for (int k = 1 + Below(6); k > 0; --k) text += kTyped[Below(int(sizeof kTyped) - 1)];
    Trace("type \"" + text + "\"" + where);
    SimulateText(text);
  } else if (kind < 94 && !shortcuts_.empty()) {
    const Shortcut& s = shortcuts_[std::size_t(Below(int(shortcuts_.size())))];
    Trace("shortcut " + std::to_string(s.key) + " shift " + std::to_string(s.shift) + where);
    SimulateKeyPress(s.key, s.shift);
  } else if (!commands_.empty() && !PopupMenuShowing()) {  // the menus are out of reach under a popup
    const Command& c = commands_[std::size_t(Below(int(commands_.size())))];
    Trace("command " + c.name);
    c.action();
  }
}

int RandomUser::Show(const AlertRequest& request) {
  ++alerts_;
  // The program's own report that it asked itself for something it does not have (a tab, a menu
  // item, a field by a name no one made), or the settings store's warning that a setting was
  // asked for by a name it does not hold (the user never types a setting's name; code that
  // writes one tool's settings over another's shows only this way): an internal fault, whatever
  // the user did.
  if ((request.caption == "Erro de Programação" || request.caption == "Propriedade não encontrada") &&
      !internalError_++)
    ADD_FAILURE() << "the program reported an internal error after " << events_ << " events (seed " << settings_.seed
                  << "): " << request.text;
  int answer = mrOk;
  if (request.defaultButton >= 0 && std::size_t(request.defaultButton) < request.buttons.size())
    answer = request.buttons[std::size_t(request.defaultButton)].result;
  if (!Finished()) {
    if (!request.buttons.empty()) answer = request.buttons[std::size_t(Below(int(request.buttons.size())))].result;
    if (Chance(10)) answer = request.cancelResult;  // the box closed
  }
  Trace("box \"" + request.caption + "\": " + request.text.substr(0, 80) + " -> " + std::to_string(answer));
  return answer;
}

FileDialogAnswer RandomUser::ShowFileDialog(const FileDialogRequest& request) {
  ++fileDialogs_;
  FileDialogAnswer answer;
  answer.filterIndex = request.filterIndex;
  if (!Finished() && Chance(50)) {
    if (request.kind == FileDialogKind::Open && !files_.empty()) {
      answer.accepted = true;
      answer.fileName = files_[std::size_t(Below(int(files_.size())))];
    } else if (const std::string extension = SaveDialogExtension(request.filter, request.filterIndex, request.defaultExt);
               request.kind == FileDialogKind::Save && !OfficeWorkbook(extension)) {
      answer.accepted = true;
      answer.fileName = saved_.Path() + "salvo" + std::to_string(fileDialogs_) + extension;
    } else if (request.kind == FileDialogKind::Folder) {
      answer.accepted = true;
      answer.fileName = saved_.Path();
    }
  }
  Trace("file dialog \"" + request.title + "\" -> " + (answer.accepted ? answer.fileName : "cancelled"));
  return answer;
}

bool RandomUser::ShowColorDialog(TColor& color, HWND) {
  if (Finished() || Chance(50)) return false;
  color = TColor(std::uniform_int_distribution<std::uint32_t>(0, 0xFFFFFF)(random_));
  return true;
}

bool RandomUser::ShowFontDialog(TFont&, HWND) { return !Finished() && Chance(50); }

}  // namespace testsupport
