/*
 * Wraps the tween package and transform calls in static helpers that keep no state. The four move,
 * turn and scale helpers each build a tween and pass it through Looping, which sets the easing and
 * repeats, and hand it back to the caller.
 */
#include "settings/tween_helpers/my_tool.h"

#include <cmath>

#include "platform/tween/transform_tweens.h"

namespace {

rb::Tween Looping(rb::Tween tween, int loopTime, rb::LoopType loopType) {
  return tween.SetEase(rb::Ease::Linear).SetLoops(loopTime, loopType);
}

// Nearest whole number, halves to the even neighbour (the default rounding mode).
float RoundHalfEven(float v) { return std::nearbyint(v); }

}  // namespace

rb::Tween MyTool::TweenMove(rb::Transform& trans, const rb::Vec3& targetPos, float moveTime, int loopTime,
                            rb::LoopType loopType) {
  return Looping(rb::tween::Move(trans, targetPos, moveTime), loopTime, loopType);
}

rb::Tween MyTool::TweenLocalMove(rb::Transform& trans, const rb::Vec3& targetLocalPos, float moveTime, int loopTime,
                                 rb::LoopType loopType) {
  return Looping(rb::tween::LocalMove(trans, targetLocalPos, moveTime), loopTime, loopType);
}

rb::Tween MyTool::TweenLocalRota(rb::Transform& trans, const rb::Vec3& targetLocalRota, float moveTime, int loopTime,
                                 rb::LoopType loopType) {
  return Looping(rb::tween::LocalRotate(trans, targetLocalRota, moveTime), loopTime, loopType);
}

rb::Tween MyTool::TweenLocalScale(rb::Transform& trans, const rb::Vec3& targetScale, float moveTime, int loopTime,
                                  rb::LoopType loopType) {
  return Looping(rb::tween::Scale(trans, targetScale, moveTime), loopTime, loopType);
}

void MyTool::DelayToDo(std::function<void()> delayToDo, float delayTime) {
  // An integer tween from 0 to 0: nothing moves, its completion is the call.
  rb::tween::To(std::function<int()>([] { return 0; }), std::function<void(int)>([](int) {}), 0, delayTime)
      .OnComplete(std::move(delayToDo));
}

// Euler x alone cannot tell a node pitched past the vertical from one short of it, so the up
// vector decides. Pitched to 100, a node can read x = 80 with its up pointing down, and 180 - 80
// gives 100 again; upside down at 280 gives -100. Upright, 350 becomes -10.
rb::Vec3 MyTool::GetInspectorRotaAngle(const rb::Transform& trans) {
  const rb::Vec3 euler = trans.eulerAngles();
  const bool upsideDown = glm::dot(trans.up(), rb::math::kUp) < 0;
  float x = euler.x;
  const bool nearLevel = (x >= 0 && x <= 90) || (x >= 270 && x <= 360);
  if (upsideDown && nearLevel) {
    x = 180 - x;
  } else if (!upsideDown && x >= 270 && x <= 360) {
    x -= 360;
  }
  // 270 becomes -90, while exactly 180 stays 180. Rounding comes last, so the range tests above
  // see the unrounded angle.
  auto signedAngle = [](float a) { return a > 180 ? a - 360 : a; };
  return {RoundHalfEven(x), RoundHalfEven(signedAngle(euler.y)), RoundHalfEven(signedAngle(euler.z))};
}

void MyTool::SetObjLocalTransToZero(rb::GameObject& obj) {
  rb::Transform& t = obj.transform();
  t.setLocalPosition({0, 0, 0});
  t.setLocalEulerAngles({0, 0, 0});
  t.setLocalScale({1, 1, 1});
}
