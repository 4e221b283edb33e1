/*
 * Stands in for the file, colour and font dialogs, with one queue of answers for each kind. A test
 * queues its answers before the code under test opens the dialogs; each call notes the request,
 * then takes the oldest answer of its own kind. The order between different kinds is therefore not
 * checked.
 */
#include "tests/support/DialogResponder.h"

#include <gtest/gtest.h>

namespace testsupport {

platform::FileDialogAnswer DialogResponder::ShowFileDialog(
    const platform::FileDialogRequest& request) {
  files_.push_back(request);
  if (fileAnswers_.empty()) {
    ADD_FAILURE() << "unexpected file dialog \"" << request.title << "\"";
    return {};
  }
  platform::FileDialogAnswer answer = fileAnswers_.front();
  fileAnswers_.pop_front();
  // The index stored by ExpectFile gives way to the one requested: a dialog opened with filter 3
  // returns 3.
  if (answer.accepted) answer.filterIndex = request.filterIndex;
  return answer;
}

bool DialogResponder::ShowColorDialog(platform::TColor& color, platform::HWND) {
  ++colorRequests_;
  if (colorAnswers_.empty()) {
    ADD_FAILURE() << "unexpected colour dialog";
    // The caller's colour is left as it was, as on a cancel.
    return false;
  }
  color = colorAnswers_.front();
  colorAnswers_.pop_front();
  return true;
}

bool DialogResponder::ShowFontDialog(platform::TFont& font, platform::HWND) {
  ++fontRequests_;
  if (fontAnswers_.empty()) {
    ADD_FAILURE() << "unexpected font dialog";
    return false;
  }
  font = fontAnswers_.front();
  fontAnswers_.pop_front();
  return true;
}

void DialogResponder::ExpectFile(const std::string& fileName) {
  fileAnswers_.push_back({true, fileName, 1});
}
void DialogResponder::ExpectFileCancelled() { fileAnswers_.push_back({}); }
void DialogResponder::ExpectColor(platform::TColor color) { colorAnswers_.push_back(color); }
void DialogResponder::ExpectFont(const platform::TFont& font) { fontAnswers_.push_back(font); }

void DialogResponder::Clear() {
  fileAnswers_.clear();
  colorAnswers_.clear();
  fontAnswers_.clear();
  files_.clear();
  colorRequests_ = fontRequests_ = 0;
}

DialogResponder& Dialogs() {
  static DialogResponder responder;
  return responder;
}

}  // namespace testsupport
