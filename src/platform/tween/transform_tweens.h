// Tweens of a transform: position, scale, rotation, look-at and shakes. Each is tied to
// its transform, so it ends quietly when the object is destroyed. See tween.h.
#pragma once

#include "platform/core/math.h"
#include "platform/tween/tween.h"

namespace rb {

class Transform;

enum class RotateMode {
  Shortest,   // the shortest turn to the end rotation (never more than half a turn)
  FullAngle,  // the Euler angles run from the current ones to the end ones: 0 -> 3600
              // about z turns ten times
};

namespace tween {

Tween Move(Transform& transform, const Vec3& end, float duration);
Tween LocalMove(Transform& transform, const Vec3& end, float duration);
// One axis of the local position; the other two stay free for other code.
Tween LocalMoveX(Transform& transform, float end, float duration);
Tween LocalMoveY(Transform& transform, float end, float duration);
Tween LocalMoveZ(Transform& transform, float end, float duration);
// Local scale.
Tween Scale(Transform& transform, const Vec3& end, float duration);
Tween Scale(Transform& transform, float uniformEnd, float duration);
// To the Euler angles `end` (degrees), in world or local space.
Tween Rotate(Transform& transform, const Vec3& end, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Transform& transform, const Vec3& end, float duration,
                  RotateMode mode = RotateMode::Shortest);
// Turns (the shortest way) until +z points at the world point `towards`, +y toward
// `up`; the end rotation is taken from the position the transform has when it starts.
Tween LookAt(Transform& transform, const Vec3& towards, float duration, const Vec3& up = math::kUp);

// Shakes of the local position, local Euler angles (strength in degrees) and local
// scale; see Shake in tween.h.
Tween ShakePosition(Transform& transform, float duration, const Vec3& strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeRotation(Transform& transform, float duration, const Vec3& strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeScale(Transform& transform, float duration, const Vec3& strength, int vibrato = 10,
                 float randomness = 90, bool fadeOut = true);

}  // namespace tween
}  // namespace rb
