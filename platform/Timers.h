#pragma once
// A timer component: OnTimer every Interval milliseconds while Enabled, on the user-interface
// thread, between other events.

#include <memory>

#include "platform/Classes.h"

namespace platform {

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  unsigned Interval() const { return interval_; }
  // An interval of 0 stops the timer.
  void SetInterval(unsigned milliseconds);
  TNotifyEvent OnTimer;

 private:
  void Restart();
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool enabled_ = true;
  unsigned interval_ = 1000;
};

}  // namespace platform
