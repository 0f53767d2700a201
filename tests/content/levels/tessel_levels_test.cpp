// The Tessel levels the build generates, as Tessel's level root loads them (one at a
// time, keeping their placement): the nodes it and the autopilot use, every component
// and template resolving, a route that stays on the track from the start to the finish
// pad, a deadly surface just above the kill plane under all of it, and every Tessel
// track piece in use, more of them as the levels go on.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "content/levels/level_files.h"
#include "gameplay/track/start_stop.h"
#include "platform/core/math.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/registry.h"

namespace {

namespace fs = std::filesystem;
using rb::Vec3;

constexpr int kLevels = 50;
// As the level root spawns the ball: 2 m past the start, half a metre up.
constexpr float kSpawnDistance = 2;

std::string LevelPath(int n) { return "Tessel/Level_Tessel/Level" + std::to_string(n); }

using level_files::EachNode;

nlohmann::json LevelJson(int n) {
  return level_files::ReadJson(fs::path(RB_CONTENT_DIR) / "Resources" / (LevelPath(n) + ".prefab.json"));
}

class TesselLevels : public level_files::BuiltLevelsTest {
 protected:
  static rb::GameObject* Load(int n) { return LoadCopy(LevelPath(n)); }
  static std::vector<Vec3> Route(const rb::GameObject* level) {
    const AutopilotGuide* guide = level_files::Guide(level);
    std::vector<Vec3> points;
    if (guide) {
      for (const Vec3& p : guide->points) points.push_back(level->transform().TransformPoint(p));
    }
    return points;
  }
  static const rb::Transform* Node(const rb::GameObject* level, const std::string& path) {
    const rb::Transform* t = level->transform().Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t;
  }
};

TEST_F(TesselLevels, EveryLevelHoldsWhatItsLevelRootNeedsFromStartToFinish) {
  for (int n = 1; n <= kLevels; ++n) {
    SCOPED_TRACE(LevelPath(n));
    rb::GameObject* level = Load(n);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->name(), "Level" + std::to_string(n) + "(Clone)");
    const rb::Transform* start = Node(level, "PointRoot/Point_Start");
    const rb::Transform* ufo = Node(level, "PointRoot/UFO");
    const rb::Transform* die = Node(level, "PointRoot/Point_Die");
    ASSERT_TRUE(start && ufo && die && Node(level, "PointRoot/CameraPoint"));
    // The finish: a solid pad tagged as the win, under the UFO's point.
    const rb::Transform* pad = ufo->Find("WinPad");
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->gameObject()->tag(), "Collision_Win");
    const auto* padBox = pad->gameObject()->GetComponent<rb::BoxCollider>();
    ASSERT_NE(padBox, nullptr);
    EXPECT_FALSE(padBox->isTrigger());
    // The start-stop trigger stands behind the spawn point.
    const rb::Transform* stop = start->Find("StartStop");
    ASSERT_NE(stop, nullptr);
    EXPECT_NE(stop->gameObject()->GetComponent<StartStop_Tessel>(), nullptr);
    const rb::Transform* resets = Node(level, "ResetRoot");
    ASSERT_NE(resets, nullptr);
    EXPECT_GE(resets->childCount(), 1) << "a level has a spare ball";

    const std::vector<Vec3> route = Route(level);
    ASSERT_GE(route.size(), 10u);
    EXPECT_LT(glm::distance(route.front(), start->position() + Vec3(0, 0.5f, 0)), 1.0f);
    EXPECT_LT(glm::distance(route.back(), ufo->position() + Vec3(0, 0.5f, 0)), 0.01f) << "the route ends on the pad";
    const Vec3 spawn = start->position() + start->forward() * kSpawnDistance + Vec3(0, 0.5f, 0);
    EXPECT_LT(glm::distance(spawn, route[1]) + glm::distance(spawn, route[0]),
              glm::distance(route[0], route[1]) + 0.01f)
        << "the ball spawns on the route";
    // The kill plane's height lies under all of the track.
    for (const Vec3& p : route) ASSERT_LT(die->position().y, p.y - 10) << "route point " << p.y;
    rb::DestroyImmediate(level);
  }
}

TEST_F(TesselLevels, EveryRoutePointStandsOnTrackOverADeadlySurfaceJustAboveTheKillPlane) {
  const std::set<std::string> ground = {"Collision_path", "Collision_pipe", "Collision_Win"};
  for (int n = 1; n <= kLevels; ++n) {
    SCOPED_TRACE(LevelPath(n));
    rb::GameObject* level = Load(n);
    ASSERT_NE(level, nullptr);
    const float die = Node(level, "PointRoot/Point_Die")->position().y;
    int off = 0;
    const std::vector<Vec3> route = Route(level);
    for (size_t i = 0; i < route.size(); ++i) {
      const Vec3& p = route[i];
      // A little back and on along the route: a point on the lip of a drop, or where a
      // jump lands, is on the floor's edge.
      std::string under = "nothing";
      for (size_t k : {i ? i - 1 : i, i + 1 < route.size() ? i + 1 : i}) {
        const Vec3 probe = p + rb::math::SafeNormalize(route[k] - p) * 0.1f + Vec3(0, 0.3f, 0);
        rb::RaycastHit hit;
        if (rb::Physics::Raycast(probe, Vec3(0, -1, 0), 1.5f, hit, rb::QueryTriggers::Ignore) &&
            !ground.count(under)) {
          under = hit.gameObject()->tag();
        }
      }
      if (!ground.count(under)) {
        ADD_FAILURE() << "route point at (" << p.x << ", " << p.y << ", " << p.z << ") is over " << under;
        if (++off > 3) break;
      }
      // Beside the track, where a ball falling off it comes down: the deadly surface.
      for (float side : {-9.0f, 9.0f}) {
        const Vec3 beside(p.x + side, die + 2, p.z + side);
        rb::RaycastHit below;
        ASSERT_TRUE(rb::Physics::Raycast(beside, Vec3(0, -1, 0), 200, below, rb::QueryTriggers::Ignore))
            << "nothing below (" << beside.x << ", " << beside.z << ")";
        EXPECT_EQ(below.gameObject()->tag(), "Collision_DeadPanel");
        // A metre above the kill plane (Bullet's margin on a wide box aside), so that a
        // ball never touches both at once.
        EXPECT_NEAR(below.point.y, die + 1, 0.05f);
      }
    }
    rb::DestroyImmediate(level);
  }
}

