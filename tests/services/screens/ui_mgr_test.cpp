// The screen managers of the three modes with probe screens: opening and caching,
// the controller found by name, the view map, closing by name, Tessel's hide and show.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "platform/prefs/store_test_support.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "screen_fixture.h"

namespace screens_test {
namespace {

// Counts its hooks and what it saw when its texts were reset.
template <class M>
class ProbeCtrlT : public UI_ctrlT<M> {
 public:
  // Stays 1 when a cached screen is shown again; a rebuilt screen has a new controller that starts
  // over at 1.
  int awakes = 0;
  // Unlike awakes, this grows each time a hidden screen comes back.
  int enables = 0;
  // Size of the view map at the latest ResetText call; 0 would mean the texts were reset before
  // the map was filled.
  size_t viewSizeAtReset = 0;
  // Not touched by the probe itself. A test writes it to see whether hiding and showing keeps the
  // same controller.
  int state = 0;
  void ResetText() override { viewSizeAtReset = this->view.size(); }

 protected:
  void Awake() override {
    UI_ctrlT<M>::Awake();
    ++awakes;
  }
  void OnEnable() override { ++enables; }
};

// The class name is the screen name plus the mode's controller suffix, which is how the manager
// finds it for "UI_Probe". Renaming a probe class therefore means renaming its layout too.
class UI_Probe_Ctrl final : public ProbeCtrlT<DidUdivMode> {
  RB_COMPONENT(UI_Probe_Ctrl)
};
class UI_Probe_Ctrl_Water final : public ProbeCtrlT<VozedOvudMode> {
  RB_COMPONENT(UI_Probe_Ctrl_Water)
};
class UI_Probe_Ctrl_Tessel final : public ProbeCtrlT<TesselMode> {
  RB_COMPONENT(UI_Probe_Ctrl_Tessel)
};
// Only Tessel has a second probe, because its tests need two cached screens at once to check their
// order and hiding them together.
class UI_Second_Ctrl_Tessel final : public ProbeCtrlT<TesselMode> {
  RB_COMPONENT(UI_Second_Ctrl_Tessel)
};
// Registration makes the class available by name. A screen whose controller is not registered
// opens nothing, as with UI_Unbuilt below.
RB_REGISTER_COMPONENT(UI_Probe_Ctrl);
RB_REGISTER_COMPONENT(UI_Probe_Ctrl_Water);
RB_REGISTER_COMPONENT(UI_Probe_Ctrl_Tessel);
RB_REGISTER_COMPONENT(UI_Second_Ctrl_Tessel);

// Two siblings named "Btn" (each with a child), a nested path, a plain node, a slider.
constexpr const char* kProbeLayout = R"({
  "name": "UI_Probe",
  "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
  "children": [
    {"name": "Btn", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "Label"}]},
    {"name": "Btn", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "Other"}]},
    {"name": "Root_Coin", "children": [{"name": "CoinNum"}]},
    {"name": "Plain"},
    {"name": "Slider", "components": [{"type": "Slider"}]}
  ]
})";

// Runs the same tests for each pair of mode traits and manager. The aliases let a test body name
// the mode through TestFixture.
template <class Case>
class ScreenManager : public SceneWithCanvas {
 protected:
  using M = typename Case::Mode;
  using Mgr = typename Case::Manager;
  using Probe = ProbeCtrlT<M>;

  // The base set-up comes first: it clears the world and builds Canvas and UIRoot, so both exist
  // when the manager's init runs. Done the other way round, that clearing would take away what
  // init had found.
  void SetUp() override {
    SceneWithCanvas::SetUp();
    WriteLayout("UI_Probe", kProbeLayout);
    manager = Mgr::Instance();
    manager->init();
  }
  // The stored path starts with the mode's resource prefix. Paths handed to the manager leave it
  // out, as the override path in the last-slash test shows.
  void WriteLayout(const std::string& name, const std::string& json) {
    resources.Layout(std::string(M::kResourcePrefix) + std::string(M::kScreenFolder) + name, json);
  }
  // Gives null both when nothing was opened and when the controller is not this mode's probe. An
  // exception from the manager passes through, which the missing-layout test relies on.
  Probe* Show(const std::string& name = "UI_Probe", const std::string& overridePath = "") {
    return dynamic_cast<Probe*>(manager->ShowUIView(name, overridePath));
  }
  rb::GameObject* parent() const { return ScreenParent<M>(); }

