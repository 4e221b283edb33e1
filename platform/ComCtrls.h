#pragma once
// The track bar: a slider between Min and Max.

#include "platform/Controls.h"

namespace platform {

enum TTrackBarOrientation { trHorizontal, trVertical };

class TTrackBar : public TWinControl {
 public:
  explicit TTrackBar(TComponent* owner);
  int Min() const;
  void SetMin(int value);
  int Max() const;
  void SetMax(int value);
  int Position() const;
  void SetPosition(int value);
  int Frequency() const;  // distance between tick marks
  void SetFrequency(int value);
  TTrackBarOrientation Orientation() const { return orientation_; }
  void SetOrientation(TTrackBarOrientation value);
  // Raised whenever Position changes.
  TNotifyEvent OnChange;

 private:
  TTrackBarOrientation orientation_ = trHorizontal;
};

}  // namespace platform
