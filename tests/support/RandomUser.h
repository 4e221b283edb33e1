#pragma once
// A random user for window tests: from a seed it clicks, double-clicks, drags, turns the wheel,
// presses keys, types text and gives menu commands over the window that takes input now (a
// modal dialog when one is open, inside its loop), answers every message box and file dialog
// at random, and after its events closes what it opened. The test fails on a crash (the
// program ends), a sanitizer report (in the sanitized build), an exception that escapes an
// event handler, the program's internal-error box ("Erro de Programação") or the settings store's
// warning that a setting was asked for by a name it does not hold ("Propriedade não encontrada").
//
// The seed is printed first; ORV_MONKEY_SEED replays a run, ORV_MONKEY_EVENTS and
// ORV_MONKEY_SECONDS change its length (the run stops at whichever comes first), and
// ORV_MONKEY_TRACE=1 prints every action as it is made.

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/Alerts.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/HandlerErrors.h"
#include "platform/Keys.h"
#include "platform/Timers.h"
#include "tests/support/TestEnvironment.h"

namespace testsupport {

// How long a run is and which one: the test's defaults unless the environment says otherwise.
struct RandomUserSettings {
  std::uint64_t seed = 0;
  int events = 0;
  int seconds = 0;
  // The seed from ORV_MONKEY_SEED, else a new one; events and seconds from ORV_MONKEY_EVENTS
  // and ORV_MONKEY_SECONDS, else the defaults given.
  static RandomUserSettings FromEnvironment(int events, int seconds);
};

class RandomUser : public platform::AlertService, public platform::DialogService {
 public:
  // `name` tells the runs apart in the output.
  RandomUser(std::string name, const RandomUserSettings& settings);
  ~RandomUser() override;
  RandomUser(const RandomUser&) = delete;
  RandomUser& operator=(const RandomUser&) = delete;

  // A command of the window's menus, given now and then beside the clicks and keys.
  void AddCommand(std::string name, std::function<void()> command);
  // A key the window's menu binds (Ctrl+O, F5, ...), pressed more often than other keys.
  void AddShortcut(std::uint16_t key, platform::TShiftState shift = 0);
  // A file the open dialog chooses now and then (otherwise it is cancelled).
  void AddFile(std::string path);
  // Asked in place of an event of the outermost level whenever no modal window is open; it
  // tells whether it acted (else the event is made). A test that drives a dialog opens it here
  // again each time the user has closed it.
  void WhenNoModalWindow(std::function<bool()> action) { idle_ = std::move(action); }
  // The panel a modal loop of the program shows inside the form (a dialog drawn on the main
  // window rather than a form of its own), nullptr when none shows: while it shows, the user
  // acts inside it, now and then on the form around it.
  void ModalPanel(std::function<platform::TWinControl*()> panel) { modalPanel_ = std::move(panel); }
  // A window beside the form that the user turns to in `percent` of the events while it shows
  // and no modal window is open (a window that a run opens beside the main one): those events
  // go to it, and some of them handle the window as its frame and title bar do (moved, resized,
  // minimised and restored, maximised, brought to the front, closed). `window` gives the window
  // as it is now, nullptr while there is none.
  void AddSideWindow(std::function<platform::TForm*()> window, int percent);
  // Run again and again while the user winds down, until no modal window is left: ends what the
  // user may have started that holds a loop open (a study run).
  void OnWindDown(std::function<void()> action);

  // Drives the form (and every window it opens) until the events are done and every modal loop
  // the user opened has ended. The form must be shown.
  void Run(platform::TForm& form);

  std::uint64_t Seed() const { return settings_.seed; }
  int EventsDone() const { return events_; }

  // The answers the user gives.
  int Show(const platform::AlertRequest& request) override;
  platform::FileDialogAnswer ShowFileDialog(const platform::FileDialogRequest& request) override;
  bool ShowColorDialog(platform::TColor& color, platform::HWND owner) override;
  bool ShowFontDialog(platform::TFont& font, platform::HWND owner) override;

 private:
  struct Level;
  struct Command {
    std::string name;
    std::function<void()> action;
  };
  struct SideWindow {
    std::function<platform::TForm*()> window;
    int percent;
  };
  struct Shortcut {
    std::uint16_t key;
    platform::TShiftState shift;
  };

  void Tick(std::size_t depth);
  bool Finished() const;
  void WindDown();
  void Act(std::size_t depth);
  platform::TForm* InputForm();
  // The side window the user turns to for this event, nullptr for none.
  platform::TForm* TurnToSideWindow();
  void HandleWindow(platform::TForm& form);
  bool Alive(platform::TForm* form) const;
  int Below(int n);
  bool Chance(int percent) { return Below(100) < percent; }
  void Trace(const std::string& text);

  std::string name_;
  RandomUserSettings settings_;
  std::mt19937_64 random_;
  platform::TForm* root_ = nullptr;
  std::vector<Level> levels_;
  std::vector<Command> commands_;
  std::vector<Shortcut> shortcuts_;
  std::vector<SideWindow> sideWindows_;
  std::vector<std::string> files_;
  std::vector<std::function<void()>> windDown_;
  std::function<bool()> idle_;
  std::function<platform::TWinControl*()> modalPanel_;
  ScratchFolder saved_;
  std::uint64_t start_ = 0;
  int events_ = 0;
  int alerts_ = 0;
  int fileDialogs_ = 0;
  int internalError_ = 0;  // the program's internal-error and setting-not-found boxes: the first fails the run
  bool stopped_ = false;
  bool trace_ = false;
  platform::AlertService* previousAlerts_ = nullptr;
  platform::DialogService* previousDialogs_ = nullptr;
  platform::THandlerExceptionEvent previousHandlerException_;
};

}  // namespace testsupport
