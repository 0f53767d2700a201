// The levels' bookkeeping: which content level a save record plays, how a win moves
// the chain on, where level objects are, where the ball spawns and the kill plane lies.
#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/scene/transform.h"

namespace rb {
class GameObject;
}  // namespace rb

// "Level" + n, the level layouts' names.
std::string LevelName(int n);

// The content level: the shown level number until it passes the last layout, then the
// substitute number the loop keeps.
int ContentLevel(int outLevel, int curLevel, int maxLevelNum);

// What a win does to the chain: shift by one and load level chainIndex + 2 as the new
// next level (curLevel is the record's new CurLevel), or start the loop again.
struct ChainStep {
  bool loopRestart = false;
  int chainIndex = 0;
  int curLevel = 0;
};
ChainStep NextChainStep(int outLevel, int curLevel, int maxLevelNum);

// The live level object "Level<n>(Clone)" under `levelRoot`; one waiting for its
// destruction counts as absent (a reload puts its successor beside it).
rb::GameObject* FindLevel(const rb::Transform& levelRoot, int n);

struct SpawnPose {
  rb::Vec3 position{0};
  rb::Vec3 euler{0};  // local Euler angles of the start point
};
// The ball spawns `forward` units past the start point and `up` above it, facing along
// the start point.
SpawnPose SpawnAt(const rb::Transform& startPoint, float forward, float up);

// The kill plane lies `depth` below the start.
template <int depth>
struct KillPlaneBelowStart {
  static rb::Vec3 At(const rb::Transform& start, const rb::GameObject& /*level*/) {
    const rb::Vec3 at = start.position();
    return rb::Vec3(at.x, at.y - depth, at.z);
  }
};
