/*
 * Sets the ball's mass on contact, choosing it by the name of the level that holds the zone. Both
 * triggers ignore contacts that are not the player or have no body, then compare the result of
 * ZoneLevelName with the fixed names.
 */
#include "gameplay/track/mass_zone.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "gameplay/track/player_contact.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(addPlayerMass);
RB_REGISTER_COMPONENT(cutPlayerMass);

namespace {

// Names are compared whole, so they need the "(Clone)" suffix of instantiated levels.
constexpr std::array<std::string_view, 4> kHeavyLevels = {"Level37(Clone)", "Level40(Clone)", "Level46(Clone)",
                                                          "Level50(Clone)"};
constexpr std::string_view kLightLevel = "Level50(Clone)";

}  // namespace

std::string ZoneLevelName(const rb::Transform& zone, const rb::Transform& ball) {
  const rb::Transform* playerRoot = ball.parent();
  const rb::Transform* gameRoot = playerRoot ? playerRoot->parent() : nullptr;
  const rb::Transform* levelRoot = gameRoot ? gameRoot->Find("LevelRoot") : nullptr;
  if (!levelRoot) return "";
  // Climbs from the zone to the ancestor directly under LevelRoot, at whatever depth the zone
  // sits.
  for (const rb::Transform* t = &zone; t; t = t->parent()) {
    if (t->parent() == levelRoot) return t->gameObject()->name();
  }
  return "";
}

void addPlayerMass::OnTriggerEnter(const rb::Collision& other) {
  rb::Rigidbody* ball = IsPlayer(other) ? BodyOf(other) : nullptr;
  if (!ball) return;
  const std::string level = ZoneLevelName(transform(), ball->transform());
  // An empty name matches no entry, so the mass stays as it was.
  if (std::find(kHeavyLevels.begin(), kHeavyLevels.end(), level) != kHeavyLevels.end()) ball->setMass(kHeavyMass);
}

void cutPlayerMass::OnTriggerEnter(const rb::Collision& other) {
  rb::Rigidbody* ball = IsPlayer(other) ? BodyOf(other) : nullptr;
  if (!ball) return;
  // Here an unknown level still gets the normal mass.
  ball->setMass(ZoneLevelName(transform(), ball->transform()) == kLightLevel ? kLightMass : kNormalMass);
}
