// The autopilot: while a run is live it plays the ball the way a player does, by
// dragging. Before each frame it writes the frame's pointer input (mouse button 0 held
// and a moving pointer, so the "Mouse X" / "Mouse Y" axes carry its steering); like a
// player it lifts and puts the pointer down again before it leaves the screen, and it
// presses only where no widget is. It follows the current level's guide route
// (AutopilotGuide). Outside runs it leaves the input alone.
#pragma once

#include "gameplay/autopilot/guide_follower.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/input/input.h"

namespace rb {
class Component;
class GameObject;
}  // namespace rb
class LevelRun;

class Autopilot {
 public:
  static Autopilot& Get();

  void setEnabled(bool on);
  bool enabled() const { return enabled_; }

  // Before a frame runs (App::inputFilter): the pointer input of the frame.
  void Steer(rb::InputFrame& frame);

  // Tests: forget the run, the route and the pointer.
  void Reset();

 private:
  enum class Hand { Lifted, Down, Dragging };
  LevelRun* FindRun();
  void FollowLevel(rb::GameObject* level);
  void Lift(rb::InputFrame& frame);
  rb::Vec2 Anchor() const;

  bool enabled_ = false;
  rb::Ref<rb::Component> runComponent_;
  LevelRun* run_ = nullptr;
  rb::Ref<rb::GameObject> level_;
  GuideFollower follower_;
  Hand hand_ = Hand::Lifted;
  rb::Vec2 anchor_{0};
  rb::Vec2 pointer_{0};
};
