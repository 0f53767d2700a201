// The per-frame lists: a component is walked for a hook only when its class (or a base
// on the way) overrides that hook; order is wake-up order; destruction during a walk.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace rb::test {
namespace {

// The log that all components here write to, in call order. It lives as long as the program, so
// SetUp has to clear it for each test.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Gives each component a name for the log. It overrides no hook itself; if it did, Still would be
// listed too and the counts below would fail.
class Labelled : public Behaviour {
 public:
  std::string label;

 protected:
  void Note(const char* hook) { Calls().push_back(label + "." + hook); }
};

class Still final : public Labelled {
  RB_COMPONENT(Still)
};

class Fixed final : public Labelled {
  RB_COMPONENT(Fixed)

 protected:
  void FixedUpdate() override { Note("FixedUpdate"); }
};

class Late final : public Labelled {
  RB_COMPONENT(Late)

 protected:
  void LateUpdate() override { Note("LateUpdate"); }
};

// The override sits in a template base that has no RB_COMPONENT of its own.
template <class Tag>
class SpinnerOf : public Labelled {
 protected:
  // Logs before it runs the callback, so the caller's entry comes ahead of anything the callback
  // sets off.
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate();
  }

 public:
  std::function<void()> onUpdate;
};
// Has no override of its own, so its Update hook is found only if the bases between it and
// Behaviour count. SpinnerTag is declared here and never defined, which is enough for a template
// argument used only as a name.
class Spinner final : public SpinnerOf<struct SpinnerTag> {
  RB_COMPONENT(Spinner)
};

class FrameLists : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    Calls().clear();
  }
  void TearDown() override { World::Get().Reset(); }
  // One frame of exactly one fixed step.
  static void Frame() { World::Get().RunFrame(Time::fixedDeltaTime()); }
  template <class T>
  static T* Add(const std::string& label) {
    auto* c = GameObject::Create(label)->AddComponent<T>();
    c->label = label;
    return c;
  }
  static std::size_t Listed(FrameHook hook) { return World::Get().frameListSize(hook); }
};

TEST_F(FrameLists, EachHookReachesOnlyTheClassesThatOverrideIt) {
  struct Case {
    unsigned hooks;
    unsigned expected;
  };
  // These instances belong to no GameObject: the hook mask follows from the class alone.
  const Case cases[] = {{Still().FrameHooks(), 0},
                        {Fixed().FrameHooks(), kFixedUpdateHook},
                        {Late().FrameHooks(), kLateUpdateHook},
                        {Spinner().FrameHooks(), kUpdateHook}};
  for (const Case& c : cases) EXPECT_EQ(c.hooks, c.expected);

  // Made in the order late, spin, fixed, so the log further down shows the order of the frame's
  // stages and not that of creation.
  for (int i = 0; i < 100; ++i) Add<Still>("still");
  Add<Late>("late");
  Add<Spinner>("spin");
  Add<Fixed>("fixed");
  EXPECT_EQ(Listed(kUpdateHook), 1u);
  EXPECT_EQ(Listed(kLateUpdateHook), 1u);
  EXPECT_EQ(Listed(kFixedUpdateHook), 1u);
  Frame();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"fixed.FixedUpdate", "spin.Update", "late.LateUpdate"}));
}

TEST_F(FrameLists, TemplatesAndHooklessInstancesAddNothing) {
  // Objects in the template scene are models to copy from. They join no list, even the Spinner,
  // until Instantiate makes live copies.
  GameObject* level = World::Get().NewObject("Level", nullptr, World::Get().templateScene());
  for (int i = 0; i < 50; ++i) World::Get().NewObject("Piece", &level->transform(), World::Get().templateScene())->AddComponent<Still>();
  World::Get().NewObject("Mover", &level->transform(), World::Get().templateScene())->AddComponent<Spinner>();
  EXPECT_EQ(Listed(kUpdateHook), 0u);
  Instantiate(level);
  Instantiate(level);
  // One Spinner from each of the two copies; the 50 Still pieces in each add nothing.
  EXPECT_EQ(Listed(kUpdateHook), 2u);
  EXPECT_EQ(Listed(kLateUpdateHook), 0u);
  EXPECT_EQ(Listed(kFixedUpdateHook), 0u);
}

TEST_F(FrameLists, ListsKeepWakeUpOrderAndSkipWhatIsDestroyedDuringTheWalk) {
  Spinner* first = Add<Spinner>("a");
  Add<Still>("still");
  Spinner* second = Add<Spinner>("b");
  Spinner* third = Add<Spinner>("c");
  Frame();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"a.Update", "b.Update", "c.Update"}));

  Calls().clear();
  // The callback stays in place for later frames, when b is long gone, so it holds a Ref and tests
  // it before each use.
  first->onUpdate = [doomed = Ref<GameObject>(second->gameObject())] {
    if (doomed) DestroyImmediate(doomed.get());
  };
  Frame();
  // b is destroyed after the walk has begun but before its turn, so its entry must be passed over
  // without losing c behind it.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"a.Update", "c.Update"}));
  EXPECT_EQ(Listed(kUpdateHook), 2u);  // closed at the end of the frame

  Calls().clear();
  // Unlike DestroyImmediate, Destroy lets the object live to the end of the frame: c still updates
  // in the first frame below and is missing from the second. d woke last and so comes last in
  // both.
  Destroy(third);
  Add<Spinner>("d");
  Frame();
  Frame();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"a.Update", "c.Update", "d.Update", "a.Update", "d.Update"}));
}

}  // namespace
}  // namespace rb::test
