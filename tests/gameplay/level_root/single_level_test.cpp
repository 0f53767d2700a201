// The one-level set and the looped bookkeeping that Tessel and VozedOvud share.
#include "gameplay/level_root/single_level.h"

#include "gameplay/gameplay_test.h"
#include "gameplay/level_root/looped_level.h"

namespace gameplay_test {
namespace {

// Node paths below the level object, given to the set as a template argument. LoadLevel must build
// nodes with these same names, or the start and finish are not found.
struct Paths {
  static constexpr const char* kStart = "PointRoot/Point_Start";
  static constexpr const char* kFinish = "PointRoot/UFO";
};
using Levels = SingleLevel<Paths>;

// What the set asks of a level root: its mode and a loader (here: a bare level with the
// two nodes).
struct Root : Levels::Objects {
  using Mode = DidUdivMode;
  // The level numbers in the order they were asked for, so a test sees both which levels were
  // loaded and that none was loaded twice.
  std::vector<int> loaded;
  rb::GameObject* LoadLevel(int n) {
    loaded.push_back(n);
    rb::GameObject* level = rb::GameObject::Create("Level" + std::to_string(n));
    rb::GameObject* points = rb::GameObject::Create("PointRoot", &level->transform());
    rb::GameObject::Create("Point_Start", &points->transform());
    rb::GameObject::Create("UFO", &points->transform());
    return level;
  }
};

class SingleLevelTest : public GameplayTest {};

TEST_F(SingleLevelTest, KeepsOneLevelAndReloadsItOnARestart) {
  Root root;
  Levels::Create(root, 7);
  ASSERT_TRUE(root._curLevel);
  EXPECT_EQ(root._curLevel->name(), "Level7");
  EXPECT_EQ(Levels::StartOf(root)->name(), "Point_Start");
  EXPECT_EQ(Levels::FinishOf(root)->name(), "UFO");
  // Taken before the reload, because _curLevel names the new level afterwards.
  rb::GameObject* first = root._curLevel.get();
  Levels::Reload(root, 8);
  // Asked before any frame runs, while the old level is marked for destruction but its object can
  // still be read.
  EXPECT_TRUE(first->isDestroyMarked());
  EXPECT_EQ(root._curLevel->name(), "Level8");
  EXPECT_EQ(root.loaded, (std::vector<int>{7, 8}));
}

// The root is left as constructed and Create is not called, so both lookups must answer null when
// no level is held.
TEST_F(SingleLevelTest, WithoutALevelThereIsNoStartOrFinish) {
  Root root;
  EXPECT_EQ(Levels::StartOf(root), nullptr);
  EXPECT_EQ(Levels::FinishOf(root), nullptr);
}

TEST(AdvanceLoopedLevel, MovesTheContentLevelOnFromTheLastLayoutAndRestartsItAt2To5) {
  struct Case {
    const char* what;
    int outLevel, curLevel;
    // Equal bounds demand one exact value: OutLevel 57 with CurLevel 7 must give 8. The range 2 to
    // 5 is for the restarts, where the value may differ between draws.
    int lowest, highest;  // of the new CurLevel
  };
  const Case cases[] = {
      {"before the last layout: unchanged", 49, 1, 1, 1},
      {"the last layout", 50, 1, 2, 5},
      {"looping: moves on", 57, 7, 8, 8},
      {"looping reaches the last layout", 90, 50, 2, 5},
  };
  for (const Case& c : cases) {
    // Twenty draws per case, as a value out of range might not turn up in a single one. Each
    // starts from a new record, so no draw builds on the CurLevel of the one before.
    for (int draw = 0; draw < 20; ++draw) {
      SaveData save;
      save.OutLevel = c.outLevel;
      save.CurLevel = c.curLevel;
      AdvanceLoopedLevel(save, 50);
      EXPECT_GE(save.CurLevel, c.lowest) << c.what;
      EXPECT_LE(save.CurLevel, c.highest) << c.what;
      EXPECT_EQ(save.OutLevel, c.outLevel) << c.what;
    }
  }
}

}  // namespace
}  // namespace gameplay_test
