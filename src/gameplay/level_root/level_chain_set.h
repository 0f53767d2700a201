// DidUdiv's level set: three live level objects (last, current, next). The current
// level's start gate is the start, the next level's start gate the finish; the ball
// rests past the gate it arrived through, so that gate's floor no longer wins.
//
// A level set gives the level root its level objects (`Objects`, a base of the root)
// and the steps the shared flow calls; a mode with one level object (Tessel, VozedOvud)
// writes its own set with the same steps.
#pragma once

#include "gameplay/ball/collision_name.h"
#include "gameplay/level_root/level_chain.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "base/debugger.h"

struct LevelChain {
  struct Objects {
    rb::Ref<rb::GameObject> _lastLevel, _curLevel, _nextLevel;
  };
  // A win moves the chain on itself; the screens that return to the main screen after
  // a run ask for the level to be reloaded ("gameRestarte").
  static constexpr bool kMainScreenReloads = false;
  // Child paths in a level object: its start gate, with the start-stop trigger and the
  // gate floor, and the point the camera goes to in the win glide.
  static constexpr const char* kStartPoint = "PointRoot/StartPoint";
  static constexpr const char* kStartStop = CollisionName::startStop;
  static constexpr const char* kGateFloor = CollisionName::winPoint;
  static constexpr const char* kCameraPoint = "PointRoot/CameraPoint";

  // Scene start: the chain around content level n (no last level before level 1).
  template <class Root>
  static void Create(Root& root, int n) {
    if (n > 1) root._lastLevel = root.LoadLevel(n - 1);
    root._curLevel = root.LoadLevel(n);
    if (!root._curLevel) Debugger::LogError("_curLevel == null");
    root._nextLevel = root.LoadLevel(n + 1);
  }

  // Restart: the current level again, with all its pickups; last and next stay.
  template <class Root>
  static void Reload(Root& root, int n) {
    if (root._curLevel) rb::Destroy(root._curLevel.get());
    root._curLevel = root.LoadLevel(n);
  }

  static rb::Transform* StartOf(const Objects& levels) {
    return levels._curLevel ? levels._curLevel->transform().Find(kStartPoint) : nullptr;
  }
  static rb::Transform* FinishOf(const Objects& levels) {
    return levels._nextLevel ? levels._nextLevel->transform().Find(kStartPoint) : nullptr;
  }

  // A new start: its gate floor stops winning.
  static void ArriveAt(rb::Transform& start) {
    if (rb::Transform* gate = start.Find(kGateFloor)) {
      if (auto* floor = gate->gameObject()->GetComponent<rb::BoxCollider>()) floor->setIsTrigger(true);
    }
  }

  // Run start: the respawn pickups on the current level, the live levels found again by
  // their instance names, and the start-stop trigger armed at the start, not the finish.
  template <class Root>
  static void StartRun(Root& root, int n) {
    if (!root._levelRoot) return;
    rb::Transform& levelRoot = *root._levelRoot;
    if (!root._curLevel) root._curLevel = FindLevel(levelRoot, n);
    root.PlaceRespawnPickups();
    root._lastLevel = n > 1 ? FindLevel(levelRoot, n - 1) : nullptr;
    root._curLevel = FindLevel(levelRoot, n);
    root._nextLevel = FindLevel(levelRoot, n + 1);
    root._startObj = StartOf(root);
    root._endObj = FinishOf(root);
    SetStartStop(root._startObj.get(), true);
    SetStartStop(root._endObj.get(), false);
  }

 private:
  static void SetStartStop(rb::Transform* gate, bool on) {
    if (rb::Transform* stop = gate ? gate->Find(kStartStop) : nullptr) stop->gameObject()->SetActive(on);
  }
};
