/*
 * Exercises the singleton holders: component holders that live on scene objects, and plain holders
 * that keep an ordinary value outside any scene. Instance() on a component holder first looks for
 * an existing component and otherwise creates an object for it, so the tests watch object counts,
 * references and scene loads to see which of the two happened. The fixture resets the world around
 * each test, and its scene loads complete during a frame.
 */
#include "base/singleton.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/scene/registry.h"

namespace {

class TestMgr : public SingletonMono<TestMgr> {
  RB_COMPONENT(TestMgr)
};
class TestSceneMgr : public SceneSingleton<TestSceneMgr> {
  RB_COMPONENT(TestSceneMgr)
};
class TestKeeper : public SceneSingleton_DontDestory<TestKeeper> {
  RB_COMPONENT(TestKeeper)
};

// Not a component, so unloading a scene has nothing of it to destroy.
struct Counter {
  int value = 0;
};

struct Throws {
  Throws() { throw std::runtime_error("no"); }
};

class Holders : public ::testing::Test {
 protected:
  void SetUp() override {
    rb::World::Get().Reset();
    // Reports success without reading anything, so the scene name "Other" needs no scene file.
    rb::World::Get().sceneLoader = [](const std::string&, rb::Scene*) { return true; };
  }
  void TearDown() override { rb::World::Get().Reset(); }
  static void Frame() { rb::World::Get().RunFrame(1.0f / 60); }
  static void LoadScene() {
    rb::SceneManager::LoadScene("Other");
    // The load is only requested above; running a frame carries it out, and the old scene's
    // objects are gone afterwards.
    Frame();
  }
};

TEST_F(Holders, InstanceFindsTheComponentAlreadyInTheScene) {
  auto* go = rb::GameObject::Create("Managers");
  auto* placed = go->AddComponent<TestMgr>();
  // An unchanged root count shows that Instance() made no extra object besides returning the right
  // pointer.
  size_t before = rb::World::Get().activeScene()->roots().size();
  EXPECT_EQ(TestMgr::Instance(), placed);
  EXPECT_EQ(rb::World::Get().activeScene()->roots().size(), before);
}

TEST_F(Holders, InstanceCreatesOneObjectNamedAfterTheTypeNotPersistent) {
  TestMgr* created = TestMgr::Instance();
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->gameObject()->name(), "TestMgr");
  EXPECT_EQ(TestMgr::Instance(), created);
  EXPECT_EQ(created->gameObject()->scene(), rb::World::Get().activeScene());
}

TEST_F(Holders, SecondCopyDestroysItsOwnObjectAndTheFirstIsStillReturned) {
  TestMgr* first = TestMgr::Instance();
  auto* other = rb::GameObject::Create("Second");
  other->AddComponent<TestMgr>();
  // A Ref tests false once its object is destroyed, which the raw pointer could not tell; the
  // frame below gives the destruction time to happen.
  rb::Ref<rb::GameObject> otherRef(other);
  Frame();
  EXPECT_FALSE(otherRef);
  // The duplicate's destruction cleared the reference; the search finds the first.
  EXPECT_EQ(TestMgr::Instance(), first);
}

TEST_F(Holders, AfterSceneUnloadInstanceIsANewComponent) {
  // The old components are held as Refs because a new component might reuse a freed address, so
  // comparing raw pointers would prove nothing.
  rb::Ref<TestMgr> old(TestMgr::Instance());
  rb::Ref<TestSceneMgr> oldScene(TestSceneMgr::Instance());
  LoadScene();
  EXPECT_FALSE(old);
  EXPECT_FALSE(oldScene);
  EXPECT_NE(TestMgr::Instance(), nullptr);
  EXPECT_NE(TestSceneMgr::Instance(), nullptr);  // a destroyed one counts as absent
}

TEST_F(Holders, DontDestroyVariantSurvivesSceneLoads) {
  rb::Ref<TestKeeper> keeper(TestKeeper::Instance());
  LoadScene();
  EXPECT_TRUE(keeper);
  EXPECT_EQ(TestKeeper::Instance(), keeper.get());
}

TEST_F(Holders, PlainHoldersKeepTheirValuesAcrossSceneLoads) {
  // The two holders get different values for the same type: if they shared one Counter, the first
  // check below would read 9 instead of 7.
  Singleton<Counter>::Instance().value = 7;
  BaseManager<Counter>::Instance().value = 9;
  LoadScene();
  EXPECT_EQ(Singleton<Counter>::Instance().value, 7);
  EXPECT_EQ(BaseManager<Counter>::Instance().value, 9);
}

TEST_F(Holders, ConstructorExceptionPropagatesAndLeavesTheInstanceEmpty) {
  EXPECT_THROW(Singleton<Throws>::Instance(), std::runtime_error);
  // Throwing again also shows that the constructor was run again, so the first failure left no
  // half-made instance behind.
  EXPECT_THROW(Singleton<Throws>::Instance(), std::runtime_error);  // the lock was released
}

}  // namespace
