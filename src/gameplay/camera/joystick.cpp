/*
 * Turns the pointer's place on the widget into a unit direction and a knob offset. Drag events
 * change that state and Update emits the direction, so listeners also hear zero while the stick
 * rests.
 */
#include "gameplay/camera/joystick.h"

#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/placement.h"
#include "services/event/event_mgr.h"

RB_REGISTER_COMPONENT(joystick);

namespace {

// The primary pointer: the first touch, else the mouse.
rb::Vec2 PointerPosition() {
  return rb::Input::touchCount() > 0 ? rb::Input::GetTouch(0).position : rb::Input::mousePosition();
}

}  // namespace

void joystick::Fields(rb::FieldVisitor& v) {
  v.Field("stick", stick);
  v.Field("max_R", max_R);
}

void joystick::Start() {
  if (rb::GameObject* canvas = rb::GameObject::Find("Canvas")) cs = canvas->GetComponent<rb::Canvas>();
  if (stick) stick->setLocalPosition(rb::Vec3(0));
  touch_dir = rb::Vec2(0);
}

void joystick::Update() { EventMgr::Instance()->Emit("JoyStick", touch_dir); }

void joystick::on_stick_drag() {
  std::optional<rb::Vec2> local = rb::ui::ScreenPointToLocalPoint(gameObject(), PointerPosition());
  const float length = local ? glm::length(*local) : 0;
  // Covers a point that cannot be mapped and one exactly at the centre, where the division below
  // would fail.
  if (length <= 0) {
    touch_dir = rb::Vec2(0);
    return;
  }
  rb::Vec2 p = *local;
  touch_dir = p / length;
  // With a radius of 80, a drag to (120, 160) has direction (0.6, 0.8) and leaves the knob at (48,
  // 64).
  if (length >= max_R) p = touch_dir * max_R;
  if (stick) stick->setLocalPosition(rb::Vec3(p, 0));
}

void joystick::on_stick_end_drag() {
  if (stick) stick->setLocalPosition(rb::Vec3(0));
  touch_dir = rb::Vec2(0);
}
