/*
 * Takes objects from the pools, pushes them back and checks which object comes out next and in
 * what state. A pool keeps a list per name: GetObj hands out a waiting object if there is one and
 * otherwise builds a new one from the prefab of that name. The pools hold pointers to objects
 * owned by the world's scenes, so the fixture resets the pools and the world together, before and
 * after each test.
 */
#include "services/pool/pool_mgr.h"

#include <gtest/gtest.h>

#include "platform/content/content_error.h"
#include "platform/content/content_test_support.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"

namespace {

class PoolTest : public ::testing::Test {
 protected:
  PoolTest() {
    rb::World::Get().Reset();
    // The stub accepts any scene name, so a test can change scene without a scene file.
    rb::World::Get().sceneLoader = [](const std::string&, rb::Scene*) { return true; };
    // The template name differs from the pool name, so a name check shows that GetObj renamed the
    // instance. The tag on the second prefab tells which folder it was loaded from.
    content_.Write("Resources/Prefabs/Coin.prefab.json", R"({"name": "CoinTemplate"})");
    content_.Write("Resources/VozedOvud/Prefabs/Coin.prefab.json", R"({"name": "WaterCoin", "tag": "Water"})");
    PoolMgr::ResetForTests();
    PoolMgr_Water::ResetForTests();
  }
  ~PoolTest() override {
    PoolMgr::ResetForTests();
    PoolMgr_Water::ResetForTests();
    rb::World::Get().Reset();
  }

  rb::test::TempContent content_;
};

TEST_F(PoolTest, ReleasedObjectsComeBackOldestFirstAndActive) {
  auto& pool = PoolMgr::Instance();
  rb::GameObject* a = pool.GetObj("Prefabs/Coin");
  rb::GameObject* b = pool.GetObj("Prefabs/Coin");
  EXPECT_EQ(a->name(), "Prefabs/Coin");
  pool.PushObj("Prefabs/Coin", a);
  pool.PushObj("Prefabs/Coin", b);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(pool.GetObj("Prefabs/Coin"), a);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(pool.GetObj("Prefabs/Coin"), b);
}

TEST_F(PoolTest, AnObjectIsFiledUnderTheNameItIsPushedWith) {
  auto& pool = PoolMgr::Instance();
  rb::GameObject* coin = pool.GetObj("Prefabs/Coin");
  pool.PushObj("Spare", coin);
  // No prefab called "Spare" was written, so this can succeed only by taking the pushed object
  // from the list.
  EXPECT_EQ(pool.GetObj("Spare"), coin);
}

TEST_F(PoolTest, AnEmptyListMakesANewInstanceAndKeepsItsName) {
  auto& pool = PoolMgr::Instance();
  rb::GameObject* first = pool.GetObj("Prefabs/Coin");
  pool.PushObj("Prefabs/Coin", first);
  ASSERT_EQ(pool.GetObj("Prefabs/Coin"), first);
  rb::GameObject* fresh = pool.GetObj("Prefabs/Coin");
  EXPECT_NE(fresh, first);
  EXPECT_TRUE(fresh->activeInHierarchy());
  // Taking the last object empties the list but leaves its key in the dictionary.
  EXPECT_EQ(pool.poolDic.count("Prefabs/Coin"), 1u);
  EXPECT_TRUE(pool.poolDic["Prefabs/Coin"].empty());
}

TEST_F(PoolTest, ObjectsOfAnUnloadedSceneAreDroppedNotHandedOut) {
  auto& pool = PoolMgr::Instance();
  rb::GameObject* old = pool.GetObj("Prefabs/Coin");
  pool.PushObj("Prefabs/Coin", old);
  rb::GameObject* marked = pool.GetObj("Prefabs/Coin");
  ASSERT_EQ(marked, old);
  pool.PushObj("Prefabs/Coin", marked);
  // The pushed object belongs to the old scene and goes away with it once the frame has run, while
  // its entry still sits in the pool. GetObj has to discard that entry and build a new object in
  // the active scene.
  rb::SceneManager::LoadScene("Next");
  rb::World::Get().RunFrame(1.0f / 60);

  rb::GameObject* fresh = pool.GetObj("Prefabs/Coin");
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->IsAlive());
  EXPECT_EQ(fresh->scene(), rb::World::Get().activeScene());
  EXPECT_TRUE(pool.poolDic["Prefabs/Coin"].empty());

  rb::Destroy(fresh);  // marked for the end of the frame: as good as gone
  // Pushing an object already marked for destruction must leave the list empty, or a later GetObj
  // could hand out something about to vanish.
  pool.PushObj("Prefabs/Coin", fresh);
  EXPECT_TRUE(pool.poolDic["Prefabs/Coin"].empty());
}

TEST_F(PoolTest, VozedOvudLoadsTemplatesUnderItsFolderAndAMissingOneIsAnError) {
  rb::GameObject* coin = PoolMgr_Water::Instance().GetObj("Prefabs/Coin");
  EXPECT_EQ(coin->tag(), "Water");
  EXPECT_EQ(coin->name(), "Prefabs/Coin");
  EXPECT_THROW(PoolMgr::Instance().GetObj("Prefabs/None"), rb::ContentError);
}

}  // namespace
