// What is under the mouse: the top-most UI target of a canvas, or the first object a
// ray from a camera through the mouse hits.
#pragma once

#include "platform/scene/component.h"

namespace rb {
class Camera;
class Canvas;
class GameObject;
}  // namespace rb

class MouseOverController final : public rb::Behaviour {
  RB_COMPONENT(MouseOverController)

 public:
  // The top-most pointer target of `canvas` under the mouse; nullptr when none.
  static rb::GameObject* GetOverUI(rb::Canvas* canvas);
  // The first object with a collider that the ray from `camera` through the mouse hits;
  // nullptr when none.
  static rb::GameObject* GetOverObject(rb::Camera* camera);
};
