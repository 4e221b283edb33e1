#pragma once
// The dialog service of the tests: file, colour and font dialogs are answered from queues the
// test fills, every request is recorded, and a dialog nobody expected fails the test (answered
// as cancelled) instead of blocking it.

#include <deque>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace testsupport {

class DialogResponder : public platform::DialogService {
 public:
  platform::FileDialogAnswer ShowFileDialog(const platform::FileDialogRequest& request) override;
  bool ShowColorDialog(platform::TColor& color, platform::HWND owner) override;
  bool ShowFontDialog(platform::TFont& font, platform::HWND owner) override;

  // The next file dialog chooses `fileName` (filter index unchanged) or is cancelled.
  void ExpectFile(const std::string& fileName);
  void ExpectFileCancelled();
  void ExpectColor(platform::TColor color);
  void ExpectFont(const platform::TFont& font);
  const std::vector<platform::FileDialogRequest>& FileRequests() const { return files_; }
  int ColorRequests() const { return colorRequests_; }
  int FontRequests() const { return fontRequests_; }
  void Clear();

 private:
  std::deque<platform::FileDialogAnswer> fileAnswers_;
  std::deque<platform::TColor> colorAnswers_;
  std::deque<platform::TFont> fontAnswers_;
  std::vector<platform::FileDialogRequest> files_;
  int colorRequests_ = 0;
  int fontRequests_ = 0;
};

// The responder installed by the test main.
DialogResponder& Dialogs();

}  // namespace testsupport
