/*
 * Checks the order in which the world calls component hooks, and what object lookup, cloning,
 * scene loading, coroutines and data files do around it. Most tests build objects in the global
 * World, advance it with Frame and compare the text that Recorder components leave in the shared
 * HookLog. World and log both outlive a single test, so the fixture clears them. Within a test,
 * TakeLog drops the setup hooks so that a comparison covers just the step of interest.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "hook_recorder.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/world.h"

namespace rb::test {
namespace {

// The JSON documents below name this component by its class name, as type "Recorder".
RB_REGISTER_COMPONENT(Recorder);

class Lifecycle : public ::testing::Test {
 protected:
  // The world is reset before the log is cleared, so that hooks run by the reset are wiped too.
  void SetUp() override {
    World::Get().Reset();
    HookLog().clear();
  }
  void TearDown() override { World::Get().Reset(); }
  // Sixty calls make one second of game time at time scale 1.
  static void Frame() { World::Get().RunFrame(1.0f / 60); }
  // Empties the log as it reads it, so the next call returns just the hooks that ran in between.
  static std::vector<std::string> TakeLog() {
    auto out = HookLog();
    HookLog().clear();
    return out;
  }
  static Recorder* Add(GameObject* go, const std::string& label) {
    auto* r = go->AddComponent<Recorder>();
    r->label = label;  // set after Awake: the first hooks carry the default label
    return r;
  }
};

using Log = std::vector<std::string>;

// Each case runs its action in a fresh world and compares the whole remaining log, so an extra
// hook fails it as surely as a missing one. Fixed steps stay out of the lists because logFixed is
// off by default.
TEST_F(Lifecycle, HookSequences) {
  struct Case {
    const char* name;
    std::function<void()> act;
    Log expected;
  };
  std::vector<Case> cases = {
      {"add to active object runs Awake and OnEnable at once, Start before first Update",
       [] {
         auto* go = GameObject::Create("a");
         go->AddComponent<Recorder>();
         // The marker separates hooks run inside AddComponent from those that wait for the frame.
         HookLog().push_back("--added");
         Frame();
       },
       {"r.Awake", "r.OnEnable", "--added", "r.Start", "r.Update", "r.LateUpdate"}},
      {"add to inactive object waits for activation",
       [] {
         auto* go = GameObject::Create("a");
         go->SetActive(false);
         go->AddComponent<Recorder>();
         // This frame must log nothing: the expected list begins with the marker pushed after it.
         Frame();
         HookLog().push_back("--activate");
         go->SetActive(true);
         Frame();
       },
       {"--activate", "r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}},
      {"deactivate and reactivate",
       [] {
         auto* go = GameObject::Create("a");
         go->AddComponent<Recorder>();
         Frame();
         // Drops the hooks of creation and the first frame. What remains shows that reactivation
         // calls OnEnable again but not Awake.
         TakeLog();
         go->SetActive(false);
         Frame();
         go->SetActive(true);
       },
       {"r.OnDisable", "r.OnEnable"}},
      {"deactivating a parent disables the child",
       [] {
         auto* parent = GameObject::Create("p");
         auto* child = GameObject::Create("c", &parent->transform());
         child->AddComponent<Recorder>();
         TakeLog();
         parent->SetActive(false);
         // The child's own flag stays on; it is inactive through its parent alone.
         EXPECT_FALSE(child->activeInHierarchy());
         EXPECT_TRUE(child->activeSelf());
       },
       {"r.OnDisable"}},
      {"destroy is deferred to the end of the frame",
       [] {
         auto* go = GameObject::Create("a");
         auto* r = go->AddComponent<Recorder>();
         Frame();
         TakeLog();
         // Destroy marks the object from inside its own Update. The component still gets
         // LateUpdate in that frame, and OnDisable and OnDestroy follow after it.
         r->onUpdate = [](Recorder& self) {
           Destroy(self.gameObject());
           HookLog().push_back("--marked");
         };
         Frame();
       },
       {"r.Update", "--marked", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}},
      {"destroying an inactive, never awoken component runs no hooks",
       [] {
         auto* go = GameObject::Create("a");
         go->SetActive(false);
         go->AddComponent<Recorder>();
         // Awake never ran here, so OnDestroy has nothing to pair with and is left out.
         Destroy(go);
         Frame();
       },
       {}},
      {"disabled component gets no per-frame hooks",
       [] {
         auto* go = GameObject::Create("a");
         auto* r = go->AddComponent<Recorder>();
         // Disabled before its first frame, the component does not even get Start.
         r->setEnabled(false);
         Frame();
       },
       {"r.Awake", "r.OnEnable", "r.OnDisable"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once for the whole table, so each case needs its own reset.
    World::Get().Reset();
    HookLog().clear();
    c.act();
    EXPECT_EQ(HookLog(), c.expected);
  }
}

TEST_F(Lifecycle, PerFrameHooksRunInCreationOrder) {
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b");
  // Object a is older, but b gets its component first. The expected order shows that the age of
  // the component decides, and that both Updates run before either LateUpdate.
  Add(b, "first");
  Add(a, "second");
  Frame();
  TakeLog();
  Frame();
  EXPECT_EQ(TakeLog(), (Log{"first.Update", "second.Update", "first.LateUpdate", "second.LateUpdate"}));
}

TEST_F(Lifecycle, HandleTestsFalseOnlyAfterTheFrameEnds) {
  auto* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>();
  Ref<GameObject> obj(go);
  Ref<Recorder> comp(r);
  // Destroy only marks the object, so the raw pointer can still be used until Frame. After that
  // the test relies on the handles, which then test false.
  Destroy(go);
  EXPECT_TRUE(obj);
  EXPECT_TRUE(go->isDestroyMarked());
  Frame();
  EXPECT_FALSE(obj);
  EXPECT_FALSE(comp);
  EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(Lifecycle, InstantiateCopiesTreeRunsHooksAndRemapsReferences) {
  auto* original = GameObject::Create("Hammer");
  auto* head = GameObject::Create("Head", &original->transform());
  head->transform().setLocalPosition({0, 2, 0});
  auto* r = Add(original, "orig");
  r->target = head;
  TakeLog();
  // Copies the children along with the root. The copied target must point at the clone's own Head,
  // not at the original's.
  GameObject* copy = Instantiate(original);
  EXPECT_EQ(copy->name(), "Hammer(Clone)");
  ASSERT_EQ(copy->transform().childCount(), 1);
  EXPECT_EQ(copy->transform().GetChild(0)->gameObject()->name(), "Head");
  EXPECT_EQ(copy->transform().GetChild(0)->localPosition(), Vec3(0, 2, 0));
  auto* cr = copy->GetComponent<Recorder>();
  ASSERT_NE(cr, nullptr);
  EXPECT_EQ(cr->target.get(), copy->transform().GetChild(0)->gameObject());
  // The label reads "orig" already in Awake, so fields are copied before the hooks run. Add
  // differs: there Awake still sees the default label "r". Both hooks run inside Instantiate,
  // without a frame.
  EXPECT_EQ(TakeLog(), (Log{"orig.Awake", "orig.OnEnable"}));
}

TEST_F(Lifecycle, KeepAliveSurvivesSceneLoadOthersAreDestroyed) {
  auto* keep = GameObject::Create("keep");
  Add(keep, "keep");
  DontDestroyOnLoad(keep);
  auto* gone = GameObject::Create("gone");
  Add(gone, "gone");
  World::Get().sceneLoader = [](const std::string&, Scene*) { return true; };
  SceneManager::LoadScene("Next");
  TakeLog();
  EXPECT_NE(GameObject::Find("gone"), nullptr);  // the load waits for the next frame
  Frame();
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Next");
  EXPECT_NE(GameObject::Find("keep"), nullptr);
  EXPECT_EQ(GameObject::Find("gone"), nullptr);
  Log log = TakeLog();
  // Compares the first two entries only, because the surviving recorder logs its own hooks later
  // in the same frame. The old scene's objects are torn down before those run.
  EXPECT_EQ(Log(log.begin(), log.begin() + 2), (Log{"gone.OnDisable", "gone.OnDestroy"}));
}

TEST_F(Lifecycle, HookExceptionIsLoggedAndFrameGoesOn) {
  auto* a = GameObject::Create("a");
  auto* thrower = Add(a, "thrower");
  Add(a, "next");
  Frame();
  // Recorder notes the hook before calling onUpdate, so "thrower.Update" is still logged. The
  // exception costs neither the next component its Update nor the thrower its LateUpdate.
  thrower->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
  std::vector<std::string> errors;
  const int listener = log::AddListener([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) errors.emplace_back(text);
  });
  TakeLog();
  Frame();
  EXPECT_EQ(TakeLog(), (Log{"thrower.Update", "next.Update", "thrower.LateUpdate", "next.LateUpdate"}));
  // Failing every frame, it is logged once and then tallied.
  for (int i = 1; i < 1000; ++i) Frame();
  // The listener captures errors by reference, so it has to go before that vector leaves scope.
  log::RemoveListener(listener);
  // One failing frame above and 999 in the loop make 1000 failures, reported at the 1st, 10th,
  // 100th and 1000th.
  EXPECT_EQ(errors, (Log{"Recorder.Update: boom", "Recorder.Update: boom (repeated 10 times)",
                         "Recorder.Update: boom (repeated 100 times)", "Recorder.Update: boom (repeated 1000 times)"}));
}

TEST_F(Lifecycle, FindByNamePathAndTag) {
  auto* canvas = GameObject::Create("Canvas");
  auto* main = GameObject::Create("UI_Main", &canvas->transform());
  auto* btn = GameObject::Create("Btn_skin", &main->transform());
  btn->setTag("Player");
  EXPECT_EQ(GameObject::Find("Canvas/UI_Main/Btn_skin"), btn);
  EXPECT_EQ(GameObject::Find("Btn_skin"), btn);
  EXPECT_EQ(GameObject::FindWithTag("Player"), btn);
  // The button's own flag stays on; switching off its parent is enough to hide it from
  // GameObject::Find.
  main->SetActive(false);
  EXPECT_EQ(GameObject::Find("Btn_skin"), nullptr);  // lookups see active objects only
  EXPECT_EQ(canvas->transform().Find("UI_Main/Btn_skin"), &btn->transform());  // paths see all
}

TEST_F(Lifecycle, NamedMessagesReachRegisteredHandlers) {
  auto* go = GameObject::Create("NxUtils");
  auto* r = Add(go, "r");
  std::string got;
  r->RegisterMessage("rewardVideoAdCallBack", [&](const std::string& text) { got = text; });
  // The result tells whether a handler was found; an unknown name returns false and does not
  // throw.
  EXPECT_TRUE(go->SendMessage("rewardVideoAdCallBack", "1"));
  EXPECT_FALSE(go->SendMessage("unknown"));
  EXPECT_EQ(got, "1");
}

TEST_F(Lifecycle, FixedStepsFollowScaledTime) {
  auto* go = GameObject::Create("a");
  Add(go, "r")->logFixed = true;
  Frame();
  TakeLog();
  int fixed = 0;
  for (int i = 0; i < 60; ++i) {
    Frame();
    // Adds one for each matching entry. A frame lasts about 0.0167 s, less than a 0.02 s step, so
    // some frames run no fixed step: 60 / 60 / 0.02 = 50 in all.
    for (auto& l : TakeLog()) fixed += l == "r.FixedUpdate";
  }
  EXPECT_EQ(fixed, 50);  // one second of 0.02 s steps
  Time::setTimeScale(0);
  for (int i = 0; i < 10; ++i) Frame();
  for (auto& l : TakeLog()) EXPECT_NE(l, "r.FixedUpdate");
}

// ---- routines ----

Routine Blink(std::vector<std::string>& out) {
  // Runs inside StartCoroutine, before any frame. The vector is held by reference and must outlive
  // the routine.
  out.push_back("start");
  co_await NextFrame();
  out.push_back("next");
  co_await Seconds(0.1f);
  out.push_back("after 0.1s");
  co_await EndOfFrame();
  out.push_back("end of frame");
}

TEST_F(Lifecycle, RoutineRunsToFirstWaitThenResumesByWaitKind) {
  auto* go = GameObject::Create("a");
  auto* r = Add(go, "r");
  std::vector<std::string> out;
  r->StartCoroutine(Blink(out));
  EXPECT_EQ(out, (std::vector<std::string>{"start"}));
  Frame();
  EXPECT_EQ(out.size(), 2u);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(out.size(), 2u);  // 5 frames of 1/60 s < 0.1 s
  // Six steps of 1/60 s add up to 0.1 s give or take float rounding, so the wait may end on the
  // sixth or the seventh frame. Two more frames cover both.
  for (int i = 0; i < 2; ++i) Frame();
  EXPECT_EQ(out, (std::vector<std::string>{"start", "next", "after 0.1s", "end of frame"}));
}

Routine Child(std::vector<std::string>& out) {
  co_await NextFrame();
  out.push_back("child done");
}
Routine Parent(std::vector<std::string>& out) {
  // Awaiting a routine runs it to its end before the parent goes on, so "child done" comes first.
  co_await Child(out);
  out.push_back("parent done");
}

TEST_F(Lifecycle, RoutineAwaitsChildAndStopsWithItsObject) {
  auto* go = GameObject::Create("a");
  auto* r = Add(go, "r");
  std::vector<std::string> out;
  r->StartCoroutine(Parent(out));
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(out, (std::vector<std::string>{"child done", "parent done"}));

  bool resumed = false;
  // The flag is a parameter, not a capture. Captures live in the lambda object, a temporary that
  // is gone once this statement ends, while the routine is still suspended; parameters are kept in
  // the coroutine's own frame.
  r->StartCoroutine([](bool& flag) -> Routine {
    co_await NextFrame();
    flag = true;
  }(resumed));
  go->SetActive(false);
  Frame();
  // A routine that was merely paused would resume in the next frame and set the flag. Deactivation
  // must end it for good.
  go->SetActive(true);
  Frame();
  EXPECT_FALSE(resumed);
}

// ---- data files ----

TEST_F(Lifecycle, SceneDocumentBuildsObjectsFieldsAndReferences) {
  // The target path names a child that appears later in the document and is inactive, so
  // references must be resolved once the tree exists, and without the active-only name lookup.
  auto doc = nlohmann::json::parse(R"({"objects": [
    {"name": "Root", "position": [1, 2, 3], "components": [
       {"type": "Recorder", "label": "root", "target": "Root/Child"}],
     "children": [{"name": "Child", "tag": "Finish", "active": false}]}]})");
  Scene* scene = World::Get().CreateScene("Doc");
  BuildScene(doc, "Scenes/Doc.json", scene);
  GameObject* root = GameObject::Find("Root");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->transform().position(), Vec3(1, 2, 3));
  auto* r = root->GetComponent<Recorder>();
  EXPECT_EQ(r->label, "root");
  ASSERT_TRUE(r->target);
  EXPECT_EQ(r->target->tag(), "Finish");
  EXPECT_FALSE(r->target->activeSelf());
}

TEST_F(Lifecycle, BadDataFilesNameFileAndPlace) {
  struct Case {
    const char* json;
    const char* expected;
  };
  // Messages go from the outside in: file, object path, component if there is one, then the
  // problem. In the second case the bad label sits on a nested object, hence "A/B".
  const Case cases[] = {
      {R"({"objects": [{"name": "A", "components": [{"type": "Buton"}]}]})",
       "Scenes/T.json: A: component 'Buton' is not a known component class"},
      {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Recorder", "label": 3}]}]}]})",
       "Scenes/T.json: A/B: Recorder: field 'label' expects a text, got 3"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "lable": "x"}]}]})",
       "Scenes/T.json: A: Recorder: no field 'lable'"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "target": "A/Missing"}]}]})",
       "Scenes/T.json: A: Recorder: field 'target': no object at 'A/Missing'"},
      {R"({"objects": [{"name": "A", "template": "Prefabs/Nothing"}]})",
       "Scenes/T.json: A: template 'Prefabs/Nothing' could not be loaded"},
      // Members of the wrong JSON type are data errors too, never a JSON library throw.
      {R"({"objects": [{"name": "A", "children": [{"name": [1]}]}]})", "Scenes/T.json: A: 'name' expects a text"},
      {R"({"objects": [{"name": "A", "tag": 7}]})", "Scenes/T.json: A: 'tag' expects a text"},
      {R"({"objects": [{"name": "A", "layer": "UI"}]})", "Scenes/T.json: A: 'layer' expects an integer"},
  };
  const Scene* held = World::Get().templateScene();
  for (auto& c : cases) {
    SCOPED_TRACE(c.json);
    Scene* scene = World::Get().CreateScene("T");
    try {
      BuildScene(nlohmann::json::parse(c.json), "Scenes/T.json", scene);
      // Reached only if BuildScene did not throw. The failure is recorded and the checks below
      // still run.
      ADD_FAILURE() << "no error";
    } catch (const DataError& e) {
      EXPECT_EQ(std::string(e.what()), c.expected);
    }
    EXPECT_TRUE(scene->roots().empty());
    // Nothing half-built stays behind, neither from the scene nor from the same
    // object as a template.
    EXPECT_TRUE(held->roots().empty());
    // Only the exception type is checked here; the point is that a failed template leaves no roots
    // in the template scene.
    EXPECT_THROW(BuildTemplate(nlohmann::json::parse(c.json)["objects"][0], "Resources/T.prefab.json"), DataError);
    EXPECT_TRUE(held->roots().empty());
  }
}

// Not part of the fixture, so it resets the world itself at both ends.
TEST(Transforms, EulerOrderAndWorldPose) {
  World::Get().Reset();
  // A positive turn about y moves +z toward +x.
  Vec3 f = math::Euler(0, 90, 0) * math::kForward;
  EXPECT_NEAR(f.x, 1, 1e-5);
  EXPECT_NEAR(f.z, 0, 1e-5);
  // Three different angles, so that swapped axes or a wrong rotation order would show in the round
  // trip.
  Vec3 e = math::EulerAngles(math::Euler(30, 45, 60));
  EXPECT_NEAR(e.x, 30, 1e-3);
  EXPECT_NEAR(e.y, 45, 1e-3);
  EXPECT_NEAR(e.z, 60, 1e-3);
  auto* parent = GameObject::Create("p");
  parent->transform().setPosition({10, 0, 0});
  // The quarter turn carries the child's local +z onto world +x, so its offset of 1 lands at x =
  // 10 + 1 = 11, z = 0.
  parent->transform().setLocalEulerAngles({0, 90, 0});
  auto* child = GameObject::Create("c", &parent->transform());
  child->transform().setLocalPosition({0, 0, 1});
  Vec3 p = child->transform().position();
  EXPECT_NEAR(p.x, 11, 1e-5);
  EXPECT_NEAR(p.z, 0, 1e-5);
  // With true the world pose is kept. Without a parent, local and world position agree, so local x
  // becomes 11.
  child->transform().SetParent(nullptr, true);
  EXPECT_NEAR(child->transform().localPosition().x, 11, 1e-5);
  World::Get().Reset();
}

}  // namespace
}  // namespace rb::test
