/*
 * Wraps a QTimer whose timeout calls OnTimer through bridge::Guarded. Changes to the enabled state
 * or the interval go through Restart, which begins a full new interval.
 */
#include "platform/Timers.h"

#include <QTimer>

#include "platform/QtBridge.h"

namespace platform {

struct TTimer::Impl {
  QTimer timer;
};

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
  bridge::EnsureGuiApplication();
  impl_ = std::make_unique<Impl>();
  QObject::connect(&impl_->timer, &QTimer::timeout, [this] {
    if (OnTimer) bridge::Guarded([this] { OnTimer(this); });
  });
  Restart();
}

TTimer::~TTimer() { impl_->timer.stop(); }

void TTimer::SetEnabled(bool value) {
  // Setting the same value again returns early, so the running countdown is not put back.
  if (enabled_ == value) return;
  enabled_ = value;
  Restart();
}

void TTimer::SetInterval(unsigned milliseconds) {
  if (interval_ == milliseconds) return;
  interval_ = milliseconds;
  Restart();
}

void TTimer::Restart() {
  impl_->timer.stop();
  if (enabled_ && interval_ > 0) impl_->timer.start(int(interval_));
}

}  // namespace platform
