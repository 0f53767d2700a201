// One-call tweens of a node's position, scale and rotation and of an image's colour,
// with the tween package's default easing. The completion callback, when given, runs
// when the tween completes (never after KillAllTween, nor once the node is destroyed).
#pragma once

#include <functional>

#include "base/singleton.h"
#include "platform/core/math.h"
#include "platform/scene/transform.h"
#include "platform/ui/image.h"

class TweenMgr final : public SceneSingleton<TweenMgr> {
  RB_COMPONENT(TweenMgr)

 public:
  using Callback = std::function<void()>;

  void DoMove(rb::Transform& node, const rb::Vec3& endValue, float duration, Callback onComplete = {});
  void DOLocalMove(rb::Transform& node, const rb::Vec3& endValue, float duration, Callback onComplete = {});
  void DOScale(rb::Transform& node, const rb::Vec3& endValue, float duration, Callback onComplete = {});
  // To the Euler angles `endValue` (degrees).
  void DORotate(rb::Transform& node, const rb::Vec3& endValue, float duration, Callback onComplete = {});
  // The same turn, with the node turned to look at `centerPoint` after every step.
  void DORotate(rb::Transform& node, const rb::Vec3& centerPoint, const rb::Vec3& endValue, float duration);
  void DOFade(rb::Image& img, float endValue, float duration);
  void DOColor(rb::Image& img, const rb::Color& endValue, float duration);
  // Stops every running tween where it is, without completing it.
  void KillAllTween();
};
