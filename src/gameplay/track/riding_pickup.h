// What coins and keys share: taken once by the player ball, the pickup then rides on
// the ball while its visible body floats up, and removes itself.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace rb {
class Transform;
}

class RidingPickup : public rb::Behaviour {
 public:
  bool isEat = false;
  rb::Ref<rb::Transform> body;    // the visible part that floats away
  rb::Ref<rb::Transform> target;  // the ball that took it
  float speed = 300;              // spin, degrees a second

  void Fields(rb::FieldVisitor& v) override;

 protected:
  // Takes the pickup for the player ball when it is not taken yet; false otherwise
  // (another collider, or a second touch in the same moment).
  bool Take(const rb::Collision& other);
  // Once taken: stays one unit above the ball.
  void Ride();
  // Floats `body` up to (0, 1.5, 0) over 0.5 s, then destroys the pickup.
  void FloatAway();
};
