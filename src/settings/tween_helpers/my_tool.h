// Class-level helpers: looping linear tweens of a transform, a delayed call timed by
// the tween package, signed rotation angles as the editor shows them, and resetting a
// local pose.
#pragma once

#include <functional>

#include "platform/core/math.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween.h"

class MyTool {
 public:
  MyTool() = delete;

  // Linear tweens repeated `loopTime` times (-1: for ever) in the loop mode `loopType`.
  static rb::Tween TweenMove(rb::Transform& trans, const rb::Vec3& targetPos, float moveTime, int loopTime,
                             rb::LoopType loopType);
  static rb::Tween TweenLocalMove(rb::Transform& trans, const rb::Vec3& targetLocalPos, float moveTime, int loopTime,
                                  rb::LoopType loopType);
  // To the local Euler angles `targetLocalRota` (the shortest turn).
  static rb::Tween TweenLocalRota(rb::Transform& trans, const rb::Vec3& targetLocalRota, float moveTime, int loopTime,
                                  rb::LoopType loopType);
  static rb::Tween TweenLocalScale(rb::Transform& trans, const rb::Vec3& targetScale, float moveTime, int loopTime,
                                   rb::LoopType loopType);

  // Calls `delayToDo` once, `delayTime` seconds of tween time from now.
  static void DelayToDo(std::function<void()> delayToDo, float delayTime);

  // The world rotation as the editor shows it, in signed whole degrees: y and z in
  // (-180, 180], x signed and, when the node is upside down, measured past the
  // vertical (180 - x). Halves round to the even neighbour.
  static rb::Vec3 GetInspectorRotaAngle(const rb::Transform& trans);

  // Local position and Euler angles 0, local scale 1.
  static void SetObjLocalTransToZero(rb::GameObject& obj);
};
