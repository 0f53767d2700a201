// The VozedOvud levels the build generates, as its level root loads them (one at a
// time, keeping their placement): the nodes it and the autopilot use, every component
// and template resolving, a route that stays on the track from the spawn point to the
// boat with water under all of it, size pickups on the route, and every VozedOvud piece
// in use, more of them as the levels go on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "content/levels/level_files.h"
#include "gameplay/track/physics_swing.h"
#include "gameplay/track/water/water_platform.h"
#include "gameplay/track/water/water_swings.h"
#include "gameplay/track/water/obj_update_ball_water.h"
#include "gameplay/track/water/point_resurgence_water.h"
#include "platform/core/math.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/registry.h"

namespace {

namespace fs = std::filesystem;
using rb::Vec3;

// Levels are numbered from 1, so loops run 1 to kLevels inclusive and the per-level vectors hold
// kLevels + 1 entries with index 0 unused.
constexpr int kLevels = 20;

// The path carries no extension because it serves both as the resource name for LoadCopy and, with
// a suffix added, as the file to read; n = 3 gives "VozedOvud/Prefabs/Level/Level3_Water".
std::string LevelPath(int n) { return "VozedOvud/Prefabs/Level/Level" + std::to_string(n) + "_Water"; }

// Reads the prefab as plain JSON instead of instantiating it, so a test can collect component and
// template names before anything has to resolve them.
nlohmann::json LevelJson(int n) {
  return level_files::ReadJson(fs::path(RB_CONTENT_DIR) / "Resources" / (LevelPath(n) + ".prefab.json"));
}

// The route in world space.
std::vector<Vec3> WorldRoute(const rb::GameObject* level) {
  // Stays empty when the level has no guide, so a caller that needs points has to check the size
  // first.
  std::vector<Vec3> points;
  if (const AutopilotGuide* guide = level_files::Guide(level)) {
    // Guide points are stored relative to the level, and the level keeps its own placement, so
    // they have to be transformed before they are compared with world positions or used for rays.
    for (const Vec3& p : guide->points) points.push_back(level->transform().TransformPoint(p));
  }
  return points;
}

// How far `p` lies from the route, across the ground.
float FromRoute(const std::vector<Vec3>& route, const Vec3& p) {
  // A route of fewer than two points has no segment to measure, so this huge value comes back and
  // any "near the route" check fails.
  float best = 1e9f;
  for (size_t i = 1; i < route.size(); ++i) {
    const Vec3 a(route[i - 1].x, 0, route[i - 1].z), b(route[i].x, 0, route[i].z), q(p.x, 0, p.z);
    // Projects the point onto the segment and clamps to its ends. With a = (0, 0), b = (4, 0) and
    // q = (5, 1), t is 20 / 16 = 1.25, clamped to 1, so the distance is taken to b and is about
    // 1.41. The 1e-6 floor prevents a division by zero when two successive points share the same
    // ground position.
    const float t = glm::clamp(glm::dot(q - a, b - a) / std::max(glm::dot(b - a, b - a), 1e-6f), 0.0f, 1.0f);
    best = std::min(best, glm::distance(q, a + (b - a) * t));
  }
  return best;
}

class VozedOvudLevels : public level_files::BuiltLevelsTest {
 protected:
  // Callers check the result for null and destroy the copy before loading the next level;
  // otherwise the old level's colliders would still answer the next one's raycasts.
  static rb::GameObject* Load(int n) { return LoadCopy(LevelPath(n)); }
};

// Uses ASSERT for nodes and components that later lines dereference, which ends the whole test,
// and EXPECT for independent properties, so one run can report several faults of a level.
TEST_F(VozedOvudLevels, EveryLevelHoldsWhatItsLevelRootNeedsFromSpawnToBoat) {
  for (int n = 1; n <= kLevels; ++n) {
    SCOPED_TRACE(LevelPath(n));
    rb::GameObject* level = Load(n);
    ASSERT_NE(level, nullptr);
    // The "(Clone)" suffix shows that the level is an instantiated copy and not the template
    // itself.
    EXPECT_EQ(level->name(), "Level" + std::to_string(n) + "_Water(Clone)");
    const rb::Transform* start = level->transform().Find("PointRoot/BallPoint_Start");
    const rb::Transform* boat = level->transform().Find("PanelRoot/boat");
    const rb::Transform* resets = level->transform().Find("ResetRoot");
    const rb::Transform* others = level->transform().Find("OtherRoot");
    ASSERT_TRUE(start && boat && resets && others && level->transform().Find("PointRoot/CameraPoint_Win"));
    // The finish: the boat's own solid collider tagged as the win.
    EXPECT_EQ(boat->gameObject()->tag(), "Collision_Win");
    const auto* deck = boat->gameObject()->GetComponent<rb::BoxCollider>();
    ASSERT_NE(deck, nullptr);
    EXPECT_FALSE(deck->isTrigger());
    const rb::Transform* stop = start->Find("StartStop");
    ASSERT_NE(stop, nullptr);
    EXPECT_NE(stop->gameObject()->GetComponent<StartStop_Water>(), nullptr);
    for (int i = 0; i < resets->childCount(); ++i) {
      const rb::Transform* pickup = resets->GetChild(i);
      EXPECT_NE(pickup->gameObject()->GetComponent<Obj_UpdateBall_Water>(), nullptr) << pickup->name();
      EXPECT_NE(pickup->Find("Effect_ResetBall"), nullptr) << pickup->name();
    }
    for (int i = 0; i < others->childCount(); ++i) {
      EXPECT_NE(others->GetChild(i)->gameObject()->GetComponent<Point_Resurgence_Water>(), nullptr);
    }

    const std::vector<Vec3> route = WorldRoute(level);
    // Also guards the front() and back() calls below, which are undefined on an empty vector.
    ASSERT_GE(route.size(), 10u);
    // As the level root spawns the ball: a metre on from the start, 0.15 down.
    const Vec3 spawn = start->position() + start->forward() - Vec3(0, 0.15f, 0);
    // FromRoute ignores height, so the full 3D distance to the first point on the next line is
    // what bounds the spawn's height.
    EXPECT_LT(FromRoute(route, spawn), 0.05f) << "the ball spawns on the route";
    EXPECT_LT(glm::distance(route.front(), spawn), 1.5f);
    EXPECT_LT(glm::distance(route.back(), boat->position() + Vec3(0, 0.5f, 0)), 0.01f) << "the route ends on the boat";
    // The autopilot takes every size pickup: each lies on the route.
    for (int i = 0; i < resets->childCount(); ++i) {
      EXPECT_LT(FromRoute(route, resets->GetChild(i)->position()), 0.05f) << resets->GetChild(i)->name();
    }
    // Destroyed at once and not at the end of a frame, because no frame runs between two levels
    // here.
    rb::DestroyImmediate(level);
  }
}

// Casts short rays down at each route point to find the track, then long rays beside it to find
// the water. Both kinds ignore triggers, so a trigger volume can't pass for a solid surface.
TEST_F(VozedOvudLevels, EveryRoutePointStandsOnTrackWithWaterBelowAllAround) {
  const std::set<std::string> ground = {"Collision_path", "Collision_pipe", "Collision_Win"};
  for (int n = 1; n <= kLevels; ++n) {
    SCOPED_TRACE(LevelPath(n));
    rb::GameObject* level = Load(n);
    ASSERT_NE(level, nullptr);
    const rb::Transform* water = level->transform().Find("Water");
    ASSERT_NE(water, nullptr);
    // The water surface is taken as half a unit above its node; the side rays below confirm that
    // height to within 0.05.
    const float surface = water->position().y + 0.5f;
    const std::vector<Vec3> route = WorldRoute(level);
    int off = 0;
    for (size_t i = 0; i < route.size(); ++i) {
      const Vec3& p = route[i];
      std::string under = "nothing";
      // Probes a little toward the previous and the next point, and one hit on ground is enough,
      // so a point right at an edge or seam still passes. At either end the missing neighbour is
      // replaced by the point itself, which relies on SafeNormalize coping with a zero vector.
      for (size_t k : {i ? i - 1 : i, i + 1 < route.size() ? i + 1 : i}) {
        // Starting 0.3 above the point with a length of 1.5, the ray reaches 1.2 below it.
        const Vec3 probe = p + rb::math::SafeNormalize(route[k] - p) * 0.1f + Vec3(0, 0.3f, 0);
        rb::RaycastHit hit;
        // Once one probe has found ground, the second can't overwrite it with another tag.
        if (rb::Physics::Raycast(probe, Vec3(0, -1, 0), 1.5f, hit, rb::QueryTriggers::Ignore) && !ground.count(under)) {
          under = hit.gameObject()->tag();
        }
      }
      if (!ground.count(under)) {
        ADD_FAILURE() << "route point at (" << p.x << ", " << p.y << ", " << p.z << ") is over " << under;
        // Gives up on a level at its fourth bad point, which keeps a badly broken route from
        // flooding the log.
        if (++off > 3) break;
      }
      // The water lies below the track, and a ball falling off anywhere beside it
      // comes down on it.
      ASSERT_LT(surface, p.y - 1.5f);
      // Both coordinates take the same sign, so the two places lie diagonally from the point,
      // about 12.7 units away.
      for (float side : {-9.0f, 9.0f}) {
        // Starts only half a unit above the water and therefore below the track at this point, so
        // the track overhead can't catch the ray.
        const Vec3 beside(p.x + side, surface + 0.5f, p.z + side);
        rb::RaycastHit below;
        ASSERT_TRUE(rb::Physics::Raycast(beside, Vec3(0, -1, 0), 200, below, rb::QueryTriggers::Ignore))
            << "nothing below (" << beside.x << ", " << beside.z << ")";
        EXPECT_EQ(below.gameObject()->tag(), "Collision_DeadPanel");
        EXPECT_NEAR(below.point.y, surface, 0.05f);
      }
    }
    rb::DestroyImmediate(level);
  }
}

TEST_F(VozedOvudLevels, EveryComponentIsRegisteredAndEveryTemplateResolves) {
  // Sets collect the names over all levels first, so each one is looked up and reported once
  // however often it is used.
  std::set<std::string> types, templates;
  for (int n = 1; n <= kLevels; ++n) {
    level_files::EachNode(LevelJson(n), [&](const nlohmann::json& node) {
      // A node without components counts as having none, but a component without a type makes at()
      // throw and fails the test.
      for (const auto& c : node.value("components", nlohmann::json::array())) types.insert(c.at("type"));
      if (node.contains("template")) templates.insert(node.at("template"));
    });
  }
  for (const std::string& type : types) EXPECT_TRUE(rb::ComponentRegistry::Has(type)) << type;
  for (const std::string& path : templates) EXPECT_NE(rb::LoadTemplate(path), nullptr) << path;
  // The models the size pickups show, and the coins' spinning body.
  for (const char* model : {"VozedOvud/Balls/updateBall_Small_Water", "VozedOvud/Balls/updateBall_Big_Water"}) {
    const rb::GameObject* ball = rb::LoadTemplate(model);
    ASSERT_NE(ball, nullptr) << model;
    EXPECT_NE(ball->transform().Find("Ball"), nullptr);
    ASSERT_NE(ball->transform().Find("_bodyRoot"), nullptr);
    // The body root has to be present but switched off in the template.
    EXPECT_FALSE(ball->transform().Find("_bodyRoot")->gameObject()->activeSelf());
  }
  const rb::GameObject* coin = rb::LoadTemplate("VozedOvud/Prefabs/Prop/Prop_Coin_Water");
  ASSERT_NE(coin, nullptr);
  EXPECT_NE(coin->transform().Find("Coin"), nullptr);
}

// Gathers in one pass which levels use each piece, then checks three lists against it: pieces
// needed somewhere, pieces needed in every level, and pieces that may appear in none.
TEST_F(VozedOvudLevels, TheLevelsUseEveryVozedOvudPieceMoreAsTheyGoOn) {
  std::map<std::string, std::set<int>> levelsWith;  // component type, template, tag or size -> levels
  std::vector<int> hazards(kLevels + 1, 0);
  // Only these types count as hazards in the comparison of early and late levels.
  const std::set<std::string> moving = {"Obstacle_Hammer_Water", "Obstacle_Bola_Water", "Obstacle_Blades_Water",
                                        "Obstacle_Curve_Water", "Obstacle_QiaoQiaoBan", "Obstacle_QiaoQiaoBan_Water",
                                        "Obstacle_HairDryer_Water", "Obstacle_Torus_Water", "MovingPlatform_Water"};
  for (int n = 1; n <= kLevels; ++n) {
    level_files::EachNode(LevelJson(n), [&](const nlohmann::json& node) {
      for (const auto& c : node.value("components", nlohmann::json::array())) {
        std::string type = c.at("type");
        // Adds 0 or 1 per component. This has to come before the suffixes below, since a name such
        // as "Obstacle_Hammer_Water (spinning)" isn't in the set.
        hazards[n] += moving.count(type);
        // A variant is filed under its suffixed name only, so the list below demands both a plain
        // hammer and a spinning one; the hair dryer works the same way.
        if (type == "Obstacle_Hammer_Water" && c.value("isCircle", false)) type += " (spinning)";
        if (type == "Obstacle_HairDryer_Water" && c.value("isGoUp", false)) type += " (lifting)";
        // A missing ballType becomes -1, which matches none of the sizes 0, 1 and 2 asked for
        // below.
        if (type == "Obj_UpdateBall_Water") type += " " + std::to_string(c.value("ballType", -1));
        // A set of level numbers counts a level once however many copies of the piece it holds, so
        // its size can be compared with kLevels.
        levelsWith[type].insert(n);
      }
      if (node.contains("tag")) levelsWith[node.at("tag")].insert(n);
      if (node.contains("template")) levelsWith[node.at("template")].insert(n);
    });
  }
  for (const char* used :
       {"Obstacle_Hammer_Water", "Obstacle_Hammer_Water (spinning)", "Obstacle_Bola_Water", "Obstacle_Blades_Water",
        "Obstacle_Curve_Water", "Obstacle_QiaoQiaoBan", "Obstacle_QiaoQiaoBan_Water", "Obstacle_HairDryer_Water",
        "Obstacle_HairDryer_Water (lifting)", "Obstacle_Torus_Water", "MovingPlatform_Water", "Obj_UpdateBall_Water 0",
        "Obj_UpdateBall_Water 1", "Obj_UpdateBall_Water 2", "VozedOvud/Prefabs/Prop/Point_Resurgence_Water",
        "VozedOvud/Prefabs/Prop/Obstacke_Unset_Water", "VozedOvud/Prefabs/Prop/Prop_Coin_Water", "Collision_pipe",
        "Collision_obstacle", "Collision_DeadObstacle"}) {
    // Indexing a map creates an empty set for an unknown name, so a piece that was never seen
    // fails here without a separate lookup.
    EXPECT_FALSE(levelsWith[used].empty()) << "no level uses " << used;
  }
  for (const char* everywhere : {"StartStop_Water", "Collision_path", "Collision_wall", "Collision_Win",
                                 "Collision_DeadPanel"}) {
    EXPECT_EQ(levelsWith[everywhere].size(), static_cast<size_t>(kLevels)) << everywhere;
  }
  // Other modes' pieces mean nothing to VozedOvud's level root and ball.
  for (const char* foreign : {"Hammer", "Hammer_Tessel", "Cylinder", "MovingPlatform", "MovingPlatform_Tessel",
                              "Obj_QiaoQiaoBan", "Obj_Spring", "StartStop", "Coin", "Key", "ResetBall"}) {
    // The message dereferences begin() only when the check fails, because gtest evaluates streamed
    // operands just then, and in that case the set has an element.
    EXPECT_TRUE(levelsWith[foreign].empty()) << foreign << " in level " << *levelsWith[foreign].begin();
  }
  int first = 0, last = 0;
  for (int n = 1; n <= 5; ++n) first += hazards[n];
  for (int n = kLevels - 4; n <= kLevels; ++n) last += hazards[n];
  // More than double, strictly: with 10 hazards in the first five levels, the last five need at
  // least 21.
  EXPECT_GT(last, 2 * first) << "the last five levels hold " << last << " hazards, the first five " << first;
}

// From level 8 on the route crosses moving hazards that the autopilot must time, more
// and faster as the levels go on; in a few levels a bar lets only a small ball under,
// so the level's small size pickup is needed.
TEST_F(VozedOvudLevels, LaterRoutesCrossMovingHazardsAndSomeNeedTheSmallBall) {
  const std::vector<std::string> timed = {"Obstacle_Blades_Water", "Obstacle_Hammer_Water", "Obstacle_Bola_Water"};
  std::vector<int> crossings(kLevels + 1, 0);
  std::vector<float> fastest(kLevels + 1, 0);  // of the swings crossed, degrees a second
  int barLevels = 0;
  for (int n = 1; n <= kLevels; ++n) {
    SCOPED_TRACE(LevelPath(n));
    rb::GameObject* level = Load(n);
    ASSERT_NE(level, nullptr);
    const AutopilotGuide* guide = level_files::Guide(level);
    ASSERT_NE(guide, nullptr);
    const std::vector<HazardCrossing> crossed = guide->Crossings();
    ASSERT_EQ(crossed.size(), guide->hazards.size()) << "every hazard has its wait, crossing and clearance";
    // Starting from 0 with a strict comparison, every crossing must lie beyond the route's start
    // and no two may share a place.
    float last = 0;
    for (const HazardCrossing& c : crossed) {
      ASSERT_TRUE(c.part) << "a crossing names a part of the level";
      // The part watched moves: it is the hazard, or the head it swings.
      const rb::GameObject* hazard = nullptr;
      // Climbs from the watched part toward the root and stops at the nearest object, the part
      // itself included, that carries one of the timed types.
      for (const rb::Transform* t = &c.part->transform(); t && !hazard; t = t->parent()) {
        for (const std::string& type : timed) {
          if (t->gameObject()->GetComponent(type)) hazard = t->gameObject();
        }
      }
      ASSERT_NE(hazard, nullptr) << c.part->name() << " is no moving hazard's";
      // A hazard without a PhysicsSwing adds nothing here, so a level crossing no swings keeps a
      // speed of 0.
      if (auto* swing = hazard->GetComponent<PhysicsSwing>()) fastest[n] = std::max(fastest[n], swing->Speed);
      EXPECT_LT(c.waitAt, c.crossAt);
      EXPECT_GT(c.crossAt, last) << "in the route's order";
      last = c.crossAt;
    }
    crossings[n] = static_cast<int>(crossed.size());
    const rb::Transform* bar = level->transform().Find("Track/Bar");
    if (bar) {
      ++barLevels;
      bool small = false;
      const rb::Transform* resets = level->transform().Find("ResetRoot");
      for (int i = 0; i < resets->childCount(); ++i) {
        // Ball type 1 is the small size. The component is dereferenced unchecked, relying on each
        // child of ResetRoot having one, which the first test verifies.
        small |= resets->GetChild(i)->gameObject()->GetComponent<Obj_UpdateBall_Water>()->ballType == 1;
      }
      EXPECT_TRUE(small) << "a level with a bar has a small size pickup";
    }
    rb::DestroyImmediate(level);
  }
  // Both windows span five levels, 8 to 12 and 16 to 20, so their totals compare directly.
  int early = 0, late = 0;
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(crossings[n], 0) << "level " << n << " keeps its hazards off the route";
  for (int n = 8; n <= 12; ++n) early += crossings[n];
  for (int n = kLevels - 4; n <= kLevels; ++n) late += crossings[n];
  EXPECT_GT(early, 0);
  EXPECT_GT(late, early) << "levels 16-20 cross " << late << " hazards, levels 8-12 " << early;
  // Element ranges exclude their end: begin() + 16 to end() covers levels 16 to 20, and begin() +
  // 8 to begin() + 13 covers levels 8 to 12.
  EXPECT_GT(*std::max_element(fastest.begin() + kLevels - 4, fastest.end()),
            *std::max_element(fastest.begin() + 8, fastest.begin() + 13)) << "the later swings are faster";
  EXPECT_GE(barLevels, 2);
}

}  // namespace
