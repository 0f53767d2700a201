// The DidUdiv levels the build generates, as the game loads them: the nodes the level
// root and the autopilot use, every component and template resolving, the chain of
// levels without a seam, a guide route that stays on the track, and every track
// object in use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/levels/level_files.h"
#include "gameplay/autopilot/autopilot_guide.h"
#include "gameplay/track/start_stop.h"
#include "platform/content/asset_bundle.h"
#include "platform/core/paths.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/world.h"

namespace {

namespace fs = std::filesystem;
using rb::Vec3;

// Checks the built DidUdiv levels from three sides: as loaded templates, as raw JSON trees, and as
// live copies that physics rays are cast at. GeneratedLevels loads templates and names files, on
// top of a fixture that points the content root at the build. LevelsInTheWorld adds a scene with
// an unmoved LevelRoot, under which levels keep their own placement, so positions from
// neighbouring levels can be compared directly. Tests that pair a level with its follower stop one
// short of kLevels, because the last level has none.
constexpr int kLevels = 51;  // one more than the last one played: its gate is the last finish

std::string LevelPath(int n) { return "Prefabs/Level/Level" + std::to_string(n); }

std::string Text(const Vec3& v) {
  std::ostringstream out;
  out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return out.str();
}

using level_files::EachNode;
using level_files::Guide;
using level_files::ReadJson;

class GeneratedLevels : public level_files::BuiltContentTest {
 protected:
  // Hands out the shared const template and not a copy. A failed load is recorded but does not
  // stop the test, since a fatal assertion needs a void function, so callers check for null
  // themselves.
  static const rb::GameObject* Level(int n) {
    const rb::GameObject* level = rb::LoadTemplate(LevelPath(n));
    EXPECT_NE(level, nullptr) << LevelPath(n);
    return level;
  }
  // World positions, as the level root places levels: their placement local to an
  // unmoved "LevelRoot".
  static Vec3 World(const rb::GameObject* level, const Vec3& local) { return level->transform().TransformPoint(local); }
  // The bundle page "level", as packed by the build.
  static rb::AssetBundle& LevelPage() {
    // Being a function static, the page is read on the first call and kept, so the loop over all
    // levels opens the bundle once.
    static const auto page = rb::AssetBundle::LoadFromFile(RB_CONTENT_DIR "/StreamingAssets/level");
    return *page;
  }
  static fs::path File(const std::string& folder, int n) {
    return fs::path(RB_CONTENT_DIR) / folder / ("Level" + std::to_string(n) + ".prefab.json");
  }
};

TEST_F(GeneratedLevels, EveryLevelHoldsTheNodesOfTheLevelRootAndTheAutopilot) {
  for (int n = 1; n <= kLevels; ++n) {
    SCOPED_TRACE(LevelPath(n));
    const rb::GameObject* level = Level(n);
    // A fatal assertion ends the whole test, loop included: levels after the first one with a
    // missing node are not looked at in that run.
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->name(), "Level" + std::to_string(n));
    // Unturned down to the start point, so that its local angles are the world's: the
    // level root takes them for the spawn orientation.
    EXPECT_EQ(level->transform().localRotation(), rb::Quat(1, 0, 0, 0));
    const rb::Transform* points = level->transform().Find("PointRoot");
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->localRotation(), rb::Quat(1, 0, 0, 0));
    const rb::Transform* start = level->transform().Find("PointRoot/StartPoint");
    ASSERT_NE(start, nullptr);
    const rb::Transform* gate = start->Find("GateFloor");
    ASSERT_NE(gate, nullptr);
    const auto* gateBox = gate->gameObject()->GetComponent<rb::BoxCollider>();
    ASSERT_NE(gateBox, nullptr);
    // The gate must be solid: the route test casts rays that ignore triggers and counts GateFloor
    // as ground.
    EXPECT_FALSE(gateBox->isTrigger());
    const rb::Transform* stop = start->Find("StartStop");
    ASSERT_NE(stop, nullptr);
    EXPECT_NE(stop->gameObject()->GetComponent<StartStop>(), nullptr);
    const auto* stopBox = stop->gameObject()->GetComponent<rb::BoxCollider>();
    ASSERT_NE(stopBox, nullptr);
    EXPECT_TRUE(stopBox->isTrigger());
    EXPECT_NE(level->transform().Find("PointRoot/CameraPoint"), nullptr);
    const rb::Transform* resets = level->transform().Find("ResetRoot");
    ASSERT_NE(resets, nullptr);
    if (n < kLevels) {
      EXPECT_GE(resets->childCount(), 1) << "a played level has a spare ball";
    }
    const AutopilotGuide* guide = Guide(level);
    ASSERT_NE(guide, nullptr);
    EXPECT_GE(guide->points.size(), 10u);
    // One speed for each leg between neighbouring points: 10 points go with 9 speeds. The 1 is
    // added to the speeds because subtracting it from an unsigned count of zero would wrap around.
    EXPECT_EQ(guide->speeds.size() + 1, guide->points.size());
    // Guide points are in the level's space and the start's position is relative to PointRoot, so
    // the comparison counts on PointRoot having no offset. The route runs half a metre above the
    // floor.
    EXPECT_LT(glm::distance(guide->points.front(), start->localPosition() + Vec3(0, 0.5f, 0)), 1.0f)
        << "the route begins at the start gate";
  }
}

