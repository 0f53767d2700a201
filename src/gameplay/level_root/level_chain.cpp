/*
 * Stateless level arithmetic and scene lookups; callers keep the save record and the level
 * objects.
 */
#include "gameplay/level_root/level_chain.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

std::string LevelName(int n) { return "Level" + std::to_string(n); }

int ContentLevel(int outLevel, int curLevel, int maxLevelNum) {
  // With 10 layouts, outLevel 10 still plays 10; 11 plays curLevel.
  return maxLevelNum < outLevel ? curLevel : outLevel;
}

ChainStep NextChainStep(int outLevel, int curLevel, int maxLevelNum) {
  if (outLevel < maxLevelNum) return {false, outLevel, curLevel};
  if (outLevel == maxLevelNum || curLevel >= maxLevelNum) return {true, 0, curLevel};
  // Past the last layout curLevel drives the chain: 12, 4, 10 gives index 4, curLevel 5, so level
  // 6 loads.
  return {false, curLevel, curLevel + 1};
}

rb::GameObject* FindLevel(const rb::Transform& levelRoot, int n) {
  const std::string name = LevelName(n) + "(Clone)";
  for (const auto& child : levelRoot.children()) {
    if (child->name() == name && !child->isDestroyMarked()) return child.get();
  }
  return nullptr;
}

SpawnPose SpawnAt(const rb::Transform& startPoint, float forward, float up) {
  // Forward follows the start point's tilt, while up is the world's.
  return {startPoint.position() + startPoint.forward() * forward + rb::math::kUp * up,
          startPoint.localEulerAngles()};
}
