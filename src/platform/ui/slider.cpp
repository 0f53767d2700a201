/*
 * Keeps a value inside its range and mirrors it as the right anchor of the fill rectangle. A
 * change updates the fill before listeners run.
 */
#include "platform/ui/slider.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"

namespace rb {

RB_REGISTER_COMPONENT(Slider);

float Slider::Clamped(float value) const {
  // std::clamp needs its bounds in order, so a reversed range such as 10 to 0 is sorted first.
  return std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

void Slider::setValue(float value) {
  float clamped = Clamped(value);
  if (clamped == value_) return;
  value_ = clamped;
  UpdateFill();
  onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  // A reversed range works too: 4 in 10 to 0 gives -6 / -10 = 0.6.
  return maxValue == minValue ? 0 : math::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::UpdateFill() {
  if (!fillRect) return;
  fillRect->anchorMin = {0, 0};
  fillRect->anchorMax = {normalizedValue(), 1};
}

void Slider::Fields(FieldVisitor& v) {
  v.Field("minValue", minValue);
  v.Field("maxValue", maxValue);
  v.Field("value", value_);
  v.Field("fillRect", fillRect);
  // Clamped last, once both limits have been visited.
  value_ = Clamped(value_);
}

}  // namespace rb
