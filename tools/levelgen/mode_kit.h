// What the levels of each mode are made of: the track objects' classes, the prop
// templates, the collision tags, the nodes the mode's level root looks for and where
// the built levels go. The recipes' chain file names the mode ("mode", default
// DidUdiv).
#pragma once

#include <set>
#include <string>
#include <vector>

namespace levelgen {

struct ModeKit {
  std::string name;
  // DidUdiv loads three levels side by side, each starting where the one before ends;
  // Tessel and VozedOvud load one at a time, each standing on the chain's start.
  bool chained = true;
  // The points the level root looks for: DidUdiv's start gates, Tessel's start and UFO
  // over a deadly surface, VozedOvud's start and boat on the water.
  enum class Points { Gate, Ufo, Boat };
  Points points = Points::Gate;
  // A level's template is "Level" + N + levelSuffix.
  std::string levelSuffix;
  // The level root spawns the ball this far past the start.
  double spawnDistance = 5;
  // Track objects.
  std::string hammer, cylinder, platform, seesaw, spring, startStop;
  // Platforms and swings move a kinematic body (they carry and strike the ball).
  bool physicsPieces = false;
  // A swing's stroke ends at this quaternion component from its rest pose.
  double swingLimit = 0.4;
  // The seesaw is a physics swing whose limit is `angle` (a quaternion component), not
  // a board turned by its transform to `MaxRota` degrees.
  bool seesawSwings = false;
  // Floating islands below the track (not under water).
  bool islands = true;
  // Prop templates; an empty one is a prop the mode has not.
  std::string coinTemplate, keyTemplate, springTemplate, crateTemplate, ballPropTemplate;
  // VozedOvud's size pickups, checkpoints and bumper rings.
  std::string sizeTemplate, checkpointTemplate, bumperTemplate;
  // The obstacles of the recipes the mode has.
  std::set<std::string> obstacles;
  // Tags besides the floor's, the pipe's and the obstacles' (palette.h): walls, the
  // finish and deadly surfaces; empty: none.
  std::string wallTag, winTag, deadTag;
  // Tag of the obstacles that break the ball; empty: none.
  std::string deadObstacleTag;
  // The node under which the ball wins by touching what is tagged `winTag`.
  std::string finishNode;
  // Child paths every level holds for the level root and the autopilot.
  std::vector<std::string> requiredNodes;
  // Component classes the levels may use (besides the templates' own).
  std::set<std::string> components;
  // Where the templates go, under the content folder, and whether page "level" gets a
  // copy.
  std::string levelFolder;
  bool levelPage = false;
};

const ModeKit& KitFor(const std::string& mode, const std::string& where);

}  // namespace levelgen
