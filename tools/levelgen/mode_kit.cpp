#include "mode_kit.h"

#include "common/json_read.h"

namespace levelgen {

namespace {

// The engine's pieces every level may hold.
const std::set<std::string> kEngine = {"MeshRenderer", "BoxCollider", "SphereCollider", "CapsuleCollider",
                                       "Rigidbody", "TweenLocalScale", "AutopilotGuide"};

std::set<std::string> With(std::set<std::string> own) {
  own.insert(kEngine.begin(), kEngine.end());
  return own;
}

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
  k.obstacles = {"hammer", "spinner", "windmill", "mover", "crates", "mass"};
  k.wallTag = "Collision_wall";
  k.requiredNodes = {"PointRoot/StartPoint", "PointRoot/StartPoint/GateFloor", "PointRoot/StartPoint/StartStop",
                     "PointRoot/CameraPoint", "ResetRoot", "GuidePath"};
  k.components = With({"Hammer", "Cylinder", "MovingPlatform", "Obj_QiaoQiaoBan", "Obj_Spring", "StartStop",
                       "addPlayerMass", "cutPlayerMass"});
  k.levelFolder = "Resources/Prefabs/Level/";
  k.levelPage = true;
  return k;
}

ModeKit Tessel() {
  ModeKit k;
  k.name = "Tessel";
  k.chained = false;
  k.spawnDistance = 2;
  k.hammer = "Hammer_Tessel";
  k.cylinder = "Cylinder_Tessel";
  k.platform = "MovingPlatform_Tessel";
  k.seesaw = "Obj_QiaoQiaoBan_Tessel";
  k.spring = "Obj_Spring_Tessel";
  k.startStop = "StartStop_Tessel";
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
  k.finishNode = "PointRoot/UFO";
  k.requiredNodes = {"PointRoot/Point_Start", "PointRoot/UFO", "PointRoot/Point_Die", "PointRoot/CameraPoint",
                     "ResetRoot", "GuidePath"};
  k.components = With({"Hammer_Tessel", "Cylinder_Tessel", "MovingPlatform_Tessel", "Obj_QiaoQiaoBan_Tessel",
                       "Obj_Spring_Tessel", "StartStop_Tessel"});
  k.levelFolder = "Resources/Tessel/Level_Tessel/";
  return k;
}

}  // namespace

const ModeKit& KitFor(const std::string& mode, const std::string& where) {
  static const ModeKit didUdiv = DidUdiv(), tessel = Tessel();
  if (mode == didUdiv.name) return didUdiv;
  if (mode == tessel.name) return tessel;
  content_tools::Fail(where, "unknown mode \"" + mode + "\" (expected DidUdiv or Tessel)");
}

}  // namespace levelgen
