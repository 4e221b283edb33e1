#pragma once
// One service shows every message box and question of the program. The desktop program installs
// a service with real dialogs; the command line prints and takes the default answer; tests queue
// answers and read back what was shown.

#include <string>
#include <vector>

namespace platform {

// The answers a dialog can give, with the values the components compare against.
enum TModalResult : int {
  mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7
};

enum class AlertKind { Information, Warning, Error, Question };

struct AlertButton {
  std::string caption;
  int result = mrOk;
};

struct AlertRequest {
  std::string caption;  // window title; empty for the program's own title
  std::string text;
  AlertKind kind = AlertKind::Information;
  std::vector<AlertButton> buttons;  // empty means a single OK button
  int defaultButton = 0;             // index into buttons
  int cancelResult = mrCancel;       // the answer when the window is closed
  // A fixed layout, when given: the window's width, with the text at the top and the buttons
  // in one row below it, each buttonWidth wide, 10 pixels apart from the left edge on.
  int width = 0;
  int buttonWidth = 0;
};

class AlertService {
 public:
  virtual ~AlertService() = default;
  // Shows the request and returns the result of the button chosen.
  virtual int Show(const AlertRequest& request) = 0;
};

// The service in use; the command-line service unless another was installed.
AlertService& Alerts();
// Installs a service (nullptr restores the command-line one). The caller keeps ownership.
void SetAlertService(AlertService* service);

// Shows a request through the service in use, filling in the OK button when none is given.
int ShowAlert(AlertRequest request);
// A plain message with an OK button, as ShowMessage shows it.
void ShowMessage(const std::string& text);

// Prints every request to standard error and answers with its default button.
class CommandLineAlertService : public AlertService {
 public:
  int Show(const AlertRequest& request) override;
};

}  // namespace platform
