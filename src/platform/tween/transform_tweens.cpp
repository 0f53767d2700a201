/*
 * Each function pairs a getter and a setter for one property of a transform and hands them to
 * Launch or Shake, which make the tween. The lambdas hold the transform by reference, so the tween
 * is also given it as target, which ends the tween when the object is destroyed. Rotations run on
 * Euler angles or on quaternions, depending on the mode.
 */
#include "platform/tween/transform_tweens.h"

#include "platform/scene/transform.h"
#include "platform/tween/value_tweener.h"

namespace rb::tween {
namespace {

Tween LocalMoveAxis(Transform& t, int axis, float end, float duration) {
  return Launch<float>([&t, axis] { return t.localPosition()[axis]; },
                       [&t, axis](float v) {
                         // Reads the position afresh and replaces one component, so tweens of
                         // different axes can run together: at (1, 2, 3), axis 1 and v = 5 give
                         // (1, 5, 3).
                         Vec3 p = t.localPosition();
                         p[axis] = v;
                         t.setLocalPosition(p);
                       },
                       end, duration)
      .SetTarget(t);
}

}  // namespace

Tween Move(Transform& t, const Vec3& end, float duration) {
  return Launch<Vec3>([&t] { return t.position(); }, [&t](Vec3 v) { t.setPosition(v); }, end, duration)
      .SetTarget(t);
}

Tween LocalMove(Transform& t, const Vec3& end, float duration) {
  return Launch<Vec3>([&t] { return t.localPosition(); }, [&t](Vec3 v) { t.setLocalPosition(v); }, end,
                      duration)
      .SetTarget(t);
}

Tween LocalMoveX(Transform& t, float end, float duration) { return LocalMoveAxis(t, 0, end, duration); }
Tween LocalMoveY(Transform& t, float end, float duration) { return LocalMoveAxis(t, 1, end, duration); }
Tween LocalMoveZ(Transform& t, float end, float duration) { return LocalMoveAxis(t, 2, end, duration); }

Tween Scale(Transform& t, const Vec3& end, float duration) {
  return Launch<Vec3>([&t] { return t.localScale(); }, [&t](Vec3 v) { t.setLocalScale(v); }, end, duration)
      .SetTarget(t);
}

Tween Scale(Transform& t, float uniformEnd, float duration) { return Scale(t, Vec3(uniformEnd), duration); }

Tween Rotate(Transform& t, const Vec3& end, float duration, RotateMode mode) {
  // Euler angles run as plain numbers, so whole turns between start and end are kept.
  if (mode == RotateMode::FullAngle) {
    return Launch<Vec3>([&t] { return t.eulerAngles(); }, [&t](Vec3 e) { t.setEulerAngles(e); }, end,
                        duration)
        .SetTarget(t);
  }
  // As a quaternion, 370 degrees about an axis is the same rotation as 10, so whole turns in `end`
  // drop out here.
  return Launch<Quat>([&t] { return t.rotation(); }, [&t](Quat q) { t.setRotation(q); }, math::Euler(end),
                      duration)
      .SetTarget(t);
}

Tween LocalRotate(Transform& t, const Vec3& end, float duration, RotateMode mode) {
  if (mode == RotateMode::FullAngle) {
    return Launch<Vec3>([&t] { return t.localEulerAngles(); }, [&t](Vec3 e) { t.setLocalEulerAngles(e); },
                        end, duration)
        .SetTarget(t);
  }
  return Launch<Quat>([&t] { return t.localRotation(); }, [&t](Quat q) { t.setLocalRotation(q); },
                      math::Euler(end), duration)
      .SetTarget(t);
}

Tween LookAt(Transform& t, const Vec3& towards, float duration, const Vec3& up) {
  // The identity is only a placeholder end: the last function ignores its argument and computes
  // the rotation from where the transform then is. Moving the transform before the tween starts
  // therefore still changes the aim.
  return Launch<Quat>([&t] { return t.rotation(); }, [&t](Quat q) { t.setRotation(q); }, Quat(1, 0, 0, 0),
                      duration,
                      [&t, towards, up](const Quat&) { return math::LookRotation(towards - t.position(), up); })
      .SetTarget(t);
}

Tween ShakePosition(Transform& t, float duration, const Vec3& strength, int vibrato, float randomness,
                    bool fadeOut) {
  // Shake writes start value plus offset at each step, so other changes to the local position are
  // overwritten while it runs.
  return Shake([&t] { return t.localPosition(); }, [&t](Vec3 v) { t.setLocalPosition(v); }, duration,
               strength, vibrato, randomness, fadeOut)
      .SetTarget(t);
}

Tween ShakeRotation(Transform& t, float duration, const Vec3& strength, int vibrato, float randomness,
                    bool fadeOut) {
  return Shake([&t] { return t.localEulerAngles(); }, [&t](Vec3 e) { t.setLocalEulerAngles(e); }, duration,
               strength, vibrato, randomness, fadeOut)
      .SetTarget(t);
}

Tween ShakeScale(Transform& t, float duration, const Vec3& strength, int vibrato, float randomness,
                 bool fadeOut) {
  // The strength is added to the scale, not multiplied: from a scale of 2, a strength of 0.5 ends
  // each move between 1.5 and 2.5.
  return Shake([&t] { return t.localScale(); }, [&t](Vec3 v) { t.setLocalScale(v); }, duration, strength,
               vibrato, randomness, fadeOut)
      .SetTarget(t);
}

}  // namespace rb::tween
