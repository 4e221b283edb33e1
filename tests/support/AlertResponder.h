#pragma once
// The alert service of the tests: answers come from a queue the test fills, every request shown
// is recorded, and a dialog nobody expected fails the test instead of blocking it.

#include <deque>
#include <vector>

#include "platform/Alerts.h"

namespace testsupport {

class AlertResponder : public platform::AlertService {
 public:
  int Show(const platform::AlertRequest& request) override;

  // The next dialog is answered with `result`.
  void Expect(int result = platform::mrOk);
  // What was shown since the last Clear().
  const std::vector<platform::AlertRequest>& Shown() const { return shown_; }
  void Clear();

 private:
  std::deque<int> answers_;
  std::vector<platform::AlertRequest> shown_;
};

// The responder installed by the test main.
AlertResponder& Alerts();

}  // namespace testsupport
