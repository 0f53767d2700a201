#include "gameplay/autopilot/autopilot.h"

#include <vector>

#include "base/singleton.h"
#include "gameplay/autopilot/autopilot_guide.h"
#include "gameplay/level_root/level_run.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/event_system.h"

namespace {

// How far the pointer may travel from where it went down, as a fraction of the
// screen's smaller side, before the pilot lifts it.
constexpr float kReach = 0.35f;

// Pixels of pointer movement for one unit of a drag axis: the axes are the movement
// scaled to a 1080-pixel-wide screen, times 0.1.
float PixelsPerAxisUnit(rb::Vec2 screen) { return 10.0f * screen.x / 1080.0f; }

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
    follower_.Follow({});
    return;
  }
  std::vector<rb::Vec3> points;
  for (const rb::Vec3& p : guide->points) points.push_back(level->transform().TransformPoint(p));
  follower_.Follow(GuidePath(std::move(points), guide->speeds));
}

rb::Vec2 Autopilot::Anchor() const {
  const rb::Vec2 screen = rb::Input::screenSize();
  for (rb::Vec2 at : {rb::Vec2(0.5f, 0.45f), rb::Vec2(0.5f, 0.6f), rb::Vec2(0.5f, 0.3f), rb::Vec2(0.3f, 0.45f),
                      rb::Vec2(0.7f, 0.45f)}) {
    const rb::Vec2 point = at * screen;
    if (rb::EventSystem::RaycastAll(point).empty()) return point;
  }
  return screen * 0.5f;
}

void Autopilot::Lift(rb::InputFrame& frame) {
  if (hand_ == Hand::Lifted) return;
  frame.mouseHeld[0] = false;
  frame.mousePosition = pointer_;
  hand_ = Hand::Lifted;
}

void Autopilot::Steer(rb::InputFrame& frame) {
  if (!enabled_) return;
  LevelRun* run = FindRun();
  rb::Rigidbody* ball = run ? run->runBall() : nullptr;
  rb::Transform* cameraRoot = run ? run->runCameraRoot() : nullptr;
  if (!run || !run->runLive() || !ball || !cameraRoot) {
    Lift(frame);
    return;
  }
  FollowLevel(run->runLevel());
  if (!follower_.following()) {
    Lift(frame);
    return;
  }
  const PilotDrag drag = follower_.Next({ball->position(), ball->velocity(), run->runBallGrounded(), cameraRoot->rotation()});
  const rb::Vec2 screen = rb::Input::screenSize();
  switch (hand_) {
    case Hand::Lifted:
      // The pointer goes to its place while up, so that going down moves nothing.
      anchor_ = Anchor();
      pointer_ = anchor_;
      frame.mouseHeld[0] = false;
      hand_ = Hand::Down;
      break;
    case Hand::Down:
      frame.mouseHeld[0] = true;
      hand_ = Hand::Dragging;
      break;
    case Hand::Dragging: {
      const rb::Vec2 next = pointer_ + rb::Vec2(drag.x, drag.y) * PixelsPerAxisUnit(screen);
      const rb::Vec2 reach(kReach * std::min(screen.x, screen.y));
      if (glm::any(glm::greaterThan(glm::abs(next - anchor_), reach))) {
        // Out of reach: up here, down again at the anchor next frame.
        frame.mouseHeld[0] = false;
        pointer_ = anchor_ = Anchor();
        hand_ = Hand::Down;
        break;
      }
      pointer_ = next;
      frame.mouseHeld[0] = true;
      break;
    }
  }
  frame.mousePosition = pointer_;
}