  Mgr* manager = nullptr;
};

using AllModes = ::testing::Types<DidUdivCase, VozedOvudCase, TesselCase>;
TYPED_TEST_SUITE(ScreenManager, AllModes);

TYPED_TEST(ScreenManager, ShowingTwiceGivesTheSameControllerAndOneObject) {
  auto* first = this->Show();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(this->Show(), first);
  EXPECT_EQ(this->ChildrenNamed(this->parent(), "UI_Probe"), 1);
  EXPECT_EQ(first->gameObject()->transform().parent(), &this->parent()->transform());
  EXPECT_EQ(first->awakes, 1);
  EXPECT_EQ(this->manager->GetViewByName("UI_Probe"), first);
  EXPECT_TRUE(this->manager->IsAvtiveUIctrl("UI_Probe"));
  EXPECT_FALSE(this->manager->IsAvtiveUIctrl("UI_Missing"));
  // An unknown name is an error here, while IsAvtiveUIctrl merely answers false for it.
  EXPECT_THROW(this->manager->GetViewByName("UI_Missing"), std::out_of_range);
}

TYPED_TEST(ScreenManager, ViewHoldsEveryDescendantOnceAndTheFirstSiblingWins) {
  auto* probe = this->Show();
  ASSERT_NE(probe, nullptr);
  std::set<std::string> keys;
  for (const auto& [key, object] : probe->view) keys.insert(key);
  // The layout has eight descendants but only six keys: the second "Btn" is dropped together with
  // its child, so "Btn/Other" is no path at all.
  EXPECT_EQ(keys, (std::set<std::string>{"Btn", "Btn/Label", "Root_Coin", "Root_Coin/CoinNum", "Plain", "Slider"}));
  EXPECT_EQ(probe->View("Btn"), probe->gameObject()->transform().GetChild(0)->gameObject());
  // The whole map exists when the texts are reset, before the controller's own set-up.
  EXPECT_EQ(probe->viewSizeAtReset, keys.size());
}

// Five lookups give four lines. The repeated View("Btn/Other") is silent, but asking for a Text at
// the same path is a different complaint and gets its own line.
TYPED_TEST(ScreenManager, AMissingViewLogsTheLayoutAndPathOnceAndGetsAHiddenStandIn) {
  using M = typename TestFixture::M;
  auto* probe = this->Show();
  ASSERT_NE(probe, nullptr);
  rb::test::LogCapture log;
  rb::GameObject* missing = probe->View("Btn/Other");
  auto* text = probe->template ViewComponent<rb::Text>("Btn/Other");
  auto* image = probe->template ViewComponent<rb::Image>("Plain");  // there, but no image
  // Asks for "num" under the child at index 3 of Root_Coin, which has a single child. The log
  // writes such a path as "Root_Coin/#3/num".
  auto* label = probe->template ChildViewComponent<rb::Text>("Root_Coin", 3, "num");
  probe->View("Btn/Other");
  ASSERT_TRUE(missing && text && image && label);
  // Callers get an object they can use without a null check, and being inactive it does not show
  // up on the screen.
  for (rb::GameObject* standIn : {missing, text->gameObject(), image->gameObject(), label->gameObject()}) {
    EXPECT_FALSE(standIn->activeInHierarchy());
  }
  const std::string layout = std::string(M::kResourcePrefix) + std::string(M::kScreenFolder) + "UI_Probe";
  const std::string ctrl = "UI_Probe" + std::string(M::kCtrlSuffix);
  EXPECT_EQ(log.errors(),
            (std::vector<std::string>{
                ctrl + ": the layout \"" + layout + "\" has no object \"Btn/Other\"; the screen goes on without it",
                ctrl + ": the layout \"" + layout + "\" has no Text at \"Btn/Other\"; the screen goes on without it",
                ctrl + ": the layout \"" + layout + "\" has no Image at \"Plain\"; the screen goes on without it",
                ctrl + ": the layout \"" + layout + "\" has no Text at \"Root_Coin/#3/num\"; the screen goes on without it"}));
  // The view map and the layout's own objects are untouched.
  EXPECT_EQ(probe->view.count("Btn/Other"), 0u);
  EXPECT_EQ(probe->View("Root_Coin/CoinNum")->name(), "CoinNum");
}

