// What ends a run, by name (DidUdiv) or by tag (Tessel, VozedOvud).
#include "gameplay/ball/contact_rule.h"

#include <gtest/gtest.h>

#include "gameplay/ball/collision_name.h"

namespace {

// Each row carries both a name and a tag, so a row can put the deciding text in the field that the
// rule must ignore.
struct Case {
  const char* name;
  const char* tag;
  bool wins, kills;
};

// The rules are types with static Wins and Kills, so the rule is picked by template argument and
// no object is made.
template <class Rule>
void Expect(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(Rule::Wins(c.name, c.tag), c.wins) << c.name << " / " << c.tag;
    EXPECT_EQ(Rule::Kills(c.name, c.tag), c.kills) << c.name << " / " << c.tag;
  }
}

// The last two rows carry a finish name and a deadly tag as tags on a plain "Floor": neither may
// count here.
TEST(ContactRule, DidUdivKnowsTheFinishAndTheKillPlaneByName) {
  Expect<ContactsByName<CollisionName>>({{"GateFloor", "Untagged", true, false},
                                         {"DeadCollider", "Untagged", false, true},
                                         {"Floor", "GateFloor", false, false},
                                         {"Floor", "Collision_DeadPanel", false, false}});
}

// The two modes differ on the "Saw" row: Collision_DeadObstacle is harmless in Tessel but kills in
// VozedOvud. The last row of each list has a telling name with a neutral tag, which must do
// nothing.
TEST(ContactRule, TesselAndVozedOvudKnowThemByTag) {
  Expect<ContactsByTag<CollisionName_Tessel>>({{"UFO", "Collision_Win", true, false},
                                               {"Water", "Collision_DeadPanel", false, true},
                                               {"Saw", "Collision_DeadObstacle", false, false},
                                               {"GateFloor", "Collision_path", false, false}});
  Expect<ContactsByTag<CollisionName_Water>>({{"boat", "Collision_Win", true, false},
                                              {"Water", "Collision_DeadPanel", false, true},
                                              {"Saw", "Collision_DeadObstacle", false, true},
                                              {"DeadCollider", "Collision_wall", false, false}});
}

}  // namespace
