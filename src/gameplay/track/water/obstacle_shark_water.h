// The shark's body (the first child of the game root's "SharkRoot", which shadows the
// ball): it swims about its root, between random points at most `scope` away across
// the water at its own height, `speed` units a second, turning toward each new point
// over 0.3 s. Points and headings are in the root's space, so it swims the same
// wherever the root has gone.
//
// It swims only in the `swim` state: the level root sets `attack` while the shark goes
// for a drowning ball (its own move would fight the attack's) and `swim` once it is
// over.
#pragma once

#include <cstdint>

#include "platform/core/math.h"
#include "platform/scene/component.h"

class Obstacle_Shark_Water final : public rb::Behaviour {
  RB_COMPONENT(Obstacle_Shark_Water)

 public:
  enum class state : std::uint8_t { swim = 0, attack = 1, bite = 2, goback = 3 };
  static constexpr float kTurnTime = 0.3f;

  rb::Vec3 endPos{0};  // local to the root
  float speed = 3;
  float scope = 30;
  state mState = state::swim;

  void Fields(rb::FieldVisitor& v) override;
  // Narrows the swim to `range` around the root and picks a new point within it.
  void SwimWithin(float range);

 protected:
  void Awake() override;
  void Update() override;

 private:
  // A new point to swim to; the heading toward it, in the root's space.
  void PickEnd();
  rb::Vec3 Heading() const;
};
