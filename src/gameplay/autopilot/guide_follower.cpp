#include "gameplay/autopilot/guide_follower.h"

#include <algorithm>
#include <cmath>

using rb::Vec3;

namespace {

// How far ahead the pilot aims, growing with speed.
constexpr float kAimMin = 1.5f, kAimPerSpeed = 0.35f, kAimMax = 6;
// A full right-angle turn is taken at this speed; braking before it at this rate.
constexpr float kCornerSpeed = 4;
constexpr float kBrakeRate = 6;
// Coming to a stop, braking gentler (a stop is missed by more than a corner); carried
// past, it rolls back at this rate.
constexpr float kStopRate = 2.5f;
constexpr float kLookAhead = 14;
// Drag per unit of speed error: torque on the ground, force in the air (which is much
// stronger per unit of drag).
constexpr float kGroundGain = 0.25f, kAirGain = 0.08f;
constexpr float kMaxDrag = 1.5f;
// A jump this large since the last frame is a respawn: find the ball on the whole route.
constexpr float kTeleport = 3;

Vec3 Flat(Vec3 v) {
  v.y = 0;
  return v;
}

}  // namespace

void GuideFollower::Follow(GuidePath path, std::vector<HazardCrossing> crossings) {
  path_ = std::move(path);
  timing_.Watch(std::move(crossings));
  placed_ = false;
  place_ = {};
}

bool GuideFollower::Locate(const Vec3& position) {
  const bool afresh = !placed_ || glm::distance(position, last_) > kTeleport;
  if (afresh) {
    place_ = path_.Closest(position);
  } else {
    // Near the last place, so that a route passing close to itself is not skipped.
    place_ = path_.Closest(position, place_.segment - 1, place_.segment + 2);
  }
  placed_ = true;
  last_ = position;
  return afresh;
}

float GuideFollower::TargetSpeed(float cruise, float speed, float stopAt) const {
  float target = cruise;
  // Braking to stand still at the stop, or back to it.
  if (stopAt != HazardTiming::kNoStop) target = std::min(target, std::sqrt(2 * kStopRate * std::abs(stopAt - place_.along)));
  const float horizon = std::max(kLookAhead, speed * 1.5f);
  for (float ahead = 1; ahead <= horizon; ahead += 1) {
    const float turn = path_.TurnBetween(place_.along, place_.along + ahead);
    const float corner = rb::math::Lerp(cruise, std::min(cruise, kCornerSpeed), turn / 90);
    // The speed from which braking at kBrakeRate reaches `corner` in time.
    target = std::min(target, std::sqrt(corner * corner + 2 * kBrakeRate * std::max(0.0f, ahead - 1)));
  }
  return target;
}

PilotDrag GuideFollower::Next(const PilotView& view) {
  if (path_.empty()) return {};
  const bool respawned = Locate(view.position);
  const float stopAt = timing_.watching() ? timing_.StopAt(path_, place_.along, respawned) : HazardTiming::kNoStop;
  const Vec3 v = Flat(view.velocity);
  const float speed = glm::length(v);
  const float aim = std::clamp(kAimMin + kAimPerSpeed * speed, kAimMin, kAimMax);
  // Waiting, it aims at the wait point (behind it, after an overshoot).
  const float aimAlong = stopAt == HazardTiming::kNoStop ? place_.along + aim : std::min(place_.along + aim, stopAt);
  Vec3 toward = Flat(path_.PointAt(aimAlong) - view.position);
  if (glm::length(toward) < 0.05f) toward = path_.FlatDirectionAt(place_.along);
  const float cruise = path_.SpeedOf(place_.segment, kCruiseSpeed);
  const Vec3 wanted = rb::math::SafeNormalize(toward) * TargetSpeed(cruise, speed, stopAt);
  // The drag that pushes the velocity toward the wanted one, seen from the camera.
  const Vec3 error = glm::inverse(view.cameraRotation) * (wanted - v);
  const float gain = view.grounded ? kGroundGain : kAirGain;
  rb::Vec2 drag(error.x * gain, error.z * gain);
  if (glm::length(drag) > kMaxDrag) drag *= kMaxDrag / glm::length(drag);
  return {drag.x, drag.y};
}
