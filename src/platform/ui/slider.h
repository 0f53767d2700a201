// A value between a minimum and a maximum, shown by a fill rectangle that stretches
// from the left edge to the value. The screens set it (progress bars); it takes no
// pointer input.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event.h"

namespace rb {

class Slider final : public Component {
  RB_COMPONENT(Slider)

 public:
  float minValue = 0;
  float maxValue = 1;
  // Its anchors are set to span 0 .. the normalised value horizontally, 0 .. 1 vertically.
  Ref<RectTransform> fillRect;
  // Runs with the new value whenever the value changes.
  UIEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to [minValue, maxValue].
  void setValue(float value);
  // The value as a fraction of the range, 0 when the range is empty.
  float normalizedValue() const;

  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override { UpdateFill(); }

 private:
  float Clamped(float value) const;
  void UpdateFill();
  float value_ = 0;
};

}  // namespace rb
