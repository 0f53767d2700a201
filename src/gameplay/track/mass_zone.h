// Mass zones: triggers that change the player ball's mass. `addPlayerMass` makes it
// 200 on the levels 37, 40, 46 and 50 and does nothing elsewhere; `cutPlayerMass`
// sets it back to 100 (75 on level 50). The mass stays until another zone changes it.
//
// The level a zone acts on is the level object it belongs to, under the game root's
// "LevelRoot" (the ball's parent's parent is the game root). The first child of
// "LevelRoot" is not used: while a previous level is kept it is that one.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace rb {
class Transform;
}

// Instance name of the level object (its child of "LevelRoot") holding `zone`, found
// from the game root of `ball`; "" when the zone is not in that game root's levels.
std::string ZoneLevelName(const rb::Transform& zone, const rb::Transform& ball);

class addPlayerMass final : public rb::Behaviour {
  RB_COMPONENT(addPlayerMass)

 public:
  static constexpr float kHeavyMass = 200;

 protected:
  void OnTriggerEnter(const rb::Collision& other) override;
};

class cutPlayerMass final : public rb::Behaviour {
  RB_COMPONENT(cutPlayerMass)

 public:
  static constexpr float kNormalMass = 100;
  static constexpr float kLightMass = 75;  // level 50

 protected:
  void OnTriggerEnter(const rb::Collision& other) override;
};