TEST_F(GeneratedLevels, EveryComponentIsRegisteredAndEveryTemplateResolves) {
  for (int n = 1; n <= kLevels; ++n) {
    SCOPED_TRACE(LevelPath(n));
    const fs::path file = File("Resources/Prefabs/Level", n);
    std::ifstream built(file, std::ios::binary);
    // A level absent from the page becomes an empty string and so fails as a difference from the
    // built file, with no separate check.
    EXPECT_EQ(LevelPage().LoadText("Level" + std::to_string(n), rb::AssetKind::Template).value_or(""),
              std::string(std::istreambuf_iterator<char>(built), {}))
        << "the copy packed into page \"level\" differs";
    std::set<std::string> types, templates;
    // Names are collected from the file itself and not from the loaded template, so each one
    // written there is tested whatever the loader makes of it.
    EachNode(ReadJson(file), [&](const nlohmann::json& node) {
      for (const auto& c : node.value("components", nlohmann::json::array())) types.insert(c.at("type"));
      if (node.contains("template")) templates.insert(node.at("template"));
    });
    for (const std::string& type : types) EXPECT_TRUE(rb::ComponentRegistry::Has(type)) << type;
    for (const std::string& path : templates) EXPECT_NE(rb::LoadTemplate(path), nullptr) << path;
  }
}

TEST_F(GeneratedLevels, EachLevelStartsWhereThePreviousOneEnds) {
  for (int n = 1; n < kLevels; ++n) {
    SCOPED_TRACE(LevelPath(n));
    const rb::GameObject* level = Level(n);
    const rb::GameObject* next = Level(n + 1);
    ASSERT_TRUE(level && next);
    const rb::Transform* start = next->transform().Find("PointRoot/StartPoint");
    const Vec3 gate = World(next, start->localPosition());
    // The local rotation serves as the world's because the first test holds both the level and
    // PointRoot to no rotation.
    const Vec3 forward = start->localRotation() * rb::math::kForward;
    // The route's last two points lead straight through the next start gate.
    const auto& points = Guide(level)->points;
    const Vec3 last = World(level, points.back()), before = World(level, points[points.size() - 2]);
    // The route overshoots: its last point lies one forward step beyond the next gate and half a
    // metre up, to within a centimetre.
    EXPECT_LT(glm::distance(last, gate + forward + Vec3(0, 0.5f, 0)), 0.01f);
    // Both vectors have length one, so the dot product is the cosine of the angle between them:
    // 0.999 allows about 2.6 degrees.
    EXPECT_GT(glm::dot(glm::normalize(last - before), forward), 0.999f);
  }
}

// Ray casts down from the route, on the levels placed as the level root places them.
class LevelsInTheWorld : public GeneratedLevels {
 protected:
  // The base SetUp resets the world, so the scene and the root have to be created after it.
  void SetUp() override {
    GeneratedLevels::SetUp();
    rb::World::Get().CreateScene("Levels");
    levelRoot_ = rb::GameObject::Create("LevelRoot");
  }
  // Makes a live copy, since the rays need colliders in the world. The caller destroys it when
  // done, or it stays in the way of later rays.
  rb::GameObject* Load(int n) {
    const rb::GameObject* level = Level(n);
    return level ? rb::Instantiate(level, &levelRoot_->transform()) : nullptr;
  }
  // What lies below `p` within `depth`, triggers ignored.
  static std::string Below(const Vec3& p, float depth) {
    rb::RaycastHit hit;
    if (!rb::Physics::Raycast(p, Vec3(0, -1, 0), depth, hit, rb::QueryTriggers::Ignore)) return "nothing";
    const rb::GameObject* go = hit.gameObject();
    // The gate floor is told by its name, whatever its tag; anything else is reported by tag.
    return go->name() == "GateFloor" ? "GateFloor" : go->tag();
  }
  rb::GameObject* levelRoot_ = nullptr;
};

