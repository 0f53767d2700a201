// Which contacts end a run: the finish and what kills the ball. DidUdiv knows both by
// the other object's name (the finish floor "GateFloor", the kill plane
// "DeadCollider"); Tessel and VozedOvud by its tag ("Collision_Win"; the deadly
// surfaces "Collision_DeadPanel" and, where the mode has them, the deadly obstacles
// "Collision_DeadObstacle"). The chase camera's fall test asks the same rule about what
// lies below the ball.
#pragma once

#include <string_view>

template <class C>
struct ContactsByName {
  static bool Wins(std::string_view name, std::string_view /*tag*/) { return name == C::winPoint; }
  static bool Kills(std::string_view name, std::string_view /*tag*/) { return name == C::dead; }
};

template <class C>
struct ContactsByTag {
  static bool Wins(std::string_view /*name*/, std::string_view tag) { return tag == C::winPoint; }
  static bool Kills(std::string_view /*name*/, std::string_view tag) {
    if constexpr (requires { C::dead_Obstacle; }) {
      if (tag == C::dead_Obstacle) return true;
    }
    return tag == C::dead_Panel;
  }
};

// The surfaces an impact sounds on: floors and pipes, and side walls where the mode
// has them (Tessel's ball knows no walls).
template <class C>
bool IsImpactSurface(std::string_view tag) {
  if constexpr (requires { C::wall; }) {
    if (tag == C::wall) return true;
  }
  return tag == C::path || tag == C::pipe;
}
