// The chase camera: every frame of a run the ball controller moves the rig after the
// ball. The rig is the camera root (position and yaw) with the camera as its first
// child (local offset, look-at, field of view).
#pragma once

#include <limits>

#include "gameplay/ball/collision_name.h"
#include "gameplay/ball/contact_rule.h"
#include "platform/core/math.h"
#include "platform/physics/physics.h"
#include "services/mode/mode_traits.h"

namespace rb {
class Camera;
class Transform;
}  // namespace rb

// The values of the chase step that differ between the modes.
//   kChangesFieldOfView  the field of view widens with speed
//   DeathBelow, kDeathRayLength  the fall to death: what the downward ray must hit (the
//                ball's contact rule) and how far it looks
//   kGroundLift, kGroundLiftBySpeed  root target on the ground: P + (0, kGroundLift,
//                0), plus the speed lift h where it applies
//   kHoldsHeightInAir  early in the air, and over a fall to death, the root keeps its
//                height (else it follows P)
//   kRootFraction, kLocalFraction  fractions of the remaining way per second: root,
//                and camera back to its offset (also toward FallCameraLocal)
//   kFallRootFraction  the root's fraction over a fall to death (kRootFraction where
//                not given)
//   FallCameraLocal(local)  where the camera goes over a fall to death
//   kLooksAtOnce  the camera turns to the ball at once (else by a one-frame look-at)
//   kYawFactor   the heading angle's weight in the yaw turn (1 where not given)
template <class M>
struct ChaseTraits;

template <>
struct ChaseTraits<DidUdivMode> {
  static constexpr bool kChangesFieldOfView = true;
  using DeathBelow = ContactsByName<CollisionName>;
  static constexpr float kDeathRayLength = std::numeric_limits<float>::infinity();
  static constexpr float kGroundLift = 1;
  static constexpr bool kGroundLiftBySpeed = true;
  static constexpr bool kHoldsHeightInAir = true;
  static constexpr float kRootFraction = 2;
  static constexpr float kLocalFraction = 2;
  static constexpr float kLookHeight = 1.5f;
  static constexpr bool kLooksAtOnce = false;
  // Over the kill plane the camera rises to look down on the fall.
  static rb::Vec3 FallCameraLocal(const rb::Vec3& /*local*/) { return rb::Vec3(0, 3, 0); }
};

template <>
struct ChaseTraits<TesselMode> {
  static constexpr bool kChangesFieldOfView = false;
  using DeathBelow = ContactsByTag<CollisionName_Tessel>;
  static constexpr float kDeathRayLength = 200;
  static constexpr float kGroundLift = 0;
  static constexpr bool kGroundLiftBySpeed = false;
  static constexpr bool kHoldsHeightInAir = false;
  static constexpr float kRootFraction = 2;
  static constexpr float kLocalFraction = 5;
  static constexpr float kLookHeight = 1.5f;
  static constexpr bool kLooksAtOnce = true;
  // Over a deadly surface the camera closes in above its root, keeping its height.
  static rb::Vec3 FallCameraLocal(const rb::Vec3& local) { return rb::Vec3(0, local.y, 0); }
};

// VozedOvud follows closely (5 x dt), but over the water the root lags (0.2 x dt) while
// the camera closes in above it; it turns twice as fast to the ball's heading.
template <>
struct ChaseTraits<VozedOvudMode> {
  static constexpr bool kChangesFieldOfView = false;
  using DeathBelow = ContactsByTag<CollisionName_Water>;
  static constexpr float kDeathRayLength = 200;
  static constexpr float kGroundLift = 0;
  static constexpr bool kGroundLiftBySpeed = false;
  static constexpr bool kHoldsHeightInAir = false;
  static constexpr float kRootFraction = 5;
  static constexpr float kFallRootFraction = 0.2f;
  static constexpr float kLocalFraction = 5;
  static constexpr float kLookHeight = 1;
  static constexpr bool kLooksAtOnce = true;
  static constexpr float kYawFactor = 2;
  static rb::Vec3 FallCameraLocal(const rb::Vec3& local) { return rb::Vec3(0, local.y, 0); }
};

struct ChaseRig {
  rb::Transform& root;
  rb::Transform& camera;
  rb::Camera* lens;  // nullptr: no field of view to change
};

// What the step reads of the ball and its controller.
struct ChaseBall {
  rb::Vec3 position{0};
  rb::Vec3 velocity{0};
  bool isGround = true;
  float groundTime = 0;
  // The ball controller's falling test (DidUdiv: every moment in the air).
  bool falling = true;
  rb::Vec3 cameraStartPos{0};
  float cameraRotaSpeed = 0;
};

struct ChaseResult {
  float speed = 0;  // |v|, the controller's lastMagnitude
  float angle = 0;  // signed degrees from the ball's heading to the camera's; kept while the ball rests
  rb::RaycastHit hit;  // the downward ray, when the fall test cast it
};

// One frame of the chase; `angle` is the heading angle of the previous frame.
template <class M>
ChaseResult ChaseStep(const ChaseRig& rig, const ChaseBall& ball, float angle, float dt);
