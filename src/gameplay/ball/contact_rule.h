// Which contacts end a run: the finish and what kills the ball. DidUdiv knows both by
// the other object's name (the finish floor "GateFloor", the kill plane
// "DeadCollider"); a mode that knows them by tag writes its own rule with the same two
// tests. The chase camera's fall test asks the same rule about what lies below.
#pragma once

#include <string_view>

template <class C>
struct ContactsByName {
  static bool Wins(std::string_view name, std::string_view /*tag*/) { return name == C::winPoint; }
  static bool Kills(std::string_view name, std::string_view /*tag*/) { return name == C::dead; }
};