TEST_F(LevelsInTheWorld, EveryPointOfTheRouteStandsOnTrackUpToTheNextGate) {
  const std::set<std::string> ground = {"Collision_path", "Collision_pipe", "GateFloor"};
  rb::GameObject* current = Load(1);
  for (int n = 1; n < kLevels; ++n) {
    SCOPED_TRACE(LevelPath(n));
    // The route ends beyond the next level's gate, so the follower has to be in the world before
    // this level's last points are tested.
    rb::GameObject* next = Load(n + 1);
    ASSERT_TRUE(current && next);
    const auto& points = Guide(current)->points;
    int off = 0;
    for (size_t i = 0; i < points.size(); ++i) {
      // The ray starts 0.3 m above the point and is 1.5 m long, so ground counts from 0.3 m above
      // to 1.2 m below it.
      const std::string under = Below(World(current, points[i]) + Vec3(0, 0.3f, 0), 1.5f);
      if (!ground.count(under)) {
        ADD_FAILURE() << "route point " << i << " at " << Text(World(current, points[i])) << " is over "
                      << under;
        // Gives up on a level at its fourth bad point, to keep one misplaced level from flooding
        // the output.
        if (++off > 3) break;
      }
    }
    rb::DestroyImmediate(current);
    // The follower becomes the current level without being loaded again, so at most two levels are
    // live at a time.
    current = next;
  }
}

TEST_F(LevelsInTheWorld, SpareBallAnchorsStandOnFlatFloorFacingTheRoute) {
  for (int n = 1; n < kLevels; ++n) {
    SCOPED_TRACE(LevelPath(n));
    rb::GameObject* level = Load(n);
    ASSERT_NE(level, nullptr);
    const rb::Transform* resets = level->transform().Find("ResetRoot");
    for (int i = 0; i < resets->childCount(); ++i) {
      const rb::Transform* anchor = resets->GetChild(i);
      rb::RaycastHit hit;
      ASSERT_TRUE(rb::Physics::Raycast(anchor->position() + Vec3(0, 0.5f, 0), Vec3(0, -1, 0), 1, hit,
                                       rb::QueryTriggers::Ignore))
          << anchor->name();
      // Stricter than the route test: a pipe or a gate floor will not do for a spare ball.
      EXPECT_EQ(hit.gameObject()->tag(), "Collision_path") << anchor->name();
      EXPECT_NEAR(hit.normal.y, 1, 1e-3f) << anchor->name();
      // With no tilt about x or z, an anchor may only be turned about the vertical axis.
      EXPECT_NEAR(anchor->localEulerAngles().x, 0, 1e-3f);
      EXPECT_NEAR(anchor->localEulerAngles().z, 0, 1e-3f);
    }
    rb::DestroyImmediate(level);
  }
}

TEST_F(GeneratedLevels, TheLevelsUseEveryTrackObjectAndKeysComeThreeInAFewLevels) {
  std::map<std::string, std::set<int>> levelsWith;  // component type or tag -> levels
  // One slot more than there are levels, so that level numbers index directly; slot 0 stays
  // unused.
  std::vector<int> keys(kLevels + 1, 0);
  for (int n = 1; n <= kLevels; ++n) {
    EachNode(ReadJson(File("Resources/Prefabs/Level", n)), [&](const nlohmann::json& node) {
      for (const auto& c : node.value("components", nlohmann::json::array())) {
        std::string type = c.at("type");
        // Spinning hammers are filed under a name of their own, so they cannot stand in for the
        // plain kind in the list below.
        if (type == "Hammer" && c.value("isCircle", false)) type = "Hammer (spinning)";
        levelsWith[type].insert(n);
      }
      if (node.contains("tag")) levelsWith[node.at("tag")].insert(n);
      // Props are references to other templates, so their components do not show in the level's
      // file and they are counted by template path.
      if (node.value("template", "") == "Prop/Coin") levelsWith["Coin"].insert(n);
      if (node.value("template", "") == "Prop/Key") ++keys[n];
      if (node.value("template", "") == "Prop/Obj_Box") levelsWith["Obj_Box"].insert(n);
      if (node.value("template", "") == "Prop/Obj_Spring") levelsWith["Obj_Spring"].insert(n);
    });
  }
  for (const char* used : {"Coin", "Hammer", "Hammer (spinning)", "Obj_QiaoQiaoBan", "Cylinder", "MovingPlatform",
                           "Obj_Spring", "Obj_Box", "TweenLocalScale", "StartStop", "addPlayerMass", "cutPlayerMass",
                           "Collision_path", "Collision_pipe", "Collision_wall", "Collision_obstacle"}) {
    // Indexing the map with an unknown name inserts an empty set, so a piece found nowhere fails
    // here like any other.
    EXPECT_FALSE(levelsWith[used].empty()) << "no level uses " << used;
  }
  EXPECT_EQ(levelsWith["addPlayerMass"], (std::set<int>{37, 40, 46, 50})) << "heavy zones act on these levels only";
  EXPECT_EQ(levelsWith["StartStop"].size(), static_cast<size_t>(kLevels));
  // Played levels (the last is only the final gate): 3 keys in every 5 in a row.
  for (int n = 1; n + 4 < kLevels; ++n) {
    int inFive = 0;
    for (int k = n; k < n + 5; ++k) inFive += keys[k];
    EXPECT_GE(inFive, 3) << "levels " << n << " to " << n + 4;
  }
}

}  // namespace
