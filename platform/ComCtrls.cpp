/*
 * Wraps a QSlider as a track bar control. The constructor makes the slider and attaches it to the
 * control, and the accessors then read and write the slider itself, so range, position and tick
 * spacing have no second copy to fall out of step; the orientation alone is also kept in a field.
 */
#include "platform/ComCtrls.h"

#include <QSlider>

#include "platform/ControlImpl.h"
#include "platform/QtBridge.h"

namespace platform {

namespace {
QSlider* Slider(const TControl* control) { return static_cast<QSlider*>(bridge::WidgetOf(control)); }
}  // namespace

TTrackBar::TTrackBar(TComponent* owner) : TWinControl(owner) {
  auto* slider = new QSlider(Qt::Horizontal);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setRange(0, 10);
  slider->setTickInterval(1);
  WidgetOptions options;
  options.parentColor = true;
  AttachWidget(*this, slider, options);
  // Qt emits valueChanged when the value really differs, whoever changed it. Narrowing the range
  // counts too: with position 3, SetMin(5) moves the slider to 5 and raises OnChange.
  QObject::connect(slider, &QSlider::valueChanged, [this](int) {
    if (OnChange) OnChange(this);
  });
  SetTabStop(true);
  SetBounds(0, 0, 150, 45);
}

int TTrackBar::Min() const { return Slider(this)->minimum(); }
void TTrackBar::SetMin(int value) { Slider(this)->setMinimum(value); }
int TTrackBar::Max() const { return Slider(this)->maximum(); }
void TTrackBar::SetMax(int value) { Slider(this)->setMaximum(value); }
int TTrackBar::Position() const { return Slider(this)->value(); }
void TTrackBar::SetPosition(int value) { Slider(this)->setValue(value); }
int TTrackBar::Frequency() const { return Slider(this)->tickInterval(); }
void TTrackBar::SetFrequency(int value) { Slider(this)->setTickInterval(value); }
void TTrackBar::SetOrientation(TTrackBarOrientation value) {
  orientation_ = value;
  Slider(this)->setOrientation(value == trHorizontal ? Qt::Horizontal : Qt::Vertical);
}

}  // namespace platform
