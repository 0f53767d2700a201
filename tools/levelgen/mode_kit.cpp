/*
 * Fills one table of names, tags and settings per mode and looks it up by the mode's name. Each
 * builder starts from the defaults of `ModeKit` and sets only what differs, so an unset string
 * means the mode lacks that thing. The node paths and classes listed must agree with what the node
 * builders produce. A new mode needs a builder, a place in the loop of `KitFor` and a mention in
 * its error message.
 */
#include "mode_kit.h"

#include "common/json_read.h"

namespace levelgen {

namespace {

// The engine's pieces every level may hold.
const std::set<std::string> kEngine = {"MeshRenderer", "BoxCollider", "SphereCollider", "CapsuleCollider",
                                       "Rigidbody", "TweenLocalScale", "AutopilotGuide"};

// Takes the set by value so that it can be extended and returned. It reads `kEngine`, a global of
// this file, so `KitFor` must not first be called while another file's globals are being
// initialised.
std::set<std::string> With(std::set<std::string> own) {
  own.insert(kEngine.begin(), kEngine.end());
  return own;
}

// Keeps the default points (gates) and spawn distance (5 m). It sets no win tag, dead tag or
// finish node, as a level here ends at the gate floor of the next.
ModeKit DidUdiv() {
  ModeKit k;
  k.name = "DidUdiv";
  k.chained = true;
  k.hammer = "Hammer";
  k.cylinder = "Cylinder";
  k.platform = "MovingPlatform";
  k.seesaw = "Obj_QiaoQiaoBan";
  k.spring = "Obj_Spring";
  k.startStop = "StartStop";
  k.coinTemplate = "Prop/Coin";
  k.keyTemplate = "Prop/Key";
  k.springTemplate = "Prop/Obj_Spring";
  k.crateTemplate = "Prop/Obj_Box";
  // Names as the recipes write them, not component classes.
  k.obstacles = {"hammer", "spinner", "windmill", "mover", "crates", "mass"};
  k.wallTag = "Collision_wall";
  // These paths repeat the names `GatePoints` gives its nodes; rename one and the other must
  // follow.
  k.requiredNodes = {"PointRoot/StartPoint", "PointRoot/StartPoint/GateFloor", "PointRoot/StartPoint/StartStop",
                     "PointRoot/CameraPoint", "ResetRoot", "GuidePath"};
  // The two mass classes have no field in the kit: the mass zone names them itself, so they are
  // listed by hand.
  k.components = With({"Hammer", "Cylinder", "MovingPlatform", "Obj_QiaoQiaoBan", "Obj_Spring", "StartStop",
                       "addPlayerMass", "cutPlayerMass"});
  // Must stay relative: `main` joins it to the output folder with `/`, and an absolute path would
  // replace that folder.
  k.levelFolder = "Resources/Prefabs/Level/";
  k.levelPage = true;
  return k;
}

ModeKit Tessel() {
  ModeKit k;
  k.name = "Tessel";
  k.chained = false;
  k.points = ModeKit::Points::Ufo;
  k.spawnDistance = 2;
  // Its camera rests 7 m behind the ball, 5 m behind the start: the floor fills the
  // bottom of the view.
  k.apron = 4;
  k.hammer = "Hammer_Tessel";
  k.cylinder = "Cylinder_Tessel";
  k.platform = "MovingPlatform_Tessel";
  k.seesaw = "Obj_QiaoQiaoBan_Tessel";
  k.spring = "Obj_Spring_Tessel";
  k.startStop = "StartStop_Tessel";
  // Also swaps classes: a spinner then uses `cylinder` and a windmill uses `hammer`, the reverse
  // of DidUdiv, so both must be set here.
  k.physicsPieces = true;
  k.coinTemplate = "Tessel/Prop_Tessel/Coin_Tessel";
  k.keyTemplate = "Tessel/Prop_Tessel/Key_Tessel";
  k.springTemplate = "Tessel/Prop_Tessel/Obj_Spring_Tessel";
  k.crateTemplate = "Tessel/Prop_Tessel/Prop_Box_Tessel";
  k.ballPropTemplate = "Tessel/Prop_Tessel/Prop_Ball_Tessel";
  k.obstacles = {"pendulum", "spinner", "windmill", "mover", "crates", "balls"};
  // Tessel's ball knows no walls: its walls are untagged.
  k.winTag = "Collision_Win";
  k.deadTag = "Collision_DeadPanel";
  // The saucer's node, which holds the pad tagged `winTag`.
  k.finishNode = "PointRoot/UFO";
  k.requiredNodes = {"PointRoot/Point_Start", "PointRoot/UFO", "PointRoot/Point_Die", "PointRoot/CameraPoint",
                     "ResetRoot", "GuidePath"};
  k.components = With({"Hammer_Tessel", "Cylinder_Tessel", "MovingPlatform_Tessel", "Obj_QiaoQiaoBan_Tessel",
                       "Obj_Spring_Tessel", "StartStop_Tessel"});
  k.levelFolder = "Resources/Tessel/Level_Tessel/";
  return k;
}

ModeKit VozedOvud() {
  ModeKit k;
  k.name = "VozedOvud";
  k.chained = false;
  k.points = ModeKit::Points::Boat;
  // Gives file names such as "Level1_Water.prefab.json".
  k.levelSuffix = "_Water";
  // The ball spawns a metre past the start point.
  k.spawnDistance = 1;
  k.hammer = "Obstacle_Hammer_Water";
  k.platform = "MovingPlatform_Water";
  k.seesaw = "Obstacle_QiaoQiaoBan_Water";
  k.startStop = "StartStop_Water";
  k.physicsPieces = true;
  // As an angle this is 2 * asin(0.5) = 60 degrees to each side, against about 47 for the default
  // 0.4. The pendulum's keep-out is worked out from it.
  k.swingLimit = 0.5;
  k.seesawSwings = true;
  k.islands = false;
  k.coinTemplate = "VozedOvud/Prefabs/Prop/Prop_Coin_Water";
  k.ballPropTemplate = "VozedOvud/Prefabs/Prop/Obstacke_Unset_Water";
  k.sizeTemplate = "VozedOvud/Prefabs/Prop/Obj_UpdateBall_Water";
  k.checkpointTemplate = "VozedOvud/Prefabs/Prop/Point_Resurgence_Water";
  k.bumperTemplate = "VozedOvud/Prefabs/Prop/Obstacle_Torus_Water";
  // No "spinner", as it would need the `cylinder` class this mode leaves empty, and no "crates",
  // as there is no crate template.
  k.obstacles = {"pendulum", "bola", "windmill", "blades", "mover", "barrels", "blower", "lift", "torus", "curve", "bar"};
  k.wallTag = "Collision_wall";
  k.winTag = "Collision_Win";
  k.deadTag = "Collision_DeadPanel";
  k.deadObstacleTag = "Collision_DeadObstacle";
  k.finishNode = "PanelRoot/boat";
  k.requiredNodes = {"PointRoot/BallPoint_Start", "PanelRoot/boat", "PointRoot/CameraPoint_Win", "ResetRoot",
                     "OtherRoot", "GuidePath", "Water"};
  // Bola, blades, curve, blower and torus classes are written out in the obstacle builders, so a
  // change there must be repeated here.
  k.components = With({"Obstacle_Hammer_Water", "Obstacle_Bola_Water", "Obstacle_Blades_Water", "Obstacle_Curve_Water",
                       "Obstacle_QiaoQiaoBan", "Obstacle_QiaoQiaoBan_Water", "Obstacle_HairDryer_Water",
                       "Obstacle_Torus_Water", "MovingPlatform_Water", "StartStop_Water", "Obj_UpdateBall_Water"});
  k.levelFolder = "Resources/VozedOvud/Prefabs/Level/";
  return k;
}

}  // namespace

const ModeKit& KitFor(const std::string& mode, const std::string& where) {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference or a pointer to it.
  static const ModeKit didUdiv = DidUdiv(), tessel = Tessel(), vozedOvud = VozedOvud();
  for (const ModeKit* kit : {&didUdiv, &tessel, &vozedOvud}) {
    if (mode == kit->name) return *kit;
  }
  // Nothing is returned after this, so it relies on `Fail` not coming back. Names match exactly,
  // case included.
  content_tools::Fail(where, "unknown mode \"" + mode + "\" (expected DidUdiv, Tessel or VozedOvud)");
}

}  // namespace levelgen
