/*
 * Repairs each alert request, then passes it to the installed service; the fallback service prints
 * one line to standard error and returns the default button's result without waiting for input.
 */
#include "platform/Alerts.h"

#include <algorithm>
#include <cstdio>

#include "platform/Language.h"

namespace platform {

namespace {
CommandLineAlertService commandLineService;
AlertService* current = &commandLineService;

const char* KindLabel(AlertKind kind) {
  switch (kind) {
    case AlertKind::Warning: return "warning";
    case AlertKind::Error: return "error";
    case AlertKind::Question: return "question";
    default: return "message";
  }
}
}  // namespace

AlertService& Alerts() { return *current; }

void SetAlertService(AlertService* service) {
  // Keeps current non-null, which Alerts() and ShowAlert rely on when they dereference it
  // unchecked.
  current = service ? service : &commandLineService;
}

int ShowAlert(AlertRequest request) {
  // Runs before the index check, so that index 0 names a real button.
  if (request.buttons.empty()) request.buttons.push_back({StandardButtonCaption(mrOk), mrOk});
  // With two buttons, -1 or 2 becomes 0.
  if (request.defaultButton < 0 || request.defaultButton >= int(request.buttons.size()))
    request.defaultButton = 0;
  return current->Show(request);
}

void ShowMessage(const std::string& text) {
  AlertRequest request;
  request.text = text;
  ShowAlert(request);
}

int CommandLineAlertService::Show(const AlertRequest& request) {
  // Called directly, without ShowAlert's repairs, an empty button list makes at() throw
  // std::out_of_range.
  const AlertButton& answer = request.buttons.at(request.defaultButton);
  std::string line = "[";
  line += KindLabel(request.kind);
  line += "] ";
  if (!request.caption.empty()) line += request.caption + ": ";
  line += request.text;
  // The answer is printed only where there was a choice: "&Yes" of two buttons ends the line with
  // " -> Yes".
  if (request.buttons.size() > 1) {
    // A caption's "&" marks its mnemonic on a real button; printed, it is left out.
    std::string caption = answer.caption;
    caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
    line += " -> " + caption;
  }
  std::fprintf(stderr, "%s\n", line.c_str());
  return answer.result;
}

}  // namespace platform
