// An on-screen stick: dragging on the widget moves its knob within a circle and sets a
// direction, which it announces every frame as "JoyStick". Steering does not read it
// (the ball follows the drag axes); it is there for layouts that show a stick.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace rb {
class Canvas;
class Transform;
}  // namespace rb

class joystick final : public rb::Behaviour, public rb::IDragHandler, public rb::IEndDragHandler {
  RB_COMPONENT(joystick)

 public:
  rb::Ref<rb::Canvas> cs;
  // The knob.
  rb::Ref<rb::Transform> stick;
  // Knob travel radius, canvas units.
  float max_R = 80;
  // Unit direction of the drag, zero at rest.
  rb::Vec2 touch_dir{0};

  rb::Vec2 direction() const { return touch_dir; }

  // The drag and drag-end events of the widget.
  void on_stick_drag();
  void on_stick_end_drag();

  void Fields(rb::FieldVisitor& v) override;
  void OnDrag(rb::PointerEventData&) override { on_stick_drag(); }
  void OnEndDrag(rb::PointerEventData&) override { on_stick_end_drag(); }

 protected:
  void Start() override;
  void Update() override;
};
