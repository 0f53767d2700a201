// Static shapes follow their transforms: the step moves only what sits at or below a
// transform set since the last step, so every way of setting one must reach it.
#include "physics_fixture.h"

namespace rb::physics_test {
namespace {

// Root -> Parent -> Box (a 1 m cube at world x = 1), and a Mover at x = 4 to adopt it.
struct Level {
  // World positions below take root and parent at the origin, so the box's local x = 1 is also its
  // world x until a case moves something.
  Transform& root;
  Transform& parent;
  Transform& box;
  Transform& mover;
};

struct MoveCase {
  const char* name;
  std::function<void(Level&)> move;  // puts the box's centre at world x = 5
};

class MovedStaticTest : public PhysicsTest, public ::testing::WithParamInterface<MoveCase> {};

// Casts straight down from y = 10 to y = -10 in the plane z = 0. "gone" stands for a hit whose
// object no longer exists, so a shape left behind by a destroyed object reads differently from a
// miss.
std::string HitBelow(float x) {
  RaycastHit hit;
  if (!Physics::Raycast({x, 10, 0}, {0, -1, 0}, 20, hit)) return "nothing";
  return hit.gameObject() ? hit.gameObject()->name() : "gone";
}

TEST_P(MovedStaticTest, ShapeIsWhereItsTransformSaysAfterTheNextStep) {
  Transform& root = GameObject::Create("Root")->transform();
  Transform& parent = GameObject::Create("Parent", &root)->transform();
  Transform& box = GameObject::Create("Box", &parent)->transform();
  box.setLocalPosition({1, 0, 0});
  box.gameObject()->AddComponent<BoxCollider>();
  Transform& mover = Object("Mover", {4, 0, 0})->transform();
  RunSteps(1);
  // Proves the shape is already in place at x = 1, so the move that follows has to shift an
  // existing shape instead of creating one.
  ASSERT_EQ(HitBelow(1), "Box");

  Level level{root, parent, box, mover};
  GetParam().move(level);
  RunSteps(1);
  EXPECT_EQ(HitBelow(5), "Box");
  // The old place must be empty too, or a shape left behind there would go unnoticed.
  EXPECT_EQ(HitBelow(1), "nothing");
  RunSteps(1);  // and it stays there
  EXPECT_EQ(HitBelow(5), "Box");
}

// Each case brings the centre to x = 5. Turning half round x = 3 takes 1 to 3 + 2 = 5, and the
// mover's 4 plus the kept local 1 is 5. Scaling by 5 also widens the box, which then spans 2.5 to
// 7.5 and still leaves x = 1 free.
INSTANTIATE_TEST_SUITE_P(
    Moves, MovedStaticTest,
    ::testing::Values(
        MoveCase{"LocalPosition", [](Level& l) { l.box.setLocalPosition({5, 0, 0}); }},
        MoveCase{"Position", [](Level& l) { l.box.setPosition({5, 0, 0}); }},
        MoveCase{"Translate", [](Level& l) { l.box.Translate({4, 0, 0}); }},
        MoveCase{"ParentMoves", [](Level& l) { l.parent.setLocalPosition({4, 0, 0}); }},
        MoveCase{"RootMoves", [](Level& l) { l.root.setPosition({4, 0, 0}); }},
        MoveCase{"ParentTurnsAround", [](Level& l) { l.parent.RotateAround({3, 0, 0}, {0, 1, 0}, 180); }},
        MoveCase{"ParentTurnsAfterTheBoxMoved",
                 [](Level& l) {
                   // Box and parent are both set between the same two steps; the half turn then
                   // takes local x = -5 to world x = 5.
                   l.box.setLocalPosition({-5, 0, 0});
                   l.parent.setLocalEulerAngles({0, 180, 0});
                 }},
        MoveCase{"ParentScales", [](Level& l) { l.parent.setLocalScale({5, 1, 1}); }},
        MoveCase{"AdoptedKeepingItsLocalPose", [](Level& l) { l.box.SetParent(&l.mover, false); }},
        MoveCase{"MovedWhileInactive",
                 [](Level& l) {
                   l.box.gameObject()->SetActive(false);
                   RunSteps(1);
                   // A step runs between this move and the reactivation, so the new pose must
                   // still be picked up when the box comes back.
                   l.box.setLocalPosition({5, 0, 0});
                   RunSteps(1);
                   l.box.gameObject()->SetActive(true);
                 }},
        MoveCase{"ParentMovedWhileInactive",
                 [](Level& l) {
                   l.parent.gameObject()->SetActive(false);
                   RunSteps(1);
                   // Here the box's own transform is never set; only its inactive ancestor moves.
                   l.parent.setLocalPosition({4, 0, 0});
                   RunSteps(1);
                   l.parent.gameObject()->SetActive(true);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ObjectsSetThenDestroyedBeforeTheStepAreGone) {
  Transform& parent = GameObject::Create("Parent")->transform();
  for (const char* name : {"Kept", "Dropped"}) {
    GameObject* go = GameObject::Create(name, &parent);
    go->AddComponent<BoxCollider>();
  }
  RunSteps(1);
  parent.setLocalPosition({5, 0, 0});
  Transform* dropped = parent.Find("Dropped");
  // Dropped is now due to move twice over, through its parent and by itself, and is destroyed
  // before any step has handled either.
  dropped->setLocalPosition({1, 0, 0});
  DestroyImmediate(dropped->gameObject());
  RunSteps(1);
  EXPECT_EQ(HitBelow(5), "Kept");
  // Both boxes started at x = 0, so a hit here would be a shape that stayed behind.
  EXPECT_EQ(HitBelow(0), "nothing");
}

}  // namespace
}  // namespace rb::physics_test
