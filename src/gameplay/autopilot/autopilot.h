// The autopilot: while a run is live it plays the ball the way a player drags. Before
// each frame it writes the frame's steering as a hand would: down (held, not moving
// yet), then dragging; like a player it lifts and puts the hand down again before the
// drag would leave the screen. It follows the current level's guide route
// (AutopilotGuide). Outside runs it writes nothing.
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

  // Before a frame runs (App::inputFilter): the frame's steering (`pilot`).
  void Steer(rb::InputFrame& frame);

  // How many times the ball has waited for a moving hazard, over every route followed.
  int hazardWaits() const { return waitsBefore_ + follower_.hazardWaits(); }

  // Tests: forget the run, the route and the hand.
  void Reset();

 private:
  enum class Hand { Lifted, Down, Dragging };
  LevelRun* FindRun();
  void FollowLevel(rb::GameObject* level);

  bool enabled_ = false;
  rb::Ref<rb::Component> runComponent_;
  LevelRun* run_ = nullptr;
  rb::Ref<rb::GameObject> level_;
  GuideFollower follower_;
  Hand hand_ = Hand::Lifted;
  rb::Vec2 travelled_{0};  // drag units since the hand went down
  int waitsBefore_ = 0;    // hazard waits on the routes followed before this one
};
