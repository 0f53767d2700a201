// A platform that shuttles between where it starts and EndPosition (both local
// positions) at `speed` units a second, pausing `stopTime` seconds at each end and
// before it first sets off. It moves every frame by setting its local position (a
// ball standing on it is not carried).
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace rb {
class Rigidbody;
}

class MovingPlatform : public rb::Behaviour {
  RB_COMPONENT(MovingPlatform)

 public:
  float speed = 0;
  float stopTime = 0;
  rb::Vec3 EndPosition{0};
  rb::Ref<rb::Rigidbody> _rigidbody;  // its own body, if any; it follows the moved transform
  rb::Vec3 StartPosition{0};
  float _StopTime = 0;  // pause left, seconds
  bool OnTheMove = false;  // heading back to the start

  void Fields(rb::FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

  // One move from `current` toward the end it is heading for, by at most speed x dt;
  // arriving exactly on an end turns it round and starts the pause.
  rb::Vec3 Shuttle(const rb::Vec3& current, float dt);
};
