#include "gameplay/autopilot/autopilot.h"

#include <vector>

#include "base/singleton.h"
#include "gameplay/autopilot/autopilot_guide.h"
#include "gameplay/level_root/level_run.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace {

// How far the hand may drag from where it went down, in drag units (the axes are
// pointer pixels scaled to a 1080-pixel-wide screen, times 0.1), before it lifts:
// 0.35 of a portrait screen's width, as a player's thumb would.
constexpr float kReach = 37.8f;

}  // namespace

Autopilot& Autopilot::Get() {
  static Autopilot pilot;
  return pilot;
}

void Autopilot::setEnabled(bool on) {
  enabled_ = on;
  hand_ = Hand::Lifted;
}

void Autopilot::Reset() {
  *this = Autopilot();
}

LevelRun* Autopilot::FindRun() {
  if (!runComponent_) {
    run_ = frame_detail::FindInScenes<LevelRun>();
    runComponent_ = dynamic_cast<rb::Component*>(run_);
    if (!runComponent_) run_ = nullptr;
  }
  return run_;
}

void Autopilot::FollowLevel(rb::GameObject* level) {
  if (level_ == level) return;
  level_ = level;
  rb::Transform* holder = level ? level->transform().Find("GuidePath") : nullptr;
  auto* guide = holder ? holder->gameObject()->GetComponent<AutopilotGuide>() : nullptr;
  if (!guide) {
    waitsBefore_ += follower_.hazardWaits();
    follower_.Follow({});
    return;
  }
  std::vector<rb::Vec3> points;
  for (const rb::Vec3& p : guide->points) points.push_back(level->transform().TransformPoint(p));
  waitsBefore_ += follower_.hazardWaits();
  follower_.Follow(GuidePath(std::move(points), guide->speeds), guide->Crossings());
}

void Autopilot::Steer(rb::InputFrame& frame) {
  if (!enabled_) return;
  LevelRun* run = FindRun();
  rb::Rigidbody* ball = run ? run->runBall() : nullptr;
  rb::Transform* cameraRoot = run ? run->runCameraRoot() : nullptr;
  if (!run || !run->runLive() || !ball || !cameraRoot) {
    hand_ = Hand::Lifted;
    return;
  }
  FollowLevel(run->runLevel());
  if (!follower_.following()) {
    hand_ = Hand::Lifted;
    return;
  }
  const PilotDrag drag = follower_.Next({ball->position(), ball->velocity(), run->runBallGrounded(), cameraRoot->rotation()});
  switch (hand_) {
    case Hand::Lifted:
      hand_ = Hand::Down;  // it goes down next frame
      break;
    case Hand::Down:
      frame.pilot.held = true;  // down, not moving yet
      travelled_ = rb::Vec2(0);
      hand_ = Hand::Dragging;
      break;
    case Hand::Dragging: {
      const rb::Vec2 step(drag.x, drag.y);
      if (glm::any(glm::greaterThan(glm::abs(travelled_ + step), rb::Vec2(kReach)))) {
        hand_ = Hand::Down;  // up this frame, down again where it started next frame
        break;
      }
      travelled_ += step;
      frame.pilot = {step, true, step != rb::Vec2(0)};
      break;
    }
  }
}