TYPED_TEST(ScreenManager, ListenersGoToTheWidgetAtThePathOrOnlyWarn) {
  auto* probe = this->Show();
  ASSERT_NE(probe, nullptr);
  int clicks = 0;
  // Starts at a value the test never sets, so the 0.25 below must have come through the listener.
  float slid = -1;
  WarningLog warnings;
  probe->add_button_listener("Btn", [&] { ++clicks; });
  probe->add_slider_listener("Slider", [&](float v) { slid = v; });
  probe->add_button_listener("Plain", [&] { ++clicks; });
  probe->add_slider_listener("Root_Coin", [&](float v) { slid = v; });
  // Only the two nodes that exist without the right widget warn here; the listeners given to them
  // are dropped, which is why a single press leaves clicks at 1.
  EXPECT_EQ(warnings.lines, (std::vector<std::string>{"UI_manager add_button_listener: not Button Component!",
                                                      "UI_manager add_slider_listener: not Slider Component!"}));
  probe->template ViewComponent<rb::Button>("Btn")->Press();
  probe->template ViewComponent<rb::Slider>("Slider")->setValue(0.25f);
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(slid, 0.25f);
  // A path the layout lacks: a missing view, nothing to listen to.
  EXPECT_NO_THROW(probe->add_button_listener("Missing", [] {}));
  EXPECT_NO_THROW(probe->add_slider_listener("Btn/Other", [](float) {}));
}

TYPED_TEST(ScreenManager, TheControllerIsNamedAfterThePartAfterTheLastSlash) {
  using M = typename TestFixture::M;
  const std::string layout = std::string(M::kScreenFolder) + "UI_Probe";
  // The override path chooses the layout, while the controller class still comes from the name:
  // "Sub/UI_Probe" leads to "UI_Probe" plus the suffix.
  auto* probe = this->Show("Sub/UI_Probe", layout);
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->TypeName(), "UI_Probe" + std::string(M::kCtrlSuffix));
  // Cached under the instance's name: the folder form builds a second copy.
  EXPECT_EQ(this->manager->GetViewByName("UI_Probe"), probe);
  EXPECT_NE(this->Show("Sub/UI_Probe", layout), probe);
  EXPECT_EQ(this->ChildrenNamed(this->parent(), "UI_Probe"), 2);
  // A leading "/" is kept: no class of that name.
  EXPECT_EQ(this->manager->ShowUIView("/UI_Probe", layout), nullptr);
}

TYPED_TEST(ScreenManager, AScreenWithoutControllerClassOpensNothing) {
  this->WriteLayout("UI_Unbuilt", R"({"name": "UI_Unbuilt"})");
  WarningLog warnings;
  EXPECT_EQ(this->manager->ShowUIView("UI_Unbuilt", ""), nullptr);
  EXPECT_EQ(this->manager->ShowSubView("UI_Unbuilt", nullptr), nullptr);
  // `template` is needed because the base depends on the type parameter; without it the "<" would
  // be parsed as less-than.
  EXPECT_EQ(this->template ScreenCount<typename TestFixture::M>(), 0);
  EXPECT_TRUE(this->manager->uiDic.empty());
  ASSERT_EQ(warnings.lines.size(), 2u);
  EXPECT_NE(warnings.lines[0].find("UI_Unbuilt" + std::string(TestFixture::M::kCtrlSuffix)), std::string::npos);
}

TYPED_TEST(ScreenManager, AMissingLayoutFailsAndCachesNothing) {
  EXPECT_THROW(this->Show("UI_Probe", "UGUI/UI_Prefabs/UI_Nowhere"), std::runtime_error);
  EXPECT_TRUE(this->manager->uiDic.empty());
  EXPECT_EQ(this->template ScreenCount<typename TestFixture::M>(), 0);
  EXPECT_THROW(this->manager->GetViewByName("UI_Probe"), std::out_of_range);
  // A failed attempt must not block the screen: the same name opens normally once the layout can
  // be found.
  EXPECT_NE(this->Show(), nullptr);
}

