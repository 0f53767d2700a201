/*
 * Moves the camera rig one step after the ball, in the order lens, root position, camera offset,
 * look-at, root yaw. Ground contact, time in the air and a downward ray choose the root's target,
 * while the mode's ChaseTraits supply fractions and switches. No state is kept between calls: the
 * caller passes in the last heading angle and gets speed, angle and ray hit back.
 */
#include "gameplay/camera/chase_step.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"

using rb::Vec3;

namespace {

// The ball is falling to its death: in the air for a while, going down, and nothing
// but what kills it below it.
template <class T>
bool FallingToDeath(const ChaseBall& ball, rb::RaycastHit& hit) {
  // These tests come before the ray, so it is cast only after more than 0.2 s in the air while
  // dropping faster than 0.2; otherwise hit stays untouched.
  if (ball.groundTime <= 0.2f || ball.velocity.y >= -0.2f || !ball.falling) return false;
  if (!rb::Physics::Raycast(ball.position, -rb::math::kUp, T::kDeathRayLength, hit)) return false;
  rb::GameObject* below = hit.gameObject();
  return below && T::DeathBelow::Kills(below->name(), below->tag());
}

Vec3 Flat(Vec3 v) {
  v.y = 0;
  return v;
}

// Wider at speed: toward 65 from 15 units a second on, else back toward 60, by a
// fraction that grows with the speed.
float ChaseFieldOfView(float fov, float speed, float dt) {
  // At speed 20 and dt 0.02 the fraction is 0.2, so 60 becomes 61.
  if (speed >= 15) return rb::math::Lerp(fov, 65.0f, std::min(1.0f, speed * dt * 0.5f));
  return rb::math::Lerp(fov, 60.0f, std::min(1.0f, speed * dt * 0.3f));
}

template <class T>
constexpr float FallRootFraction() {
  if constexpr (requires { T::kFallRootFraction; }) return T::kFallRootFraction;
  return T::kRootFraction;
}

template <class T>
constexpr float YawFactor() {
  if constexpr (requires { T::kYawFactor; }) return T::kYawFactor;
  return 1;
}

}  // namespace

template <class M>
ChaseResult ChaseStep(const ChaseRig& rig, const ChaseBall& ball, float angle, float dt) {
  using T = ChaseTraits<M>;
  ChaseResult out;
  out.angle = angle;
  const Vec3& P = ball.position;
  const Vec3& v = ball.velocity;
  const float s = glm::length(v);
  const Vec3 R = rig.root.position();
  // The lift needs vertical motion: s = 20 with v.y = 5 gives 2, level rolling gives 0.
  const float h = s * std::abs(v.y / 50);

  if constexpr (T::kChangesFieldOfView) {
    if (rig.lens) rig.lens->fieldOfView = ChaseFieldOfView(rig.lens->fieldOfView, s, dt);
  }

  // Early in the air (and over a fall to death) DidUdiv's root keeps its height.
  const Vec3 inAir = T::kHoldsHeightInAir ? Vec3(P.x, R.y, P.z) : P;
  Vec3 target;
  bool overFall = false;
  if (ball.isGround) {
    target = P + Vec3(0, (T::kGroundLiftBySpeed ? h : 0) + T::kGroundLift, 0);
  } else if (FallingToDeath<T>(ball, out.hit)) {
    target = inAir;
    overFall = true;
  } else {
    // From 0.5 s in the air on, the root follows the ball's height in every mode, plus the lift.
    target = ball.groundTime < 0.5f ? inAir : P + Vec3(0, h, 0);
  }
  const float rootFraction = overFall ? FallRootFraction<T>() : T::kRootFraction;
  rig.root.setPosition(rb::math::Lerp(R, target, rootFraction * dt));

  const Vec3 local = overFall ? T::FallCameraLocal(rig.camera.localPosition()) : ball.cameraStartPos;
  rig.camera.setLocalPosition(rb::math::Lerp(rig.camera.localPosition(), local, T::kLocalFraction * dt));

  const Vec3 look = P + rb::math::kUp * T::kLookHeight;
  if constexpr (T::kLooksAtOnce) {
    rig.camera.LookAt(look);
  } else {
    rb::tween::LookAt(rig.camera, look, dt);
  }

  out.speed = s;
  if (s > 0) {
    // The returned angle already includes the mode's weight; at rest this is skipped and the
    // previous angle stands.
    out.angle = YawFactor<T>() * rb::math::SignedAngle(Flat(v), Flat(rig.root.forward()), rb::math::kUp);
    const float turn = s * dt * std::abs(out.angle) * ball.cameraRotaSpeed;
    rig.root.Rotate(Vec3(0, out.angle > 0 ? -turn : turn, 0), true);
  }
  return out;
}

// The template's body is in this source file, so each mode needs an instantiation here for other
// callers to link.
template ChaseResult ChaseStep<DidUdivMode>(const ChaseRig&, const ChaseBall&, float, float);
template ChaseResult ChaseStep<TesselMode>(const ChaseRig&, const ChaseBall&, float, float);
template ChaseResult ChaseStep<VozedOvudMode>(const ChaseRig&, const ChaseBall&, float, float);