TEST_F(TesselLevels, EveryComponentIsRegisteredAndEveryTemplateResolves) {
  std::set<std::string> types, templates;
  for (int n = 1; n <= kLevels; ++n) {
    EachNode(LevelJson(n), [&](const nlohmann::json& node) {
      for (const auto& c : node.value("components", nlohmann::json::array())) types.insert(c.at("type"));
      if (node.contains("template")) templates.insert(node.at("template"));
    });
  }
  for (const std::string& type : types) EXPECT_TRUE(rb::ComponentRegistry::Has(type)) << type;
  for (const std::string& path : templates) EXPECT_NE(rb::LoadTemplate(path), nullptr) << path;
}

TEST_F(TesselLevels, TheLevelsUseEveryTesselPieceMoreAsTheyGoOnAndKeysComeThreeInEveryFive) {
  std::map<std::string, std::set<int>> levelsWith;  // component type, template or tag -> levels
  std::vector<int> keys(kLevels + 1, 0), hazards(kLevels + 1, 0);
  const std::set<std::string> moving = {"Hammer_Tessel", "Cylinder_Tessel", "MovingPlatform_Tessel",
                                        "Obj_QiaoQiaoBan_Tessel", "Obj_Spring_Tessel"};
  for (int n = 1; n <= kLevels; ++n) {
    EachNode(LevelJson(n), [&](const nlohmann::json& node) {
      for (const auto& c : node.value("components", nlohmann::json::array())) {
        std::string type = c.at("type");
        hazards[n] += moving.count(type);
        if (type == "Hammer_Tessel" && c.value("isCircle", false)) type = "Hammer_Tessel (spinning)";
        levelsWith[type].insert(n);
      }
      if (node.contains("tag")) levelsWith[node.at("tag")].insert(n);
      if (node.contains("template")) levelsWith[node.at("template")].insert(n);
      if (node.value("template", "") == "Tessel/Prop_Tessel/Key_Tessel") ++keys[n];
      if (node.value("template", "").find("Prop_B") != std::string::npos) ++hazards[n];
    });
  }
  for (const char* used :
       {"Hammer_Tessel", "Hammer_Tessel (spinning)", "Cylinder_Tessel", "MovingPlatform_Tessel", "Obj_QiaoQiaoBan_Tessel",
        "Obj_Spring_Tessel", "TweenLocalScale", "Tessel/Prop_Tessel/Coin_Tessel", "Tessel/Prop_Tessel/Key_Tessel",
        "Tessel/Prop_Tessel/Obj_Spring_Tessel", "Tessel/Prop_Tessel/Prop_Box_Tessel",
        "Tessel/Prop_Tessel/Prop_Ball_Tessel", "Collision_pipe", "Collision_obstacle"}) {
    EXPECT_FALSE(levelsWith[used].empty()) << "no level uses " << used;
  }
  for (const char* everywhere : {"StartStop_Tessel", "Collision_path", "Collision_Win", "Collision_DeadPanel"}) {
    EXPECT_EQ(levelsWith[everywhere].size(), static_cast<size_t>(kLevels)) << everywhere;
  }
  // DidUdiv's pieces and names mean nothing to Tessel's level root and ball.
  for (const char* foreign : {"Hammer", "Cylinder", "MovingPlatform", "Obj_QiaoQiaoBan", "Obj_Spring", "StartStop",
                              "addPlayerMass", "cutPlayerMass", "Obj_Box", "Coin", "Key", "Collision_wall"}) {
    EXPECT_TRUE(levelsWith[foreign].empty()) << foreign << " in level " << *levelsWith[foreign].begin();
  }
  for (int n = 1; n + 4 <= kLevels; ++n) {
    int inFive = 0;
    for (int k = n; k < n + 5; ++k) inFive += keys[k];
    EXPECT_GE(inFive, 3) << "levels " << n << " to " << n + 4;
  }
  int first = 0, last = 0;
  for (int n = 1; n <= 10; ++n) first += hazards[n];
  for (int n = kLevels - 9; n <= kLevels; ++n) last += hazards[n];
  EXPECT_GT(last, 2 * first) << "the last ten levels hold " << last << " hazards, the first ten " << first;
}

}  // namespace