TYPED_TEST(ScreenManager, SubViewsAreNewEachTimeAndNotCached) {
  // A null parent stands for the mode's own screen parent.
  auto* a = this->manager->ShowSubView("UI_Probe", nullptr);
  auto* b = this->manager->ShowSubView("UI_Probe", nullptr);
  auto* nested = this->manager->ShowSubView("UI_Probe", a->gameObject());
  ASSERT_TRUE(a && b && nested);
  EXPECT_NE(a, b);
  // Two, not three: only direct children are counted, and the nested copy sits under the first
  // one.
  EXPECT_EQ(this->ChildrenNamed(this->parent(), "UI_Probe"), 2);
  EXPECT_EQ(nested->transform().parent(), &a->transform());
  EXPECT_TRUE(this->manager->uiDic.empty());
}

TYPED_TEST(ScreenManager, AScreenDestroyedBehindTheManagersBackIsBuiltAnew) {
  auto* first = this->Show();
  rb::Destroy(first->gameObject());
  // Shown again with no frame in between, so a cached screen already marked for destruction must
  // not be handed out. The check after the frame makes sure the new entry outlasts the old object.
  auto* second = this->Show();
  EXPECT_NE(second, first);
  this->Frames(1, 1.0f / 60);
  EXPECT_EQ(this->Show(), second);
}

TYPED_TEST(ScreenManager, SpritesComeThroughTheModesLoaderAndImageFolder) {
  using M = typename TestFixture::M;
  const std::string prefix(M::kResourcePrefix);
  const std::string imageFolder(M::kImageFolder);
  this->resources.Sprite(prefix + imageFolder + "Icon_Ball/NoReset");
  this->resources.Sprite(prefix + imageFolder + "Lang/English/Loading/Logo");
  auto* probe = this->Show();
  ASSERT_NE(probe, nullptr);
  // updateSprite takes a path that already contains the image folder, while updateLanguage adds
  // the folder itself. Both return the full resource path including the mode's prefix, or an empty
  // string when there is nothing to load.
  EXPECT_EQ(probe->updateSprite(imageFolder + "Icon_Ball/NoReset"), prefix + imageFolder + "Icon_Ball/NoReset");
  EXPECT_EQ(probe->updateSprite(imageFolder + "Icon_Ball/Missing"), "");
  EXPECT_EQ(probe->updateLanguage("Lang/English/Loading/Logo"), prefix + imageFolder + "Lang/English/Loading/Logo");
  EXPECT_EQ(probe->updateLanguage(std::nullopt), "");
}

// VozedOvud's main screen may ask for the wheel and the skin trial, which it does not have.
TEST(VozedOvudScreens, TheWheelAndTheSkinTrialAreNotScreensOfVozedOvud) {
  for (const char* name : {"UI_SkinTrial", "UI_Turntable"}) {
    // With no class registered under the name, a request for the screen yields null instead of a
    // half-built screen.
    EXPECT_FALSE(rb::ComponentRegistry::Has(std::string(name) + "_Ctrl_Water")) << name;
  }
}

// ---- DidUdiv and VozedOvud: closing destroys ------------------------------------

template <class Case>
class DestroyingScreenManager : public ScreenManager<Case> {};
using DestroyingModes = ::testing::Types<DidUdivCase, VozedOvudCase>;
// A typed suite has one type list per fixture, so the tests for two modes need a fixture class of
// their own.
TYPED_TEST_SUITE(DestroyingScreenManager, DestroyingModes);

TYPED_TEST(DestroyingScreenManager, RemoveUIViewOfANameThatIsNoDirectChildDoesNothing) {
  auto* probe = this->Show();
  // "Btn" and "Root_Coin/CoinNum" do exist, but inside the screen and not directly under the
  // parent. The last two names have nothing after their last slash and must not match either.
  for (const char* name : {"UI_Other", "Btn", "Root_Coin/CoinNum", "", "UI_Probe/"}) {
    this->manager->RemoveUIView(name);
    EXPECT_FALSE(probe->gameObject()->isDestroyMarked()) << name;
    EXPECT_EQ(this->manager->GetViewByName("UI_Probe"), probe) << name;
  }
}

TYPED_TEST(DestroyingScreenManager, RemoveUIViewDestroysTheChildNamedAfterTheLastSlash) {
  auto* probe = this->Show();
  this->manager->RemoveUIView("Folder/UI_Probe");
  EXPECT_TRUE(probe->gameObject()->isDestroyMarked());
  // The cache must stop reporting the screen at once, without waiting for a frame.
  EXPECT_FALSE(this->manager->IsAvtiveUIctrl("UI_Probe"));
  auto* fresh = this->Show();
  EXPECT_NE(fresh, probe);
  EXPECT_EQ(fresh->awakes, 1);
  this->manager->RemoveAllViews();
  EXPECT_TRUE(fresh->gameObject()->isDestroyMarked());
  EXPECT_TRUE(this->manager->uiDic.empty());
  this->Frames(1, 1.0f / 60);
  EXPECT_EQ(this->template ScreenCount<typename TestFixture::M>(), 0);
}

// ---- Tessel: closing hides --------------------------------------------------------

class TesselScreenManager : public ScreenManager<TesselCase> {
 protected:
  void SetUp() override {
    // The second layout can be written after init because layouts are read when a screen is shown.
    ScreenManager::SetUp();
    WriteLayout("UI_Second", R"({"name": "UI_Second"})");
  }
};

TEST_F(TesselScreenManager, AHiddenScreenKeepsItsStateAndComesBackOnTop) {
  auto* game = Show("UI_Probe");
  auto* second = Show("UI_Second");
  game->state = 7;
  // As with RemoveUIView, only the part after the last slash counts. The screen becomes inactive
  // but stays cached, so GetViewByName still finds it.
  manager->HideUIView("Folder/UI_Probe");
  EXPECT_FALSE(game->gameObject()->activeSelf());
  EXPECT_FALSE(manager->IsAvtiveUIctrl("UI_Probe"));
  EXPECT_EQ(manager->GetViewByName("UI_Probe"), game);

  EXPECT_EQ(Show("UI_Probe"), game);
  EXPECT_TRUE(game->gameObject()->activeSelf());
  EXPECT_EQ(game->state, 7);
  EXPECT_EQ(game->awakes, 1);
  // Once when first opened and once on return, while awakes stays at 1.
  EXPECT_EQ(game->enables, 2);
  // Later siblings are drawn over earlier ones. The probe was opened first, at index 0, and moves
  // to 1 when shown again, which pushes the second screen down to 0.
  EXPECT_EQ(game->transform().GetSiblingIndex(), uiRoot->transform().childCount() - 1);
  EXPECT_EQ(second->transform().GetSiblingIndex(), 0);

  manager->HideAllViews();
  EXPECT_FALSE(game->gameObject()->activeSelf());
  EXPECT_FALSE(second->gameObject()->activeSelf());
  EXPECT_EQ(manager->uiDic.size(), 2u);
}

TEST_F(TesselScreenManager, HidingLeavesUncachedChildrenAndOtherNamesAlone) {
  // This copy has the right name and parent but is not in uiDic. Hiding goes by the cache, so it
  // must stay visible.
  auto* tips = manager->ShowSubView("UI_Probe", nullptr);
  auto* second = Show("UI_Second");
  for (const char* name : {"UI_Probe", "UI_Nowhere", "Btn"}) manager->HideUIView(name);
  EXPECT_TRUE(tips->gameObject()->activeSelf());
  EXPECT_TRUE(second->gameObject()->activeSelf());
}

TEST_F(TesselScreenManager, DestroyViewAndDestroyAllViewForgetTheScreens) {
  auto* game = Show("UI_Probe");
  auto* second = Show("UI_Second");
  // An unknown name is ignored: nothing is thrown and both entries stay.
  manager->DestroyView("UI_Nowhere");
  EXPECT_EQ(manager->uiDic.size(), 2u);
  manager->DestroyView("UI_Probe");
  EXPECT_TRUE(game->gameObject()->isDestroyMarked());
  // The entry goes immediately, while the object is only marked for destruction.
  EXPECT_EQ(manager->uiDic.count("UI_Probe"), 0u);
  manager->DestroyAllView();
  EXPECT_TRUE(second->gameObject()->isDestroyMarked());
  EXPECT_TRUE(manager->uiDic.empty());
}

}  // namespace
}  // namespace screens_test
